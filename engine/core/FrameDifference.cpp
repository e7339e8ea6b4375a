#include "engine/core/FrameDifference.h"

#include <algorithm>

namespace engine {

FrameDifference frameDifference(const DrawList& before, const DrawList& after) {
    FrameDifference d;
    const size_t shorter = std::min(before.size(), after.size());
    while (d.head < shorter && before[d.head] == after[d.head]) ++d.head;
    // The tail never reaches into the head, so no command counts twice.
    while (d.head + d.tail < shorter &&
           before[before.size() - 1 - d.tail] == after[after.size() - 1 - d.tail]) {
        ++d.tail;
    }
    return d;
}

}  // namespace engine
