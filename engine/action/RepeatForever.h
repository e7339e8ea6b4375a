#pragma once
// Runs an action again and again, for as long as its node lives or until it is stopped.
#include "engine/action/Action.h"

namespace engine {

class RepeatForever : public Action {
public:
    static ActionPtr create(ActionPtr inner);
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node* target) override;
    int64_t step(int64_t dt) override;
    int64_t duration() const override { return -1; }
    void cancel() override;

private:
    ActionPtr inner_;
};

}  // namespace engine
