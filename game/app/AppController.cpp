#include "game/app/AppController.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "engine/services/Browser.h"
#include "engine/services/Files.h"
#include "engine/services/RewardVideo.h"
#include "engine/services/Store.h"
#include "game/app/AdColonyListenerC.h"
#include "game/app/NativeManager.h"
#include "game/play/GameLayer.h"
#include "game/story/PrologueLayer.h"
#include "game/story/StoryLayer.h"

namespace {

// Every asset is named by bare file name and found through these folders, in this order.
const char* const kSearchPaths[] = {
    "collect_item", "collect_story", "frame",    "collection", "story1", "cat",      "cat_chr",
    "cat_frame",    "cat_ikusei",    "cat_item", "cat_st1",    "stage1", "cat_text", "sound",
};

constexpr float kSmallScreenHeight = 960;
// The stored level once level 9 is finished; it lasts until the new game after the ending.
constexpr int kAllLevelsDone = 10;
constexpr int kLastChapter = 10;

}  // namespace

AppController::AppController() = default;

AppController::~AppController() = default;

engine::ContextAttributes AppController::contextAttributes() const {
    // 8 bits per colour channel and alpha, 24-bit depth, 8-bit stencil.
    return {8, 8, 8, 8, 24, 8};
}

bool AppController::didFinishLaunching() {
    auto& director = engine::Director::instance();
    auto& services = director.services();

    if (!director.hasView()) director.setView(engine::View{"My Game", {640, 1136}});
    if (director.frameSize().height <= kSmallScreenHeight) setgIs35(true);
    director.setDesignResolution({640, 1136});
    for (const char* folder : kSearchPaths) services.files->addSearchPath(folder);

    setgIsAdcReady(false);
    setgIsVglReady(false);
    videoListener_ = std::make_unique<AdColonyListenerC>();
    services.video->initialise(videoListener_.get());

    services.audio->preloadMusic("story.mp3");
    initHist();
    setLPT();
    director.setFrameInterval(0.01);
    initAd();
    setgIsStoryMenu(false);

    if (services.store->getBool("fst_play", true)) {
        setgIsGameActive(false);
        openPrologue();
    } else if (services.store->getInt("my_lebel", 1) == kAllLevelsDone) {
        // Closed between the last level rise and the new game: the play scene would reset the
        // level to 1, so the last chapter plays again as a first viewing and leads to the ending.
        setgIsGameActive(false);
        openLastChapter();
    } else {
        setgIsGameActive(true);
        dispGameAd();
        openPlayScene();
    }
    return true;
}

void AppController::openPrologue() {
    engine::Director::instance().replaceScene(PrologueLayer::createScene());
}

void AppController::openLastChapter() {
    setgStoryNum(kLastChapter);
    setgIsStoryMenu(false);
    engine::Director::instance().replaceScene(StoryLayer::createScene());
}

void AppController::openPlayScene() {
    engine::Director::instance().replaceScene(GameLayer::createScene());
}

// No frames, timers or actions run while the app is away; the play scene reads the state on
// its next tick to catch up on the food that accrued meanwhile.
void AppController::didEnterBackground() {
    // The app may never come back from the background: what was written is kept now.
    engine::Director::instance().services().store->flush();
    engine::Director::instance().stopLoop();
    setgBgState(1);
    engine::Director::instance().services().audio->pauseMusic();
}

void AppController::willEnterForeground() {
    engine::Director::instance().startLoop();
    setgBgState(2);
    engine::Director::instance().services().audio->resumeMusic();
    NativeManager::deletBag();
}

int64_t AppController::getSecNowInt() const {
    return engine::Director::instance().clock().nowSeconds();
}

void AppController::openURL(const std::string& url) {
    engine::Director::instance().services().browser->open(url);
}
