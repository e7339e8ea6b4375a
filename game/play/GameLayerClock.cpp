// The play clock and the food economy. Food accrues while the app is closed: the count is
// recomputed from the stamp of the last food tick whenever a game starts or the app returns.
#include <algorithm>
#include <cstdint>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"

namespace {
constexpr int kMaxFood = GameLayer::kEnemies;
constexpr double kFoodInterval = 6.0;
constexpr double kBoostFoodInterval = kFoodInterval / 3;
constexpr int kBoostLength = 60;     // seconds; ends on the first tick after
constexpr int kVideoCoolDown = 300;  // seconds after "mov_time"
}  // namespace

void GameLayer::callTimer(float) {
    int64_t now = getSecNowInt();
    restartStampsAfter(now);

    if (store().getBool("use_mov", false) &&
        secondsSince(now, store().getInt("mov_time", 0)) > kVideoCoolDown) {
        store().setBool("use_mov", false);
        store().flush();
        adcReady = app().getgIsAdcReady();
        vglReady = app().getgIsVglReady();
        if (adcReady || vglReady) movBtn->setVisible(true);
    }

    if (isDbl && secondsSince(now, dblStartTime) > kBoostLength) {
        isDbl = false;
        twtBtn->stopDbl();
        store().setInt("twt_state", 2);
        store().flush();
    }

    switch (app().getgBgState()) {
        case 1:
            return;
        case 2:
            // Catch up on the time away; the targets are redrawn, so any errand is dropped.
            dispFoodFst();
            tgtEnemyNum = -1;
            app().setgBgState(0);
            break;
        default:
            break;
    }

    myChr->moveAnimation();
    for (EnemySprite* enemy : enemies) enemy->moveFoodAnimation();

    double interval = isDbl ? kBoostFoodInterval : kFoodInterval;
    if (double(secondsSince(now, lastTime)) >= interval) {
        // While the field is full lastTime stays put, so the item check then runs every tick.
        chkItem();
        if (foodNum < kMaxFood) {
            addFood();
            lastTime = now;
            saveLastTime();
        }
    }
}

void GameLayer::restartStampsAfter(int64_t now) {
    if (lastTime > now) {
        lastTime = now;
        saveLastTime();
    }
    if (isDbl && dblStartTime > now) dblStartTime = now;
    if (store().getBool("use_mov", false) && store().getInt("mov_time", 0) > now) {
        store().setInt("mov_time", now);
        store().flush();
    }
}

void GameLayer::addFood() {
    if (isLebelUp) return;
    // The stage-9 episode has no food.
    if (store().getInt("my_lebel", 1) == 9) return;
    ++foodNum;
    saveFoodNum();
    for (EnemySprite* enemy : enemies) {
        if (enemy->getisDisp()) continue;
        int slot = getEmnPos(myChr->position());
        enemy->setLocalZOrder(0);
        enemy->addEnmRndPos(slot);
        return;
    }
}

void GameLayer::dispFoodFst() {
    if (store().getInt("my_lebel", 1) == 9) return;
    int64_t food = store().getInt("foof_num", kMaxFood);
    int64_t last = store().getInt("last_time", 0);
    int64_t now = getSecNowInt();
    // One target per full interval away, at the normal rate; a clock set back adds nothing.
    int64_t added = std::max<int64_t>(0, int64_t(double(secondsSince(now, last)) / kFoodInterval));
    foodNum = int(std::min<int64_t>(food + std::min<int64_t>(added, kMaxFood), kMaxFood));
    saveFoodNum();

    for (EnemySprite* enemy : enemies) enemy->deleteEnm2();
    for (int i = 0; i < foodNum; ++i) enemies[i]->addEnmRndPos(getEmnPos(myChr->position()));

    lastTime = now;
    saveLastTime();
}

void GameLayer::saveFoodNum() {
    store().setInt("foof_num", foodNum);
}

void GameLayer::saveLastTime() {
    store().setInt("last_time", lastTime);
    store().flush();
}
