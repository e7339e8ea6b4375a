/*
 * Wraps a function as an action of duration 0; reset() clears only the flag and keeps the
 * function, so the same object can be run again.
 */
#pragma once
// Calls a function once, taking no time.
#include <functional>

#include "engine/action/Action.h"

namespace engine {

class CallFunc : public Action {
public:
    static ActionPtr create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    int64_t step(int64_t dt) override;
    void reset() override { called_ = false; }
    int64_t duration() const override { return 0; }

private:
    std::function<void()> fn_;
    bool called_ = false;
};

}  // namespace engine
