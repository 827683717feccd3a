/*
 * Turns a parsed language table into UTF-8 text, one line per entry in the table's order, with
 * four tab-separated fields. Each field is escaped so that no tab or line break inside it can
 * split the line or a field.
 */
#include "tools/lngtool/LanguageDump.h"

namespace movara::lngtool {

namespace {

QString escaped(const QString& field) {
    QString out;
    // The output is at least as long as the field, since each character gives one or two.
    out.reserve(field.size());
    for (const QChar c : field) {
        switch (c.unicode()) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            // For example, a text of "Yes", CR, LF, "No" is written as Yes\r\nNo, on one line.
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

QByteArray DumpLanguageTable(const LangTable& table) {
    QString out;
    for (const LangEntry& entry : table.entries()) {
        out += escaped(entry.FormName) + QLatin1Char('\t') + escaped(entry.ControlKey) + QLatin1Char('\t') +
               escaped(entry.Text) + QLatin1Char('\t') + escaped(entry.ToolTip) + QLatin1Char('\n');
    }
    return out.toUtf8();
}

}  // namespace movara::lngtool
