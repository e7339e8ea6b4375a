/*
 * Shows an integer by giving each character of its decimal text to one of ten prebuilt sprites.
 * Both display methods only choose the first slot; showFrom sets pictures and visibility.
 */
#include "game/sprites/NumberNode.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

NumberNode::NumberNode(engine::Layer*) {
    initSlots(30, -80);
}

NumberNode::NumberNode(engine::Layer*, int kind) {
    initSlots(kind == 2 ? 32 : 20, 0);
}

void NumberNode::initSlots(float step, float firstX) {
    for (int i = 0; i < kSlots; ++i) {
        digits[i] = make<engine::Sprite>("num0.png");
        digits[i]->setPosition(firstX + step * float(i), 1);
        addChild(digits[i]);
    }
}

void NumberNode::dispNumber(int n) {
    showFrom(0, std::to_string(n));
    setPosition(float(orgPos), position().y);
}

void NumberNode::dispNumberLft(int n) {
    std::string text = std::to_string(n);
    // The text -42 starts at slot 7 and fills 7 to 9. The cap keeps the start from going below 0
    // for longer texts.
    showFrom(kSlots - std::min<int>(int(text.size()), kSlots), text);
}

void NumberNode::showFrom(int first, const std::string& text) {
    for (int slot = 0; slot < kSlots; ++slot) {
        int k = slot - first;
        bool used = k >= 0 && k < int(text.size());
        digits[slot]->setVisible(used);
        if (used) digits[slot]->setTexture(std::string("num") + text[k] + ".png");
    }
}
