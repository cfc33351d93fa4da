// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a number item of 100 000 to 800 000 digits and prints the time each
// read takes. The time must grow in proportion to the length: a check that
// is quadratic in it takes most of a minute at 400 000 digits. Target: under
// 1 s for 400 000 digits, and about twice the time for twice the digits.

#include "itemfile/itemreader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("number.txt"));
    std::printf("%10s %12s\n", "digits", "read (ms)");
    for (const qsizetype digits : {100'000, 200'000, 400'000, 800'000}) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(digits - 1, '0') + "1\r\n") < 0)
            return 1;
        file.close();
        ItemReader reader(GameFolder(folder.path()), fileName);
        QElapsedTimer timer;
        timer.start();
        const auto value = reader.readValue();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!value || *value != ItemValue(1.0))
            return 1;
        std::printf("%10lld %12.2f\n", static_cast<long long>(digits), ms);
    }
    return 0;
}
