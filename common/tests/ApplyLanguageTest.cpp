/*
 * Checks that ApplyLanguage writes a LangTable's captions and tooltips onto a window's controls,
 * matched by lower-cased form and control key. Lines for other windows, message lines and controls
 * without text are skipped. Given a measuring label, it widens option captions that no longer fit.
 * frmTest builds a window, placed by fixed coordinates, with each kind of control the tests
 * inspect, and fittedWidth repeats the width rule the assertions expect. A last test checks the
 * twips conversion at 96 dpi.
 */
#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "common/ui/ControlArray.h"
#include "common/ui/Twips.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace movara;

namespace {

// A window placed by coordinates, the way the program's windows are.
class frmTest : public QDialog {
public:
    frmTest() {
        setObjectName("frmTest");
        setWindowTitle("Layout caption");
        // Only indices 0, 3 and 4 exist, so the table's chkhour(3) and bare chkhour lines each
        // have a target, while index 4 has none.
        for (int i : {0, 3, 4}) {
            chkHour[i] = new QCheckBox("layout", this);
            chkHour[i]->setObjectName(ControlArrayName("chkHour", i));
        }
        named(lblInfo, "lblInfo");
        named(lblTipOnly, "lblTipOnly");
        named(cmdOK, "cmdOK");
        named(txtName, "txtName");
        named(frTimes, "frTimes");
        named(optLeft, "optLeft");
        named(sldVolume, "sldVolume");
        named(imgLogo, "imgLogo");
        named(lblAuto, "lblAuto");
        lblAuto->hide();
        // These boxes are made by their initialisers, so their direction and geometry can be set
        // before named() gives them names.
        for (QCheckBox* box : {chkGrowsLeft, chkTagLeft}) {
            box->setLayoutDirection(Qt::RightToLeft);
            box->setGeometry(300, 40, 100, 20);
        }
        named(chkGrowsLeft, "chkGrowsLeft");
        named(chkTagLeft, "chkTagLeft");
        chkTagLeft->setProperty("Tag", "Left");
        named(chkAlignmentOne, "chkAlignmentOne");
        chkAlignmentOne->setProperty("Alignment", 1);
        chkAlignmentOne->setGeometry(300, 100, 100, 20);
        optLeft->setGeometry(10, 70, 100, 20);
        imgLogo->setPixmap(QPixmap(8, 8));
    }

    // Creates the widget only when its member is still null, then names it. Members made by their
    // initialisers are only named.
    template <typename W>
    void named(W*& widget, const char* name) {
        if (!widget)
            widget = new W(this);
        widget->setObjectName(name);
    }

    QCheckBox* chkHour[5] = {};
    QLabel* lblInfo = nullptr;
    QLabel* lblTipOnly = new QLabel("layout", this);
    QPushButton* cmdOK = nullptr;
    QLineEdit* txtName = nullptr;
    QGroupBox* frTimes = nullptr;
    QRadioButton* optLeft = nullptr;
    QSlider* sldVolume = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblAuto = nullptr;
    QCheckBox* chkGrowsLeft = new QCheckBox(this);
    QCheckBox* chkTagLeft = new QCheckBox(this);
    QCheckBox* chkAlignmentOne = new QCheckBox(this);
};

LangTable tableOf(std::string_view body) {
    LangTable table;
    table.parse(body);
    return table;
}

// The width the tests expect: the label's natural width plus 350 twips, which is 23 pixels at 96
// dpi.
int fittedWidth(const QString& text, const QWidget& window) {
    QLabel probe(text);
    probe.adjustSize();
    return probe.width() + TwipsToPixels(350, window);
}

TEST(ApplyLanguage, SetsCaptionsTextsAndTooltipsByKey) {
    frmTest window;
    const LangTable table = tableOf(
        "FRMTEST,frmTest,Window caption\r\n"
        "frmtest,chkhour(3),Half past one\r\n"
        "frmtest,chkhour,Midnight\r\n"
        "frmtest,lblinfo,One\\rTwo\r\n"
        "frmtest,lbltiponly.tooltip,Only a tip\r\n"
        "frmtest,cmdok,OK\r\n"
        "frmtest,cmdok.tooltip,Closes \\r the window\r\n"
        "frmtest,txtname,Name\r\n"
        "frmtest,frtimes,Times\r\n"
        "frmtest,sldvolume,not a text control\r\n"
        "frmtest,imglogo,not a caption\r\n"
        "frmtest,imglogo.tooltip,Logo\r\n"
        "frmother,lblinfo,Other window\r\n"
        "frmtest,,a message, not a control\r\n");
    ApplyLanguage(table, window);

    EXPECT_EQ(window.windowTitle(), "Window caption");
    EXPECT_EQ(window.chkHour[0]->text(), "Midnight");
    EXPECT_EQ(window.chkHour[3]->text(), "Half past one");
    EXPECT_EQ(window.chkHour[4]->text(), "layout");
    // The \r marker in a caption reaches the label as one line break, while in a tooltip it stays
    // literal.
    EXPECT_EQ(window.lblInfo->text(), "One\nTwo");
    // A line with only a tooltip still replaces the caption, with empty text.
    EXPECT_EQ(window.lblTipOnly->text(), "");
    EXPECT_EQ(window.lblTipOnly->toolTip(), "Only a tip");
    EXPECT_EQ(window.cmdOK->text(), "OK");
    EXPECT_EQ(window.cmdOK->toolTip(), "Closes \\r the window");
    EXPECT_EQ(window.txtName->text(), "Name");
    EXPECT_EQ(window.frTimes->title(), "Times");
    // A caption line for a slider sets nothing.
    EXPECT_EQ(window.sldVolume->toolTip(), "");
    // A picture label keeps its pixmap although its key has a caption line.
    EXPECT_FALSE(window.imgLogo->pixmap().isNull());
    EXPECT_EQ(window.imgLogo->toolTip(), "Logo");
}

TEST(ApplyLanguage, EmptyTableKeepsTheLayoutTexts) {
    frmTest window;
    ApplyLanguage(LangTable(), window, window.lblAuto);
    EXPECT_EQ(window.windowTitle(), "Layout caption");
    EXPECT_EQ(window.chkHour[0]->text(), "layout");
}

TEST(ApplyLanguage, FitsOptionWidthsGrowingAwayFromTheBox) {
    frmTest window;
    const QString text = "A much longer caption than the layout had room for";
    const LangTable table = tableOf(("frmtest,chkgrowsleft," + text +
                                     "\r\n"
                                     "frmtest,chktagleft," +
                                     text +
                                     "\r\n"
                                     "frmtest,chkalignmentone," +
                                     text +
                                     "\r\n"
                                     "frmtest,optleft," +
                                     text + "\r\n")
                                        .toStdString());
    ApplyLanguage(table, window, window.lblAuto);

    const int width = fittedWidth(text, window);
    ASSERT_GT(width, 100);
    // Right-to-left boxes, and those with Alignment 1, keep their right edge at 400 and grow
    // leftwards. A Tag of Left overrides the direction and keeps the left edge at 300.
    EXPECT_EQ(window.chkGrowsLeft->geometry(), QRect(400 - width, 40, width, 20));
    EXPECT_EQ(window.chkAlignmentOne->geometry(), QRect(400 - width, 100, width, 20));
    EXPECT_EQ(window.chkTagLeft->geometry(), QRect(300, 40, width, 20));
    EXPECT_EQ(window.optLeft->geometry(), QRect(10, 70, width, 20));
    // The measuring label is left holding the caption it measured.
    EXPECT_EQ(window.lblAuto->text(), text);
}

TEST(ApplyLanguage, WithoutMeasuringLabelWidthsStay) {
    frmTest window;
    ApplyLanguage(tableOf("frmtest,chkgrowsleft,A much longer caption than before\r\n"), window);
    // Without a measuring label nothing is resized.
    EXPECT_EQ(window.chkGrowsLeft->geometry(), QRect(300, 40, 100, 20));
}

TEST(Twips, FifteenToThePixelAt96Dpi) {
    QWidget widget;
    if (widget.logicalDpiX() != 96)
        GTEST_SKIP() << "screen is not at 96 dpi";
    // There are 1440 twips to an inch, so at 96 dpi a pixel is 15 twips and 350 twips, about 23.3
    // pixels, gives 23.
    EXPECT_EQ(TwipsToPixels(350, widget), 23);
    EXPECT_EQ(TwipsToPixels(1440, widget), 96);
    EXPECT_EQ(TwipsToPixels(0, widget), 0);
}

}  // namespace
