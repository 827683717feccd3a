#pragma once
// Control arrays on Qt widgets. A member of the array "chkHour" is a widget whose
// objectName is "chkHour(5)" for index 5, and the bare "chkHour" for index 0 (so a
// single control is index 0 of its own name). Windows name their members with
// ControlArrayName, handlers read the index back with ControlArrayMemberOf, and the
// language files address them as chkhour(5) and chkhour.
#include <QString>

namespace movara {

struct ControlArrayMember {
    QString name;
    int index = 0;
};

QString ControlArrayName(const QString& name, int index);

// "chkHour(5)" gives {"chkHour", 5}; "chkHour" and "chkHour(0)" give {"chkHour", 0};
// a name whose parentheses hold no index is taken whole, with index 0.
ControlArrayMember ControlArrayMemberOf(const QString& objectName);

// The key of a control in a language file: its name in lower case, followed by
// "(index)" for an index above 0.
QString LanguageKeyOf(const QString& objectName);

}  // namespace movara
