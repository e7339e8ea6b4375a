/*
 * Turns one web panel command into plain fills and text laid over the panel's own quad. Positions
 * are worked out as fractions of that quad by at and subQuad, so the frame, the back and the two
 * lines follow the panel when it is turned or scaled. The commands are appended back to front, and
 * each one is faded by the panel's alpha.
 */
#include "engine/scene/WebPanelPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Fonts.h"

namespace engine {

namespace {
// Cool greys and a blue frame, apart from the game's warm pastels.
const Color kPanelBack{236, 240, 246, 255};
const Color kPanelFrame{40, 70, 140, 255};
const Color kPanelInk{30, 30, 40, 255};

// Corner 0 is the origin, u runs towards corner 1 and v towards corner 3. Corner 2 is not read, so
// the quad is taken to be a parallelogram.
Vec2 at(const std::array<Vec2, 4>& q, float u, float v) {
    return q[0] + (q[1] - q[0]) * u + (q[3] - q[0]) * v;
}

std::array<Vec2, 4> subQuad(const std::array<Vec2, 4>& q, float u0, float v0, float u1, float v1) {
    return {at(q, u0, v0), at(q, u1, v0), at(q, u1, v1), at(q, u0, v1)};
}

Color withAlpha(Color c, uint8_t alpha) {
    c.a = uint8_t(unsigned(c.a) * alpha / 255);
    return c;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

DrawCommand fill(const std::array<Vec2, 4>& q, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Fill;
    d.corners = q;
    d.color = c;
    return d;
}
}  // namespace

std::string webPanelCaption(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url.empty() ? "(no page)" : url;
    size_t slash = url.find('/', scheme + 3);
    if (slash == std::string::npos) return "/";
    size_t end = url.find_first_of("?#", slash);
    // Without a query or fragment, end is npos and substr runs to the end of the text.
    return url.substr(slash, end == std::string::npos ? end : end - slash);
}

void appendWebPanelPlaceholder(DrawList& out, const DrawCommand& panel, Fonts& fonts) {
    const auto& q = panel.corners;
    float width = length(q[1] - q[0]), height = length(q[3] - q[0]);
    if (width < 1 || height < 1) return;
    uint8_t alpha = panel.color.a;
    // The cap of 0.5 keeps the inner quad from turning inside out on a panel under 8 points; at
    // 200 points wide, bu is 0.02.
    float bu = std::min(0.5f, 4 / width), bv = std::min(0.5f, 4 / height);  // 4-point frame
    out.push_back(fill(q, withAlpha(kPanelFrame, alpha)));
    out.push_back(fill(subQuad(q, bu, bv, 1 - bu, 1 - bv), withAlpha(kPanelBack, alpha)));
    // Two lines, centred: the mark and the page's path, each shrunk to fit the panel.
    struct Line {
        std::string text;
        Color ink;
        float v;  // centre height, as a fraction of the panel
    } lines[] = {{"web page", kPanelFrame, 0.62f},
                 {webPanelCaption(panel.content), kPanelInk, 0.38f}};
    float size = std::clamp(height / 5, 8.0f, 26.0f);
    for (const auto& line : lines) {
        Size s = fonts.measure("", size, line.text);
        if (s.width <= 0 || s.height <= 0) continue;
        float k = std::min(1.0f, (width - 12) / s.width);
        float tw = s.width * k / width, th = s.height * k / height;
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.content = line.text;
        t.fontSize = size * k;
        t.corners = subQuad(q, 0.5f - tw / 2, line.v - th / 2, 0.5f + tw / 2, line.v + th / 2);
        t.color = withAlpha(line.ink, alpha);
        out.push_back(t);
    }
}

}  // namespace engine
