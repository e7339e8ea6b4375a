#pragma once
// The game's one application object. It sets the app up at launch, handles going to the
// background and back, and holds the flags that scenes use to hand state to one another across
// scene changes. It also owns the sound operations, the return reminder and the ad placements,
// so that every scene reaches them through AppController::current().
//
// Flags live only in memory and are all 0 / false when the controller is built; what must
// survive a restart lives in the store. The platform services it uses (store, audio, files,
// host bridge, banner, reward video, browser) are installed by the host before the launch.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Application.h"

class AdColonyListenerC;

class AppController : public engine::Application {
public:
    AppController();
    ~AppController() override;

    // The one controller (the engine's current application object).
    static AppController* current() {
        return static_cast<AppController*>(engine::Application::current());
    }

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    engine::ContextAttributes contextAttributes() const override;

    // --- shared flags ---
    // The device frame is at most 960 pixels high; dialogs lay out for the small screen.
    bool getgIs35() const { return is35_; }
    void setgIs35(bool v) { is35_ = v; }
    bool getgIsSound() const { return isSound_; }
    void setgIsSound(bool v) { isSound_ = v; }
    bool getgIsDsphelp() const { return isDsphelp_; }
    void setgIsDsphelp(bool v) { isDsphelp_ = v; }
    // The current level 1..9 for every scene; the play scene sets it.
    int getgMyLebel() const { return myLebel_; }
    void setgMyLebel(int v) { myLebel_ = v; }
    // Which dialog the next dialog layer shows.
    int getgDlgNum() const { return dlgNum_; }
    void setgDlgNum(int v) { dlgNum_ = v; }
    // 0 running, 1 in the background, 2 just back (until the play scene has caught up).
    int getgBgState() const { return bgState_; }
    void setgBgState(int v) { bgState_ = v; }
    // The item (1..9) just taken, for the collection to present.
    int getgGetNum() const { return getNum_; }
    void setgGetNum(int v) { getNum_ = v; }
    // The chapter (1..10) the story player opens next.
    int getgStoryNum() const { return storyNum_; }
    void setgStoryNum(int v) { storyNum_ = v; }
    // The play field is live: no overlay or other scene stands over it.
    bool getgIsGameActive() const { return isGameActive_; }
    void setgIsGameActive(bool v) { isGameActive_ = v; }
    // The chapter being played was picked in the story menu, not opened by a level-up.
    bool getgIsStoryMenu() const { return isStoryMenu_; }
    void setgIsStoryMenu(bool v) { isStoryMenu_ = v; }
    // The settings were opened from the play scene (else from the story player).
    bool getgIsSetGame() const { return isSetGame_; }
    void setgIsSetGame(bool v) { isSetGame_ = v; }
    // A reward video can be shown.
    bool getgIsAdcReady() const { return isAdcReady_; }
    void setgIsAdcReady(bool v) { isAdcReady_ = v; }
    // A reward video of a second network is ready; no network sets it in this game.
    bool getgIsVglReady() const { return isVglReady_; }
    void setgIsVglReady(bool v) { isVglReady_ = v; }

    // --- clock ---
    // Whole seconds since the Unix epoch on the engine clock: the game's time stamp, 64-bit so
    // that it goes on past 2038.
    int64_t getSecNowInt() const;
    double getSecNow() const { return getSecNowInt(); }

    // Gives every saved key the game relies on a value; runs once at launch.
    void initHist();

    // --- sound: all but the two stops stay silent while the sound flag is off ---
    void stopBGM();
    void playStoryBGM();
    // Marks the play field active even with sound off.
    void playGameBGM();
    void playSe(const std::string& file);
    // Remembers the effect so that stopRainSe can end it; while it loops, every effect plays at
    // half volume.
    void playSeLoop(const std::string& file);
    // Ends that loop and puts the effects volume back to full.
    void stopRainSe();

    // Replaces the pending return reminder with one for the evening two days on.
    void setLPT();

    // --- ads ---
    void initAd();
    void dispClrAd();
    void hideClrAd();
    void dispGameAd();
    void hideGameAd();
    // Placements that have no banner behind them in this game: they do nothing.
    void dispTopAd() {}
    void hideTopAd() {}
    void dispBtmAd() {}
    void hideBtmAd() {}
    void restartAd() {}
    void playAdcMov() {}

    // Opens an address in the system browser, outside the game.
    void openURL(const std::string& url);

private:
    void openPrologue();
    // Chapter 10 as a first viewing, for a player who has not yet reached the ending.
    void openLastChapter();
    void openPlayScene();

    bool is35_ = false;
    bool isSound_ = false;
    bool isDsphelp_ = false;
    int myLebel_ = 0;
    int dlgNum_ = 0;
    int bgState_ = 0;
    int getNum_ = 0;
    int storyNum_ = 0;
    bool isGameActive_ = false;
    bool isStoryMenu_ = false;
    bool isSetGame_ = false;
    bool isAdcReady_ = false;
    bool isVglReady_ = false;

    unsigned lastLoopSe_ = 0;  // 0 until a looping effect has been started
    std::unique_ptr<AdColonyListenerC> videoListener_;
};
