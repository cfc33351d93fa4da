// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Read before main, while the process is still where it was started.
const QString startFolder = QDir::currentPath();

const QTemporaryDir &fuzzerFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

} // namespace

InputFolder::InputFolder(const QString &fileName, const std::uint8_t *data, std::size_t size)
{
    require(fuzzerFolder().isValid() && QDir::setCurrent(fuzzerFolder().path()));
    // Nothing an earlier input made is left to change what this one does.
    QDir current;
    for (const QFileInfo &entry : current.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        require(entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                    : current.remove(entry.fileName()));
    QFile file(fileName);
    require(file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
}

InputFolder::~InputFolder()
{
    QDir::setCurrent(startFolder);
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// An input that crashes leaves the process in the fuzzer's folder; its
// crash file still goes to the folder the fuzzer was started in, unless the
// command line names another place.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static std::vector<char *> arguments(*argv, *argv + *argc);
    for (const char *argument : arguments) {
        if (std::string_view(argument).starts_with("-artifact_prefix="))
            return 0;
    }
    static std::string artifactPrefix = "-artifact_prefix=" + QFile::encodeName(startFolder).toStdString() + "/";
    arguments.push_back(artifactPrefix.data());
    *argc = int(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}
