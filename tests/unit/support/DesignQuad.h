#pragma once
// A draw command over an upright rectangle of the design area, for the renderer tests.
#include <string>
#include <utility>

#include "engine/core/DrawList.h"

inline engine::DrawCommand quad(engine::DrawCommand::Kind kind, engine::Rect r, engine::Color c,
                                std::string content = {}) {
    using engine::Vec2;
    engine::DrawCommand d;
    d.kind = kind;
    d.content = std::move(content);
    d.corners = {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                 Vec2{r.minX(), r.maxY()}};
    d.color = c;
    return d;
}
