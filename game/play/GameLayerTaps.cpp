// The field grid, taps on targets, and the cat's errands: one tap, one walk, one meal.
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"

namespace {
constexpr int kTargetZ = 11;
constexpr int kEatenTargetZ = 21;  // above the cat (20) while it eats
}  // namespace

int GameLayer::getEmnPos(engine::Vec2 catPos) {
    return FieldGrid::foodSlot(posHist, posHistIdx, app().getgMyLebel(), catPos);
}

engine::Vec2 GameLayer::getNextPos(engine::Vec2 pos) {
    return FieldGrid::nextStop(posHist, posHistIdx, pos);
}

bool GameLayer::isContainPos(int slot) const {
    return FieldGrid::contains(posHist, slot);
}

void GameLayer::makeEnemy() {
    for (int i = 0; i < kEnemies; ++i) {
        auto* enemy = make<EnemySprite>();
        enemy->setTag(i);
        enemy->setDelegate(this);
        bgSprite->addChild(enemy, kTargetZ);
        enemy->setindexNum(i);
        enemies[i] = enemy;
    }
}

void GameLayer::tellTapEnemy(int index) {
    // A tap proves the app is in front again.
    if (app().getgBgState() == 1) {
        tgtEnemyNum = -1;
        app().setgBgState(0);
    }
    if (isAnm) return;
    int state = myChr->getstate();
    if (state == CMV_EAT_MOVE || state == CMV_GET) return;
    if (tgtEnemyNum != -1) return;

    EnemySprite* enemy = enemies[index];
    enemy->setTapTrue();
    tgtEnemyNum = index;
    if (app().getgMyLebel() == 9) {
        app().playSe("st9.mp3");
        enemy->startSmail();
        tellFinAtack();
    } else {
        enemy->waitAtack(true);
        myChr->startMoveAtk(enemy->position(), true);
    }
    enemy->setLocalZOrder(kEatenTargetZ);
}

// An errand dropped on the way (the field was redrawn after a return from the background, or
// an overlay closed) has no target any more: its arrival and its meal are ignored.
void GameLayer::tellFinMoveAtk() {
    if (tgtEnemyNum == -1) return;
    EnemySprite* enemy = enemies[tgtEnemyNum];
    enemy->deleteEnm1();
    enemy->setLocalZOrder(kTargetZ);
}

void GameLayer::tellFinAtack() {
    if (tgtEnemyNum == -1) return;
    tgtEnemyNum = -1;
    --foodNum;
    // Saved at once, so that food eaten since the last food tick stays eaten after a restart
    // or a return from the background.
    saveFoodNum();
    ++expVal;
    dispExp();
}

void GameLayer::tellFinEat() {}

void GameLayer::setLebelEnemy() {
    for (EnemySprite* enemy : enemies) enemy->setMyLebel();
}

void GameLayer::resetAllEnm() {
    for (EnemySprite* enemy : enemies) enemy->resetSt();
}

void GameLayer::deleteAllEnmFade() {
    for (EnemySprite* enemy : enemies) enemy->deleteEnmFade();
}

void GameLayer::hideAllEnm() {
    for (EnemySprite* enemy : enemies) enemy->hideEnm();
}

void GameLayer::dispAllEnm() {
    for (EnemySprite* enemy : enemies) enemy->showEnm();
}
