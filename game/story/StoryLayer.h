#pragma once
// The story player: the scene that plays one chapter, page by page, over a small stage.
//
// Which chapter plays, and whether it is a first viewing (from a level-up or the prologue) or a
// re-reading (from the story menu), come from AppController's story number and story-menu flag.
// A page is three lines of at most 17 characters and a speaker's name; its characters fade in
// one after another at the stored text speed. The English edition sets the same cells in a
// Latin face, each character where the line's text before it ends, so a line holds as much as
// the text box is wide. A tap during the reveal completes the page; a tap
// on a complete page turns it, or ends the chapter on the last page. The paw marker at the
// bottom right tells the reader that a tap will go on.
//
// Each chapter has a staging: a set-up that places its cast (initChrNN, initItemNN) and a page
// hook (tapStNN) that runs on every page turn, after pageCount has been raised, and shows the
// new page's text. The stagings live in one source file per chapter group
// (StoryStaging1to3.cpp, StoryStaging4to6.cpp, StoryStaging7to8.cpp, StoryStaging9to10.cpp)
// and are made of the steps below. While a staging holds isAnm, taps are ignored and the marker
// waits; the page's text still reveals.
//
// Depths: background 0, cast 1 to 6, text box 7, text and marker 8, buttons 10.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/screens/SetLayer.h"
#include "game/story/StagePlace.h"
#include "game/story/StoryPage.h"

namespace engine {
class Label;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine
class AnmSprite;

class StoryLayer : public engine::Layer, public SetDelegate {
public:
    // A new scene holding one new story layer for the current story number.
    static engine::Scene* createScene();

    void loadText();
    // Starts the reveal of page pageCount.
    void dispPageText();
    // Line 1..3, cell 1..17: the character fades in `delay` seconds from now.
    void dispChr(int line, int index, double delay);
    // The reveal ends `delay` seconds from now, when the last character has faded in.
    void dmyAnm(double delay);
    void dmyCallback();
    void dispPageNext();
    // Completes the reveal at once.
    void dispAllText();
    // Seconds between two characters of the reveal at the stored text speed.
    float getSpeed() const;
    void touchEvent(const engine::Touch& touch);
    // Shows the marker once the page is complete and no staging holds it back.
    void callTimer(float dt);
    void skipCallback(engine::Node* sender);
    void setCallback(engine::Node* sender);
    // The settings overlay has closed; a changed text speed applies from the next page.
    void tellClsSet() override {}

    // --- staging ---
    void initChr();
    void initItem();
    void tapSt01();
    void tapSt02();
    void tapSt03();
    void tapSt04();
    void tapSt05();
    void tapSt06();
    void tapSt07();
    void tapSt08();
    void tapSt09();
    void tapSt10();
    // The end of a step that held the reader: clears isAnm (see holdTaps for whose hold counts).
    void AnmFinCallback();

    std::string className() const override { return "StoryLayer"; }

    // Microseconds between two characters for a stored text speed: 1 → 0.2 s, 2 → 0.15 s,
    // anything else 0.1 s. Whole microseconds, so that k steps are exact to the frame.
    static int64_t revealStepMicros(int textSpd);

protected:
    StoryLayer();
    void initLayer();

    // --- steps of the stagings ---
    // A frame-animated cast member (chr1..chr4, subBg) or a plain prop (item1..item8), added to
    // the layer at depth z.
    AnmSprite* placeChr(const std::string& picture, float x, float y, int z,
                        StagePlace options = {});
    engine::Sprite* placeItem(const std::string& picture, float x, float y, int z,
                              StagePlace options = {});
    // Each of these runs one action on `node` and calls `then` (when given) as it ends.
    void fadeIn(engine::Node* node, double seconds = 0.8, std::function<void()> then = {});
    void fadeOut(engine::Node* node, double seconds, std::function<void()> then = {});
    void moveTo(engine::Node* node, engine::Vec2 to, double seconds,
                std::function<void()> then = {});
    void moveBy(engine::Node* node, engine::Vec2 by, double seconds,
                std::function<void()> then = {});
    void curveTo(engine::Node* node, engine::Vec2 end, engine::Vec2 control1, engine::Vec2 control2,
                 double seconds, std::function<void()> then = {});
    // A prop no longer needed: hidden and put off stage, so that a late fade-in started on an
    // earlier page shows nothing.
    void park(engine::Node* node);
    // A walk: the two frames of `prefix` at 0.3 s each while the walker moves.
    void walkTo(AnmSprite* walker, const std::string& prefix, engine::Vec2 to, double seconds,
                std::function<void()> then = {});
    void walkBy(AnmSprite* walker, const std::string& prefix, engine::Vec2 by, double seconds,
                std::function<void()> then = {});
    // The layer waits, then runs the step; any number of waits may run at once.
    void after(double seconds, std::function<void()> step);
    // Sets isAnm: taps are ignored and the marker waits until the step clears it with
    // AnmFinCallback. A step belongs to the page on show when it was started (the set-up to
    // page 1), and the waits and completions it starts belong to the same page. Its holds and
    // releases count only while that page is on show: a step that runs on after the reader has
    // turned the page neither holds the new page nor releases the new page's own hold.
    void holdTaps();
    // When the k-th character of a page turned now starts to show: k reveal steps. k counts the
    // Japanese page's characters; an English page's cue moves it onto the same word of its own
    // text (StoryPage::cues).
    double chrTime(int k) const;
    // `fn`, to be run later as a step of the page whose steps are running now.
    std::function<void()> onStepPage(std::function<void()> fn);
    bool stepPageShown() const;
    // The rain loop of chapter 4.
    void rainOn();
    void rainOff();

    int storyNum = 0;
    engine::Language language = engine::Language::Japanese;
    int pageCount = 0;
    int pageMax = 0;
    bool isAnm = false;
    bool isTextDisp = false;
    bool isFootDisp = false;
    bool isRain = false;
    // The page whose steps are running; see holdTaps.
    int stepPage = 1;
    std::array<int, StoryPage::kLines> lineChrNum{};
    std::vector<StoryPage> textList;

    // Cast slots, empty until a chapter's set-up fills them.
    AnmSprite* chr1 = nullptr;
    AnmSprite* chr2 = nullptr;
    AnmSprite* chr3 = nullptr;
    AnmSprite* chr4 = nullptr;
    AnmSprite* subBg = nullptr;
    engine::Sprite* item1 = nullptr;
    engine::Sprite* item2 = nullptr;
    engine::Sprite* item3 = nullptr;
    engine::Sprite* item4 = nullptr;
    engine::Sprite* item5 = nullptr;
    engine::Sprite* item6 = nullptr;
    engine::Sprite* item7 = nullptr;
    engine::Sprite* item8 = nullptr;

    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* footSprite = nullptr;
    // kCells cells a line in Japanese, kLatinCells in English.
    std::array<std::vector<engine::Label*>, StoryPage::kLines> chrLabel{};
    engine::Label* nameLabel = nullptr;
    // The plate behind the speaker's name; a narration page (no name) shows none.
    engine::Sprite* namePlate = nullptr;

private:
    // Moves line l's first n cells to where each character starts in the line's text.
    void placeLatinCells(size_t l, const std::vector<std::string>& chars);

    // Chapter set-ups, called by initChr and initItem for the current story number.
    void initChr01();
    void initChr02();
    void initChr03();
    void initChr04();
    void initChr05();
    void initChr06();
    void initChr07();
    void initChr08();
    void initChr09();
    void initChr10();
    void initItem01();
    void initItem02();
    void initItem03();
    void initItem04();
    void initItem05();
    void initItem06();
    void initItem07();
    void initItem08();
    void initItem09();
    void initItem10();

    // --- chapters 1 to 3 (StoryStaging1to3.cpp) ---
    // Chapter 1: the cat alone in its garden, with its thoughts.
    void dispAnm1();
    void dispAnm2();
    void dispAnm3();
    void Anm3Callback();
    void dispAnm4();
    // Chapter 2: the kitten.
    void dispAnm2_1();
    void dispAnm2_2();
    void Anm2_5Callback();
    void dispAnm2_4();
    void Anm2_4Callback();
    void dispAnm2_5();
    void dispAnm2_6();
    void dispAnm2_7();
    void dispAnm2_8();
    void dispAnm2_9();
    void dispAnm2_10();
    void Anm2_10Callback();
    // Chapter 3: the three boys and the ball.
    void dispAnm3_1();
    void dispAnm3_2();
    void dispAnm3_3();
    void Anm3_3Callback();
    void Anm3_3_2Callback();
    void dispAnm3_4();
    void Anm3_3_3Callback();
    void dispAnm3_5();
    void dispAnm3_6();
    void dispAnm3_7();
    void dispAnm3_8();
    void dispAnm3_9();
    void dispAnm3_10();

    // --- chapters 4 to 6 (StoryStaging4to6.cpp) ---
    // Chapter 4: the rain.
    void dispAnm4_1();
    void Anm4_1Callback();
    void Anm4_1_2Callback();
    void dispAnm4_2();
    void dispAnm4_3();
    // Chapter 5: the girl; her walk-in ends in Anm5_1Callback, which chapter 6 shares.
    void dispAnm5_1();
    void Anm5_1Callback();
    void dispAnm5_2();
    void dispAnm5_3();
    // Chapter 6: the girl's house.
    void dispAnm6_1();
    void dispAnm6_2();
    void dispAnm6_3();

    // --- chapters 7 and 8 (StoryStaging7to8.cpp) ---
    // Chapter 7: the boss cat.
    void dispAnm7_1();
    void dispAnm7_2();
    void dispAnm7_3();
    // Chapter 8: the mother.
    void dispAnm8_1();
    void dispAnm8_2();
    void Anm8_2Callback();
    void dispAnm8_3();
    void dispAnm8_4();
    void dispAnm8_5();
    void dispAnm8_6();
    void dispAnm8_7();
    void dispAnm8_8();

    // --- chapters 9 and 10 (StoryStaging9to10.cpp) ---
    // Chapter 9: the dog.
    void dispAnm9_1();
    void Anm9_1Callback();
    void Anm9_1_2Callback();
    void dispAnm9_2();
    void Anm9_2Callback();
    void dispAnm9_3();
    void Anm9_3Callback();
    // Chapter 10: the dog's return and the young man.
    void dispAnm10_1();
    void Anm10_1Callback();
    void dispAnm10_2();
    void Anm10_2Callback();

    struct Staging {
        void (StoryLayer::*initChr)();
        void (StoryLayer::*initItem)();
        void (StoryLayer::*tapSt)();
    };
    // The staging of chapters 1..10; null for any other story number.
    static const Staging* staging(int storyNum);

    void buildLayout();
    void addButtons(bool withSkip);
    // Ends the chapter: the music and the rain stop and the next scene replaces this one.
    void leaveChapter();
    engine::Scene* nextScene() const;
};
