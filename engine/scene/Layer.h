#pragma once
// A full-screen node: content size of the design area, anchored at its bottom left.
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    std::string className() const override { return "Layer"; }
    // In the running scene, and that scene is to be replaced at the end of this frame: a way
    // out taken already, so a layer with several takes no other (building the next scene twice
    // would act on the store and the sound twice).
    bool isLeaving() const;

protected:
    Layer();
};

}  // namespace engine
