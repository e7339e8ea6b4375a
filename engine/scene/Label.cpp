/*
 * Measures a line of text whenever it is set and keeps the result as the node's content size,
 * which draw later turns into the corners of one text command.
 */
#include "engine/scene/Label.h"

#include "engine/core/Director.h"
#include "engine/services/Fonts.h"

namespace engine {

Label::Label(const std::string& text, const std::string& font, float size)
    : font_(font), size_(size) {
    setString(text);
}

void Label::setString(const std::string& text) {
    text_ = text;
    measure();
}

void Label::measure() {
    Fonts* fonts = Director::instance().services().fonts;
    if (fonts) {
        setContentSize(fonts->measure(font_, size_, text_));
        return;
    }
    // Without a font service (unit tests) a character is taken as one em wide.
    size_t chars = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so the two bytes of "é" count once: at size
    // 10 it measures 10 by 12.
    for (unsigned char ch : text_) chars += (ch & 0xC0) != 0x80;
    setContentSize({float(chars) * size_, text_.empty() ? 0 : size_ * 1.2f});
}

void Label::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    if (text_.empty() || opacity == 0) return;
    DrawCommand& c = out.add(DrawCommand::Kind::Text);
    c.content = text_;
    c.font = font_;
    c.fontSize = size_;
    c.corners = quadCorners(world, contentSize());
    c.color = textColor_;
    // Scales the text's own alpha by the opacity: 128 at opacity 128 gives 64.
    c.color.a = uint8_t(unsigned(textColor_.a) * opacity / 255);
}

std::string Label::describe() const {
    return "text=\"" + text_ + "\"";
}

}  // namespace engine
