#pragma once
// The root of what is on screen; the director runs one at a time.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    std::string className() const override { return "Scene"; }
    // A new scene holding one new T: how a screen that is one layer starts.
    template <class T>
    static Scene* holding() {
        Scene* scene = make<Scene>();
        scene->addChild(make<T>());
        return scene;
    }

protected:
    Scene();
};

}  // namespace engine
