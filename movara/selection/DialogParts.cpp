#include "movara/selection/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/STR_LANG.h"
#include "movara/selection/SelectionServices.h"
#include "platform/MessageBoxes.h"

namespace movara::selection {

QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* OkCancelRow(QDialog& dialog) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* cmdOK = NamedButton("cmdOK", "OK", &dialog);
    QPushButton* cmdCancel = NamedButton("cmdCancel", "Cancel", &dialog);
    cmdOK->setDefault(true);
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return row;
}

void InformUser(const SelectionServices& services, QWidget* parent, const char* key) {
    services.messageBoxes.showMessage(parent, {.title = GetLangText(services.language, QStringLiteral("MessageBox")),
                                               .text = GetLangText(services.language, QString::fromLatin1(key)),
                                               .icon = platform::MessageIcon::Information,
                                               .buttons = platform::MessageButtons::Ok});
}

}  // namespace movara::selection
