#pragma once
// Pieces that the selection dialogs build alike.
#include <QString>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace movara::selection {

class ListPair;
class PicturePreview;
struct SelectionServices;

// OK (the default button) and Cancel at the right, wired to the dialog's accept and reject.
QHBoxLayout* OkCancelRow(QDialog& dialog);

// A push button with its name and caption that Enter does not press unless it has the focus.
QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent);

// The layout of the dialogs with a preview: the lists on top; under them a column of
// buttons, the preview and a frame of the dialog's own; OK and Cancel at the foot. The
// window takes the size its texts need, in any language.
void LayOutWithPreview(QDialog& dialog, ListPair& pair, std::initializer_list<QPushButton*> buttons,
                       PicturePreview& preview, QWidget& frame);

// Tells the user, with the information icon, the language text of the key.
void InformUser(const SelectionServices& services, QWidget* parent, const char* key);

}  // namespace movara::selection
