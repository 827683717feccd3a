/*
 * Checks that CenterForm centres a window on the 800 by 800 offscreen screen and clamps windows
 * too large for it to the top left. It also checks that a window not yet shown is placed by the
 * size its layout will give it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/CenterForm.h"

using namespace movara;

TEST(CenterForm, PutsTheWindowInTheMiddleAndKeepsItsTitleBarOnScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800)) << "the offscreen platform's screen";
    struct Case {
        QSize size;
        QPoint want;
    };
    // For the first case, (800 − 300) / 2 = 250 across and (800 − 200) / 2 = 300 down.
    const Case cases[] = {
        {{300, 200}, {250, 300}},
        {{301, 201}, {249, 299}},  // half of an odd remainder drops its fraction
        {{800, 800}, {0, 0}},
        {{1000, 900}, {0, 0}},  // too large: the title bar stays on the screen
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.size);
        CenterForm(window);
        EXPECT_EQ(window.pos(), c.want) << c.size.width() << "x" << c.size.height();
    }
}

TEST(CenterForm, CentresAWindowNotShownYetBySizeItsLayoutGivesIt) {
    QWidget window;
    auto* content = new QWidget(&window);
    content->setFixedSize(500, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CenterForm(window);
    // The layout fixes the window at 500 by 300, which gives (150, 250).
    EXPECT_EQ(window.pos(), QPoint(150, 250));
}
