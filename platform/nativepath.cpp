// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nativepath.h"

#include <QFile>

#include <cstdlib>
#include <memory>

#include <unistd.h>

// Carries a path as raw bytes between text, URLs and the file system. Text enters through
// QFile::encodeName and leaves through decodeName for display only, while URLs are converted byte
// by byte, so a name that is not UTF-8 survives the trip.
NativePath::NativePath(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

NativePath::NativePath(const char *bytes)
    : m_bytes(bytes)
{
}

NativePath::NativePath(const QString &path)
    : m_bytes(QFile::encodeName(path))
{
}

NativePath NativePath::fromUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    // Decoding straight to bytes keeps "%E9" as the single byte E9, which a QString would replace.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A host names a share, as QUrl::toLocalFile tells it.
    const QString host = url.host(QUrl::FullyDecoded);
    return NativePath(host.isEmpty() ? path : "//" + host.toUtf8() + path);
}

NativePath NativePath::absolute() const
{
    if (m_bytes.startsWith('/'))
        return *this;
    // The current folder's own bytes, which QDir::currentPath would spell in text.
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    // Without a current folder the path stays relative.
    if (!current)
        return *this;
    return NativePath(QByteArray(current.get()) + '/' + m_bytes);
}

QUrl NativePath::url() const
{
    // Slashes stay unescaped to separate folders.
    return QUrl::fromEncoded("file://" + absolute().m_bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

QString NativePath::shown() const
{
    return QFile::decodeName(m_bytes);
}

QString NativePath::shownFileName() const
{
    // With no slash lastIndexOf gives -1, so the whole path is the name.
    return QFile::decodeName(m_bytes.mid(m_bytes.lastIndexOf('/') + 1));
}

bool NativePath::hasSuffix(QByteArrayView suffix) const
{
    // The length check keeps the pointer from starting before the bytes.
    return m_bytes.size() >= suffix.size()
           && qstrnicmp(m_bytes.constData() + m_bytes.size() - suffix.size(), suffix.size(), suffix.data(),
                        suffix.size())
                  == 0;
}
