#pragma once
// The play scene: the field on which the cat lives, the status bar above it, the buttons below
// it, and the play clock that drives everything.
//
// One GameLayer is built for every return to play and never reused: it rebuilds its whole
// working state from the store when the game starts (initGame1) and writes back at the moments
// the game needs to survive a restart. Everything in it runs on the play clock (callTimer,
// every 0.01 s) and on engine actions on the layer, which die with it.
//
// All durations are differences of whole-second wall-clock stamps (getSecNowInt), never sums
// of timer intervals, so food accrues the same way whether the app ran, slept or was closed.
//
// The layer answers the reports of the cat, the targets, the item button, the share button,
// the dialogs, the settings, collection and story-menu overlays and the stage-9 cat.
//
// Source files, one per concern: GameLayerConstruction.cpp (building, game start),
// GameLayerClock.cpp (clock, food), GameLayerTaps.cpp (grid, taps, errands),
// GameLayerLevels.cpp (experience, levels), GameLayerItems.cpp (found items),
// GameLayerStage9.cpp (the stage-9 episode), GameLayerNavigation.cpp (buttons, overlays).
#include <cstdint>
#include <string>

#include "engine/scene/ColorLayer.h"
#include "game/app/GameAccess.h"
#include "game/app/RewardVideoReceiver.h"
#include "game/play/FieldGrid.h"
#include "game/screens/CollectionLayer.h"
#include "game/screens/DialogLayer.h"
#include "game/screens/SetLayer.h"
#include "game/sprites/EnemySprite.h"
#include "game/sprites/ImgChgBtnSprite.h"
#include "game/sprites/MyChrSprite.h"
#include "game/sprites/S9NecoSprite.h"
#include "game/sprites/TwtBtnSprite.h"
#include "game/story/StoryMenuLayer.h"

namespace engine {
class Menu;
class Scene;
class Sprite;
class Store;
class WebView;
}  // namespace engine
class AppController;
class NumberNode;

class GameLayer : public engine::ColorLayer,
                  public MyChrDelegate,
                  public EnemyDelegate,
                  public ImgChgBtnDelegate,
                  public SetDelegate,
                  public TwtBtnDelegate,
                  public DialogDelegate,
                  public ClctDelegate,
                  public StMnuDelegate,
                  public S9NecoDelegate,
                  public RewardVideoReceiver {
public:
    static constexpr int kEnemies = 15;
    static constexpr int kItems = 9;

    // --- building and game start ---
    // A new scene holding one new play layer.
    static engine::Scene* createScene();
    // The three bottom buttons, and whether the reward-video button shows.
    void initBtmBtn();
    // Rebuilds the working state from the store and puts the level on the field.
    void initGame1();
    // The game's time stamp: whole seconds since the epoch, 64-bit so that it goes on past 2038.
    int64_t getSecNowInt() const;
    double getSecNow() const;
    // Seconds from `stamp` to `now`, held at the ends of the range where a damaged stamp lies
    // too far away for the difference to fit.
    static int64_t secondsSince(int64_t now, int64_t stamp);

    // --- play clock and food ---
    void callTimer(float dt);
    // A wall clock set back leaves stamps in the future; each then counts from `now`, as after a
    // return from the background, instead of waiting for the clock to catch up.
    void restartStampsAfter(int64_t now);
    // One more target on the field.
    void addFood();
    // Recomputes the food after time away and redraws every target on fresh slots.
    void dispFoodFst();
    // Writes the food count without a flush: it goes to disk with what it belongs to, the stamp
    // it was counted to (saveLastTime) or the meal's experience (dispExp), in one flush.
    void saveFoodNum();
    void saveLastTime();

    // --- grid, taps and errands ---
    // A free slot for a new target, away from the cat.
    int getEmnPos(engine::Vec2 catPos);
    // A free grid point for the stage-9 cat's next stop, away from pos.
    engine::Vec2 getNextPos(engine::Vec2 pos);
    bool isContainPos(int slot) const;
    void makeEnemy();
    void tellTapEnemy(int index) override;
    void tellFinMoveAtk() override;
    void tellFinAtack() override;
    void tellFinEat() override;
    void setLebelEnemy();
    void resetAllEnm();
    void deleteAllEnmFade();
    void hideAllEnm();
    void dispAllEnm();

    // --- experience and levels ---
    void setTgtExp();
    // Shows and stores the experience; starts the level rise when the target is reached.
    void dispExp();
    void nextLebel();
    void dispStageNum(int level);

    // --- found items ---
    void chkItem();
    void dispItem();
    void telImgChgBtnTap(int tag) override;
    void tellFinGet() override;
    void tellClsCrct() override;
    void loadGetItem();
    void saveGetItem();
    // The found flag of a level's item; a level without an item (10, or a broken save's level
    // below 1) has none found.
    bool isItemFound(int level) const {
        return level >= 1 && level <= kItems && getItem[level - 1];
    }

    // --- stage-9 episode ---
    void tellTapS9() override;
    void tellFingetS9() override;

    // --- buttons, overlays, share, reward video, web panel ---
    void storyCallback(engine::Node* sender);
    void itemCallback(engine::Node* sender);
    void adCallback(engine::Node* sender);
    void setCallback(engine::Node* sender);
    void telTwtBtnTap() override;
    void tellClsSet() override;
    void tellClsStMenu() override;
    void tellDispStory() override;
    // Grants a pending reward-video bonus of 30 % of the level's target.
    void tellDispMov() override;
    void tellTtlCls() override;
    void dispStory();
    void dispTwtBtn();
    void showWebAd();
    void hideWebAd();
    void chgMoveBtn(bool available) override;

    std::string className() const override { return "GameLayer"; }

protected:
    GameLayer();

private:
    void initLayer();
    void initWebPanel();
    void placePieces();
    void startLevelRise();
    // The two halves of a find that the cats' reports share: the item is recorded and taken
    // off the field, then the collection opens on it.
    void recordFoundItem();
    void openCollectionOnFind();
    // The field comes back after the collection or the story menu: targets, cat and web panel,
    // and taps held again if they were held when the overlay opened.
    void resumeField(bool heldTaps);
    NumberNode* tgtExpNum = nullptr;
    NumberNode* expNum = nullptr;
    engine::WebView* webView = nullptr;
    MyChrSprite* myChr = nullptr;
    S9NecoSprite* s9Chr = nullptr;
    int64_t lastTime = 0;
    int64_t dblStartTime = 0;
    bool adcReady = false;
    bool vglReady = false;
    bool isDbl = false;
    bool isAnm = false;
    // Whether taps were refused when the collection opened; its closing restores that.
    bool isAnmAtClct = false;
    // The same for the story menu.
    bool isAnmAtStMenu = false;
    bool isDispItem = false;
    bool isGetItem = false;
    bool getItem[kItems] = {};
    bool isLebelUp = false;
    // The level has risen in this play scene; it rises at most once per scene.
    bool isRisen = false;
    int tgtExp = 0;
    int expVal = 0;
    int tgtEnemyNum = 0;
    int foodNum = 0;
    FieldGrid::Ring posHist = {};
    int posHistIdx = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* stageSprite = nullptr;
    engine::Sprite* expBar = nullptr;
    engine::Sprite* stageFoot = nullptr;
    ImgChgBtnSprite* itemBtn = nullptr;
    TwtBtnSprite* twtBtn = nullptr;
    EnemySprite* enemies[kEnemies] = {};
    engine::Menu* movBtn = nullptr;
};
