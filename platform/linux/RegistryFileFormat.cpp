/*
 * Reads and writes the registry editor's .reg text for HKEY_CURRENT_USER. Parsing decodes UTF-16
 * or UTF-8 input and walks the lines once, keeping the current key and joining continued hex
 * lines. Each value line becomes a string, dword, binary or other-typed value; a line that does
 * not read is listed with its number and original text instead. Writing produces the same format
 * as UTF-8 under the newer header.
 */
#include "platform/linux/RegistryFileFormat.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace movara::platform {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kOldHeader = QStringLiteral("REGEDIT4");
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");
// The number of bytes written on one line of a hex list before it continues with a backslash.
constexpr int kBytesPerLine = 25;

// Registry strings end at the first NUL; line breaks cannot be written in this format.
QString storableText(QString text) {
    // For example, a text of ab, NUL, cd keeps only ab.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// For UTF-16, an odd final byte is dropped by halving the length.
QString decodedText(const QByteArray& bytes) {
    // Exported by the registry editor as UTF-16. A broken surrogate is replaced here as the
    // save's UTF-8 replaces it, so that a value reads the same after a save.
    if (bytes.startsWith("\xFF\xFE"))
        return QString::fromUtf8(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
                .toUtf8());
    // The UTF-8 byte-order mark is skipped; text without any mark is taken as UTF-8 too.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

// Reads a quoted, backslash-escaped text starting at position 'at' (the opening quote);
// moves 'at' past the closing quote.
std::optional<QString> readQuoted(const QString& line, qsizetype& at) {
    // Fails unless at points at an opening quote.
    if (at >= line.size() || line[at] != QLatin1Char('"'))
        return std::nullopt;
    QString text;
    for (++at; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == QLatin1Char('"')) {
            ++at;
            return storableText(text);
        }
        // A backslash keeps the character after it as it is, so an escaped quote or backslash
        // counts as text; a backslash that ends the line fails.
        if (c == QLatin1Char('\\')) {
            if (++at >= line.size())
                return std::nullopt;
            text += line[at];
        } else {
            text += c;
        }
    }
    // Without a closing quote the text does not read.
    return std::nullopt;
}

std::optional<uint32_t> readDword(QStringView digits) {
    // At most eight hex digits, the width of 32 bits, so the value always fits.
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint32_t value = digits.toUInt(&ok, 16);
    for (QChar c : digits)
        ok = ok && c.isLetterOrNumber();  // toUInt would also take "+1" or " 1"
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

std::optional<QByteArray> readHex(QStringView list) {
    QByteArray bytes;
    // An empty list, which the writer produces for zero bytes, reads as zero bytes rather than as
    // a failure.
    if (list.trimmed().isEmpty())
        return bytes;
    for (QStringView item : list.split(QLatin1Char(','))) {
        item = item.trimmed();
        // Each byte is one or two hex digits with no sign or inner spaces: 0f gives 15, while 100
        // or +f fails.
        bool ok = item.size() >= 1 && item.size() <= 2 && item[0].isLetterOrNumber() && item.back().isLetterOrNumber();
        const uint value = ok ? item.toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

std::optional<RegistryValue> readData(QStringView data) {
    data = data.trimmed();
    if (data.startsWith(QLatin1Char('"'))) {
        const QString line = data.toString();
        qsizetype at = 0;
        const std::optional<QString> text = readQuoted(line, at);
        // Anything after the closing quote makes the data unreadable.
        if (!text || at != line.size())
            return std::nullopt;
        return RegistryValue::fromString(*text);
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const std::optional<uint32_t> value = readDword(data.mid(6));
        return value ? std::optional(RegistryValue::fromDword(*value)) : std::nullopt;
    }
    if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        const std::optional<QByteArray> bytes = readHex(data.mid(4));
        return bytes ? std::optional(RegistryValue::fromBinary(*bytes)) : std::nullopt;
    }
    // "hex(7):…": bytes of another type, its number in hexadecimal.
    if (data.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        const qsizetype close = data.indexOf(QLatin1String("):"));
        // For hex(7):00,01, close is 5, the type digits are 7, and the bytes are read from 00,01.
        const std::optional<uint32_t> type = close > 0 ? readDword(data.mid(4, close - 4)) : std::nullopt;
        const std::optional<QByteArray> bytes = type ? readHex(data.mid(close + 2)) : std::nullopt;
        return bytes ? std::optional(RegistryValue::fromOther(*type, *bytes)) : std::nullopt;
    }
    return std::nullopt;
}

bool isHexData(QStringView data) {
    // Matches hex:, hex(n): and any other data that starts with hex; only these lines may continue
    // onto the next line.
    return data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive);
}

struct NamedData {
    QString name;
    qsizetype dataAt;  // where the data starts, after the equals sign
};

// The start of a value line: "Name"= or @=.
std::optional<NamedData> readName(const QString& line) {
    // dataAt starts at 0, the opening quote that readQuoted expects.
    NamedData named{QString(), 0};
    if (line.startsWith(QLatin1Char('@'))) {
        // The default value's @ takes up one character.
        named.dataAt = 1;
    } else {
        const std::optional<QString> quotedName = readQuoted(line, named.dataAt);
        if (!quotedName)
            return std::nullopt;
        named.name = *quotedName;
    }
    while (named.dataAt < line.size() && line[named.dataAt].isSpace())
        ++named.dataAt;
    if (named.dataAt >= line.size() || line[named.dataAt] != QLatin1Char('='))
        return std::nullopt;
    ++named.dataAt;
    return named;
}

// "[HKEY_CURRENT_USER\path]" gives the path; other roots are not ours.
std::optional<QString> readKeyPath(QStringView line) {
    if (!line.endsWith(QLatin1Char(']')))
        return std::nullopt;
    // Drops the brackets; the caller has already checked the leading one.
    const QStringView name = line.mid(1, line.size() - 2);
    // The bare root is stored under an empty path.
    if (name.compare(kRoot, Qt::CaseInsensitive) == 0)
        return QString();
    if (!name.startsWith(kRoot + QLatin1Char('\\'), Qt::CaseInsensitive))
        return std::nullopt;
    return storableText(name.mid(kRoot.size() + 1).toString());
}

QString quoted(const QString& text) {
    QString out = storableText(text);
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString hexList(const QByteArray& bytes) {
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            out += (i % kBytesPerLine == 0) ? QStringLiteral(",\\\n  ") : QStringLiteral(",");
        out += QStringLiteral("%1").arg(static_cast<uchar>(bytes[i]), 2, 16, QLatin1Char('0'));
    }
    return out;
}

QString valueText(const RegistryValue& value) {
    switch (value.type) {
        case RegistryType::String:
            return quoted(value.text);
        case RegistryType::Dword:
            // Eight zero-padded hex digits, so 255 becomes dword:000000ff.
            return QStringLiteral("dword:%1").arg(value.dword, 8, 16, QLatin1Char('0'));
        case RegistryType::Binary:
            return QStringLiteral("hex:") + hexList(value.bytes);
        case RegistryType::Other:
            // The type number in hex without padding, so 7 gives hex(7):.
            return QStringLiteral("hex(%1):").arg(value.otherType, 0, 16) + hexList(value.bytes);
    }
    // Reached only for a type outside the listed cases.
    return {};
}

}  // namespace

RegistryText ParseRegistryText(const QByteArray& bytes) {
    QString text = decodedText(bytes);
    // CRLF is replaced first and a lone CR after it, so a Windows line end becomes one break
    // rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    RegistryText parsed;
    RegistryValues* current = nullptr;
    bool inLeftOutKey = false;  // the values of a key left out go with it, unlisted
    // Only the first line that is not blank or a comment may be the header; a header further down
    // is an unreadable line.
    bool headerPossible = true;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // The starting line is kept so that a joined hex value is reported at its first line, with
        // that line's text.
        const qsizetype first = n;
        QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const auto leaveOut = [&] {
            parsed.unreadable.push_back({QString(), static_cast<int>(first) + 1, lines[first]});
        };
        if (std::exchange(headerPossible, false) && (line == kHeader || line == kOldHeader))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const std::optional<QString> path = readKeyPath(line);
            // A key named again adds to the same entry, and a value repeated by name replaces the
            // earlier one.
            current = path ? &parsed.keys[*path] : nullptr;
            // Keys under another root, and malformed key lines, are reported once, while their
            // values are skipped without a report.
            inLeftOutKey = !path;
            if (!path)
                leaveOut();
            continue;
        }
        // Only hexadecimal data goes on over several lines, each ending in a backslash.
        const std::optional<NamedData> named = readName(line);
        if (named && isHexData(QStringView(line).mid(named->dataAt).trimmed())) {
            // Joining stops at the last line and keeps its trailing backslash, which readHex then
            // refuses.
            while (line.endsWith(QLatin1Char('\\')) && n + 1 < lines.size()) {
                line.chop(1);
                line += lines[++n].trimmed();
            }
        }
        // Checked after joining, so the continuation lines of a skipped value are consumed as
        // well.
        if (inLeftOutKey)
            continue;
        // A value line before any key, or a line that is neither a key nor a value, is left out.
        const std::optional<RegistryValue> value =
            current && named ? readData(QStringView(line).mid(named->dataAt)) : std::nullopt;
        if (value)
            (*current)[named->name] = *value;
        else
            leaveOut();
    }
    return parsed;
}

QByteArray WriteRegistryText(const RegistryKeys& keys) {
    QString out = kHeader + QStringLiteral("\n\n");
    for (const auto& [path, values] : keys) {
        out += QLatin1Char('[') + kRoot;
        // An empty path is the root itself, written as the bare HKEY_CURRENT_USER.
        if (!path.isEmpty())
            out += QLatin1Char('\\') + storableText(path);
        out += QStringLiteral("]\n");
        for (const auto& [name, value] : values)
            out += (name.isEmpty() ? QStringLiteral("@") : quoted(name)) + QLatin1Char('=') + valueText(value) +
                   QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    // Written without a byte-order mark; decodedText reads unmarked text as UTF-8.
    return out.toUtf8();
}

}  // namespace movara::platform
