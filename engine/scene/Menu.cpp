/*
 * Follows one touch across the menu's items. A touch is taken only if it begins on an item; moves
 * reselect whatever item is then under the finger, and the end activates the selected item if the
 * finger is still on it. Each change of selection goes through select, whose retain is matched by
 * a release there or in the destructor.
 */
#include "engine/scene/Menu.h"

#include "engine/core/TouchListener.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {

Menu::Menu(const std::vector<MenuItemImage*>& items) {
    setAnchorPoint({0, 0});
    setCascadeOpacity(true);
    for (MenuItemImage* item : items) addChild(item);
}

Menu::~Menu() {
    if (selected_) selected_->release();
}

void Menu::select(MenuItemImage* item) {
    if (item == selected_) return;
    if (selected_) {
        selected_->setSelected(false);
        selected_->release();
    }
    selected_ = item;
    if (selected_) {
        selected_->retain();
        selected_->setSelected(true);
    }
}

void Menu::onEnter() {
    Node::onEnter();
    if (listening_) return;
    listening_ = true;
    auto l = std::make_shared<TouchListener>();
    l->swallow = true;
    l->onBegan = [this](const Touch& t) {
        if (!isVisibleOnScreen()) return false;
        select(itemAt(t.location));
        return selected_ != nullptr;
    };
    l->onMoved = [this](const Touch& t) { select(itemAt(t.location)); };
    l->onEnded = [this](const Touch& t) {
        // itemAt finds only items still in this menu.
        MenuItemImage* item = selected_ && itemAt(t.location) == selected_ ? selected_ : nullptr;
        // Clearing the selection first means the callback finds the item unpressed.
        select(nullptr);  // an unowned item lives on until the frame ends
        if (item) item->activate();
    };
    l->onCancelled = [this](const Touch&) { select(nullptr); };
    addTouchListener(l);
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
    // Read from the back, so where items overlap the one drawn last, on top, gets the touch.
    auto kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->worldBoundingBox().contains(world)) return item;
    }
    return nullptr;
}

}  // namespace engine
