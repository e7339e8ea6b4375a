#pragma once
// One line of text in a font named by font name or font file (the font service resolves both).
// Changing the text updates the content size.
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
public:
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setTextColor(Color c) { textColor_ = c; }
    Color textColor() const { return textColor_; }
    void setHorizontalAlignment(TextAlign a) { align_ = a; }
    TextAlign horizontalAlignment() const { return align_; }
    const std::string& font() const { return font_; }
    float fontSize() const { return size_; }
    void draw(DrawList& out, const Transform& world, uint8_t opacity) const override;
    std::string className() const override { return "Label"; }
    std::string describe() const override;

protected:
    Label(const std::string& text, const std::string& font, float size);

private:
    void measure();
    std::string text_, font_;
    float size_ = 12;
    Color textColor_;
    TextAlign align_ = TextAlign::Center;
};

}  // namespace engine
