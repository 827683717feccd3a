/*
 * Checks the tray tip texts built from language lines. A count of up to 60 minutes reads as that
 * number followed by traytipleft, and one minute uses traytiponeminute instead. More than 60
 * becomes hours and two-digit minutes before traytiptime. The idle tip is traytip, or the program
 * name when the table is empty.
 */
#include <gtest/gtest.h>

#include "common/STR_LANG.h"
#include "movara/shell/TrayTip.h"

namespace movara::shell {
namespace {

LangTable TipTexts() {
    LangTable lang;
    lang.addLine("traytip", "", "Movara is waiting");
    lang.addLine("traytiponeminute", "", "1 minute to your next break");
    lang.addLine("traytipleft", "", "minutes to your next break");
    lang.addLine("traytiptime", "", "to your next break");
    return lang;
}

TEST(TrayTip, MinutesToTheNextBreak) {
    const LangTable lang = TipTexts();
    const struct {
        int minutes;
        const char* tip;
    } cases[] = {
        {30, "30 minutes to your next break"},  // after hibernating with the default interval
        {60, "60 minutes to your next break"}, {1, "1 minute to your next break"}, {0, "0 minutes to your next break"},
        {61, "1:01 to your next break"},       {65, "1:05 to your next break"},    {95, "1:35 to your next break"},
        {120, "2:00 to your next break"},      {1439, "23:59 to your next break"},
    };
    // For example, 95 minutes is 1 hour and 35 minutes, hence "1:35".
    for (const auto& c : cases)
        EXPECT_EQ(TrayTipForMinutes(c.minutes, lang), QString::fromUtf8(c.tip)) << c.minutes;
}

TEST(TrayTip, IdleTipComesFromTheLanguageFileAndNamesTheProgramWithoutOne) {
    EXPECT_EQ(TrayTipIdle(TipTexts()), "Movara is waiting");
    EXPECT_EQ(TrayTipIdle(LangTable()), "Movara");
}

}  // namespace
}  // namespace movara::shell
