// The font names the game asks for, and measuring text in design points.
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlFonts.h"

using namespace engine;

// A name the table does not list, such as Arial, falls back on the regular Noto face. The second
// check asks for the font itself at size 20, so these font files have to be installed on the
// machine.
TEST(SdlFonts, TheGamesFontNamesMapToDebiansFaces) {
    SdlFonts fonts;
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"HiraKakuProN-W6", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
        {"NIS-WKL7.ttc", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
        {"Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        {"Arial", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    };
    for (auto c : cases) {
        EXPECT_EQ(fonts.fontFile(c.name), c.file) << c.name;
        EXPECT_NE(fonts.font(c.name, 20), nullptr) << c.name;
    }
}

TEST(SdlFonts, TextIsMeasuredInDesignPointsAndGrowsWithSizeAndLines) {
    SdlFonts fonts;
    Size one = fonts.measure("HiraKakuProN-W6", 24, "ねこ");
    Size twice = fonts.measure("HiraKakuProN-W6", 48, "ねこ");
    // The longest line sets the width: four characters at 24 points make 96, twice the 48 of the
    // first text.
    Size two = fonts.measure("HiraKakuProN-W6", 24, "ねこ\nねこねこ");
    // A CJK character is one em wide.
    EXPECT_NEAR(one.width, 48, 1);
    EXPECT_NEAR(twice.width, 2 * one.width, 2);
    EXPECT_NEAR(twice.height, 2 * one.height, 2);
    EXPECT_NEAR(two.width, 2 * one.width, 1);
    // Line spacing need not be exactly two glyph heights, so the bound stays a little under twice.
    EXPECT_GT(two.height, 1.8f * one.height);
    EXPECT_EQ(fonts.measure("HiraKakuProN-W6", 24, ""), (Size{0, 0}));
}

TEST(SdlFonts, TheSoftFaceIsNotTheBoldOne) {
    SdlFonts fonts;
    EXPECT_NE(fonts.measure("NIS-WKL7.ttc", 30, "やわらかいねこ"),
              fonts.measure("HiraKakuProN-W6", 30, "やわらかいねこ"));
}
