#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/core/Log.h"
#include "engine/scene/WebPanelPlaceholder.h"
#include "engine/services/Files.h"

namespace engine {

namespace {
constexpr uint64_t kTextKeptFrames = 300;
// Every pixel fully opaque (no alpha channel, or all of it 255, and no colour key).
bool isOpaque(SDL_Surface* s) {
    if (SDL_HasColorKey(s)) return false;
    if (!s->format->Amask && !s->format->palette) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SdlRenderer::~SdlRenderer() {
    for (auto& [name, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, t] : texts_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
    }
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

void SdlRenderer::render(const DrawList& list, const DrawList& over) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    scaleX_ = float(w) / design_.width;
    scaleY_ = float(h) / design_.height;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    size_t first = firstShown(list);
    if (first < list.size() && drawBackdrop(list[first])) ++first;
    for (size_t i = first; i < list.size(); ++i) draw(list[i]);
    for (const auto& c : over) draw(c);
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
            drawQuad(c.corners, c.color, nullptr, true);
            break;
        case DrawCommand::Kind::WebPanel: {
            DrawList parts;
            appendWebPanelPlaceholder(parts, c, fonts_);
            for (const auto& p : parts) draw(p);
            break;
        }
    }
}

size_t SdlRenderer::firstShown(const DrawList& list) {
    for (size_t i = list.size(); i-- > 0;) {
        if (hidesAllBelow(list[i])) return i;
    }
    return 0;
}

bool SdlRenderer::hidesAllBelow(const DrawCommand& c) {
    if (c.color.a != 255 || !coversDesign(c.corners)) return false;
    return c.kind == DrawCommand::Kind::Fill ||
           (c.kind == DrawCommand::Kind::Picture && picture(c.content).opaque);
}

bool SdlRenderer::drawBackdrop(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Picture || !hidesAllBelow(c)) return false;
    SDL_Texture* picture = this->picture(c.content).texture;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    Backdrop key{c.content, c.corners, c.color, w, h};
    if (!backdrop_ || !(key == backdropOf_)) {
        if (backdrop_ && (backdropOf_.width != w || backdropOf_.height != h)) {
            SDL_DestroyTexture(backdrop_);
            backdrop_ = nullptr;
        }
        if (!backdrop_) {
            backdrop_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, w, h);
        }
        if (!backdrop_ || SDL_SetRenderTarget(target_, backdrop_) != 0) return false;
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
        drawQuad(c.corners, c.color, picture, true);
        SDL_SetRenderTarget(target_, nullptr);
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        backdropOf_ = key;
    }
    SDL_RenderCopy(target_, backdrop_, nullptr, nullptr);
    return true;
}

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
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(target_, mode);
    }
    static const float kU[4] = {0, 1, 1, 0};
    static const float kV[4] = {1, 1, 0, 0};  // pictures are stored top row first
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
    Picture& p = pictures_[name];
    // Only a picture whose header Files accepts is decoded: a header that claims a huge size
    // would otherwise have the decoder allocate it.
    std::string problem = files_.pictureProblem(name);
    SDL_Surface* s = problem.empty() ? IMG_Load(files_.fullPath(name).c_str()) : nullptr;
    if (s) {
        p.opaque = isOpaque(s);
        p.texture = SDL_CreateTextureFromSurface(target_, s);
        SDL_FreeSurface(s);
    }
    if (!p.texture && warned_.insert(name).second) {
        if (problem.empty()) problem = std::string("cannot be drawn: ") + IMG_GetError();
        log("warning: picture \"%s\" %s", name.c_str(), problem.c_str());
    }
    return p;
}

SDL_Texture* SdlRenderer::text(const DrawCommand& c) {
    int px = std::max(1, int(std::lround(c.fontSize * scaleY_)));
    auto key = std::make_tuple(c.font, px, c.content);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = nullptr;
    if (TTF_Font* f = fonts_.font(c.font, px)) {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = c.content.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(f, c.content.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(f, c.content.c_str(), white, 0);
        if (s) {
            t = SDL_CreateTextureFromSurface(target_, s);
            SDL_FreeSurface(s);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    texts_[key] = {t, frame_};
    return t;
}

void SdlRenderer::dropUnusedText() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeptFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
