#pragma once
// Runs the actions of every node, once a frame, in the order they were started. Actions of a
// node that is not in the running scene wait; actions started during a frame first advance in
// the next one.
#include <cstdint>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class ActionManager {
public:
    Action* add(Node* target, ActionPtr action, uint64_t frame);
    void remove(Action* action);
    void removeAll(Node* target);
    int count(const Node* target) const;
    void update(int64_t dt, uint64_t frame);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        uint64_t addedFrame;
        bool dead;
    };
    void sweep();
    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace engine
