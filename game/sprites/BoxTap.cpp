/*
 * Builds touch listeners that claim a touch by the node's box and run a callback at its end. The
 * button variant adds a pressed look: onBegan stores and shrinks the scale, and onEnded or
 * onCancelled puts it back.
 */
#include "game/sprites/BoxTap.h"

#include <memory>

#include "engine/core/TouchListener.h"
#include "engine/scene/Node.h"

namespace {
// The listener dies with its node, so the plain pointer never outlives it.
bool claims(engine::Node* node, const engine::Touch& t) {
    return node->worldBoundingBox().contains(t.location);
}
}  // namespace

void addBoxTap(engine::Node* node, std::function<void()> onTap) {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [node](const engine::Touch& t) { return claims(node, t); };
    listener->onEnded = [tap = std::move(onTap)](const engine::Touch&) { tap(); };
    node->addTouchListener(std::move(listener));
}

void addButtonTap(engine::Node* node, std::function<void()> onTap) {
    struct Held {
        float scaleX = 1, scaleY = 1;
    };
    // Shared by the began handler that writes it and the release copies that read it; separate
    // copies would restore 1 instead of the real scale.
    auto held = std::make_shared<Held>();
    auto release = [node, held] { node->setScale(held->scaleX, held->scaleY); };
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [node, held](const engine::Touch& t) {
        if (!claims(node, t)) return false;
        *held = {node->scaleX(), node->scaleY()};
        // A button at scale 0.5 is held at 0.47 and returns to 0.5.
        node->setScale(held->scaleX * kHeldScale, held->scaleY * kHeldScale);
        return true;
    };
    listener->onEnded = [release, tap = std::move(onTap)](const engine::Touch&) {
        // Restored before the callback, so a scale set by tap() is not overwritten.
        release();
        tap();
    };
    listener->onCancelled = [release](const engine::Touch&) { release(); };
    node->addTouchListener(std::move(listener));
}
