/*
 * Turns a frame's draw commands into pixels while redrawing as little as it can. render() joins
 * its two lists in next_, skips what a later command hides, readies the backdrop, picks where the
 * picture is kept and draws only the area where next_ differs from drawn_; then the two lists swap
 * roles. That comparison holds only while the kept picture really shows drawn_, which keptIsDrawn_
 * records. Pictures, page pictures and texts are loaded on first use into maps, and a failed load
 * is remembered there as a null texture.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/core/FrameDifference.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/UrlPath.h"

namespace engine {

namespace {
// Counted in rendered frames, not in time: at 60 frames a second this is five seconds.
constexpr uint64_t kTextKeptFrames = 300;
// Below the asset root, the pictures of the maker's pages (assets/house/build_house.py); the
// English edition's are in the same folder below the language folder.
constexpr const char* kPagePictures = "house/pictures";

// "/a/b" of "/a/b.html" when every segment is a plain file name; empty otherwise, so that an
// address never leads outside the pages' pictures.
std::string pageStem(const std::string& path) {
    const std::string suffix = ".html";
    // The <= also turns away a bare ".html", whose stem would be empty.
    if (path.size() <= suffix.size() ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return {};
    }
    std::string stem = path.substr(0, path.size() - suffix.size());
    size_t start = 0;
    while (start < stem.size()) {
        // Only the first pass can fail here, for a path without a leading slash; later passes
        // start at a slash that find() found.
        if (stem[start] != '/') return {};
        size_t end = stem.find('/', start + 1);
        if (end == std::string::npos) end = stem.size();
        std::string segment = stem.substr(start + 1, end - start - 1);
        // An empty segment comes from a doubled or trailing slash: "/a//b.html" and "/a/.html"
        // both end here.
        if (segment.empty() || segment == "." || segment == "..") return {};
        for (char ch : segment) {
            // A dot inside a name passes, as in "/v1.2/a.html"; percent signs, spaces, backslashes
            // and bytes outside ASCII do not.
            bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                         (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
            if (!plain) return {};
        }
        start = end;
    }
    return stem;
}
// Every pixel fully opaque (no alpha channel, or all of it 255, and no colour key).
bool isOpaque(SDL_Surface* s) {
    // A colour key makes pixels transparent without any alpha channel, so it has to be asked for
    // separately.
    if (SDL_HasColorKey(s)) return false;
    // Palette pictures have no alpha mask, yet their palette colours may carry alpha, so they go
    // on to the pixel check.
    if (!s->format->Amask && !s->format->palette) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // Not opaque is the harmless answer when unsure: it costs blending and hides nothing that
    // should show.
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        // The pitch is in bytes and may exceed the width times four, so rows are stepped on a byte
        // pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    SDL_FreeSurface(argb);
    return opaque;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, const Files& files, SdlFonts& fonts, Size design)
    : target_(target), files_(files), fonts_(fonts), design_(design) {
    // SDL reads this hint when a texture is created, so it must be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info;
    // If the query fails both flags stay false; keepFor() then answers Nowhere and every frame is
    // drawn whole.
    if (SDL_GetRendererInfo(target_, &info) == 0) {
        software_ = info.flags & SDL_RENDERER_SOFTWARE;
        canvasUsable_ = !software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto* kept : {&pictures_, &pages_}) {
        for (auto& [name, p] : *kept) {
            if (p.texture) SDL_DestroyTexture(p.texture);
        }
    }
    for (auto& [key, t] : texts_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (canvas_) SDL_DestroyTexture(canvas_);
}

// On an output of 1280 x 2272 with a design of 640 x 1136 both scales are 2. They are set anew
// each frame, before anything that turns design points into pixels.
void SdlRenderer::render(const DrawList& list, const DrawList& over) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    scaleX_ = float(w) / design_.width;
    scaleY_ = float(h) / design_.height;
    next_.clear();
    for (const auto& c : list) next_.push_back(c);
    for (const auto& c : over) next_.push_back(c);
    const size_t first = firstShown(next_);
    // Made before the canvas becomes the target: making it switches targets itself.
    const bool backdrop = first < next_.size() && makeBackdrop(next_[first], w, h);
    // Must run before keptIsDrawn_ is read in the next step, since a changed output size clears
    // it.
    const Keep keep = keepFor(w, h);
    const SDL_Rect area = keptIsDrawn_ ? changedArea(w, h) : SDL_Rect{0, 0, w, h};
    if (!SDL_RectEmpty(&area)) {
        if (keep == Keep::OnCanvas) SDL_SetRenderTarget(target_, canvas_);
        SDL_RenderSetClipRect(target_, &area);
        // The backdrop covers the whole target, so the black ground is needed only without it.
        if (!backdrop) {
            SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(target_, &area);  // a clear would ignore the clip
        }
        for (size_t i = first; i < next_.size(); ++i) {
            const DrawCommand& c = next_[i];
            if (i == first && backdrop) {
                SDL_RenderCopy(target_, backdrop_, nullptr, nullptr);
            } else if (const SDL_Rect b = pixelBounds(c.corners); SDL_HasIntersection(&area, &b)) {
                draw(c);
            }
        }
        // On the software target the clip would otherwise still cut whatever is drawn there next.
        SDL_RenderSetClipRect(target_, nullptr);
        if (keep == Keep::OnCanvas) SDL_SetRenderTarget(target_, nullptr);
    }
    // Copied even when nothing changed and the area was empty, because the target itself does not
    // hold the last frame.
    if (keep == Keep::OnCanvas) SDL_RenderCopy(target_, canvas_, nullptr, nullptr);
    keptIsDrawn_ = keep != Keep::Nowhere;
    // The frame becomes the one to compare with next time; the older list is cleared at the next
    // render().
    std::swap(drawn_, next_);
    dropUnusedText();
}

void SdlRenderer::draw(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Picture:
            if (const Picture& p = picture(c.content); p.texture) {
                drawQuad(c.corners, c.color, p.texture, p.opaque);
            }
            break;
        case DrawCommand::Kind::Text:
            if (SDL_Texture* t = text(c)) drawQuad(c.corners, c.color, t, false);
            break;
        case DrawCommand::Kind::Fill:
            // A fill has no pixels of its own to be transparent, so its colour's alpha alone
            // decides whether it is blended.
            drawQuad(c.corners, c.color, nullptr, true);
            break;
        case DrawCommand::Kind::WebPanel:
            if (const Picture& p = pagePicture(c.content); p.texture) {
                drawQuad(c.corners, c.color, p.texture, p.opaque);
            }
            break;
    }
}

SdlRenderer::Keep SdlRenderer::keepFor(int w, int h) {
    // The kept size starts at 0 x 0, so the first frame counts as resized.
    const bool resized = w != keptWidth_ || h != keptHeight_;
    keptWidth_ = w;
    keptHeight_ = h;
    if (resized) keptIsDrawn_ = false;
    if (software_) return Keep::OnTarget;
    if (!canvasUsable_) return Keep::Nowhere;
    if (resized && canvas_) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
    if (!canvas_) {
        canvas_ =
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!canvas_) {
            // Not tried again, even after a resize, so the warning comes once.
            canvasUsable_ = false;
            log("warning: no canvas to keep the window's picture (%s); every change draws it all",
                SDL_GetError());
            return Keep::Nowhere;
        }
        // The copy replaces the target's pixels whatever alpha the canvas holds, and nearest
        // sampling takes them one to one, as both have the same size.
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    }
    return Keep::OnCanvas;
}

// Both lists count: a sprite that moved must be painted at its new place and what lay beneath it
// restored at the old one.
SDL_Rect SdlRenderer::changedArea(int w, int h) const {
    const FrameDifference d = frameDifference(drawn_, next_);
    const SDL_Rect whole{0, 0, w, h};
    SDL_Rect area{0, 0, 0, 0};
    auto add = [&](const DrawList& l) {
        // Skips head commands at the start and tail at the end: with head 3 and tail 2, a list of
        // 8 gives commands 3, 4 and 5. Adding tail instead of subtracting it keeps the unsigned
        // size from wrapping.
        for (size_t i = d.head; i + d.tail < l.size(); ++i) {
            // Only the part on the target: a sprite parked far off it widens nothing.
            SDL_Rect b = pixelBounds(l[i].corners), shown;
            if (!SDL_IntersectRect(&b, &whole, &shown)) continue;
            if (SDL_RectEmpty(&area)) {
                area = shown;
            } else {
                SDL_UnionRect(&area, &shown, &area);
            }
        }
    };
    add(drawn_);
    add(next_);
    return area;
}

// Taking minima and maxima makes corner order and rotation irrelevant. With a design height of
// 1136 and both scales 0.5, a quad from (10, 20) to (30.5, 40) spans x 5 to 15.25 and y 548 to
// 558, which gives the rectangle {4, 547, 13, 12}.
SDL_Rect SdlRenderer::pixelBounds(const std::array<Vec2, 4>& q) const {
    // Far beyond the target is as good as its edge, and keeps the sums below in int range.
    constexpr float kFar = 1 << 24;
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (Vec2 p : q) {
        float x = std::clamp(p.x * scaleX_, -kFar, kFar);
        float y = std::clamp((design_.height - p.y) * scaleY_, -kFar, kFar);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // A pixel of margin: filtering and rounding never reach further.
    int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    int right = int(std::ceil(x1)) + 1, bottom = int(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

// Searched from the top, so the uppermost covering command wins. 0 also means that none covers,
// which is why makeBackdrop() tests the command again.
size_t SdlRenderer::firstShown(const DrawList& list) {
    for (size_t i = list.size(); i-- > 0;) {
        if (hidesAllBelow(list[i])) return i;
    }
    return 0;
}

bool SdlRenderer::hidesAllBelow(const DrawCommand& c) {
    // The cheap tests come first, so a picture is not loaded here unless it is at full opacity and
    // covers the design.
    if (c.color.a != 255 || !coversDesign(c.corners)) return false;
    return c.kind == DrawCommand::Kind::Fill ||
           (c.kind == DrawCommand::Kind::Picture && picture(c.content).opaque);
}

bool SdlRenderer::makeBackdrop(const DrawCommand& c, int w, int h) {
    if (c.kind != DrawCommand::Kind::Picture || !hidesAllBelow(c)) return false;
    Backdrop key{c.content, c.corners, c.color, w, h};
    // targetsReset() empties backdropOf_, so this fails then and the backdrop is drawn again.
    if (backdrop_ && key == backdropOf_) return true;
    // Only a new output size needs a new texture; another picture, place or tint is drawn into the
    // old one.
    if (backdrop_ && (backdropOf_.width != w || backdropOf_.height != h)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        backdrop_ =
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    // On failure render() draws the command like any other.
    if (!backdrop_ || SDL_SetRenderTarget(target_, backdrop_) != 0) return false;
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    // Copied as a rectangle, not drawn as two triangles: SDL's software renderer stretches a
    // picture this large across its two triangles with a visible seam between them.
    if (SDL_Texture* t = picture(c.content).texture) {
        // Corner 3 is the top left and corner 1 the bottom right. At scale 2 and design height
        // 1136, a picture from x -20 to 660 and y 0 to 1136 goes to x -40, y 0, 1360 wide and 2272
        // high.
        const SDL_FRect to{c.corners[3].x * scaleX_, (design_.height - c.corners[3].y) * scaleY_,
                           (c.corners[1].x - c.corners[3].x) * scaleX_,
                           (c.corners[3].y - c.corners[1].y) * scaleY_};
        // A rectangle copy has no vertex colours to carry the tint as in drawQuad(), so it is set
        // on the texture and taken off afterwards.
        SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(target_, t, nullptr, &to);
        SDL_SetTextureColorMod(t, 255, 255, 255);
    }
    SDL_SetRenderTarget(target_, nullptr);
    SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    // Recorded only once the drawing is done, so an attempt given up earlier leaves the key
    // matching the old contents.
    backdropOf_ = key;
    return true;
}

// The corner order matters too: a mirrored quad fails although it covers the area. A quad refused
// here is just drawn the ordinary way.
bool SdlRenderer::coversDesign(const std::array<Vec2, 4>& q) const {
    // An upright rectangle (bottom-left, bottom-right, top-right, top-left) over the whole area.
    return q[0].x == q[3].x && q[1].x == q[2].x && q[0].y == q[1].y && q[2].y == q[3].y &&
           q[0].x <= 0 && q[0].y <= 0 && q[2].x >= design_.width && q[2].y >= design_.height;
}

void SdlRenderer::drawQuad(const std::array<Vec2, 4>& corners, Color color, SDL_Texture* texture,
                           bool opaque) {
    if (color.a == 0) return;
    // Blending an opaque colour gives the colour itself: leave it out, it is the costly part.
    SDL_BlendMode mode = opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture when there is one, and from the renderer for a
    // plain quad.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(target_, mode);
    }
    static const float kU[4] = {0, 1, 1, 0};
    static const float kV[4] = {1, 1, 0, 0};  // pictures are stored top row first
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x * scaleX_, (design_.height - corners[i].y) * scaleY_};
        v[i].color = {color.r, color.g, color.b, color.a};
        v[i].tex_coord = {kU[i], kV[i]};
    }
    SDL_RenderGeometry(target_, texture, v, 4, kIndices, 6);
}

const SdlRenderer::Picture& SdlRenderer::picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    // The entry is made before loading, so a picture that failed is found next time and not tried
    // again. References into a std::map stay valid as it grows.
    return load(pictures_[name], files_, name, "picture \"" + name + "\"");
}

const SdlRenderer::Picture& SdlRenderer::pagePicture(const std::string& url) {
    auto it = pages_.find(url);
    if (it != pages_.end()) return it->second;
    Picture& p = pages_[url];
    std::string stem = pageStem(urlPath(url));
    if (stem.empty()) {
        if (warned_.insert(url).second) log("warning: web page %s has no picture", url.c_str());
        return p;
    }
    // A stem that passed begins with a slash, so one is always found. "/help/rules" gives the
    // folder "house/pictures/help" and "rules.png"; "/rules" gives "house/pictures" itself.
    size_t slash = stem.rfind('/');
    Files folder;
    folder.setRoot(files_.root());
    folder.setLanguage(files_.language());
    folder.addSearchPath(kPagePictures + stem.substr(0, slash));
    return load(p, folder, stem.substr(slash + 1) + ".png", "the picture of web page " + url);
}

SdlRenderer::Picture& SdlRenderer::load(Picture& p, const Files& from, const std::string& name,
                                        const std::string& what) {
    // Only a picture whose header Files accepts is decoded: a header that claims a huge size
    // would otherwise have the decoder allocate it.
    std::string problem = from.pictureProblem(name);
    SDL_Surface* s = problem.empty() ? IMG_Load(from.fullPath(name).c_str()) : nullptr;
    if (s) {
        // Checked on the surface, while its pixels can still be read; the surface is freed once
        // the texture has its own copy.
        p.opaque = isOpaque(s);
        p.texture = SDL_CreateTextureFromSurface(target_, s);
        SDL_FreeSurface(s);
    }
    if (!p.texture && warned_.insert(what).second) {
        if (problem.empty()) problem = std::string("cannot be drawn: ") + IMG_GetError();
        log("warning: %s %s", what.c_str(), problem.c_str());
    }
    return p;
}

SDL_Texture* SdlRenderer::text(const DrawCommand& c) {
    // The vertical scale alone sets the size: 24 points at scale 2 are 48 pixels, and a size that
    // rounds to 0 becomes 1.
    int px = std::max(1, int(std::lround(c.fontSize * scaleY_)));
    // The colour is not part of the key, because the tint comes at drawing: one texture serves a
    // text in every colour.
    auto key = std::make_tuple(c.font, px, c.content);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = nullptr;
    if (TTF_Font* f = fonts_.font(c.font, px)) {
        const SDL_Color white{255, 255, 255, 255};
        // The wrap width 0 makes SDL_ttf break lines at newlines only.
        SDL_Surface* s = c.content.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(f, c.content.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(f, c.content.c_str(), white, 0);
        if (s) {
            t = SDL_CreateTextureFromSurface(target_, s);
            SDL_FreeSurface(s);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    // A null texture is stored too, so text that cannot be rendered is not tried again at every
    // draw.
    texts_[key] = {t, frame_};
    return t;
}

void SdlRenderer::dropUnusedText() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Text last used in frame 100 survives frame 400 and goes at the end of frame 401. Use
        // means being drawn, so text standing in an unchanged area ages as well; it stays visible
        // in the kept picture and is rendered again when its area is next redrawn.
        if (frame_ - it->second.lastUsed > kTextKeptFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
