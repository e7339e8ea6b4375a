#pragma once
// A picture, named by bare file name and found through the asset search paths. Its content
// size is the picture's size; changing the picture updates it. A picture that is missing or
// refused draws nothing and leaves the size as it was (none for a new sprite, or what its
// owner set), so that children keep their places; one warning in the log per file name.
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // Shows another picture.
    void setTexture(const std::string& file);
    const std::string& picture() const { return picture_; }
    void draw(DrawList& out, const Transform& world, uint8_t opacity) const override;
    std::string className() const override { return "Sprite"; }
    std::string describe() const override;

protected:
    Sprite() = default;
    explicit Sprite(const std::string& file);
    // Subclasses' constructors call this first; it always succeeds.
    bool initWithFile(const std::string& file);

private:
    std::string picture_;
    bool hasPicture_ = false;
};

}  // namespace engine
