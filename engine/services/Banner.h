#pragma once
// Banner advertising slots, registered once by slot id and then shown or hidden.
#include <string>

namespace engine {

class Banner {
public:
    virtual ~Banner() = default;
    // The integer codes (size, alignments, adjust mode) are the ad network's own enumerations.
    virtual void registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                                  int verticalAlign, int adjustMode, int x, int y) = 0;
    virtual void show(const std::string& slotId) = 0;
    virtual void hide(const std::string& slotId) = 0;
};

}  // namespace engine
