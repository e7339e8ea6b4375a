// The concrete actions: simple value tweens and the three composites.
#include <algorithm>
#include <cmath>

#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Node.h"

namespace engine {

ActionPtr MoveTo::create(double s, Vec2 to) { return std::make_unique<MoveTo>(s, to); }
void MoveTo::start(Node* t) {
    Action::start(t);
    from_ = t->position();
}
void MoveTo::update(float k) { target_->setPosition(from_ + (to_ - from_) * k); }

ActionPtr MoveBy::create(double s, Vec2 d) { return std::make_unique<MoveBy>(s, d); }
void MoveBy::start(Node* t) {
    Action::start(t);
    from_ = t->position();
}
void MoveBy::update(float k) { target_->setPosition(from_ + delta_ * k); }

ActionPtr BezierTo::create(double s, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_unique<BezierTo>(s, c1, c2, end);
}
void BezierTo::start(Node* t) {
    Action::start(t);
    from_ = t->position();
}
void BezierTo::update(float k) {
    float u = 1 - k;
    float a = u * u * u, b = 3 * u * u * k, c = 3 * u * k * k, d = k * k * k;
    target_->setPosition(from_ * a + c1_ * b + c2_ * c + end_ * d);
}

ActionPtr ScaleTo::create(double s, float sx, float sy) {
    return std::make_unique<ScaleTo>(s, sx, sy);
}
void ScaleTo::start(Node* t) {
    Action::start(t);
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
}
void ScaleTo::update(float k) {
    target_->setScale(fromX_ + (toX_ - fromX_) * k, fromY_ + (toY_ - fromY_) * k);
}

ActionPtr RotateBy::create(double s, float deg) { return std::make_unique<RotateBy>(s, deg); }
void RotateBy::start(Node* t) {
    Action::start(t);
    from_ = t->rotation();
}
void RotateBy::update(float k) { target_->setRotation(from_ + delta_ * k); }

ActionPtr FadeTo::create(double s, uint8_t o) { return std::make_unique<FadeTo>(s, o); }
void FadeTo::start(Node* t) {
    Action::start(t);
    from_ = t->opacity();
}
void FadeTo::update(float k) {
    target_->setOpacity(uint8_t(std::lround(from_ + (float(to_) - float(from_)) * k)));
}

ActionPtr DelayTime::create(double s) { return std::make_unique<DelayTime>(s); }

ActionPtr CallFunc::create(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
int64_t CallFunc::step(int64_t dt) {
    if (!called_ && !cancelled_) {
        called_ = true;
        if (fn_) fn_();
    }
    return dt;
}

int64_t Sequence::step(int64_t dt) {
    while (index_ < actions_.size()) {
        Action* current = actions_[index_].get();
        if (!currentStarted_) {
            current->start(target_);
            currentStarted_ = true;
        }
        int64_t left = current->step(dt);
        // A step may have stopped this very sequence (a callback that stops its node's actions).
        if (cancelled_ || left < 0) return -1;
        dt = left;
        ++index_;
        currentStarted_ = false;
    }
    return dt;
}
void Sequence::reset() {
    index_ = 0;
    currentStarted_ = false;
    for (auto& a : actions_) a->reset();
}
int64_t Sequence::duration() const {
    int64_t sum = 0;
    for (const auto& a : actions_) {
        if (a->duration() < 0) return -1;
        sum += a->duration();
    }
    return sum;
}
void Sequence::cancel() {
    Action::cancel();
    for (auto& a : actions_) a->cancel();
}

Spawn::Spawn(std::vector<ActionPtr> actions)
    : actions_(std::move(actions)), done_(actions_.size(), false) {}
void Spawn::start(Node* t) {
    Action::start(t);
    for (auto& a : actions_) a->start(t);
}
int64_t Spawn::step(int64_t dt) {
    elapsed_ += dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        if (actions_[i]->step(dt) >= 0) {
            done_[i] = true;
        } else {
            all = false;
        }
        if (cancelled_) return -1;
    }
    if (!all) return -1;
    return elapsed_ - std::max<int64_t>(duration(), 0);
}
void Spawn::reset() {
    elapsed_ = 0;
    std::fill(done_.begin(), done_.end(), false);
    for (auto& a : actions_) a->reset();
}
int64_t Spawn::duration() const {
    int64_t longest = 0;
    for (const auto& a : actions_) {
        if (a->duration() < 0) return -1;
        longest = std::max(longest, a->duration());
    }
    return longest;
}
void Spawn::cancel() {
    Action::cancel();
    for (auto& a : actions_) a->cancel();
}

ActionPtr RepeatForever::create(ActionPtr inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}
void RepeatForever::start(Node* t) {
    Action::start(t);
    inner_->start(t);
}
int64_t RepeatForever::step(int64_t dt) {
    int64_t left = inner_->step(dt);
    while (left >= 0 && !cancelled_) {
        inner_->reset();
        inner_->start(target_);
        // A cycle of no length would spin for ever within one frame: run it once a frame.
        if (inner_->duration() <= 0) break;
        left = inner_->step(left);
    }
    return -1;
}
void RepeatForever::cancel() {
    Action::cancel();
    inner_->cancel();
}

}  // namespace engine
