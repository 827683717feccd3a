#pragma once
// What a screen reader would have to leave unnamed in a window: the controls a user can
// reach or read (buttons, text boxes, spin and combo boxes, sliders, progress bars, lists),
// the pictures, and the rows of lists. Names are read the way assistive technology reads
// them, through the widgets' accessible interfaces, so a caption or a label's buddy counts
// as a name.
#include <QString>

class QWidget;

namespace movara::testing {

// The shown controls, pictures and list rows of window (itself included) that have no
// name, as "objectName (class)" one after the other; empty when every one can be read out.
QString UnnamedControls(const QWidget& window);

}  // namespace movara::testing
