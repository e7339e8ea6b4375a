#pragma once
// Queues input from the host and hands it to the listeners at the start of the next frame.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/KeyListener.h"
#include "engine/core/TouchListener.h"

namespace engine {

class Node;

class InputDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    // Listeners belong to a node (Node::addTouchListener) and go with it.
    void addTouchListener(Node* node, std::shared_ptr<TouchListener> listener);
    void addKeyListener(Node* node, std::shared_ptr<KeyListener> listener);
    void removeListeners(Node* node);

    // From the host: a touch phase at a point in design points, or a key pressed or released.
    void queueTouch(Phase phase, Vec2 location);
    void queueKey(Key key, bool released);
    // Delivers the queued events; the running scene decides who is top-most.
    void dispatch(Node* runningScene);
    void clear();

private:
    struct TouchEntry {
        Node* node;
        std::shared_ptr<TouchListener> listener;
    };
    struct KeyEntry {
        Node* node;
        std::shared_ptr<KeyListener> listener;
    };
    struct Event {
        bool isKey;
        Phase phase;
        Vec2 location;
        Key key;
        bool released;
    };
    void deliverTouch(const Event& e, Node* scene);
    void deliverKey(const Event& e);
    bool stillListening(const TouchEntry& e);
    // Takes the listeners of the nodes in leaving_ out of the lists, in one pass.
    void dropLeaving();

    std::vector<TouchEntry> touchListeners_;
    std::vector<KeyEntry> keyListeners_;
    std::vector<TouchEntry> claimed_;  // listeners holding the current touch
    // Nodes whose listeners have gone but are still in the lists: a scene that leaves takes
    // them out in one pass, not one search of the lists per node. The addresses are only
    // compared, and dropped before any listener is added, delivered to or asked about.
    std::vector<Node*> leaving_;
    bool touchActive_ = false;
    Touch touch_;
    std::deque<Event> queue_;
};

}  // namespace engine
