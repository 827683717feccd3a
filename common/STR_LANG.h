#pragma once
// The texts of the user interface, read from a language file into a table that the
// program owns and hands to every window (see ui/ApplyLanguage.h).
//
// Body syntax, one record per line: form,control,text. The first two fields are trimmed
// of spaces and compared in lower case; the text is everything after the second comma.
// A control field holding ".tooltip" sets that control's tooltip (text kept as written);
// any other text has each \r or \R replaced by CR LF. An empty control field makes a
// message text, looked up by its form field as key.
//
// Bytes are read as UTF-8 when the whole body is valid UTF-8 (a leading byte order mark
// is skipped), else as Latin-1, so that both our own files and 8-bit files from elsewhere
// read correctly.
#include <QHash>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

#include "common/LanguageFileCodec.h"

namespace movara {

inline constexpr char CR[] = "\r";
inline constexpr char LF[] = "\n";
inline constexpr char CRLF[] = "\r\n";

// The reminder's language file in the program folder.
inline constexpr char kReminderLanguageFile[] = "VUZUZEV.LNG";

struct LangEntry {
    QString FormName;    // lower case
    QString ControlKey;  // lower case; empty for a message text
    QString Text;
    QString ToolTip;

    bool operator==(const LangEntry&) const = default;
};

// Entries are only appended or updated while loading, never removed. A control line
// replaces the text of an earlier line for the same window and control (last wins);
// message lines are all kept, so GetLangText finds the first one (first wins), and a
// tooltip line with an empty control field belongs to that first one.
// Look-ups are hashed, so loading takes time in proportion to the file's size.
class LangTable {
public:
    void clear();
    bool isEmpty() const {
        return entries_.empty();
    }
    qsizetype count() const {
        return static_cast<qsizetype>(entries_.size());
    }
    const std::vector<LangEntry>& entries() const {
        return entries_;
    }

    // Positions in entries() of the window's entries, in table order.
    const std::vector<qsizetype>& entriesOf(const QString& formName) const;

    // Adds one line's fields: form and control already trimmed and in lower case.
    void addLine(const QString& form, const QString& control, const QString& text);

    // Reads every complete line of a deciphered body (see SplitLanguageLines).
    void parse(std::string_view body);

private:
    qsizetype append(LangEntry entry);

    std::vector<LangEntry> entries_;
    QHash<std::pair<QString, QString>, qsizetype> firstByTarget_;
    QHash<QString, std::vector<qsizetype>> byForm_;
};

// The lines of a body. A line ends at CR LF, or at a lone CR or LF that comes before
// the next CR LF; once no CR LF remains, at the next LF, or failing that the next CR.
// Text after the last line break is not a line.
std::vector<std::string_view> SplitLanguageLines(std::string_view body);

// Empties the table and loads programDir/fileName (its name in any letter case) into it. A missing or unreadable
// file or a wrong marker leaves the table empty (the windows keep their own captions).
LanguageFileStatus LoadLanguage(LangTable& table, const QString& programDir, const QString& fileName);

// The text of the first entry whose form field is the key (any case); empty when none.
QString GetLangText(const LangTable& table, const QString& key);
// The same, or the built-in English text when the table has no text for the key, so that
// a line built around it still says what its number means.
QString GetLangTextOr(const LangTable& table, const QString& key, const QString& builtIn);

// Each \r and \R becomes CR LF.
QString ExpandLineBreaks(const QString& text);

}  // namespace movara
