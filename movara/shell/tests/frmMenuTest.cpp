// The icon's menu, opened and clicked as a user would.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QMenu>

#include "common/STR_LANG.h"
#include "movara/shell/frmMenu.h"

namespace movara::shell {
namespace {

class frmMenuTest : public ::testing::Test {
protected:
    // The commands are given by position, so their order must match frmMenu::Commands: open,
    // options, end session, quit, then the query for a session on screen. Each command only
    // records its name in ran.
    frmMenu::Commands commands() {
        return {[this] { ran << "open"; }, [this] { ran << "options"; }, [this] { ran << "endSession"; },
                [this] { ran << "quit"; },
                [this] {
                    // The form reads this after it is built, so tests may change sessionOnScreen
                    // after constructing the form.
                    return sessionOnScreen;
                }};
    }

    // The entries a user sees when the menu opens, by object name.
    static QStringList visibleEntries(QMenu& menu) {
        // Visibility is read while the menu is popped up, after the entries that depend on
        // sessionOnScreen have been settled.
        menu.popup(QPoint(10, 10));
        QStringList names;
        for (const QAction* action : menu.actions())
            if (action->isVisible())
                names << action->objectName();
        // Hidden again, so each call starts from a closed menu.
        menu.hide();
        return names;
    }

    QStringList ran;
    bool sessionOnScreen = false;
    LangTable lang;
};

TEST_F(frmMenuTest, EndThisSessionShowsOnlyWhileASessionIsOnScreen) {
    frmMenu form(commands(), lang);
    sessionOnScreen = true;
    // "dash" is the separator's object name.
    EXPECT_EQ(visibleEntries(*form.menu()), QStringList({"mnuOpen", "mnuOptions", "dash", "mnuEndSession", "mnuQuit"}));
    sessionOnScreen = false;
    EXPECT_EQ(visibleEntries(*form.menu()), QStringList({"mnuOpen", "mnuOptions", "dash", "mnuQuit"}));
}

TEST_F(frmMenuTest, WithoutAnOptionsCommandOptionsIsHidden) {
    frmMenu::Commands withoutOptions = commands();
    withoutOptions.options = nullptr;
    // A null query counts as no session on screen, so End this Session is hidden as well.
    withoutOptions.sessionOnScreen = nullptr;  // none given: no session to end
    frmMenu form(std::move(withoutOptions), lang);
    EXPECT_EQ(visibleEntries(*form.menu()), QStringList({"mnuOpen", "dash", "mnuQuit"}));
}

TEST_F(frmMenuTest, AScreenReaderNamesTheMenuAndEachEntry) {
    frmMenu form(commands(), lang);
    sessionOnScreen = true;
    form.menu()->popup(QPoint(10, 10));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form.menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->text(QAccessible::Name).isEmpty());
    int entries = 0;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* entry = menu->child(i);
        // Only menu items count, so the separator is skipped.
        if (entry->role() != QAccessible::MenuItem)
            continue;
        ++entries;
        EXPECT_FALSE(entry->text(QAccessible::Name).isEmpty()) << i;
    }
    // With a session on screen there are four items: open, options, end session and quit.
    EXPECT_EQ(entries, 4);
    form.menu()->hide();
}

TEST_F(frmMenuTest, EachEntryRunsItsCommandOnceTheMenuHasClosed) {
    frmMenu form(commands(), lang);
    const struct {
        const char* entry;
        const char* command;
    } cases[] = {{"mnuOpen", "open"}, {"mnuOptions", "options"}, {"mnuEndSession", "endSession"}, {"mnuQuit", "quit"}};
    for (const auto& c : cases) {
        ran.clear();
        QAction* action = form.menu()->findChild<QAction*>(c.entry);
        ASSERT_NE(action, nullptr) << c.entry;
        // Triggering must not run the command at once. It runs only once pending events are
        // processed, after the menu has closed.
        action->trigger();
        EXPECT_TRUE(ran.isEmpty()) << c.entry;
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, QStringList({c.command})) << c.entry;
    }
}

TEST_F(frmMenuTest, CaptionsComeFromTheLanguageFileOrStayAsDesigned) {
    lang.addLine("openmovara", "", "&Ouvrir Movara");
    lang.addLine("quitmovara", "", "&Quitter Movara");
    frmMenu form(commands(), lang);
    const auto caption = [&](const char* entry) {
        return form.menu()->findChild<QAction*>(entry)->text();
    };
    EXPECT_EQ(caption("mnuOpen"), "&Ouvrir Movara");
    EXPECT_EQ(caption("mnuQuit"), "&Quitter Movara");
    // Without a language line, the designed caption stays, mnemonic included.
    EXPECT_EQ(caption("mnuOptions"), "&Options");
    EXPECT_EQ(caption("mnuEndSession"), "End &this Session");
}

}  // namespace
}  // namespace movara::shell
