/*
 * Gives a label's trimmed text with one closing colon removed.
 */
#include "common/ui/AccessibleName.h"

#include <QLabel>

namespace movara {

QString AccessibleNameFromLabel(const QLabel& label) {
    QString text = label.text().trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

}  // namespace movara
