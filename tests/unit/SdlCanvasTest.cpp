// Drawing on a graphics device keeps the picture on a canvas and draws again only where a frame
// changed: whatever the changes, each frame must come out exactly as the same frame drawn whole.
// Needs a display with an OpenGL renderer (ctest runs it under Xvfb as sdl.canvas).
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/services/Files.h"

using namespace engine;

namespace {
// Corners run round the rectangle from (minX, minY), so neighbouring entries share an edge.
// Corners written by hand, such as those of moved below, keep the same order.
DrawCommand quad(DrawCommand::Kind kind, Rect r, Color c, std::string content = {}) {
    DrawCommand d;
    d.kind = kind;
    d.content = std::move(content);
    d.corners = {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                 Vec2{r.minX(), r.maxY()}};
    d.color = c;
    return d;
}

DrawCommand text(Rect r, Color c, std::string content) {
    DrawCommand d = quad(DrawCommand::Kind::Text, r, c, std::move(content));
    d.font = "HiraKakuProN-W6";
    d.fontSize = 40;
    return d;
}

// Gives a test one window and one SDL renderer that all its SdlRenderer objects draw to. When
// SetUp skips or one of its assertions fails, the test body does not run but TearDown still does,
// so window and target start as null and are checked there.
class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SDL_getenv("DISPLAY")) GTEST_SKIP() << "no display (run by ctest as sdl.canvas)";
        // SDL reads this hint while SDL_CreateRenderer picks a driver for index -1, so it has to
        // be set before that call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("canvas", 0, 0, 320, 568, 0);
        ASSERT_TRUE(window) << SDL_GetError();
        target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        ASSERT_TRUE(target) << SDL_GetError();
        files.setRoot(NEKONIWA_TEST_DATA "/res");
        files.addSearchPath("pics");
    }
    void TearDown() override {
        if (target) SDL_DestroyRenderer(target);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Reads what was last drawn to target: 568 rows of 320 four-byte pixels, 1280 bytes a row. The
    // check is an EXPECT because an ASSERT cannot leave a function that returns a value.
    std::vector<Uint32> pixels() {
        std::vector<Uint32> out(320 * 568);
        EXPECT_EQ(
            SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), 320 * 4),
            0);
        return out;
    }
    // The frame drawn whole by a renderer that has drawn nothing before.
    std::vector<Uint32> whole(const DrawList& frame, const DrawList& over) {
        // Shares target, files and fonts with the renderer under test, so drawing here overwrites
        // that one's picture on target.
        SdlRenderer fresh(target, files, fonts);
        fresh.render(frame, over);
        return pixels();
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* target = nullptr;
    Files files;
    SdlFonts fonts;
};
}  // namespace

TEST_F(SdlCanvasTest, EveryFrameDrawnInPartsIsTheFrameDrawnWhole) {
    const Color white{255, 255, 255, 255};
    const auto backdrop =
        quad(DrawCommand::Kind::Picture, {{0, 0}, {640, 1136}}, white, "box40x60.png");
    const auto box =
        quad(DrawCommand::Kind::Picture, {{100, 100}, {40, 60}}, white, "box40x60.png");
    const auto tinted = quad(DrawCommand::Kind::Picture, {{300, 100}, {80, 120}},
                             {0, 255, 255, 200}, "box40x60.png");
    // Half transparent: blending it a second time over itself would give another colour, so a
    // partial redraw has to restore what lies below first.
    const auto veil = quad(DrawCommand::Kind::Fill, {{200, 700}, {200, 100}}, {0, 0, 255, 128});
    const auto panel = quad(DrawCommand::Kind::WebPanel, {{100, 850}, {400, 200}}, white,
                            "https://maker.example/pages/ad1a.html");
    DrawCommand moved = box;
    // A slightly tilted box, x 125 to 170 and y 90 to 155. It overlaps the old place of box, and
    // its top reaches under the banner, which ends at y 100.
    moved.corners = {Vec2{130, 90}, Vec2{170, 95}, Vec2{165, 155}, Vec2{125, 150}};
    DrawCommand otherPage = panel;
    otherPage.content = "https://maker.example/pages/ad2b.html";
    const auto banner = quad(DrawCommand::Kind::Fill, {{0, 0}, {640, 100}}, {200, 200, 200, 255});

    // The steps build on each other: what a step tests is its difference from the one before, so
    // reordering them changes the cases covered.
    struct Step {
        const char* what;
        DrawList frame, over;
    } steps[] = {
        {"first frame",
         {backdrop, box, tinted, text({{100, 500}, {80, 40}}, white, "ねこ"), veil, panel},
         {}},
        {"unchanged",
         {backdrop, box, tinted, text({{100, 500}, {80, 40}}, white, "ねこ"), veil, panel},
         {}},
        {"moved, removed, inserted, retexted, another page",
         {backdrop, moved, veil, text({{100, 500}, {120, 40}}, white, "ねこだ"), otherPage},
         {}},
        {"the placeholders over it change", {backdrop, moved, veil, otherPage}, {banner}},
        {"a changed tint and order", {backdrop, veil, moved, otherPage}, {banner}},
        {"no backdrop: black under everything", {box, veil}, {banner}},
        {"the backdrop back, nothing else", {backdrop}, {}},
        {"nothing at all", {}, {}},
    };
    SdlRenderer kept(target, files, fonts);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        kept.render(step.frame, step.over);
        // Copied before whole() runs, since that draws over the same target. The comparison is
        // exact, over all 181,760 pixels.
        const auto inParts = pixels();
        EXPECT_TRUE(inParts == whole(step.frame, step.over));
    }
}
