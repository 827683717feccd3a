/*
 * Checks that ProgramPath joins a folder, a separator and a file name, and gives std::nullopt once
 * the result and its terminator would pass 260 bytes or the folder is null.
 */
#include "wndlink/ProgramPath.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramPath, FitsTheFolderIntoA260BytePathOrRefusesIt) {
    // 252 + "/movara" + terminator = 260 bytes.
    const std::string fits(252, 'f');
    EXPECT_EQ(wndlink::ProgramPath(fits.c_str(), '/', "movara"), fits + "/movara");
    EXPECT_EQ(wndlink::ProgramPath("", '/', "movara"), "/movara");
    EXPECT_EQ(wndlink::ProgramPath("/opt/movara", '/', "movara"), "/opt/movara/movara");
    EXPECT_EQ(wndlink::ProgramPath("C:\\Movara", '\\', "movara.exe"), "C:\\Movara\\movara.exe");

    // Each refusal is one byte past the limit: 253 + 7 + 1 and 249 + 11 + 1 both make 261 bytes.
    EXPECT_EQ(wndlink::ProgramPath(std::string(253, 'f').c_str(), '/', "movara"), std::nullopt);
    EXPECT_EQ(wndlink::ProgramPath(std::string(249, 'f').c_str(), '\\', "movara.exe"), std::nullopt);
    EXPECT_EQ(wndlink::ProgramPath(std::string(100000, 'f').c_str(), '/', "movara"), std::nullopt);
    EXPECT_EQ(wndlink::ProgramPath(nullptr, '/', "movara"), std::nullopt);
}

}  // namespace
