/*
 * Lays out the shared question dialog and records its answer. The constructor builds the picture,
 * the wrapped question, the check box and two buttons from a QuestionDesign, then applies the
 * language to the finished window. Both buttons and Escape end in answerWith, which stores the
 * answer and the box's state before accepting. Closing from the frame goes through none of them,
 * so answer_ keeps design.startingAnswer and dontShowAgain_ stays false.
 */
#include "movara/settings/QuestionWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/ApplyLanguage.h"
#include "common/ui/DialogFrame.h"

namespace movara {

namespace {

constexpr int kPictureSize = 48;
// The question wraps rather than making the window wider than this.
constexpr int kQuestionWidth = 320;

// Uses Sinuo.ico from the program folder when it exists and yields a picture; otherwise uses the
// style's standard question icon. Both come at 48 × 48.
QPixmap pictureFor(const QString& programDirectory, const QWidget& window) {
    const QString icon = programDirectory + QStringLiteral("/Sinuo.ico");
    if (QFileInfo::exists(icon)) {
        const QPixmap picture = QIcon(icon).pixmap(kPictureSize, kPictureSize);
        if (!picture.isNull())
            return picture;
    }
    return window.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(kPictureSize, kPictureSize);
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* control = new QPushButton(QString::fromLatin1(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

QuestionWindow::QuestionWindow(const QuestionDesign& design, const QuestionServices& services, QWidget* parent)
    : QDialog(parent),
      answer_(design.startingAnswer),
      chkDontShowAgain_(new QCheckBox(QStringLiteral("Do not show this again"), this)) {
    setObjectName(QString::fromLatin1(design.formName));
    setWindowTitle(QString::fromLatin1(design.caption));

    auto* imgStretch = new QLabel(this);
    imgStretch->setObjectName(QStringLiteral("imgStretch"));
    imgStretch->setPixmap(pictureFor(services.programDirectory, *this));
    // The program's picture: a screen reader says whose question this is.
    imgStretch->setAccessibleName(QStringLiteral("Movara"));
    imgStretch->setAlignment(Qt::AlignTop);
    auto* question = new QLabel(QString::fromLatin1(design.question), this);
    question->setObjectName(QString::fromLatin1(design.labelName));
    question->setWordWrap(true);
    question->setMinimumWidth(kQuestionWidth);
    chkDontShowAgain_->setObjectName(QStringLiteral("chkDontShowAgain"));

    auto* cmdOK = button("cmdOK", design.okCaption, this);
    auto* cmdCancel = button("cmdCancel", design.cancelCaption, this);
    cmdOK->setDefault(true);
    // The answer is one key away; the box is there for those who look for it.
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, [this] { answerWith(true); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { answerWith(false); });

    auto* text = new QVBoxLayout;
    text->addWidget(question);
    // Leaves one text line of space between the question and the box.
    text->addSpacing(question->fontMetrics().height());
    text->addWidget(chkDontShowAgain_);
    auto* top = new QHBoxLayout;
    top->addWidget(imgStretch, 0, Qt::AlignTop);
    // Leaves a gap of 48 / 4 = 12 pixels between the picture and the text.
    top->addSpacing(kPictureSize / 4);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window is fixed at the layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(kFixedDialogFrame);

    // Runs after every control has been created and named.
    ApplyLanguage(services.language, *this);
}

void QuestionWindow::answerWith(bool answer) {
    answer_ = answer;
    // The box is read only here, so only a button or Escape records it.
    dontShowAgain_ = chkDontShowAgain_->isChecked();
    accept();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
    // Escape is the Cancel button's key, as in any dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own Escape rejects; this one accepts with the answer false and records the box
        // as well.
        answerWith(false);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace movara
