/*
 * Draws lists into a surface in memory through an SdlRenderer on SDL's software renderer; when
 * that target cannot be made, one error is logged and render() does nothing.
 */
#include "engine/backends/sdl/SdlSoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SdlSoftwareTarget::SdlSoftwareTarget(const Files& files, SdlFonts& fonts, int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      target_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (target_) {
        renderer_ = std::make_unique<SdlRenderer>(target_, files, fonts);
    } else {
        log("error: no software drawing target: %s", SDL_GetError());
    }
}

SdlSoftwareTarget::~SdlSoftwareTarget() {
    renderer_.reset();  // its textures belong to target_
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlSoftwareTarget::render(const DrawList& list) {
    if (!renderer_) return;
    renderer_->render(list);
    // SDL may queue drawing, so the flush makes the pixels complete before surface() or savePng()
    // reads them.
    SDL_RenderFlush(target_);
}

bool SdlSoftwareTarget::savePng(const std::string& path) const {
    if (surface_ && IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    log("error: cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
