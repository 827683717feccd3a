#pragma once
// Pieces that the selection dialogs build alike.
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace movara::selection {

// OK (the default button) and Cancel at the right, wired to the dialog's accept and reject.
QHBoxLayout* OkCancelRow(QDialog& dialog);

// A push button with its name and caption that Enter does not press unless it has the focus.
QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent);

// Tells the user, with the information icon, the language text of the key.
void InformUser(const struct SelectionServices& services, QWidget* parent, const char* key);

}  // namespace movara::selection
