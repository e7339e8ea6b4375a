// Drawing on the off-screen software target: placement with the exact-fit stretch and the
// y flip, tints, translucency, pictures, text, web panels as their pages' pictures and the PNG of a
// shot.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "support/DesignQuad.h"

using namespace engine;

namespace {
// Reads one pixel straight from the surface, with y counted down from the top. Tests therefore
// write 1136 - y for a design point y. The pitch is in bytes, so dividing it by 4 gives the row
// length only for a surface of 32 bits a pixel.
Color pixel(const SdlSoftwareTarget& t, int x, int y) {
    SDL_Surface* s = t.surface();
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Counts the lit pixels in a half-open box: column x1 and row y1 are left out.
int litPixels(const SdlSoftwareTarget& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = pixel(t, x, y);
            // The three channels add up to at most 765, so a sum of 60 or less passes for
            // background and the faintest edge pixels are not counted.
            n += (c.r + c.g + c.b) > 60;
        }
    return n;
}

// The files and fonts are members, so they outlive the targets that a test makes from them on its
// stack.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setRoot(NEKONIWA_TEST_DATA "/res");
        files.addSearchPath("pics");
    }
    Files files;
    SdlFonts fonts;
};

// What a pixel shows where nothing was drawn.
const Color kBlack{0, 0, 0, 255};
const Color kRed{255, 0, 0, 255};
}  // namespace

TEST_F(SdlRendererTest, DesignPointsAreStretchedOverTheTargetWithTheOriginBottomLeft) {
    struct Case {
        int width, height;
    } cases[] = {{640, 1136}, {320, 568}, {400, 1136}};
    // The last size stretches the two axes differently: 400 / 640 is 0.625 across, while the
    // height stays at 1.
    for (auto c : cases) {
        SdlSoftwareTarget t(files, fonts, c.width, c.height);
        t.render({quad(DrawCommand::Kind::Fill, {{0, 0}, {320, 568}}, kRed)});
        float sx = c.width / 640.0f, sy = c.height / 1136.0f;
        // Design point (100, 100) lies in the red lower left quarter. On the 320 × 568 target it
        // is column 50, row 518.
        EXPECT_EQ(pixel(t, int(100 * sx), int((1136 - 100) * sy)), kRed) << c.width;
        EXPECT_EQ(pixel(t, int(100 * sx), int(100 * sy)), kBlack) << c.width;   // top left
        EXPECT_EQ(pixel(t, int(500 * sx), int(1000 * sy)), kBlack) << c.width;  // bottom right
    }
}

TEST_F(SdlRendererTest, TranslucentQuadsBlendOverWhatIsBelow) {
    SdlSoftwareTarget t(files, fonts);
    t.render({quad(DrawCommand::Kind::Fill, {{0, 0}, {640, 1136}}, {0, 0, 255, 255}),
              quad(DrawCommand::Kind::Fill, {{0, 0}, {640, 1136}}, {255, 255, 255, 128})});
    // An alpha of 128 puts about half white over the blue: red rises from 0 to 128, while blue is
    // 255 in both layers and stays there.
    Color c = pixel(t, 320, 568);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.b, 255, 3);
}

TEST_F(SdlRendererTest, APictureIsDrawnTintedAndATransformedQuadFollowsItsCorners) {
    SdlSoftwareTarget t(files, fonts);
    // Covers x 100 to 140 and y 100 to 160, so the sample at (120, 130) is its middle.
    auto pic = quad(DrawCommand::Kind::Picture, {{100, 100}, {40, 60}}, {255, 255, 255, 255},
                    "box40x60.png");
    // The tint multiplies each channel: with red at 0 the orange (255, 136, 0) becomes (0, 136,
    // 0).
    auto tinted = quad(DrawCommand::Kind::Picture, {{300, 100}, {40, 60}}, {0, 255, 255, 255},
                       "box40x60.png");
    // A quarter turn: the same picture standing on its side at (500, 600).
    DrawCommand turned = pic;
    // These corners span x 500 to 560 and y 560 to 600, 60 wide and 40 high. Drawn upright from
    // (500, 600) the picture would cover x 500 to 540 and y 600 to 660, so it would miss the
    // sample at (550, 570) and light the one at (510, 620).
    turned.corners = {Vec2{500, 600}, Vec2{500, 560}, Vec2{560, 560}, Vec2{560, 600}};
    t.render({pic, tinted, turned});
    EXPECT_EQ(pixel(t, 120, 1136 - 130), (Color{255, 136, 0, 255}));
    EXPECT_EQ(pixel(t, 320, 1136 - 130), (Color{0, 136, 0, 255}));
    EXPECT_EQ(pixel(t, 550, 1136 - 570), (Color{255, 136, 0, 255}));
    EXPECT_EQ(pixel(t, 510, 1136 - 620), kBlack);
}

TEST_F(SdlRendererTest, AMissingPictureIsOneWarningAndDrawsNothing) {
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it is taken out again before the test ends.
    setLogSink([&](const std::string& l) { logged.push_back(l); });
    SdlSoftwareTarget t(files, fonts);
    auto missing = quad(DrawCommand::Kind::Picture, {{0, 0}, {640, 1136}}, kRed, "nope.png");
    t.render({missing});
    // The second frame asks for the same picture on the same target, and must not log it again.
    t.render({missing});
    setLogSink({});
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(pixel(t, 320, 568), kBlack);
}

TEST_F(SdlRendererTest, TextIsDrawnInItsColourInsideItsQuad) {
    SdlSoftwareTarget t(files, fonts);
    // The quad gets exactly the measured size, so drawing and measuring have to agree for the text
    // to stay inside.
    Size s = fonts.measure("HiraKakuProN-W6", 40, "ねこ");
    auto text = quad(DrawCommand::Kind::Text, {{100, 500}, s}, {0, 255, 0, 255}, "ねこ");
    text.font = "HiraKakuProN-W6";
    text.fontSize = 40;
    t.render({text});
    // The quad's upper edge, turned into a row counted from the top.
    int top = 1136 - int(500 + s.height);
    EXPECT_GT(litPixels(t, 100, top, 100 + int(s.width), 1136 - 500), 200);
    // The box is half-open and stops one row early, which leaves a row of slack for the rounding
    // of top.
    EXPECT_EQ(litPixels(t, 0, 0, 640, top - 1), 0);
    int green = 0;
    for (int y = top; y < 1136 - 500; ++y)
        for (int x = 100; x < 100 + int(s.width); ++x)
            green += pixel(t, x, y).g > 200 && pixel(t, x, y).r < 10;
    // Only pixels in nearly the full colour count here, since the smoothed edges of the strokes
    // are mixed with the black behind them.
    EXPECT_GT(green, 50);
}

TEST_F(SdlRendererTest, AWebPanelShowsThePictureOfItsPageAndNothingForAnyOtherAddress) {
    // tests/data/res/house/pictures/pages/ad1a.png is plain green.
    struct Case {
        const char* url;
        bool green;
    } cases[] = {
        {"https://maker.example/pages/ad1a.html", true},
        {"https://maker.example/pages/ad1a.html?x=1#top", true},
        {"https://maker.example/pages/ad2a.html", false},           // no picture
        {"https://maker.example/pages/../pages/ad1a.html", false},  // never climbs
        {"https://maker.example/pages/ad1a.png", false},
        {"pages/ad1a.html", false},
    };
    for (const auto& c : cases) {
        SdlSoftwareTarget t(files, fonts);
        t.render({quad(DrawCommand::Kind::WebPanel, {{100, 100}, {400, 200}}, {255, 255, 255, 255},
                       c.url)});
        // The panel spans x 100 to 500 and y 100 to 300, so this is its middle. The second sample,
        // at x 90, lies just left of it and has to stay black for each address.
        Color inside = pixel(t, 300, 1136 - 200);
        EXPECT_EQ(inside.g > 150 && inside.r < 50, c.green) << c.url;
        EXPECT_EQ(pixel(t, 90, 1136 - 200), kBlack) << c.url;
    }
}

TEST_F(SdlRendererTest, AWebPanelShowsItsPageInThePlayedEdition) {
    // A root with a page picture in green and its English twin in blue; a second page has
    // only the Japanese picture, which the English edition falls back on.
    auto root = std::filesystem::temp_directory_path() /
                ("nekoniwa-page-edition-test-" + std::to_string(getpid()));
    struct Picture {
        const char* path;
        Uint8 g, b;
    } pictures[] = {{"house/pictures/pages/ad1a.png", 255, 0},
                    {"en/house/pictures/pages/ad1a.png", 0, 255},
                    {"house/pictures/pages/ad2a.png", 255, 0}};
    for (const auto& p : pictures) {
        std::filesystem::create_directories((root / p.path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        // Red stays 0 in each picture, so the green and blue channels alone tell which one was
        // shown.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, p.g, p.b, 255));
        ASSERT_EQ(IMG_SavePNG(s, (root / p.path).c_str()), 0);
        SDL_FreeSurface(s);
    }
    struct Case {
        Language language;
        const char* url;
        bool blue;
    } cases[] = {
        {Language::Japanese, "https://maker.example/pages/ad1a.html", false},
        {Language::English, "https://maker.example/pages/ad1a.html", true},
        {Language::English, "https://maker.example/pages/ad2a.html", false},
    };
    for (const auto& c : cases) {
        // Each case gets its own Files, so neither the language nor a picture found for an earlier
        // case carries over.
        Files edition;
        edition.setRoot(root.string());
        edition.setLanguage(c.language);
        SdlSoftwareTarget t(edition, fonts);
        t.render({quad(DrawCommand::Kind::WebPanel, {{100, 100}, {400, 200}}, {255, 255, 255, 255},
                       c.url)});
        Color inside = pixel(t, 300, 1136 - 200);
        // Both channels are checked so that an empty panel fails too: black would pass as not
        // blue, but then green is expected.
        EXPECT_EQ(inside.b > 150, c.blue) << c.url;
        EXPECT_EQ(inside.g > 150, !c.blue) << c.url;
    }
    std::filesystem::remove_all(root);
}

TEST_F(SdlRendererTest, AShotIsAPngOfTheWholeDesignScreen) {
    SdlSoftwareTarget t(files, fonts);
    t.render({quad(DrawCommand::Kind::Fill, {{0, 0}, {640, 1136}}, kRed)});
    // The process id in the name keeps test processes that run at once out of each other's folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("nekoniwa-shot-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(t.savePng((dir / "shot.png").string()));
    // The file is read back through a fresh Files that searches only the new folder, so the size
    // comes from the PNG on disk.
    Files out;
    out.addSearchPath(dir.string());
    EXPECT_EQ(out.pictureSize("shot.png"), (Size{640, 1136}));
    std::filesystem::remove_all(dir);
    // An empty function swallows whatever the failing save may log, to keep it out of the test
    // output.
    setLogSink([](const std::string&) {});
    EXPECT_FALSE(t.savePng("/nonexistent-folder/shot.png"));
    setLogSink({});
}

TEST_F(SdlRendererTest, OnlyWhatAnOpaqueFullScreenPictureHidesIsLeftOut) {
    // Two 4 × 4 pictures stretched over the screen: all blue, and blue with its top-left
    // pixel transparent. Under them a red fill.
    auto dir = std::filesystem::temp_directory_path() /
               ("nekoniwa-opaque-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"blue.png", "holed.png", "green.png"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        bool green = name[0] == 'g';
        // The first letter of the name picks the picture: g is green, the others are blue.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, green ? 255 : 0, green ? 0 : 255, 255));
        // The first pixel in memory is the top-left one, and 0 clears its alpha along with its
        // colour. Stretched over the screen, one picture pixel covers 160 × 284, so the hole holds
        // the sample at (2, 2) but not the one at (320, 568).
        if (name[0] == 'h') static_cast<Uint32*>(s->pixels)[0] = 0;
        ASSERT_EQ(IMG_SavePNG(s, (dir / name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    Files pics;
    pics.addSearchPath(dir.string());
    struct Case {
        const char* what;
        DrawCommand top;
        Color topLeft, middle;
    };
    const Rect screen{{0, 0}, {640, 1136}};
    const Color kBlue{0, 0, 255, 255};
    // Each entry after the first has one reason why the red fill must still be drawn. Faded to
    // 128, blue over red gives 255 × 127 / 255 = 127 red and 128 blue. The picture that is 1100
    // high leaves the top 36 rows uncovered, where the corner sample lies.
    const Case cases[] = {
        {"opaque", quad(DrawCommand::Kind::Picture, screen, {255, 255, 255, 255}, "blue.png"),
         kBlue, kBlue},
        {"with a hole", quad(DrawCommand::Kind::Picture, screen, {255, 255, 255, 255}, "holed.png"),
         kRed, kBlue},
        {"faded",
         quad(DrawCommand::Kind::Picture, screen, {255, 255, 255, 128}, "blue.png"),
         {127, 0, 128, 255},
         {127, 0, 128, 255}},
        {"short of the top",
         quad(DrawCommand::Kind::Picture, {{0, 0}, {640, 1100}}, {255, 255, 255, 255}, "blue.png"),
         kRed, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SdlSoftwareTarget t(pics, fonts);
        t.render({quad(DrawCommand::Kind::Fill, screen, kRed), c.top});
        EXPECT_EQ(pixel(t, 2, 2), c.topLeft);
        EXPECT_EQ(pixel(t, 320, 568), c.middle);
    }
    // Frame after frame on one target, each backdrop shows as itself.
    SdlSoftwareTarget t(pics, fonts);
    // The holed picture comes last, after opaque ones on the same target, so its corner has to
    // show this frame's red and not the blue left from the frame before.
    for (const char* name : {"blue.png", "green.png", "blue.png", "holed.png"}) {
        SCOPED_TRACE(name);
        t.render({quad(DrawCommand::Kind::Fill, screen, kRed),
                  quad(DrawCommand::Kind::Picture, screen, {255, 255, 255, 255}, name)});
        const Color kGreen{0, 255, 0, 255};
        EXPECT_EQ(pixel(t, 320, 568), name[0] == 'g' ? kGreen : kBlue);
        // An opaque picture has one colour all over, so its corner must match its middle.
        EXPECT_EQ(pixel(t, 2, 2), name[0] == 'h' ? kRed : pixel(t, 320, 568));
    }
    std::filesystem::remove_all(dir);
}
