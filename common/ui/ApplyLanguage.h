#pragma once
// Puts the texts of the language table on one window's controls; every window calls
// it when it loads. The window's key is its objectName in lower case; a control's key
// is LanguageKeyOf its objectName (see ControlArray.h). Widgets without an objectName,
// and those of other top-level windows, are left alone.
//
// Which widgets take part, and what they get:
//   window itself                       windowTitle
//   labels (QLabel)                     text, toolTip
//   images (QLabel named "img…" or showing a pixmap or movie)   toolTip only
//   command buttons (QPushButton, QToolButton)                  text, toolTip
//   option buttons (QRadioButton), check boxes (QCheckBox)     text, toolTip, width fitting
//   frames (QGroupBox)                  title, toolTip
//   text boxes (QLineEdit, QTextEdit, QPlainTextEdit)           plain text, toolTip
// A line break in a text (CR LF) is shown as Qt's line break (LF).
//
// Width fitting, when a measuring label is given: the label takes the text and its size
// hint, and the control becomes as wide as the label plus 350 twips (see Twips.h).
// A control drawn with its box to the right of its caption (dynamic property "Alignment"
// 1, or, without that property, layoutDirection Qt::RightToLeft) keeps its right edge and
// grows to the left, unless its dynamic property "Tag" is "Left"; every other control
// grows to the right. This suits windows
// placed by coordinates; a layout manager would override the new geometry.
class QLabel;
class QWidget;

namespace movara {

class LangTable;

void ApplyLanguage(const LangTable& table, QWidget& form, QLabel* measureLabel = nullptr);

}  // namespace movara
