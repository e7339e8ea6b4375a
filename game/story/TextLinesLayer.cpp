/*
 * Builds the text scene and drives it with timed actions and one counter, fadeCnt. initLines()
 * schedules a startLineFade() for each line, and each finished fade reports to textFadeCallback(),
 * which counts it. Once the count reaches the number of lines, the triangle shows and touchEvent()
 * lets taps through to deleteAlltext(), which ends in the subclass's leave().
 */
#include "game/story/TextLinesLayer.h"

#include <cstdio>
#include <memory>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Audio.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"

using engine::Director;

namespace {

constexpr float kFirstLineY = 1000, kLineStep = 70;
constexpr double kLineWait = 1.0, kLineGap = 2.0, kLineFadeIn = 1.2;
constexpr double kTextFadeOut = 0.8, kLeaveDelay = 1.0;
constexpr double kMarkFadeOut = 0.9, kMarkFadeIn = 0.6;
constexpr float kMusicVolume = 0.5f;
constexpr int kLineZ = 3, kMarkZ = 8;

}  // namespace

// To be called once per layer: textLines is appended to, while startLineFade() finds its line by
// index, so a second call would fade the first call's lines again.
void TextLinesLayer::initLines(const Lines& lines) {
    auto& d = Director::instance();
    engine::Size size = d.visibleSize();

    auto* bg = make<engine::Sprite>("bg_black.png");
    bg->setPosition(d.visibleOrigin() + engine::Vec2{size.width / 2, size.height / 2});
    addChild(bg, 0);

    for (int i = 0; i < lines.count; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, lines.picturePattern, i + 1);
        auto* line = make<engine::Sprite>(file);
        line->setPosition(size.width / 2, kFirstLineY - kLineStep * i);
        line->setVisible(false);
        addChild(line, kLineZ);
        textLines.push_back(line);
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kLineWait),
                                     engine::CallFunc::create([this, i] { startLineFade(i); })));
    }

    nextMark = make<engine::Sprite>("sankaku.png");
    nextMark->setVisible(false);
    nextMark->setPosition(530, 150);
    addChild(nextMark, kMarkZ);
    // The blink is started while the mark is still hidden, so textFadeCallback() only has to make
    // it visible.
    nextMark->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kMarkFadeOut), engine::FadeIn::create(kMarkFadeIn))));

    fadeCnt = 0;

    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    // Every touch is accepted at its start and judged at its end, so a finger put down before the
    // last line is in and lifted afterwards counts as a tap.
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch& t) { touchEvent(t); };
    addTouchListener(std::move(listener));

    // Played once and never restarted. A player who turned the sound off hears none of it.
    if (app().getgIsSound()) {
        engine::Audio& audio = *d.services().audio;
        audio.setMusicVolume(kMusicVolume);
        audio.playMusic(lines.music, false);
    }
}

void TextLinesLayer::startLineFade(int index) {
    engine::Sprite* line = textLines[index];
    // The line is made visible but transparent first, because its own share of the wait, 2 s times
    // its index, is still to pass before the fade.
    line->setOpacity(0);
    line->setVisible(true);
    line->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLineGap * index), engine::FadeIn::create(kLineFadeIn),
        engine::CallFunc::create([this] { textFadeCallback(); })));
}

void TextLinesLayer::textFadeCallback() {
    ++fadeCnt;
    if (fadeCnt == int(textLines.size())) nextMark->setVisible(true);
}

void TextLinesLayer::touchEvent(const engine::Touch&) {
    if (fadeCnt >= int(textLines.size())) deleteAlltext();
}

// A second tap while leaving starts another delayed leave; the first one's scene change ends
// the layer and its pending actions with it. Two taps in one frame bring their leaves due in
// one frame, before that change: only the first builds the next scene.
void TextLinesLayer::deleteAlltext() {
    // The fade takes 0.8 s and the leave comes after 1.0 s, so the lines are gone before the scene
    // changes. The triangle is not faded.
    for (engine::Sprite* line : textLines) line->runAction(engine::FadeOut::create(kTextFadeOut));
    runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay),
                                       engine::CallFunc::create([this] {
                                           if (!isLeaving()) leave();
                                       })));
}
