#include "movara/settings/STR_MISC.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(CleanString, TurnsNulsIntoBlanksAndTrimsBlanksOnly) {
    struct Case { QString in; QString want; };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QString::fromLatin1("abc\0\0\0", 6), QStringLiteral("abc")},
        {QString::fromLatin1("a\0b", 3), QStringLiteral("a b")},
        {QStringLiteral("\tabc\t"), QStringLiteral("\tabc\t")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanString(c.in), c.want) << c.in.toStdString();
}
