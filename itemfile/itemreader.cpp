// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemfile/itemreader.h"


namespace {

// Walks the bytes once, forwards: nextRawItem() cuts out an item and moves m_pos behind its
// delimiter, and read(), readSpan() and readValue() each use up one item through it. Cutting
// happens on raw bytes, and decoding follows item by item.
bool isDelimiter(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

qsizetype digitsFrom(const QString &text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return end - at;
}

// A decimal number, optionally signed, with an optional fraction and
// exponent ("352", "-2.5", ".5", "1e3"), checked in one pass.
std::optional<double> asDecimalNumber(const QString &text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    const qsizetype whole = digitsFrom(text, at);
    at += whole;
    qsizetype fraction = 0;
    if (at < text.size() && text[at] == u'.') {
        fraction = digitsFrom(text, ++at);
        at += fraction;
    }
    // A sign or point alone is text, but "5." passes with one whole digit and no fraction.
    if (whole == 0 && fraction == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        const qsizetype exponent = digitsFrom(text, at);
        if (exponent == 0)
            return std::nullopt;
        at += exponent;
    }
    // Anything left over makes the item text, so "12 " with its trailing space is no number.
    if (at != text.size())
        return std::nullopt;
    return text.toDouble();
}

} // namespace

ItemReader::ItemReader(const GameFolder &folder, const QString &fileName)
    : ItemReader(folder.readWhole(fileName, gameFileSizeLimit))
{
}

// m_encoding is worked out from m_bytes, so m_bytes must stay declared first.
ItemReader::ItemReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_encoding(textEncodingOf(m_bytes))
{
    // Otherwise the mark would become part of the first item.
    if (m_bytes.startsWith(utf8ByteOrderMark))
        m_pos = utf8ByteOrderMark.size();
}

std::optional<QString> ItemReader::read()
{
    Span span{};
    const std::optional<QByteArray> item = nextRawItem(span);
    if (!item)
        return std::nullopt;
    return decodeText(*item, m_encoding);
}

std::optional<ItemReader::Span> ItemReader::readSpan()
{
    Span span{};
    if (!nextRawItem(span))
        return std::nullopt;
    return span;
}

std::optional<ItemValue> ItemReader::readValue()
{
    auto text = read();
    if (!text)
        return std::nullopt;
    if (auto number = asDecimalNumber(*text))
        return ItemValue(*number);
    return ItemValue(*text);
}

std::optional<QByteArray> ItemReader::nextRawItem(Span &span)
{
    while (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
        ++m_pos;
    // A line end closing the file starts no further item: "a" and CR LF hold one item, not two.
    if (m_pos >= m_bytes.size())
        return std::nullopt;
    span.begin = m_pos;
    if (m_bytes[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = m_bytes.indexOf('"', start);
        // Without a closing quote the item takes the rest of the file.
        if (end < 0)
            end = m_bytes.size();
        m_pos = end;
        // Bytes between the closing quote and the delimiter are dropped from the item but stay in
        // its span: "a"x,b gives a with span 0 to 4, then b.
        skipPastDelimiter();
        span.end = m_delimiter;
        return m_bytes.sliced(start, end - start);
    }
    const qsizetype start = m_pos;
    while (m_pos < m_bytes.size() && !isDelimiter(m_bytes[m_pos]))
        ++m_pos;
    const QByteArray item = m_bytes.sliced(start, m_pos - start);
    skipPastDelimiter();
    span.end = m_delimiter;
    return item;
}

// Moves just behind the next comma or line end; CR LF is one line end.
void ItemReader::skipPastDelimiter()
{
    while (m_pos < m_bytes.size() && !isDelimiter(m_bytes[m_pos]))
        ++m_pos;
    // Noted before stepping over the delimiter, so a span leaves it out. With a, CR, LF, b,
    // m_delimiter is 1 and m_pos ends at 3.
    m_delimiter = m_pos;
    if (m_pos >= m_bytes.size())
        return;
    const char delimiter = m_bytes[m_pos++];
    if (delimiter == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
        ++m_pos;
}
