#include "engine/scene/Menu.h"

#include "engine/core/TouchListener.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    auto* m = new Menu();
    m->setAnchorPoint({0, 0});
    m->setCascadeOpacity(true);
    for (MenuItemImage* item : items) m->addChild(item);
    m->autorelease();
    return m;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listening_) return;
    listening_ = true;
    auto l = std::make_shared<TouchListener>();
    l->swallow = true;
    l->onBegan = [this](const Touch& t) {
        if (!isVisibleOnScreen()) return false;
        selected_ = itemAt(t.location);
        if (!selected_) return false;
        selected_->setSelected(true);
        return true;
    };
    l->onMoved = [this](const Touch& t) {
        MenuItemImage* now = itemAt(t.location);
        if (now == selected_) return;
        if (selected_) selected_->setSelected(false);
        selected_ = now;
        if (selected_) selected_->setSelected(true);
    };
    l->onEnded = [this](const Touch& t) {
        MenuItemImage* item = selected_;
        selected_ = nullptr;
        if (!item) return;
        item->setSelected(false);
        if (itemAt(t.location) == item) item->activate();
    };
    l->onCancelled = [this](const Touch&) {
        if (selected_) selected_->setSelected(false);
        selected_ = nullptr;
    };
    addTouchListener(l);
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    auto kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->worldBoundingBox().contains(world)) return item;
    }
    return nullptr;
}

}  // namespace engine
