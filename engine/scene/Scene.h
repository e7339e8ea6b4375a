#pragma once
// The root of what is on screen; the director runs one at a time.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    std::string className() const override { return "Scene"; }

protected:
    Scene();
};

}  // namespace engine
