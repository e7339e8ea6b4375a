/*
 * Appends a framed card to a draw list: a full box in the ink colour, a smaller one in the back
 * colour that leaves its rim visible, then the text lines centred on top. The commands must keep
 * this order, since the second box would otherwise be covered.
 */
#include "engine/backends/desktop/PlaceholderDrawing.h"

#include <algorithm>

#include "engine/services/Fonts.h"

namespace engine {

namespace {
DrawCommand box(DrawCommand::Kind kind, Rect r, Color c) {
    DrawCommand d;
    d.kind = kind;
    d.corners = {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                 Vec2{r.minX(), r.maxY()}};
    d.color = c;
    return d;
}
}  // namespace

void appendPlaceholder(DrawList& out, Rect r, Color back, Color ink,
                       const std::vector<std::string>& lines, Fonts* fonts) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    // The quarter limits leave the inner box at least half of each side: a height of 8 gives a
    // frame of at most 2 and an inner height of at least 4.
    const float frame = std::min({4.0f, r.size.width / 4, r.size.height / 4});
    out.push_back(box(DrawCommand::Kind::Fill, r, ink));
    out.push_back(box(DrawCommand::Kind::Fill,
                      {{r.minX() + frame, r.minY() + frame},
                       {r.size.width - 2 * frame, r.size.height - 2 * frame}},
                      back));
    if (!fonts || lines.empty()) return;
    // A margin of a twelfth of the width, at least four frames, keeps the text off the edges.
    const float margin = std::max(4 * frame, r.size.width / 12);
    const float room = r.size.width - 2 * margin;
    if (room <= 0) return;
    // Lines are centred on the dividers between equal parts: three lines in a height of 100 sit at
    // 75, 50 and 25 above the bottom edge.
    float slot = r.size.height / float(lines.size() + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        float size =
            std::min(slot * 0.6f, i == 0 ? kPlaceholderTextSize : kPlaceholderTextSize * 0.75f);
        Size s = fonts->measure("", size, lines[i]);
        if (s.width <= 0) continue;
        float k = std::min(1.0f, room / s.width);
        Size fit{s.width * k, s.height * k};
        float cy = r.maxY() - slot * float(i + 1);
        DrawCommand t = box(DrawCommand::Kind::Text,
                            {{r.center().x - fit.width / 2, cy - fit.height / 2}, fit}, ink);
        t.content = lines[i];
        t.fontSize = size * k;
        out.push_back(t);
    }
}

}  // namespace engine
