#pragma once
// An off-screen drawing target in memory (SDL's software renderer on a surface), which needs
// no display: the script runner's `shot` and the drawing benchmarks use it.
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class SdlSoftwareTarget : public Renderer {
public:
    // `files` and `fonts` are not owned and must outlive the target.
    SdlSoftwareTarget(const Files& files, SdlFonts& fonts, int width = 640, int height = 1136);
    ~SdlSoftwareTarget() override;
    SdlSoftwareTarget(const SdlSoftwareTarget&) = delete;
    SdlSoftwareTarget& operator=(const SdlSoftwareTarget&) = delete;

    void render(const DrawList& list) override;
    // Writes the last frame drawn as a PNG; false (and one log line) when it cannot.
    bool savePng(const std::string& path) const;
    // The pixels (32-bit ARGB), for tests.
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* target_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
