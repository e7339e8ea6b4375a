// A renderer draws again only where a frame changed, on the target itself (software) or on a
// canvas (a graphics device): whatever the changes, each frame must come out exactly as the
// same frame drawn whole. The graphics device needs a display with OpenGL (ctest runs that case
// under Xvfb as sdl.canvas).
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/services/Files.h"
#include "support/DesignQuad.h"

using namespace engine;

namespace {
DrawCommand text(Rect r, Color c, std::string content) {
    DrawCommand d = quad(DrawCommand::Kind::Text, r, c, std::move(content));
    d.font = "HiraKakuProN-W6";
    d.fontSize = 40;
    return d;
}

class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setRoot(NEKONIWA_TEST_DATA "/res");
        files.addSearchPath("pics");
    }
    void TearDown() override {
        for (SDL_Renderer* r : {kept, fresh}) {
            if (r) SDL_DestroyRenderer(r);
        }
        for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* onSurface() {
        surfaces.push_back(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        return SDL_CreateSoftwareRenderer(surfaces.back());
    }
    std::vector<Uint32> pixels(SDL_Renderer* target) {
        std::vector<Uint32> out(kWidth * kHeight);
        EXPECT_EQ(
            SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4),
            0);
        return out;
    }
    // Draws a run of frames with one renderer on `kept`, and each of them with a new renderer
    // on `fresh`, where a frame is drawn whole; the pixels must be the same.
    void everyFrameInPartsIsTheFrameWhole();

    static constexpr int kWidth = 320, kHeight = 568;
    SDL_Window* window = nullptr;
    std::vector<SDL_Surface*> surfaces;
    SDL_Renderer* kept = nullptr;
    SDL_Renderer* fresh = nullptr;
    Files files;
    SdlFonts fonts;
};
}  // namespace

void SdlCanvasTest::everyFrameInPartsIsTheFrameWhole() {
    const Color white{255, 255, 255, 255};
    // Pictures with a different colour in every pixel, stretched and turned, so that a part
    // drawn again from other texels would show; one of them translucent.
    const auto backdrop =
        quad(DrawCommand::Kind::Picture, {{0, 0}, {640, 1136}}, white, "grain24x16.png");
    const auto grain =
        quad(DrawCommand::Kind::Picture, {{40, 300}, {500, 330}}, white, "grain24x16.png");
    DrawCommand turned =
        quad(DrawCommand::Kind::Picture, {}, {255, 200, 255, 230}, "veil24x16.png");
    turned.corners = {Vec2{230, 520}, Vec2{510, 610}, Vec2{455, 787}, Vec2{175, 697}};
    const auto box =
        quad(DrawCommand::Kind::Picture, {{100, 100}, {40, 60}}, white, "box40x60.png");
    DrawCommand moved = box;
    moved.corners = {Vec2{130, 90}, Vec2{170, 95}, Vec2{165, 155}, Vec2{125, 150}};
    const auto dot = quad(DrawCommand::Kind::Fill, {{201.5f, 401.25f}, {31, 29}}, {255, 0, 0, 255});
    DrawCommand dotLater = dot;
    dotLater.corners = {Vec2{263.3f, 452.7f}, Vec2{290, 452.7f}, Vec2{290, 480}, Vec2{263.3f, 480}};
    const auto shade = quad(DrawCommand::Kind::Fill, {{200, 700}, {200, 100}}, {0, 0, 255, 128});
    const auto panel = quad(DrawCommand::Kind::WebPanel, {{100, 850}, {400, 200}}, white,
                            "https://maker.example/pages/ad1a.html");
    DrawCommand otherPage = panel;
    otherPage.content = "https://maker.example/pages/ad2b.html";
    const auto words = text({{100, 500}, {80, 40}}, white, "ねこ");
    const auto film = quad(DrawCommand::Kind::Fill, {{0, 0}, {640, 100}}, {200, 200, 200, 255});

    struct Step {
        const char* what;
        DrawList frame, over;
    } steps[] = {
        {"first frame", {backdrop, grain, turned, box, dot, words, shade, panel}, {}},
        {"unchanged", {backdrop, grain, turned, box, dot, words, shade, panel}, {}},
        {"a small change across kept pictures",
         {backdrop, grain, turned, box, dotLater, words, shade, panel},
         {}},
        {"moved, removed, inserted, retexted, another page",
         {backdrop, grain, turned, moved, shade, text({{100, 500}, {120, 40}}, white, "ねこだ"),
          otherPage},
         {}},
        {"the reward video over it changes", {backdrop, grain, moved, shade, otherPage}, {film}},
        {"a changed order", {backdrop, shade, grain, moved, otherPage}, {film}},
        {"no backdrop: black under everything", {grain, dot, shade}, {film}},
        {"the backdrop back, nothing else", {backdrop}, {}},
        {"nothing at all", {}, {}},
    };
    SdlRenderer inParts(kept, files, fonts);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        inParts.render(step.frame, step.over);
        const auto drawnInParts = pixels(kept);
        SdlRenderer whole(fresh, files, fonts);
        SDL_SetRenderDrawColor(fresh, 0, 255, 0, 255);
        SDL_RenderClear(fresh);  // nothing of the frame before may show through
        whole.render(step.frame, step.over);
        EXPECT_TRUE(drawnInParts == pixels(fresh));
    }
}

TEST_F(SdlCanvasTest, OnTheProcessor) {
    kept = onSurface();
    fresh = onSurface();
    ASSERT_TRUE(kept && fresh) << SDL_GetError();
    everyFrameInPartsIsTheFrameWhole();
}

TEST_F(SdlCanvasTest, OnAGraphicsDevice) {
    if (!SDL_getenv("DISPLAY")) GTEST_SKIP() << "no display (run by ctest as sdl.canvas)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("canvas", 0, 0, kWidth, kHeight, 0);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // One target for both: the renderer drawing in parts keeps its picture on its canvas.
    kept = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(kept) << SDL_GetError();
    fresh = kept;
    everyFrameInPartsIsTheFrameWhole();
    fresh = nullptr;
}
