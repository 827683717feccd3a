#pragma once
#include <QString>

class QLabel;

namespace movara {

// What assistive technology calls a control that a label names: the label's text
// without a closing colon.
QString AccessibleNameFromLabel(const QLabel& label);

}  // namespace movara
