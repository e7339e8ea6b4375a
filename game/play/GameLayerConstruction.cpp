// Building the play scene and starting a game from the store.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/KeyListener.h"
#include "engine/core/Log.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/WebPanelRule.h"
#include "game/play/GameLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/sprites/NumberNode.h"

using engine::Vec2;

namespace {
// Pins a picture by its upper left corner. The experience bar relies on this: dispExp scales it
// sideways, and with the anchor at x 0 it grows to the right from a fixed left edge.
constexpr Vec2 kTopLeft{0, 1};
// GameLayerClock.cpp has its own constant for the same wait; the two must agree, or the button
// would come back at a different moment in a running game than in a newly built scene.
constexpr int kVideoCoolDown = 300;  // seconds after "mov_time"

// The play field's ad page, and its sibling without the "a", may show inside the panel.
const WebPanelRule& webRule() {
    // Built once, on the first call. pageURL does not check its path against this list, so a page
    // loaded into the panel has to be listed here as well.
    static const WebPanelRule rule(DeploymentSettings::kWebHost,
                                   {"/mofutama/amoad1.html", "/mofutama/amoad1a.html"});
    return rule;
}

engine::Sprite* spriteAt(const std::string& file, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
    auto* s = engine::Node::make<engine::Sprite>(file);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    return s;
}

// A one-picture button (the same picture normal and pressed) in its own menu, on the layer at z 2.
engine::Menu* addButton(engine::Node* layer, const std::string& file, Vec2 at,
                        std::function<void()> onTap, float scale = 1) {
    return screenparts::addButton(layer, file, file, at, 2, std::move(onTap), scale);
}

// Levels 5 to 9 reuse earlier backgrounds.
int backgroundNum(int level) {
    // Levels 5, 6 and 7 all give 6, level 8 gives 4 and level 9 gives 5.
    if (level <= 4) return level;
    if (level <= 7) return 6;
    return level == 8 ? 4 : 5;
}
}  // namespace

engine::Scene* GameLayer::createScene() {
    return engine::Scene::holding<GameLayer>();
}

GameLayer::GameLayer() : engine::ColorLayer({255, 255, 255, 255}) {
    initLayer();
}

int64_t GameLayer::getSecNowInt() const {
    return engine::Director::instance().clock().nowSeconds();
}

int64_t GameLayer::secondsSince(int64_t now, int64_t stamp) {
    int64_t seconds = 0;
    // The difference can only overflow when the two stamps have opposite signs, so comparing them
    // tells which end was passed. With now = 1000 and stamp = INT64_MIN the result is INT64_MAX,
    // which reads as a wait long over.
    if (!__builtin_sub_overflow(now, stamp, &seconds)) return seconds;
    return now > stamp ? INT64_MAX : INT64_MIN;
}

double GameLayer::getSecNow() const {
    return getSecNowInt();
}

void GameLayer::initLayer() {
    // The reward-video listener finds the play scene by this name.
    setName("Game");
    initWebPanel();

    app().setgBgState(0);
    app().setgIsStoryMenu(false);
    // setTgtExp and the item code read the level from the app object, not from the store, so it
    // has to be set before initGame1 runs.
    app().setgMyLebel(store().getInt("my_lebel", 1));

    // Seeds lrand48 before initGame1 draws the first food slots.
    srand48(getSecNowInt());
    posHistIdx = 0;
    // Slots run from 0 to 15, so -1 marks an empty ring entry; a ring of zeros would refuse slot 0
    // from the start.
    for (int& slot : posHist) slot = -1;

    placePieces();
    schedule("callTimer", 0.01f, [this](float dt) { callTimer(dt); });

    // Claims every touch that no target, button or overlay took, so none reaches a scene below.
    auto touch = std::make_shared<engine::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [](const engine::Touch&) { return true; };
    addTouchListener(touch);

    initBtmBtn();
    initGame1();

    // The back key has no effect on the play field.
    auto keys = std::make_shared<engine::KeyListener>();
    keys->onReleased = [](engine::Key key) {
        engine::log("play field: key %d released", int(key));
    };
    addKeyListener(keys);
}

void GameLayer::initWebPanel() {
    webView = make<engine::WebView>();
    webView->setContentSize({386, 251});
    webView->setPosition(550, 920);
    webView->setScalesPageToFit(false);
    webView->setVisible(true);
    addChild(webView, 10);
    // The guard goes in before loadURL, so that the first page is already subject to the rule.
    webRule().guard(webView);
    webView->setDidFinishLoading([this](const std::string&) { webView->setVisible(true); });
    webView->loadURL(webRule().pageURL("/mofutama/amoad1a.html"));
}

void GameLayer::placePieces() {
    auto& director = engine::Director::instance();
    Vec2 origin = director.visibleOrigin();
    float w = director.visibleSize().width, h = director.visibleSize().height;

    bgSprite = spriteAt("background1.png", origin + Vec2{w / 2, h / 2});
    // The field is the visible area: the cat and the food are placed in its coordinates, which
    // are the screen's, even when no background picture loads.
    bgSprite->setContentSize({w, h});
    addChild(bgSprite, 0);

    twtBtn = make<TwtBtnSprite>();
    twtBtn->setPosition(430, h - 50);
    twtBtn->setScale(0.7f);
    twtBtn->setDelegate(this);
    addChild(twtBtn, 2);

    addButton(
        this, "settei_btn.png", {590, h - 50}, [this] { setCallback(nullptr); }, 0.7f);

    itemBtn = make<ImgChgBtnSprite>("item01.png");
    itemBtn->setPosition(-999, -999);
    itemBtn->setTag(1);
    itemBtn->setDelegate(this);
    itemBtn->setVisible(false);
    // Above the field and the web panel (z 10), below the dialogs and the collection (z 99).
    addChild(itemBtn, 18);

    makeEnemy();

    myChr = make<MyChrSprite>("cat1_1.png");
    myChr->setPos(320, 550);
    myChr->setDelegate(this);
    myChr->setMyLebel(1);
    bgSprite->addChild(myChr, 20);

    s9Chr = make<S9NecoSprite>("cat1_1.png");
    s9Chr->setPos(-999, -999);
    s9Chr->setDelegate(this);
    bgSprite->addChild(s9Chr, 20);

    addChild(spriteAt("nextstage.png", {14, h - 110}, kTopLeft), 2);

    expNum = make<NumberNode>(this, 1);
    expNum->setPosition(65, h - 128);
    expNum->setOrgPos(65);
    // This number and the 520 below are placeholders; dispExp replaces both during initGame1.
    expNum->dispNumberLft(15);
    addChild(expNum, 3);

    addChild(spriteAt("header_status_numbar.png", {265, h - 128}), 2);

    tgtExpNum = make<NumberNode>(this, 1);
    tgtExpNum->setPosition(286, h - 128);
    tgtExpNum->setOrgPos(286);
    tgtExpNum->dispNumber(520);
    addChild(tgtExpNum, 3);

    stageSprite = spriteAt("stage1.png", {20, h - 20}, kTopLeft);
    stageSprite->setVisible(false);
    addChild(stageSprite, 3);

    addChild(spriteAt("status_bar_top.png", {10, h - 62}, kTopLeft), 3);
    addChild(spriteAt("status_bar_bottom.png", {13, h - 64}, kTopLeft), 1);
    // The bar lies between its two frame pictures, at z 1 and z 3. With 10 of 20 points dispExp
    // scales it to 0.5.
    expBar = spriteAt("status_bar_inner.png", {13, h - 64}, kTopLeft);
    addChild(expBar, 2);
}

void GameLayer::initBtmBtn() {
    addButton(this, "nikki.png", {80, 174}, [this] { storyCallback(nullptr); });
    addButton(this, "hiroimono.png", {230, 174}, [this] { itemCallback(nullptr); });
    movBtn = addButton(this, "movie_cat.png", {490, 160}, [this] { adCallback(nullptr); });

    // The wait may have run out while no play scene existed, so it is checked here too, before
    // use_mov decides the button's visibility. With mov_time 1000 it is still running at 1300 and
    // over at 1301.
    if (store().getBool("use_mov", false) &&
        secondsSince(getSecNowInt(), store().getInt("mov_time", 0)) > kVideoCoolDown) {
        store().setBool("use_mov", false);
        store().flush();
    }
    adcReady = app().getgIsAdcReady();
    vglReady = app().getgIsVglReady();
    movBtn->setVisible((adcReady || vglReady) && !store().getBool("use_mov", false));
}

void GameLayer::initGame1() {
    // Both flags are cleared before dispExp below, which may set them again by starting a level
    // rise.
    isAnm = false;
    isLebelUp = false;

    // dispFoodFst moves this stamp to the present, except at level 9, where it returns at once and
    // the stored stamp stays in use until the first food tick.
    lastTime = store().getInt("last_time", 0);
    expVal = store().getInt("exp_point", 0);
    int level = store().getInt("my_lebel", 1);
    // Levels above 9 only last from the end of level 9 to the new game after the ending.
    if (level > 9) {
        // The local level, the store and the app object must all change together: the pictures
        // below use the first, setTgtExp the last.
        level = 1;
        expVal = 0;
        store().setInt("exp_point", 0);
        store().setInt("my_lebel", 1);
        store().flush();
        app().setgMyLebel(1);
    }

    char file[32];
    std::snprintf(file, sizeof file, "stage_foot%d.png", level);
    stageFoot = spriteAt(file, {10, 970}, kTopLeft);
    addChild(stageFoot, 2);

    myChr->setMyLebel();
    setLebelEnemy();
    dispTwtBtn();

    std::snprintf(file, sizeof file, "background%d.png", backgroundNum(level));
    bgSprite->setTexture(file);
    dispStageNum(level);

    // Must come before dispExp: with the target still 0, any experience above 0 would count as an
    // overshoot and raise the level.
    setTgtExp();
    expVal = store().getInt("exp_point", 0);
    // Stored experience equal to the target, such as 20 at level 1, means the game stopped during
    // a rise; this call starts the rise again.
    dispExp();

    // No errand is under way. Zero would not do, because it is a valid target index, and
    // telImgChgBtnTap accepts a tap only at -1.
    tgtEnemyNum = -1;
    app().setgIsGameActive(true);
    // Four stored targets and 30 seconds away give 4 + 5 = 9 on the field; the total stops at 15.
    dispFoodFst();

    if (level == 9) {
        s9Chr->setPos(320, 550);
        s9Chr->chgImgNoAnm("cat15.png");
    }

    loadGetItem();
    // Needs the flags from loadGetItem. Once true, it keeps chkItem from offering the level's item
    // again.
    isGetItem = isItemFound(level);
    isDispItem = false;

    if (store().getInt("twt_state", 0) == 1) {
        twtBtn->startDbl();
        isDbl = true;
        // The start of a boost is not stored, so one found running gets its full 60 seconds from
        // now.
        dblStartTime = getSecNowInt();
    }

    if (store().getBool("disp_ttl", true)) {
        // Cleared before the dialog opens, so that the next play scene does not show it again.
        store().setBool("disp_ttl", false);
        store().flush();
        app().setgDlgNum(3);
        auto* dialog = make<DialogLayer>();
        dialog->setDelegate(this);
        addChild(dialog, 99);
        hideWebAd();
    } else {
        app().dispGameAd();
    }

    app().playGameBGM();
    app().setgIsGameActive(true);

    if (store().getBool("fst_play", true)) {
        store().setBool("fst_play", false);
        store().flush();
    }
    // Comes last because the bonus depends on the level's target and adds to the experience, both
    // set up above.
    if (store().getBool("add_pnt", false)) tellDispMov();
}
