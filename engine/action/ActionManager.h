#pragma once
// Runs the actions of every node, once a frame, in the order they were started. Actions of a
// node that is not in the running scene wait; actions started during a frame first advance in
// the next one. Each node's live actions are linked from the node itself and the actions are
// indexed by address, so starting, stopping and counting cost the same however many other
// actions run. Actions are indexed only once one is stopped by its address: most never are,
// and adding thousands to a table larger than the cache costs a miss each.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionIndex.h"
#include "engine/core/SweptList.h"

namespace engine {

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` now (it captures its start values) and keeps it; it first
    // advances in the frame after `frame`, the number of the frame it was started in.
    Action* add(Node* target, ActionPtr action, uint64_t frame);
    // Cancels one action, or every action of a node; they never call back afterwards.
    void remove(Action* action);
    void removeAll(Node* target);
    // Actions of the node that have not finished.
    int count(const Node* target) const;
    // Advances every action by dt microseconds; the director calls it once in frame `frame`.
    void update(int64_t dt, uint64_t frame);
    // While held, as when a scene leaves and ends all of its actions at once, an ended action
    // is destroyed at once and its place in the list emptied; the list closes up when released.
    void holdSweeps();
    void releaseSweeps();
    // Forgets every action without calling back (a fresh engine).
    void clear();
    // Actions that have not finished.
    size_t size() const { return entries_.size(); }

    struct Entry {
        Node* target;
        ActionPtr action;
        uint64_t addedFrame;
        bool dead;
        Entry* prevOfNode;  // the target's other live actions
        Entry* nextOfNode;
        size_t slot;  // where it stands in entries_
    };

private:
    // The first `indexed` entries by their action's address, ended ones until they are swept
    // (and their actions destroyed, so that no address is reused meanwhile): a caller may still
    // hold the address of one that has ended. The rest are added when an action is looked up.
    struct AddressIndex {
        ActionIndex<Entry> byAction;
        size_t indexed = 0;
        size_t keptIndexed = 0;  // during a sweep

        void sweeping(size_t ended, size_t live);
        void destroying(Entry& e);
        void keeping(Entry& e);
        void swept();
    };

    // Marks a live entry finished or cancelled and takes it out of its node's list.
    void end(Entry& e);

    SweptList<Entry, AddressIndex> entries_;
};

}  // namespace engine
