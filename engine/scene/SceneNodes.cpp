// Scene, Layer and ColorLayer: the full-screen nodes.
#include "engine/core/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// The default anchor would centre the node on its position; a zero anchor puts its bottom-left
// corner there instead.
void fillDesignArea(Node* n) {
    n->setAnchorPoint({0, 0});
    n->setPosition(0, 0);
    n->setContentSize(Director::instance().designSize());
}
}  // namespace

Scene::Scene() {
    fillDesignArea(this);
}

Layer::Layer() {
    fillDesignArea(this);
}

bool Layer::isLeaving() const {
    // A layer outside the running scene answers false even while a scene change is pending.
    return isRunning() && Director::instance().isSceneLeaving();
}

ColorLayer::ColorLayer(Color fill) : fill_(fill) {}

void ColorLayer::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    Size s = contentSize();
    DrawCommand& c = out.add(DrawCommand::Kind::Fill);
    c.corners = quadCorners(world, s);
    c.color = fill_;
    // The fill's own alpha is scaled, not replaced: 200 at opacity 128 gives 100.
    c.color.a = uint8_t(unsigned(fill_.a) * opacity / 255);
}

}  // namespace engine
