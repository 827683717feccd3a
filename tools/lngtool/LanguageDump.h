#pragma once
#include "common/STR_LANG.h"

#include <QByteArray>

namespace movara::lngtool {

// The table as text: one line per entry, form, control, text and tooltip separated by
// tabs. Backslash, CR, LF and tab inside a field are written \\, \r, \n and \t, so a
// line break the program expanded (\r\n) stays apart from a \r kept as written (\\r).
QByteArray DumpLanguageTable(const LangTable& table);

}  // namespace movara::lngtool
