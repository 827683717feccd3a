/*
 * Builds the pieces the selection dialogs share: push buttons that do not take the default role
 * when focused, the OK and Cancel row, the layout of the dialogs with a preview, and an
 * information message in the current language. The layout functions hand the given widgets and the
 * new layouts to a layout set on the dialog. OkCancelRow creates its two buttons as children of
 * the dialog and connects them to accept and reject.
 */
#include "movara/selection/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/STR_LANG.h"
#include "movara/selection/ListPair.h"
#include "movara/selection/PicturePreview.h"
#include "movara/selection/SelectionServices.h"
#include "platform/MessageBoxes.h"

namespace movara::selection {

QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without this a focused button would make itself the default, and Enter would press it
    // instead of OK.
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* OkCancelRow(QDialog& dialog) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* cmdOK = NamedButton("cmdOK", "OK", &dialog);
    QPushButton* cmdCancel = NamedButton("cmdCancel", "Cancel", &dialog);
    // OK is the default button, so Enter in a list or the pause box accepts the dialog.
    cmdOK->setDefault(true);
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return row;
}

void LayOutWithPreview(QDialog& dialog, ListPair& pair, std::initializer_list<QPushButton*> buttons,
                       PicturePreview& preview, QWidget& frame) {
    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* button : buttons)
        buttonColumn->addWidget(button);
    buttonColumn->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addLayout(buttonColumn);
    lower->addStretch();
    lower->addWidget(&preview);
    lower->addWidget(&frame, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&pair);
    layout->addLayout(lower);
    layout->addLayout(OkCancelRow(dialog));
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized, so it grows
    // to whatever the translated texts need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InformUser(const SelectionServices& services, QWidget* parent, const char* key) {
    // Both the title (key "MessageBox") and the text (the caller's key) are looked up with
    // GetLangText.
    services.messageBoxes.showMessage(parent, {.title = GetLangText(services.language, QStringLiteral("MessageBox")),
                                               .text = GetLangText(services.language, QString::fromLatin1(key)),
                                               .icon = platform::MessageIcon::Information,
                                               .buttons = platform::MessageButtons::Ok});
}

}  // namespace movara::selection
