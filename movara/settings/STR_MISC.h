#pragma once
// Small helpers the reminder's windows share: text clean-up, content file names,
// the list of message images, screen checks.
#include <QString>

namespace movara {

// Every NUL becomes a blank, then leading and trailing blanks are removed
// (fixed-width texts from the system and from files).
QString CleanString(const QString& text);

}  // namespace movara
