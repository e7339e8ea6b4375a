/*
 * Answers questions about a scene by walking its node tree recursively. tappableNodes() and
 * topVisibleWebView() share inDrawingOrder(), where a later visit means drawn further on top,
 * while treeLines() prints a parent before all its children. A null root gives an empty result in
 * each query.
 */
#include "hosts/common/SceneQueries.h"

#include <functional>

#include "engine/backends/record/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/WebView.h"

using engine::formatNumber;
using engine::Node;

namespace {

// Visits the tree in the order the director draws it.
void inDrawingOrder(Node* node, int depth, const std::function<void(Node*, int)>& fn) {
    // Relies on the children being sorted by z: with children at -1, 0 and 2, the visits are -1,
    // the node itself, 0, 2.
    auto kids = node->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        inDrawingOrder(kids[i], depth + 1, fn);
    fn(node, depth);
    for (; i < kids.size(); ++i) inDrawingOrder(kids[i], depth + 1, fn);
}

void printNode(const Node* n, int depth, std::string& out) {
    std::string line(size_t(depth) * 2, ' ');
    line += n->className();
    if (!n->name().empty()) line += " name=\"" + n->name() + "\"";
    if (n->tag() != Node::kNoTag) line += " tag=" + std::to_string(n->tag());
    std::string extra = n->describe();
    if (!extra.empty()) line += " " + extra;
    line += " pos=(" + formatNumber(n->position().x) + "," + formatNumber(n->position().y) + ")";
    line += " z=" + std::to_string(n->localZOrder());
    line += " scale=(" + formatNumber(n->scaleX()) + "," + formatNumber(n->scaleY()) + ")";
    line += " opacity=" + std::to_string(n->opacity());
    line += n->isVisible() ? " visible=1" : " visible=0";
    // The whole line is escaped, not just the text, so a newline in a name cannot split a node's
    // line either.
    for (char c : line) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '\n';
    for (const Node* c : n->sortedChildren()) printNode(c, depth + 1, out);
}

}  // namespace

std::string treeLines(const Node* root) {
    std::string out;
    if (root) printNode(root, 0, out);
    return out;
}

std::vector<Node*> tappableNodes(Node* root, const std::string& className, float screenWidth,
                                 float screenHeight) {
    std::vector<Node*> found;
    if (!root) return found;
    inDrawingOrder(root, 0, [&](Node* n, int) {
        // The class name must match exactly. Nodes covered by others are still listed, since
        // overlap is not tested.
        if (n->className() != className || !n->isVisibleOnScreen()) return;
        engine::Vec2 c = n->worldBoundingBox().center();
        if (c.x >= 0 && c.x <= screenWidth && c.y >= 0 && c.y <= screenHeight) found.push_back(n);
    });
    return found;
}

engine::WebView* topVisibleWebView(Node* root) {
    engine::WebView* top = nullptr;
    if (!root) return top;
    inDrawingOrder(root, 0, [&](Node* n, int) {
        auto* w = dynamic_cast<engine::WebView*>(n);
        // Each later match replaces the earlier one, so the last drawn remains.
        if (w && w->isVisibleOnScreen()) top = w;
    });
    return top;
}
