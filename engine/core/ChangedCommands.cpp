/*
 * Takes the middles left between the common head and tail, fills a table of common subsequence
 * lengths from the back, then walks it from the front to collect the indices outside one longest
 * match.
 */
#include "engine/core/ChangedCommands.h"

#include <algorithm>

#include "engine/core/FrameDifference.h"

namespace engine {

ChangedCommands changedCommands(const DrawList& before, const DrawList& after) {
    const FrameDifference d = frameDifference(before, after);
    const size_t n = before.size() - d.head - d.tail, m = after.size() - d.head - d.tail;
    ChangedCommands out;
    // Bounds the quadratic work: the table has at most 97 * 97 = 9409 entries.
    if (n > kMatchedAtMost || m > kMatchedAtMost) {
        for (size_t i = 0; i < n; ++i) out.before.push_back(d.head + i);
        for (size_t j = 0; j < m; ++j) out.after.push_back(d.head + j);
        return out;
    }
    // longest[i][j]: the longest common subsequence of the middles' tails from i and from j.
    std::vector<unsigned short> longest((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> unsigned short& { return longest[i * (m + 1) + j]; };
    // Each cell needs its neighbours at i + 1 and j + 1, so the fill runs backwards from the zero
    // last row and column.
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            at(i, j) = before[d.head + i] == after[d.head + j]
                           ? at(i + 1, j + 1) + 1
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    size_t i = 0, j = 0;
    // For A B C against B C A, A is dropped first (2 >= 1), B and C match, and the loop below adds
    // the last A: before {0}, after {2}.
    while (i < n && j < m) {
        if (before[d.head + i] == after[d.head + j]) {
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            out.before.push_back(d.head + i++);
        } else {
            out.after.push_back(d.head + j++);
        }
    }
    for (; i < n; ++i) out.before.push_back(d.head + i);
    for (; j < m; ++j) out.after.push_back(d.head + j);
    return out;
}

}  // namespace engine
