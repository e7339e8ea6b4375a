#pragma once
// A reward-video service that only keeps its listener, so a test can report to it.
#include "engine/services/RewardVideo.h"

class FakeRewardVideo : public engine::RewardVideo {
public:
    void initialise(engine::RewardVideoListener* l) override { listener = l; }
    void show(const std::string& zone) override {}

    engine::RewardVideoListener* listener = nullptr;
};
