#pragma once
// Runs actions one after another; each starts in the frame its predecessor ends.
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public Action {
public:
    template <class... A>
    static ActionPtr create(A&&... actions) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(actions)), ...);
        return std::make_unique<Sequence>(std::move(list));
    }
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}
    int64_t step(int64_t dt) override;
    void reset() override;
    int64_t duration() const override;
    void cancel() override;

private:
    std::vector<ActionPtr> actions_;
    size_t index_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
