#pragma once
// A full-screen node: content size of the design area, anchored at its bottom left.
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    std::string className() const override { return "Layer"; }

protected:
    Layer();
};

}  // namespace engine
