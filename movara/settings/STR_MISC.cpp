#include "movara/settings/STR_MISC.h"

namespace movara {

namespace {

QString trimmedBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

}  // namespace

QString CleanString(const QString& text) {
    QString blanked = text;
    blanked.replace(QChar(0), QLatin1Char(' '));
    return trimmedBlanks(blanked);
}

}  // namespace movara
