#include "ui/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace movara;

TEST(CenterForm, PutsTheWindowInTheMiddleAndKeepsItsTitleBarOnScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case { QSize size; QPoint want; };
    const Case cases[] = {
        {{301, 201}, screen.topLeft() + QPoint((screen.width() - 301) / 2, (screen.height() - 201) / 2)},
        {screen.size(), screen.topLeft()},
        {screen.size() + QSize(200, 100), screen.topLeft()},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.size);
        CenterForm(window);
        EXPECT_EQ(window.pos(), c.want) << c.size.width() << "x" << c.size.height();
    }
}
