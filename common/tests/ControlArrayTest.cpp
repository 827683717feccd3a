/*
 * Checks how a control's object name splits into a name and an index and becomes a lower-case
 * language key. It also checks how ControlArrayName builds names back, with index 0 written
 * without a suffix.
 */
#include "common/ui/ControlArray.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(ControlArray, NamesIndicesAndLanguageKeys) {
    struct Case {
        const char* objectName;
        const char* name;
        int index;
        const char* key;
    };
    // A suffix that is not a non-negative number, or that has no name before it, stays part of the
    // name with index 0.
    const Case cases[] = {
        {"chkHour(5)", "chkHour", 5, "chkhour(5)"},
        {"chkHour", "chkHour", 0, "chkhour"},
        {"chkHour(0)", "chkHour", 0, "chkhour"},
        {"cmdDelay(47)", "cmdDelay", 47, "cmddelay(47)"},
        {"odd(x)", "odd(x)", 0, "odd(x)"},
        {"neg(-1)", "neg(-1)", 0, "neg(-1)"},
        {"(3)", "(3)", 0, "(3)"},
    };
    for (const Case& c : cases) {
        const ControlArrayMember member = ControlArrayMemberOf(c.objectName);
        EXPECT_EQ(member.name, c.name) << c.objectName;
        EXPECT_EQ(member.index, c.index) << c.objectName;
        EXPECT_EQ(LanguageKeyOf(c.objectName), c.key) << c.objectName;
    }
    EXPECT_EQ(ControlArrayName("chkHour", 0), "chkHour");
    EXPECT_EQ(ControlArrayName("chkHour", 12), "chkHour(12)");
}
