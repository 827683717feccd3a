/*
 * Fills LangTable from a deciphered language body and answers look-ups from it. LoadLanguage finds
 * the file in any letter case, reads it through the codec and hands the body to parse. Parse
 * chooses UTF-8 or Latin-1 once for the whole body, splits it into lines and passes each line's
 * three fields to addLine. The table keeps entries in file order: firstByTarget_ holds the first
 * entry of each form and control pair, and byForm_ holds each form's entry positions. Both are
 * updated only through append.
 */
#include "common/STR_LANG.h"

#include <QStringDecoder>

#include "common/ContentFiles.h"
#include "common/TextHelpers.h"

namespace movara {

namespace {

const QString tooltipMarker = QStringLiteral(".tooltip");

// A stateless decode of the whole body reports any invalid sequence, and a single bad byte makes
// the whole file Latin-1.
bool isUtf8(std::string_view body) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
    return !decoder.hasError();
}

// Finds a character or pair from a position on, remembering the answer until the
// position passes it, so that repeated searches over one body stay linear.
class NextOccurrence {
public:
    NextOccurrence(std::string_view text, std::string_view what) : text_(text), what_(what) {}
    size_t from(size_t position) {
        // The first call always searches, since found_ starts at 0 and searched_ starts false.
        // Once a search gives npos, later calls return npos without searching again. Example: on
        // "a\nb\n", from(0) finds 1, a second from(0) returns 1 without a search, and from(2)
        // searches again and finds 3.
        if (found_ != std::string_view::npos && (!searched_ || found_ < position)) {
            found_ = text_.find(what_, position);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view what_;
    size_t found_ = 0;
    bool searched_ = false;
};

}  // namespace

void LangTable::clear() {
    entries_.clear();
    firstByTarget_.clear();
    byForm_.clear();
}

// An unknown form gets a shared empty list, so callers can always take a reference.
const std::vector<qsizetype>& LangTable::entriesOf(const QString& formName) const {
    static const std::vector<qsizetype> none;
    const auto found = byForm_.constFind(formName);
    return found == byForm_.cend() ? none : *found;
}

qsizetype LangTable::append(LangEntry entry) {
    const qsizetype position = count();
    // The first entry of a target stays its entry: repeated message lines are all kept,
    // and a tooltip line for the key belongs to the first of them.
    if (!firstByTarget_.contains({entry.FormName, entry.ControlKey}))
        firstByTarget_.insert({entry.FormName, entry.ControlKey}, position);
    // byForm_ lists every entry, message or control, so the front of entriesOf(form) is the form's
    // first line.
    byForm_[entry.FormName].push_back(position);
    entries_.push_back(std::move(entry));
    return position;
}

void LangTable::addLine(const QString& form, const QString& control, const QString& text) {
    // Anything after the marker is ignored: control "ok.tooltip2" targets control "ok", and
    // ".tooltip" alone targets the empty control of a message.
    const qsizetype tooltipAt = control.indexOf(tooltipMarker);
    if (tooltipAt >= 0) {
        const QString target = control.left(tooltipAt);
        // When the target has no entry yet, an entry without text is made, and a later text line
        // for that control fills it in.
        const auto found = firstByTarget_.constFind({form, target});
        if (found != firstByTarget_.cend())
            entries_[static_cast<size_t>(*found)].ToolTip = text;
        else
            append({form, target, QString(), text});
        return;
    }
    if (control.isEmpty()) {
        append({form, control, ExpandLineBreaks(text), QString()});
        return;
    }
    const auto found = firstByTarget_.constFind({form, control});
    // A repeated control line overwrites the text of the first entry; the entry keeps its position
    // and any tooltip.
    if (found != firstByTarget_.cend())
        entries_[static_cast<size_t>(*found)].Text = ExpandLineBreaks(text);
    else
        append({form, control, ExpandLineBreaks(text), QString()});
}

void LangTable::parse(std::string_view body) {
    const bool utf8 = isUtf8(body);
    // Editors that save UTF-8 often put a byte order mark first; it is not part of the first line.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // In Latin-1 mode the mark is not dropped and becomes three characters of the first form name.
    if (utf8 && body.starts_with(byteOrderMark))
        body.remove_prefix(byteOrderMark.size());
    const auto decoded = [utf8](std::string_view bytes) {
        const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return utf8 ? QString::fromUtf8(view) : QString::fromLatin1(view);
    };
    for (const std::string_view line : SplitLanguageLines(body)) {
        // Lines with fewer than two commas are skipped. Only the first two commas split, so
        // "main,ok,Yes, please" has the text "Yes, please".
        const size_t firstComma = line.find(',');
        if (firstComma == std::string_view::npos)
            continue;
        const size_t secondComma = line.find(',', firstComma + 1);
        if (secondComma == std::string_view::npos)
            continue;
        // Form and control lose their blanks before decoding and are lower-cased after it; the
        // text keeps its blanks.
        addLine(decoded(TrimmedBlanks(line.substr(0, firstComma))).toLower(),
                decoded(TrimmedBlanks(line.substr(firstComma + 1, secondComma - firstComma - 1))).toLower(),
                decoded(line.substr(secondComma + 1)));
    }
}

std::vector<std::string_view> SplitLanguageLines(std::string_view body) {
    std::vector<std::string_view> lines;
    NextOccurrence nextCrLf(body, CRLF);
    NextOccurrence nextLf(body, LF);
    NextOccurrence nextCr(body, CR);
    size_t position = 0;
    while (position < body.size()) {
        const size_t crLf = nextCrLf.from(position);
        size_t end = 0;
        size_t breakLength = 1;
        // While a CR LF lies ahead, the line ends at the first CR or LF before it, and a lone one
        // counts as one byte. Example: on "a\rb\r\nc\n" the lines are "a" (lone CR at 1), "b" (CR
        // LF at 3), then "c" (LF at 6, once no CR LF remains).
        if (crLf != std::string_view::npos) {
            end = body.find_first_of(CRLF, position);  // never beyond crLf
            if (end == crLf)
                breakLength = 2;
        } else {
            // Once no CR LF remains, LF is preferred over CR, so on "a\rb\n" the line is "a\rb"
            // with the CR kept inside it.
            end = nextLf.from(position);
            if (end == std::string_view::npos)
                end = nextCr.from(position);
            if (end == std::string_view::npos)
                break;
        }
        lines.push_back(body.substr(position, end - position));
        position = end + breakLength;
    }
    return lines;
}

LanguageFileStatus LoadLanguage(LangTable& table, const QString& programDir, const QString& fileName) {
    table.clear();
    // When no file matches in any case, the path as requested is read, so the status refers to
    // that path.
    const QString path = programDir + QLatin1Char('/') + fileName;
    const QString onDisk = FileInAnyCase(path);
    const LanguageFileBody file = ReadLanguageFile(onDisk.isEmpty() ? path : onDisk);
    if (file.status == LanguageFileStatus::Read)
        table.parse(std::string_view(file.body.constData(), static_cast<size_t>(file.body.size())));
    return file.status;
}

QString GetLangText(const LangTable& table, const QString& key) {
    // Keys are lower-cased to match the parsed form names. The form's first entry answers, whether
    // it came from a message line or a control line.
    const std::vector<qsizetype>& entries = table.entriesOf(key.toLower());
    return entries.empty() ? QString() : table.entries()[static_cast<size_t>(entries.front())].Text;
}

QString GetLangTextOr(const LangTable& table, const QString& key, const QString& builtIn) {
    const QString text = GetLangText(table, key);
    // Text made only of white space also falls back, so the line "main,,   " yields the built-in
    // text.
    return text.trimmed().isEmpty() ? builtIn : text;
}

QString ExpandLineBreaks(const QString& text) {
    QString expanded = text;
    // Replacement ignores case, so both the two-character sequences \r and \R become CR LF.
    return expanded.replace(QStringLiteral("\\r"), QString::fromLatin1(CRLF), Qt::CaseInsensitive);
}

}  // namespace movara
