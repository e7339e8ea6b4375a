#pragma once
// Draws the engine's draw list on an SDL_Renderer with SDL_RenderGeometry.
//   Picture  - the picture's texture (found through Files, loaded with SDL2_image), tinted by
//              the command's colour; alpha is the opacity.
//   Text     - rendered by SDL2_ttf (blended) in white at the target's pixel size, tinted.
//   Fill     - a plain coloured quad.
//   WebPanel - the picture of its page that the asset build renders with a browser
//              (house/pictures/PATH.png below the asset root for a page at PATH.html, see
//              assets/house), since no browser engine runs in the window; nothing, with one
//              warning, for a page without one.
// Design space (origin bottom left) is stretched over the whole output (exact fit), y flipped.
// What cannot change the picture is left out: commands hidden under a later opaque command that
// covers the whole design area (the play field's white layer under its background), and the
// blending of opaque pictures and fills drawn at full opacity.
// The picture is kept from frame to frame, and a frame draws again only the area where its
// commands differ from the last one's, clipped to it: SDL's software renderer keeps it on its
// target, which is memory; a graphics device, whose target is undefined after presenting, on a
// canvas (a texture as large as the target) that is then copied to the target.
// Picture textures are kept by file name for the life of the renderer; text textures by
// font, pixel size and text, and dropped when a few seconds of frames have not used them
// (text revealed letter by letter makes a new string every frame).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/services/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Files;
class SdlFonts;

class SdlRenderer : public Renderer {
public:
    // `target`, `files` and `fonts` are not owned and must outlive the renderer.
    SdlRenderer(SDL_Renderer* target, const Files& files, SdlFonts& fonts,
                Size design = {640, 1136});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the list over black; presenting is the caller's.
    void render(const DrawList& list) override { render(list, {}); }
    // The same, with `over` drawn on top (the host's overlay, the reward video, over the game).
    void render(const DrawList& list, const DrawList& over);
    // The next frame is drawn whole: what the target held may be gone (the window's surface
    // was made anew).
    void drawWholeNext() { keptIsDrawn_ = false; }
    // The device lost what its render targets held (the canvas, the backdrop).
    void targetsReset() {
        drawWholeNext();
        backdropOf_ = {};
    }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully opaque
    };
    // What the backdrop texture holds: a picture at a place, drawn at an output size.
    struct Backdrop {
        std::string picture;
        std::array<Vec2, 4> corners;
        Color color;
        int width = 0, height = 0;
        bool operator==(const Backdrop&) const = default;
    };
    struct TextTexture {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    void draw(const DrawCommand& c);
    // Where the picture is kept at the target's size w × h, the canvas made or remade for it.
    enum class Keep { OnTarget, OnCanvas, Nowhere };
    Keep keepFor(int w, int h);
    // The pixels where this frame differs from the one kept.
    SDL_Rect changedArea(int w, int h) const;
    // The target pixels a quad can touch.
    SDL_Rect pixelBounds(const std::array<Vec2, 4>& corners) const;
    // The first command to draw: everything under the last opaque command over the whole
    // design area is hidden by it.
    size_t firstShown(const DrawList& list);
    // An opaque picture or fill at full opacity over the whole design area.
    bool hidesAllBelow(const DrawCommand& c);
    bool coversDesign(const std::array<Vec2, 4>& corners) const;
    // Readies the first shown command when it is an opaque picture over the whole screen (the
    // backdrop), drawn once at the target's size w × h and then copied while it stays the
    // same: the same pixels as drawing it again, since nothing under it shows, at a fraction of
    // the cost. False when it is not one.
    bool makeBackdrop(const DrawCommand& c, int w, int h);
    // `opaque`: the texture (or a plain fill) has no transparent pixel.
    void drawQuad(const std::array<Vec2, 4>& corners, Color color, SDL_Texture* texture,
                  bool opaque);
    const Picture& picture(const std::string& name);
    const Picture& pagePicture(const std::string& url);
    // Decodes `name` found through `from` into p; `what` names it in the one warning.
    Picture& load(Picture& p, const Files& from, const std::string& name, const std::string& what);
    SDL_Texture* text(const DrawCommand& c);
    void dropUnusedText();

    SDL_Renderer* target_;
    const Files& files_;
    SdlFonts& fonts_;
    Size design_;
    float scaleX_ = 1, scaleY_ = 1;  // target pixels per design point
    uint64_t frame_ = 0;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, Picture> pages_;  // by the page's address
    SDL_Texture* backdrop_ = nullptr;
    Backdrop backdropOf_;
    bool software_ = false;
    bool canvasUsable_ = false;
    SDL_Texture* canvas_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;  // the target's size, and the canvas's
    bool keptIsDrawn_ = false;            // the picture kept shows drawn_
    DrawList drawn_;                      // the last frame drawn
    DrawList next_;                       // the frame being drawn
    std::map<std::tuple<std::string, int, std::string>, TextTexture> texts_;
    std::set<std::string> warned_;
};

}  // namespace engine
