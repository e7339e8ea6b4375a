#include "game/sprites/BoxTap.h"

#include <memory>

#include "engine/core/TouchListener.h"
#include "engine/scene/Node.h"

void addBoxTap(engine::Node* node, std::function<void()> onTap) {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    // The listener dies with its node, so the plain pointer never outlives it.
    listener->onBegan = [node](const engine::Touch& t) {
        return node->worldBoundingBox().contains(t.location);
    };
    listener->onEnded = [tap = std::move(onTap)](const engine::Touch&) { tap(); };
    node->addTouchListener(std::move(listener));
}
