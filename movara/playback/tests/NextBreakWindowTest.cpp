/*
 * Tests frmNextBreak, the small window that counts down to the next break, built from the
 * fixture's services and state. SetLabel takes the seconds left and sets both the label text and
 * the progress bar. The bar is measured against the full countdown length held by the fixture's
 * break clock. Other tests cover where the window is placed from the CountdownLeft, CountdownTop
 * and CountdownPlaced settings. They also check how closing or destroying the window stores that
 * place in twips and asks once for a save, its accessible names, and the icon that sends the open
 * command.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

#include "movara/playback/frmNextBreak.h"
#include "movara/playback/tests/FinishFixture.h"
#include "testing/AccessibleControls.h"

namespace movara::playback {
namespace {

class NextBreakWindowTest : public FinishFixture {
protected:
    std::unique_ptr<frmNextBreak> load() {
        // Each call builds a new window, so placement and texts are read from the settings and
        // language table as they stand at that moment.
        return std::make_unique<frmNextBreak>(services_, state_);
    }
    static QString label(frmNextBreak& window) {
        return window.findChild<QLabel*>(QStringLiteral("lblNext"))->text();
    }
    static int bar(frmNextBreak& window) {
        return window.findChild<QProgressBar*>(QStringLiteral("progressNext"))->value();
    }
    // Where the window stands when no place is remembered: 500 twips (33 pixels) in from
    // the lower right corner of the screen.
    static QPoint corner(const frmNextBreak& window) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Adding 1 to right() and bottom() gives the edge just past the last pixel, because a
        // QRect's right and bottom are inclusive.
        return QPoint(screen.right() + 1 - window.width() - 33, screen.bottom() + 1 - window.height() - 33);
    }
};

TEST_F(NextBreakWindowTest, ShowsTheTimeLeftWithHoursOnlyWhenThereAreAny) {
    useLanguage();
    auto window = load();
    EXPECT_EQ(label(*window), QString()) << "empty until the countdown sets it";
    struct Case {
        int32_t seconds;
        const char* want;
    };
    // Hours appear only from 3600 seconds up: 3599 gives 59:59 and 36061 gives 10:01:01. Zero or
    // negative seconds leave the label empty.
    for (const Case c :
         {Case{3599, "Next stretch in 59:59"}, Case{3600, "Next stretch in 01:00:00"},
          Case{299, "Next stretch in 04:59"}, Case{36061, "Next stretch in 10:01:01"}, Case{0, ""}, Case{-1, ""}}) {
        window->SetLabel(c.seconds);
        EXPECT_EQ(label(*window), QString::fromLatin1(c.want)) << c.seconds;
    }
    // No countdown was started in this test, and the bar reads 0 after all these calls.
    EXPECT_EQ(bar(*window), 0);

    lang_.clear();
    auto builtIn = load();
    builtIn->SetLabel(299);
    EXPECT_EQ(label(*builtIn), QStringLiteral("Next Vuzuzev in 04:59")) << "no language text";
}

TEST_F(NextBreakWindowTest, TheBarShowsTheCountdownGoneByAndKeepsItsValueOnAWholeMinute) {
    // A 30-minute countdown gives a full length of 1800 seconds.
    breakClock_.StartCountdown(30, false);
    ASSERT_EQ(breakClock_.NextBreakFullSeconds(), 1800);
    auto window = load();
    window->SetLabel(901);
    // With 901 left of 1800, 899 seconds are gone, which is 49.9 percent and shows as 50.
    EXPECT_EQ(bar(*window), 50);
    // 1200 seconds is a whole minute, so the bar keeps the 50 from before, although 600 gone of
    // 1800 would be 33.
    window->SetLabel(1200);
    EXPECT_EQ(bar(*window), 50) << "a whole minute keeps the bar for its second";
    window->SetLabel(1199);
    EXPECT_EQ(bar(*window), 33);
    window->SetLabel(1);
    // 1799 gone of 1800 rounds to 100.
    EXPECT_EQ(bar(*window), 100);
    // The next countdown's first second empties the bar at once.
    breakClock_.StartCountdown(5, false);
    window->SetLabel(300);
    EXPECT_EQ(bar(*window), 0);

    // With a full length of 0, the bar reads 0 whatever time is left.
    breakClock_.SetNextBreakFullSeconds(0, true);
    window->SetLabel(1199);
    EXPECT_EQ(bar(*window), 0) << "no full length";
}

TEST_F(NextBreakWindowTest, RemembersWhereTheUserPutItAndFallsBackWhenThatIsOffEveryScreen) {
    auto first = load();
    EXPECT_TRUE(state_.NextBreakShowing);
    EXPECT_EQ(first->pos(), corner(*first)) << "first use";
    first->show();
    // Pixels are stored as twips at 15 to the pixel: (150, 120) becomes 2250 and 1800, saved once
    // when the window closes.
    first->move(150, 120);
    first->close();
    EXPECT_FALSE(state_.NextBreakShowing);
    EXPECT_EQ(settings_.CountdownLeft, 2250);
    EXPECT_EQ(settings_.CountdownTop, 1800);
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(load()->pos(), QPoint(150, 120));

    struct Case {
        const char* what;
        int16_t left;
        int16_t top;
        bool placed;
        std::optional<QPoint> want;  // none: the corner
    };
    // Stored values are twips. (300, 450) reads as (20, 30) even when CountdownPlaced is false,
    // while an unplaced (0, 0) means the corner. A place off every screen falls back to the
    // corner, and a top of 11940 (796 pixels) is pulled up so the window fits.
    const Case cases[] = {
        {"the top left corner, by the user", 0, 0, true, QPoint(0, 0)},
        {"never placed", 0, 0, false, std::nullopt},
        {"placed before the flag was stored", 300, 450, false, QPoint(20, 30)},
        {"right of every screen", 30000, 300, true, std::nullopt},
        {"above every screen", 300, -20000, true, std::nullopt},
        {"partly below the screen", 300, 11940, true, QPoint(20, 800 - 49)},  // pulled up to lie whole on it
    };
    // The expected points assume an 800×800 usable area on the primary screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings_.CountdownLeft = c.left;
        settings_.CountdownTop = c.top;
        settings_.CountdownPlaced = c.placed;
        auto window = load();
        EXPECT_EQ(window->pos(), c.want.value_or(corner(*window)));
    }
}

TEST_F(NextBreakWindowTest, APlaceBeyondTheSettingsRangeIsKeptAtItsEndAndAWindowNeverShownSavesNone) {
    auto unseen = load();
    // Destroying a window that was never shown stores no place and asks for no save.
    unseen.reset();
    EXPECT_EQ(saves_, 0);
    EXPECT_FALSE(settings_.CountdownPlaced);
    EXPECT_FALSE(state_.NextBreakShowing);

    auto window = load();
    window->show();
    window->move(-3000, 2500);  // a screen since unplugged
    window.reset();             // the program ends without closing it
    // -3000 and 2500 pixels are -45000 and 37500 twips, outside int16, so the stored values are
    // held at -32768 and 32767.
    EXPECT_EQ(settings_.CountdownLeft, -32768);
    EXPECT_EQ(settings_.CountdownTop, 32767);
    EXPECT_TRUE(settings_.CountdownPlaced);
    EXPECT_EQ(saves_, 1);
}

TEST_F(NextBreakWindowTest, AScreenReaderNamesItsIconAndBar) {
    // An icon file is written so that the icon label shows, and it too must carry an accessible
    // name.
    writePicture(QStringLiteral("program/Sinuo.ico"), "ICO", QSize(32, 32));
    auto window = load();
    window->show();
    EXPECT_EQ(::movara::testing::UnnamedControls(*window).toStdString(), "");
}

TEST_F(NextBreakWindowTest, ItsIconOpensTheMainWindow) {
    writePicture(QStringLiteral("program/Sinuo.ico"), "ICO", QSize(32, 32));
    auto window = load();
    window->show();
    auto* icon = window->findChild<QLabel*>(QStringLiteral("imgStretch"));
    ASSERT_TRUE(icon->isVisible());
    // The icon must sit to the left of the label.
    EXPECT_LE(icon->geometry().right(), window->findChild<QLabel*>(QStringLiteral("lblNext"))->x());
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(openCommands_, 1);
    // Return on the window sends the same command as a click on the icon.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(openCommands_, 2);

    lang_.clear();
    auto withoutIcon = [&] {
        // An empty icon file must leave the icon label hidden; isVisibleTo is used because this
        // window is never shown.
        folder_.write(QStringLiteral("program/Sinuo.ico"), QByteArray());
        return load();
    }();
    EXPECT_FALSE(withoutIcon->findChild<QLabel*>(QStringLiteral("imgStretch"))->isVisibleTo(withoutIcon.get()));
}

}  // namespace
}  // namespace movara::playback
