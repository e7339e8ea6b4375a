#pragma once
// Helpers for engine tests: a running scene and frames of 0.01 s.
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Makes `scene` the running scene (one frame), so that its nodes' actions and timers run.
inline engine::Scene* runScene() {
    auto& d = engine::Director::instance();
    auto* scene = engine::Scene::create();
    d.replaceScene(scene);
    d.step();
    return scene;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().step();
}

}  // namespace enginetest
