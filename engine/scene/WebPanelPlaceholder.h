#pragma once
// A web panel as the hosts without a browser engine draw it: a framed panel marked "web page"
// with the path of its address, as fills and text over the panel's quad.
#include "engine/core/DrawList.h"

namespace engine {

class Fonts;

// Appends the placeholder of a WebPanel command; nothing for a panel under a point in size.
void appendWebPanelPlaceholder(DrawList& out, const DrawCommand& panel, Fonts& fonts);

// "/a/b.html" of "https://host/a/b.html?x"; the whole text when it has no scheme.
std::string webPanelCaption(const std::string& url);

}  // namespace engine
