/*
 * Writes a banner registration as a single line, the slot id followed by the six layout numbers in
 * parameter order, separated by single spaces.
 */
#include "engine/backends/record/RecordingBanner.h"

namespace engine {

void RecordingBanner::registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                                       int verticalAlign, int adjustMode, int x, int y) {
    std::string line = "banner register " + slotId;
    for (int v : {adSize, horizontalAlign, verticalAlign, adjustMode, x, y}) {
        line += ' ' + std::to_string(v);
    }
    log_.add(line);
}

}  // namespace engine
