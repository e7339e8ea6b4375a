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

ActionPtr MoveTo::create(double seconds, Vec2 to) {
    return std::make_unique<MoveTo>(seconds, to);
}
// The start position is read here and not in create, so a move that waits in a Sequence begins
// wherever the steps before it left the node.
void MoveTo::start(Node* target) {
    Action::start(target);
    from_ = target->position();
}
void MoveTo::update(float t) {
    target_->setPosition(from_ + (to_ - from_) * t);
}

ActionPtr MoveBy::create(double seconds, Vec2 delta) {
    return std::make_unique<MoveBy>(seconds, delta);
}
void MoveBy::start(Node* target) {
    Action::start(target);
    from_ = target->position();
}
// Each update sets the position afresh from from_, so rounding does not build up: from x 20 with a
// delta of 10, t = 0.5 gives 25. Two moves running on one node therefore overwrite each other
// rather than add up.
void MoveBy::update(float t) {
    target_->setPosition(from_ + delta_ * t);
}

ActionPtr BezierTo::create(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<BezierTo>(seconds, control1, control2, end);
}
void BezierTo::start(Node* target) {
    Action::start(target);
    from_ = target->position();
}
void BezierTo::update(float t) {
    float u = 1 - t;
    // Cubic Bézier weights, which sum to 1: t = 0 gives from_, t = 1 gives end_, and t = 0.5
    // weighs the four points 0.125, 0.375, 0.375, 0.125. Control points and end are positions, not
    // offsets from the start.
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    target_->setPosition(from_ * a + c1_ * b + c2_ * c + end_ * d);
}

ActionPtr ScaleTo::create(double seconds, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(seconds, scaleX, scaleY);
}
void ScaleTo::start(Node* target) {
    Action::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}
void ScaleTo::update(float t) {
    target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

ActionPtr RotateBy::create(double seconds, float degrees) {
    return std::make_unique<RotateBy>(seconds, degrees);
}
void RotateBy::start(Node* target) {
    Action::start(target);
    from_ = target->rotation();
}
// The angle is not wrapped here: from 350 by 20 it passes 360 and ends at 370.
void RotateBy::update(float t) {
    target_->setRotation(from_ + delta_ * t);
}

ActionPtr FadeTo::create(double seconds, uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds, opacity);
}
void FadeTo::start(Node* target) {
    Action::start(target);
    from_ = target->opacity();
}
void FadeTo::update(float t) {
    // Rounds rather than truncates: from 255 to 0, t = 0.5 gives 127.5 and so 128. The narrowing
    // relies on t staying within 0 to 1.
    target_->setOpacity(uint8_t(std::lround(from_ + (float(to_) - float(from_)) * t)));
}

ActionPtr DelayTime::create(double s) {
    return std::make_unique<DelayTime>(s);
}

ActionPtr CallFunc::create(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
// Takes no time: the whole dt goes back, so the next step of a Sequence starts in the same frame.
// The flag is set before the call, so a step made from inside the callback cannot run it twice.
int64_t CallFunc::step(int64_t dt) {
    if (!called_ && !cancelled_) {
        called_ = true;
        if (fn_) fn_();
    }
    return dt;
}

// With steps of 10,000 and 20,000 us and a dt of 16,667, the first returns 6,667 and the second
// starts at once with that much. An empty sequence hands back all of dt.
int64_t Sequence::step(int64_t dt) {
    while (index_ < actions_.size()) {
        Action* current = actions_[index_].get();
        if (!currentStarted_) {
            // Started only when its turn comes, so that it captures the values its predecessor
            // ended on.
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
// A single endless step makes the whole sequence endless.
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

// done_ takes its length from the member, as the parameter has been moved from by then; actions_
// must stay declared before done_.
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
        // A finished child must not be stepped again while longer ones run on.
        if (done_[i]) continue;
        if (actions_[i]->step(dt) >= 0) {
            done_[i] = true;
        } else {
            all = false;
        }
        // A child's callback may have cancelled this action; the children after it are then left
        // unstepped.
        if (cancelled_) return -1;
    }
    if (!all) return -1;
    // The time left counts from the end of the longest child: at 30,000 us, two frames of 16,667
    // make 33,334 and leave 3,334.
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
// Never reports an end, so only cancelling stops it. An inner action of 10,000 us given 25,000
// ends twice and is 5,000 into its third run.
int64_t RepeatForever::step(int64_t dt) {
    int64_t left = inner_->step(dt);
    while (left >= 0 && !cancelled_) {
        inner_->reset();
        // Starting again captures fresh values, so a repeated MoveBy goes on from where the last
        // cycle ended.
        inner_->start(target_);
        // A cycle of no length would spin for ever within one frame: run it once a frame.
        if (inner_->duration() <= 0) break;
        left = inner_->step(left);
    }
    return -1;
}
void RepeatForever::cancel() {
    Action::cancel();
    // Passed on so that an inner Sequence or Spawn in the middle of its step sees its own flag and
    // stops there.
    inner_->cancel();
}

}  // namespace engine
