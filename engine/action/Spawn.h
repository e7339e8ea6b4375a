#pragma once
// Runs actions at the same time; ends when the longest has ended.
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Spawn : public Action {
public:
    template <class... A>
    static ActionPtr create(A&&... actions) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(actions)), ...);
        return std::make_unique<Spawn>(std::move(list));
    }
    explicit Spawn(std::vector<ActionPtr> actions);
    void start(Node* target) override;
    int64_t step(int64_t dt) override;
    void reset() override;
    int64_t duration() const override;
    void cancel() override;

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> done_;
    int64_t elapsed_ = 0;
};

}  // namespace engine
