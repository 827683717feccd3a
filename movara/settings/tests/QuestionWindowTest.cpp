/*
 * Drives the options question and the quit question through each way a user can close them, then
 * checks their answers, their don't-show-again box, their language texts and their accessible
 * names. The answer helper gives the window to a fake message-box service, which runs it modally
 * and calls back with the dialog so the test can act as the user would. The table test builds both
 * windows from the same services for each row, so one row checks both windows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/STR_LANG.h"
#include "movara/settings/frmAskOptions.h"
#include "movara/settings/frmQuit.h"
#include "platform/fake/FakeMessageBoxes.h"
#include "testing/AccessibleControls.h"

namespace movara {
namespace {

// The two buttons, the Escape key and the close on the window frame.
enum class Close { Ok, Cancel, Escape, Frame };

// Shows the question modally as its caller does and answers it as the user would.
void answer(QuestionWindow& window, Close how, bool tickDontShowAgain) {
    platform::FakeMessageBoxes boxes;
    // Runs while the dialog is showing; the box is ticked first because each close below ends the
    // question.
    boxes.answerNextModal([&](QDialog& dialog) {
        if (tickDontShowAgain)
            QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain")), Qt::LeftButton);
        switch (how) {
            case Close::Ok:
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
                break;
            case Close::Cancel:
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
                break;
            case Close::Escape:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
            case Close::Frame:
                dialog.close();
                break;
        }
    });
    boxes.runModal(window);
}

TEST(QuestionWindow, AnswersAndDoNotShowAgain) {
    struct Case {
        Close how;
        bool tick;
        bool showOptions;
        bool isQuit;
        bool dontShowAgain;
    };
    // Ok answers yes to both questions, while Cancel and Escape answer no. The ticked box sticks
    // for Ok and Cancel but not for a frame close.
    const Case cases[] = {
        {Close::Ok, false, true, true, false},
        {Close::Ok, true, true, true, true},
        {Close::Cancel, true, false, false, true},
        {Close::Escape, false, false, false, false},
        // Closed from the frame, the question keeps its first answer and the box counts for nothing.
        {Close::Frame, true, false, true, false},
    };
    LangTable lang;
    const QuestionServices services{lang, QString()};
    for (const Case& c : cases) {
        // A distinct trace number per row, the Close index times two plus the tick, so Cancel with
        // the box ticked shows as 3.
        SCOPED_TRACE(static_cast<int>(c.how) * 2 + c.tick);
        // A fresh window for each row, so no answer carries over from the row before.
        frmAskOptions ask(services);
        answer(ask, c.how, c.tick);
        EXPECT_EQ(ask.ShowOptions(), c.showOptions);
        EXPECT_EQ(ask.DontShowAgain(), c.dontShowAgain);

        frmQuit quit(services);
        answer(quit, c.how, c.tick);
        EXPECT_EQ(quit.IsQuit(), c.isQuit);
        EXPECT_EQ(quit.DontShowAgain(), c.dontShowAgain);
    }
}

TEST(QuestionWindow, TakesItsTextsFromTheLanguageFile) {
    LangTable lang;
    // Lines are keyed by the section frmquit and lower-case names, while the controls are found by
    // their mixed-case object names.
    lang.addLine(QStringLiteral("frmquit"), QStringLiteral("frmquit"), QStringLiteral("Leave?"));
    lang.addLine(QStringLiteral("frmquit"), QStringLiteral("lblquit"), QStringLiteral("No more breaks."));
    lang.addLine(QStringLiteral("frmquit"), QStringLiteral("chkdontshowagain"), QStringLiteral("Never ask"));
    frmQuit quit({lang, QString()});
    EXPECT_EQ(quit.windowTitle(), QStringLiteral("Leave?"));
    EXPECT_EQ(quit.findChild<QLabel*>(QStringLiteral("lblQuit"))->text(), QStringLiteral("No more breaks."));
    EXPECT_EQ(quit.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain"))->text(), QStringLiteral("Never ask"));
}

TEST(QuestionWindow, AScreenReaderNamesItsPictureAndControls) {
    LangTable lang;
    const QuestionServices services{lang, QString()};
    frmAskOptions ask(services);
    frmQuit quit(services);
    // Both windows are cast to the base class so that one braced list can hold them.
    for (QuestionWindow* window : {static_cast<QuestionWindow*>(&ask), static_cast<QuestionWindow*>(&quit)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // An empty result means the helper found no visible control without a name.
        EXPECT_EQ(testing::UnnamedControls(*window).toStdString(), "");
    }
}

}  // namespace
}  // namespace movara
