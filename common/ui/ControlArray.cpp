/*
 * Builds and splits control-array names of the form name(index), and derives a lower-case language
 * key from them.
 */
#include "common/ui/ControlArray.h"

namespace movara {

QString ControlArrayName(const QString& name, int index) {
    return index > 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

ControlArrayMember ControlArrayMemberOf(const QString& objectName) {
    const qsizetype open = objectName.lastIndexOf(QLatin1Char('('));
    // A name with no opening parenthesis, or with one at position 0, has no stem and is taken
    // whole.
    if (open <= 0 || !objectName.endsWith(QLatin1Char(')')))
        return {objectName, 0};
    bool isNumber = false;
    const int index = objectName.mid(open + 1, objectName.size() - open - 2).toInt(&isNumber);
    // A non-numeric or negative index, as in "a(x)" or "a(-1)", also leaves the name whole.
    if (!isNumber || index < 0)
        return {objectName, 0};
    return {objectName.left(open), index};
}

QString LanguageKeyOf(const QString& objectName) {
    const ControlArrayMember member = ControlArrayMemberOf(objectName);
    return ControlArrayName(member.name.toLower(), member.index);
}

}  // namespace movara
