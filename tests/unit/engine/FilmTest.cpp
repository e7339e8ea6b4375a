// The film reader and its frames, and the house film the game ships.
#include "engine/scene/Film.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/Files.h"

using namespace engine;

namespace {
// box40x60.png: 40 × 60 points.
Files testPictures() {
    Files files;
    files.setRoot(NEKONIWA_TEST_DATA "/res");
    files.addSearchPath("pics");
    return files;
}

// An ASSERT cannot be used in a function that returns a value, so a text that fails to parse is
// reported by EXPECT and replaced by an empty film of one second. The caller then still has a film
// to work on.
Film parsed(const std::string& text) {
    std::string why;
    auto film = Film::parse(text, why);
    EXPECT_TRUE(film) << why;
    return film ? *film : *Film::parse("length 1", why);
}

// Corners 0 and 2 lie opposite each other, so their midpoint is the centre however the picture is
// scaled or turned.
Vec2 centre(const DrawCommand& c) {
    return (c.corners[0] + c.corners[2]) * 0.5f;
}

// The film counts in whole microseconds: 1.25 becomes 1250000, and any smaller fraction is cut
// off.
int64_t at(double seconds) {
    return int64_t(seconds * 1e6);
}
}  // namespace

TEST(Film, AFrameIsWhereTheCuesHaveTakenTheActorsByThen) {
    Film film = parsed(
        "length 4\n"
        "actor a box40x60.png 100 100\n"
        "actor b box40x60.png 0 0   # drawn over a\n"
        "at 0 b hide\n"
        "at 1 a move 300 100 2\n"
        "at 1 a step box40x60.png grain24x16.png 0.5 2.2\n"
        "at 2 b show\n"
        "at 3 a fade 0 0\n");
    Files files = testPictures();
    struct Case {
        double t;
        size_t commands;
        float ax;
        const char* aPicture;
    };
    // The move runs from 1 s to 3 s and is eased by 3p² - 2p³. At 1.5 s, p is 0.25, which gives
    // 0.15625 of the 200 points, so x is 131.25. The pictures change every 0.5 s from 1 s on: box,
    // grain at 1.5, box at 2. The 2.2 is a time in the film, not a length, so box is still there
    // at 2.9.
    const Case cases[] = {
        {0, 1, 100, "box40x60.png"},         // b hidden
        {1.25, 1, 108.59f, "box40x60.png"},  // eased: slow at the start
        {1.5, 1, 131.25f, "grain24x16.png"},
        {2, 2, 200, "box40x60.png"},        // half way, b shown over a
        {2.9, 2, 298.55f, "box40x60.png"},  // the stepping stopped at 2.2 on its picture then
        {3, 1, 0, nullptr},                 // a faded out at once
    };
    for (const auto& c : cases) {
        DrawList out;
        film.appendFrame(out, at(c.t), files);
        // This has to be an ASSERT, because out[0] is read below and must exist.
        ASSERT_EQ(out.size(), c.commands) << c.t;
        // At 3 s the one command left belongs to b, so there is nothing of a to check. In the
        // other rows a is out[0], being declared first and drawn first.
        if (!c.aPicture) continue;
        EXPECT_EQ(out[0].content, c.aPicture) << c.t;
        EXPECT_NEAR(centre(out[0]).x, c.ax, 0.1) << c.t;
        EXPECT_NEAR(centre(out[0]).y, 100, 0.01) << c.t;
    }
}

TEST(Film, ScaleAndTurnAreAboutThePictureCentre) {
    // Both cues have length 0 and start at 0, so they are in full force in the very first frame.
    Film film =
        parsed("length 2\nactor a box40x60.png 50 50\nat 0 a scale 2 0\nat 0 a turn 90 0\n");
    Files files = testPictures();
    DrawList out;
    film.appendFrame(out, 0, files);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(centre(out[0]).x, 50, 0.01);
    EXPECT_NEAR(centre(out[0]).y, 50, 0.01);
    // Turned a quarter clockwise: the 80-point width (scaled) now runs downwards.
    Vec2 side = out[0].corners[1] - out[0].corners[0];
    EXPECT_NEAR(side.x, 0, 0.01);
    // The y axis points up, so downwards is negative: the 40 points of width, doubled, give -80.
    EXPECT_NEAR(side.y, -80, 0.01);
}

TEST(Film, SoundsAreInTimeOrder) {
    // The later sound is written first, so the order checked below comes from the times and not
    // from the lines of the text.
    Film film = parsed("length 3\nmusic m.mp3\nat 2 sound b.mp3\nat 0.5 sound a.mp3\n");
    EXPECT_EQ(film.lengthMicros(), 3000000);
    EXPECT_EQ(film.music(), "m.mp3");
    ASSERT_EQ(film.sounds().size(), 2u);
    EXPECT_EQ(film.sounds()[0].file, "a.mp3");
    EXPECT_EQ(film.sounds()[0].atMicros, 500000);
    EXPECT_EQ(film.sounds()[1].file, "b.mp3");
}

TEST(Film, AFaultyFileSaysWhichLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"actor a p.png 0 0\n", "no length"},
        {"length 2\nat 1 nobody show\n", "line 2: no actor nobody"},
        {"length 2\nactor a p.png 0 0\nactor a q.png 0 0\n", "line 3: a second actor a"},
        {"length 2\nactor a p.png 0 zero\n", "line 2: cannot read"},
        {"length 2\nactor a p.png 0 0\nat 1 a move 1 2 -1\n", "line 3: a negative length"},
        {"length 2\nactor a p.png 0 0\nat 1 a spin 3 1\n", "line 3: cannot read the cue"},
        {"length 2\nactor a p.png 0 0\nat 1 a step x.png y.png 0 2\n", "line 3: cannot read"},
        {"length -1\n", "line 1: cannot read"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(Film::parse(text, why)) << text;
        EXPECT_NE(why.find(reason), std::string::npos) << text << " -> " << why;
    }
}

// Numbers are whole words in decimal notation, finite and in range; the rest of a line after
// '#' is a comment, and white space of any kind (a file saved with CRLF too) separates words.
TEST(Film, ReadsOnlyWholeDecimalNumbers) {
    // The expected values are microseconds: "2e1" is 20 seconds and "25E-1" is 2.5. A '#' ends the
    // number even with no space before it.
    const std::pair<const char*, int64_t> lengths[] = {
        {"length 2", 2000000},          {"length 2.5", 2500000},     {"length .5", 500000},
        {"length 5.", 5000000},         {"length +3", 3000000},      {"length 2e1", 20000000},
        {"length 25E-1", 2500000},      {"length 2 # two", 2000000}, {"length\t2\r", 2000000},
        {"  length  2  \v\f", 2000000}, {"length 2#", 2000000},
    };
    for (const auto& [text, micros] : lengths) {
        std::string why;
        auto film = Film::parse(text, why);
        ASSERT_TRUE(film) << text << ": " << why;
        EXPECT_EQ(film->lengthMicros(), micros) << text;
    }
    // Hexadecimal, inf and nan are forms that strtod would accept, so they need refusing on their
    // own. 1e400 is too large for a double and 1e-400 too small. In "length # 2" the comment
    // swallows the number and leaves the length without a value.
    const char* refused[] = {
        "length 0x10",  "length inf", "length nan", "length 1e",  "length 1e400", "length 1e-400",
        "length 1.2.3", "length 1,5", "length 2s",  "length -",   "length +",     "length .",
        "length 1-2",   "length e5",  "length 2 3", "length # 2",
    };
    for (const char* text : refused) {
        std::string why;
        EXPECT_FALSE(Film::parse(text, why)) << text;
    }
}

// Lines end at '\n'; blank and comment lines are skipped but counted.
TEST(Film, CountsLinesAsTheyStandInTheFile) {
    std::string why;
    EXPECT_FALSE(Film::parse("length 1\r\n\n# note\n   \nat 1 nobody show", why));
    EXPECT_NE(why.find("line 5: no actor nobody"), std::string::npos) << why;
    EXPECT_FALSE(Film::parse("length 1\n\n\nlength x\n\n", why));
    EXPECT_NE(why.find("line 4: cannot read"), std::string::npos) << why;
}

TEST(Film, TheHouseFilmRunsBetweenFifteenAndThirtySeconds) {
    std::ifstream in(NEKONIWA_TEST_DATA "/../../assets/film/house_film.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto film = Film::parse(text.str(), why);
    // If the file cannot be opened, the text stays empty and the parse fails here, since a film
    // must give its length.
    ASSERT_TRUE(film) << why;
    EXPECT_GE(film->lengthMicros(), 15000000);
    EXPECT_LE(film->lengthMicros(), 30000000);
    EXPECT_EQ(film->music(), "house_film.mp3");
    ASSERT_FALSE(film->sounds().empty());
    // The sounds are in time order, so the last one is the latest. It has to start before the film
    // ends.
    EXPECT_LT(film->sounds().back().atMicros, film->lengthMicros());
}
