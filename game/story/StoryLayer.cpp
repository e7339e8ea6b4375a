#include "game/story/StoryLayer.h"

#include <algorithm>
#include <memory>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Fonts.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/play/GameLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/story/EndingLayer.h"

namespace {

const char* const kFont = "HiraKakuProN-W6";
constexpr engine::Color kTextColor{166, 138, 90, 255};
constexpr float kChrSize = 32;
constexpr float kNameSize = 34;
// Cell i of line L (both from 0) has its bottom left corner here.
constexpr float kCellX = 50, kCellStep = 34, kLineY = 180, kLineStep = 50;
constexpr double kChrFade = 0.2;
constexpr float kMarkerInterval = 0.05f;

}  // namespace

engine::Scene* StoryLayer::createScene() {
    return engine::Scene::holding<StoryLayer>();
}

StoryLayer::StoryLayer() {
    initLayer();
}

void StoryLayer::initLayer() {
    storyNum = app().getgStoryNum();
    bool rereading = app().getgIsStoryMenu();
    if (const engine::Files* files = engine::Director::instance().services().files) {
        language = files->language();
    }

    buildLayout();
    isAnm = false;
    isFootDisp = false;
    isRain = false;
    // Read before the set-up: a set-up that times a prop by page 1's text (chapter 2) needs the
    // page's cues in English.
    loadText();
    initChr();
    initItem();
    schedule("callTimer", kMarkerInterval, [this](float dt) { callTimer(dt); });
    pageCount = 1;
    pageMax = int(textList.size());
    // Chapter 10 opens with its dog walking in; its staging shows page 1.
    if (storyNum != 10) dispPageText();
    if (!rereading) {
        store().setInt("exp_point", 0);
        store().setBool("disp_ttl", true);
        store().flush();
    }
    app().playStoryBGM();
    addButtons(rereading);
}

void StoryLayer::buildLayout() {
    auto& director = engine::Director::instance();
    engine::Vec2 origin = director.visibleOrigin();
    engine::Size size = director.visibleSize();

    bgSprite = make<engine::Sprite>("background1.png");
    bgSprite->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    addChild(bgSprite, 0);

    auto* textBox = make<engine::Sprite>("text.png");
    textBox->setPosition(origin.x + size.width / 2, 160);
    addChild(textBox, 7);

    namePlate = make<engine::Sprite>("name_plate.png");
    namePlate->setPosition(155, 280);
    addChild(namePlate, 7);

    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch& t) { touchEvent(t); };
    addTouchListener(listener);

    // Hidden until the first page is complete: chapter 10 shows no page for its first 1.5 s.
    footSprite = make<engine::Sprite>("cat_foot.png");
    footSprite->setScale(0.7f);
    footSprite->setPosition(530, 50);
    footSprite->setVisible(false);
    footSprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.9), engine::FadeIn::create(0.6))));
    addChild(footSprite, 8);

    const bool latin = language == engine::Language::English;
    const char* font = latin ? engine::kLatinFontName : kFont;
    for (size_t l = 0; l < StoryPage::kLines; ++l) {
        chrLabel[l].resize(StoryPage::cellsPerLine(language));
        for (size_t i = 0; i < chrLabel[l].size(); ++i) {
            auto* cell = make<engine::Label>(latin ? "a" : "あ", font, kChrSize);
            cell->setTextColor(kTextColor);
            cell->setHorizontalAlignment(engine::TextAlign::Left);
            cell->setAnchorPoint({0, 0});
            // An English cell is placed for each page (placeLatinCells).
            cell->setPosition(latin ? kCellX : kCellX + kCellStep * float(i),
                              kLineY - kLineStep * float(l));
            cell->setVisible(false);
            addChild(cell, 8);
            chrLabel[l][i] = cell;
        }
    }
    nameLabel = make<engine::Label>(latin ? "Cat" : "ネコ", font, kNameSize);
    nameLabel->setTextColor(kTextColor);
    nameLabel->setPosition(155, 280);
    addChild(nameLabel, 8);
}

void StoryLayer::addButtons(bool withSkip) {
    engine::Size size = engine::Director::instance().visibleSize();
    auto button = [this](const char* picture, engine::Vec2 at, std::function<void()> onTap) {
        screenparts::addButton(this, picture, picture, at, 10, std::move(onTap), 0.7f);
    };
    if (withSkip) {
        button("skip.png", {size.width - 180, size.height - 50}, [this] { skipCallback(this); });
    }
    button("settei.png", {size.width - 50, size.height - 50}, [this] { setCallback(this); });
}

void StoryLayer::loadText() {
    textList = loadStoryPages(*engine::Director::instance().services().files, storyNum);
}

int64_t StoryLayer::revealStepMicros(int textSpd) {
    switch (textSpd) {
        case 1:
            return 200000;
        case 2:
            return 150000;
        default:
            return 100000;
    }
}

float StoryLayer::getSpeed() const {
    // A speed never stored reads as 1, the slowest step.
    return float(revealStepMicros(store().getInt("text_spd", 1))) / 1e6f;
}

double StoryLayer::chrTime(int k) const {
    // The set-up times page 1 before pageCount is set.
    size_t page = size_t(std::max(pageCount, 1));
    if (language == engine::Language::English && page <= textList.size()) {
        const auto& cues = textList[page - 1].cues;
        if (auto it = cues.find(k); it != cues.end()) {
            k = it->second;
        } else {
            engine::log("story: %s page %zu has no cue for character %d",
                        storyFileName(storyNum).c_str(), page, k);
        }
    }
    return double(k * revealStepMicros(store().getInt("text_spd", 1))) / 1e6;
}

void StoryLayer::placeLatinCells(size_t l, const std::vector<std::string>& chars) {
    engine::Fonts* fonts = engine::Director::instance().services().fonts;
    if (!fonts) return;
    // A character ends where the text up to it ends, so kerning and spaces stay the face's: a
    // pair the face kerns ("To") draws its second letter nearer, not over the space after it.
    std::string upTo;
    for (size_t k = 0; k < chars.size(); ++k) {
        upTo += chars[k];
        float end = fonts->measure(engine::kLatinFontName, kChrSize, upTo).width;
        float x = kCellX + end - fonts->measure(engine::kLatinFontName, kChrSize, chars[k]).width;
        chrLabel[l][k]->setPosition(x, kLineY - kLineStep * float(l));
    }
}

void StoryLayer::dispPageText() {
    isFootDisp = false;
    footSprite->setVisible(false);
    isTextDisp = true;
    for (auto& line : chrLabel) {
        for (engine::Label* cell : line) cell->setVisible(false);
    }
    // A chapter without pages (its file could not be read) is complete at once.
    if (pageCount < 1 || pageCount > int(textList.size())) {
        lineChrNum = {};
        dispPageNext();
        return;
    }
    const StoryPage& page = textList[size_t(pageCount - 1)];
    nameLabel->setString(page.name);
    namePlate->setVisible(!page.name.empty());
    int64_t step = revealStepMicros(store().getInt("text_spd", 1));
    // The n-th character of the page starts n steps from now; line breaks add nothing.
    int64_t t = 0;
    for (size_t l = 0; l < StoryPage::kLines; ++l) {
        const auto& chars = page.lines[l];
        lineChrNum[l] = int(chars.size());
        if (language == engine::Language::English) placeLatinCells(l, chars);
        for (size_t k = 0; k < chars.size(); ++k) {
            chrLabel[l][k]->setString(chars[k]);
            t += step;
            dispChr(int(l) + 1, int(k) + 1, double(t) / 1e6);
        }
    }
    dmyAnm(double(t) / 1e6);
}

void StoryLayer::dispChr(int line, int index, double delay) {
    engine::Label* cell = chrLabel[size_t(line - 1)][size_t(index - 1)];
    // Made transparent before it is made visible; a reused cell is still opaque from its last page
    // and would show during the delay.
    cell->setOpacity(0);
    cell->setVisible(true);
    cell->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::FadeIn::create(kChrFade)));
}

void StoryLayer::dmyAnm(double delay) {
    // The name label is opaque already, so its fade-in only keeps time.
    nameLabel->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(kChrFade),
                                 engine::CallFunc::create([this] { dmyCallback(); })));
}

void StoryLayer::dmyCallback() {
    dispPageNext();
}

void StoryLayer::dispPageNext() {
    // Cleared even while a staging holds isAnm, so that callTimer can show the marker once the
    // hold ends.
    isTextDisp = false;
    if (isAnm) return;
    footSprite->setVisible(true);
    isFootDisp = true;
}

void StoryLayer::dispAllText() {
    for (size_t l = 0; l < StoryPage::kLines; ++l) {
        for (int k = 0; k < lineChrNum[l]; ++k) {
            // Stopping a fade leaves the cell at whatever opacity it had reached, 0 if it was
            // still waiting, so full opacity is set by hand.
            chrLabel[l][size_t(k)]->stopAllActions();
            chrLabel[l][size_t(k)]->setOpacity(255);
        }
    }
    // Also cancels the pending end of the reveal, so dispPageNext runs once.
    nameLabel->stopAllActions();
    dispPageNext();
}

void StoryLayer::touchEvent(const engine::Touch&) {
    // Tested before isAnm, so a tap completes the text even while a staging holds the page; only
    // the turn itself is held back.
    if (isTextDisp) {
        dispAllText();
        return;
    }
    if (isAnm) return;
    if (pageCount >= pageMax) {
        leaveChapter();
        return;
    }
    ++pageCount;
    // Must follow the raised pageCount and precede the hook, so that the holds and waits started
    // there belong to the new page.
    stepPage = pageCount;
    if (const Staging* s = staging(storyNum)) {
        (this->*s->tapSt)();
    } else {
        dispPageText();
    }
}

void StoryLayer::callTimer(float) {
    // Runs every 0.05 s and so picks up the end of a hold by itself; whoever clears isAnm need not
    // show the marker.
    if (isFootDisp || isAnm || isTextDisp) return;
    footSprite->setVisible(true);
    isFootDisp = true;
}

void StoryLayer::skipCallback(engine::Node*) {
    leaveChapter();
}

void StoryLayer::setCallback(engine::Node*) {
    // A sound-on tap in the settings restarts the story music, not the play field's.
    app().setgIsSetGame(false);
    auto* settings = make<SetLayer>();
    settings->setDelegate(this);
    addChild(settings, 99);
}

void StoryLayer::leaveChapter() {
    // Two taps in one frame both get here before the scene changes. The play scene's start
    // clears the greeting flag, so building it twice would leave the kept one without it.
    if (isLeaving()) return;
    app().stopBGM();
    if (isRain) app().stopRainSe();
    engine::Director::instance().replaceScene(nextScene());
}

// Only the first viewing of the last chapter leads on to the ending; re-reading it from the
// story menu returns to the play field like every other chapter.
engine::Scene* StoryLayer::nextScene() const {
    if (storyNum == 10 && !app().getgIsStoryMenu()) {
        return EndingLayer::createScene();
    }
    return GameLayer::createScene();
}

// --- staging mechanism ---

const StoryLayer::Staging* StoryLayer::staging(int storyNum) {
    // Entry storyNum - 1 belongs to chapter storyNum, so the order of the rows matters; each names
    // the cast set-up, the prop set-up and the page hook.
    static const Staging kStagings[] = {
        {&StoryLayer::initChr01, &StoryLayer::initItem01, &StoryLayer::tapSt01},
        {&StoryLayer::initChr02, &StoryLayer::initItem02, &StoryLayer::tapSt02},
        {&StoryLayer::initChr03, &StoryLayer::initItem03, &StoryLayer::tapSt03},
        {&StoryLayer::initChr04, &StoryLayer::initItem04, &StoryLayer::tapSt04},
        {&StoryLayer::initChr05, &StoryLayer::initItem05, &StoryLayer::tapSt05},
        {&StoryLayer::initChr06, &StoryLayer::initItem06, &StoryLayer::tapSt06},
        {&StoryLayer::initChr07, &StoryLayer::initItem07, &StoryLayer::tapSt07},
        {&StoryLayer::initChr08, &StoryLayer::initItem08, &StoryLayer::tapSt08},
        {&StoryLayer::initChr09, &StoryLayer::initItem09, &StoryLayer::tapSt09},
        {&StoryLayer::initChr10, &StoryLayer::initItem10, &StoryLayer::tapSt10},
    };
    // Tested before indexing; a null result makes the callers play the chapter as text alone.
    if (storyNum < 1 || storyNum > int(std::size(kStagings))) return nullptr;
    return &kStagings[storyNum - 1];
}

void StoryLayer::initChr() {
    if (const Staging* s = staging(storyNum)) (this->*s->initChr)();
}

void StoryLayer::initItem() {
    if (const Staging* s = staging(storyNum)) (this->*s->initItem)();
}
