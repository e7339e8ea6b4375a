#pragma once
// Holds MenuItemImage children and turns touches into their callbacks: the callback runs when a
// touch that began on an item ends on it. A menu that is hidden, or has a hidden ancestor,
// takes no touches. Placed at (0, 0) with its bottom-left anchor, so items use screen points.
// The item under the finger is retained while the touch lasts, so an item removed in the middle
// of a touch is simply dropped from it.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class MenuItemImage;

class Menu : public Node {
public:
    ~Menu() override;
    std::string className() const override { return "Menu"; }
    void onEnter() override;

protected:
    explicit Menu(const std::vector<MenuItemImage*>& items = {});

private:
    MenuItemImage* itemAt(Vec2 world) const;
    // Makes `item` (or none) the one under the finger, shown pressed.
    void select(MenuItemImage* item);
    MenuItemImage* selected_ = nullptr;
    bool listening_ = false;
};

}  // namespace engine
