// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/filesave.h"
#include "schemes/core/schemefile.h"

#include <QObject>

// The scheme the reels show, kept across runs in Obr.ini in the game folder.
class ActiveScheme : public QObject
{
    Q_OBJECT

public:
    static inline const QString storeFileName = QStringLiteral("Obr.ini");

    explicit ActiveScheme(const GameFolder &folder, QObject *parent = nullptr);

    const GameFolder &folder() const { return m_folder; }

    const SchemeNames &names() const { return m_names; }
    // The picture name for a face number from 1 to 6.
    const QString &face(int faceNumber) const { return m_names.at(faceNumber - 1); }

    // Reads Obr.ini. A missing file leaves every face empty; when it holds
    // fewer than six items, the faces after the last one read repeat it.
    void restore();
    // Rewrites Obr.ini with the names, then takes them on; tells what the
    // save can promise. Throws FileError when the file cannot be
    // written; then nothing changes.
    Saved makeActive(const SchemeNames &names);

    // Takes on names that are already in Obr.ini.
    void takeOn(const SchemeNames &names);

signals:
    void faceChanged(int faceNumber, const QString &name);

private:
    void setFace(int faceNumber, const QString &name);

    GameFolder m_folder;
    SchemeNames m_names;
};
