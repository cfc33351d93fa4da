// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// A file's path as the file system holds it: any bytes, not only those that
// make UTF-8, as on a stick written by an older system, which a QString
// cannot hold. The file is opened by these bytes; the text only shows it.
class NativePath
{
public:
    NativePath() = default;
    explicit NativePath(QByteArray bytes);
    explicit NativePath(const char *bytes);
    // A path in text, as Qt names files: every text has its bytes.
    NativePath(const QString &path);
    // The path of a local "file:" URL, its percent-encoded bytes as they
    // are; nothing for any other URL.
    static NativePath fromUrl(const QUrl &url);

    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // Made absolute against the current folder.
    NativePath absolute() const;
    // A "file:" URL that keeps every byte.
    QUrl url() const;
    // As the user is shown it, bytes that make no UTF-8 as U+FFFD.
    QString shown() const;
    QString shownFileName() const;
    // Whether its name ends in an ASCII suffix, letter case aside.
    bool hasSuffix(QByteArrayView suffix) const;

    bool operator==(const NativePath &) const = default;

private:
    QByteArray m_bytes;
};
