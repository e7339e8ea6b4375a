#pragma once
// Helpers for the sprite tests: a running scene, frames of 0.01 s, the frames at which a
// picture changes, and a touch from one point to another.
#include <cstdio>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"

namespace spritetest {

// Runs `n` frames and notes "frame:picture" each time the sprite's picture changes, counting
// frames from 1 after the call.
inline std::vector<std::string> pictureChanges(const engine::Sprite* s, int n) {
    std::vector<std::string> out;
    std::string last = s->picture();
    for (int f = 1; f <= n; ++f) {
        engine::Director::instance().step();
        if (s->picture() != last) {
            last = s->picture();
            out.push_back(std::to_string(f) + ":" + last);
        }
    }
    return out;
}

// A touch that begins at `from` and ends at `to`, delivered in one frame.
inline void touch(engine::Vec2 from, engine::Vec2 to) {
    using Phase = engine::InputDispatcher::Phase;
    auto& in = engine::Director::instance().input();
    in.queueTouch(Phase::Began, from);
    in.queueTouch(Phase::Moved, to);
    in.queueTouch(Phase::Ended, to);
    enginetest::frames(1);
}

inline void tap(engine::Vec2 at) {
    touch(at, at);
}

}  // namespace spritetest

namespace spritetest {

// Installs the small picture folder tests/data/res/sprites for as long as it lives, so that
// sprites get their sizes and taps their boxes: st1_item1.png 40 × 60, cat1_1.png 80 × 100,
// twitter_btn.png 100 × 50, boost.png 30 × 30, item01.png 60 × 60 and background1.png
// 640 × 1136. The folder holds only the pictures whose size a test needs, so the engine's
// warnings about the others are dropped.
class Pictures {
public:
    Pictures() {
        files_.setRoot(NEKONIWA_TEST_DATA "/res");
        files_.addSearchPath("sprites");
        engine::Director::instance().services().files = &files_;
        engine::setLogSink([](const std::string& line) {
            if (line.rfind("warning: picture", 0) != 0) std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    ~Pictures() {
        engine::Director::instance().services().files = nullptr;
        engine::setLogSink({});
    }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

private:
    engine::Files files_;
};

}  // namespace spritetest
