// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/activescheme.h"

#include "gamefolder/fileerror.h"
#include "itemfile/itemreader.h"

#include <optional>

ActiveScheme::ActiveScheme(const GameFolder &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

void ActiveScheme::restore()
{
    std::optional<ItemReader> reader;
    try {
        reader.emplace(m_folder, storeFileName);
    } catch (const FileError &) {
        // No stored scheme: every face gets the empty holder below.
    }
    // One holder for all six faces: a failed read leaves the last name in it.
    QString holder;
    for (int faceNumber = 1; faceNumber <= schemeFaceCount; ++faceNumber) {
        if (reader) {
            if (auto item = reader->read())
                holder = *item;
        }
        setFace(faceNumber, holder);
    }
}

Saved ActiveScheme::makeActive(const SchemeNames &names)
{
    FileSave save(m_folder, storeFileName);
    const Saved saved = save.commit(schemeFileBytes(names));
    takeOn(names);
    return saved;
}

void ActiveScheme::takeOn(const SchemeNames &names)
{
    for (int faceNumber = 1; faceNumber <= schemeFaceCount; ++faceNumber)
        setFace(faceNumber, names[faceNumber - 1]);
}

void ActiveScheme::setFace(int faceNumber, const QString &name)
{
    m_names[faceNumber - 1] = name;
    emit faceChanged(faceNumber, name);
}
