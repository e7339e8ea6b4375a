#pragma once
// Helpers for engine tests: a running scene, frames of 0.01 s, and a fixture with one node in
// the running scene.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Makes `scene` the running scene (one frame), so that its nodes' actions and timers run.
inline engine::Scene* runScene() {
    auto& d = engine::Director::instance();
    auto* scene = engine::Node::make<engine::Scene>();
    d.replaceScene(scene);
    d.step();
    return scene;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().step();
}

// One plain node in a running scene, so that its actions and timers run; a fresh engine after.
class NodeInScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = runScene();
        node = engine::Node::make<engine::Node>();
        scene->addChild(node);
    }
    void TearDown() override { engine::Director::instance().reset(); }
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace enginetest
