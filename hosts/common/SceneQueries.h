#pragma once
// What the script runner reads off the running scene: the tree print, the nodes `tap-node`
// may tap, and the web view `link` follows a link in.
#include <string>
#include <vector>

namespace engine {
class Node;
class WebView;
}  // namespace engine

// One line per node, children in drawing order, two spaces per depth:
//   CLASS [name="N"] [tag=N] [pic="FILE"] [text="…"] pos=(X,Y) z=N scale=(SX,SY) opacity=N
//   visible=0|1
// Numbers have at most two decimals; a newline in a text is written \n.
std::string treeLines(const engine::Node* root);

// Nodes of class `className` in drawing order that can be seen and tapped: visible with every
// ancestor, with the centre of their bounding box on the design screen.
std::vector<engine::Node*> tappableNodes(engine::Node* root, const std::string& className,
                                         float screenWidth, float screenHeight);

// The web view drawn last (on top) among those visible with every ancestor, or null.
engine::WebView* topVisibleWebView(engine::Node* root);
