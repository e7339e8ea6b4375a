/*
 * Keeps a queue of notices and draws the front one as a card over a dimmed picture. A notice
 * enters through tell, stays in front until dismiss removes it, and is only read by appendOverlay,
 * which adds draw commands and changes no state here. The queue holds notice numbers, not words,
 * so a change of language shows at the next drawing. The set of told notices is separate from the
 * queue and is not cleared on dismissal, which is what stops a repeat.
 */
#include "hosts/web/SaveNoticeOverlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Fonts.h"

namespace {

constexpr const char* kFont = "HiraKakuProN-W6";
constexpr float kTextSize = 30;
constexpr float kHintSize = 24;
constexpr float kLineHeight = 50;
constexpr float kCardWidth = 580;
constexpr float kFrame = 6;
const engine::Color kDim{0, 0, 0, 150};
const engine::Color kFrameColor{90, 70, 54, 255};
const engine::Color kCard{255, 249, 236, 255};
const engine::Color kInk{107, 78, 50, 255};
const engine::Color kHint{224, 138, 60, 255};
constexpr const char* kDismiss = "タップで とじる";
constexpr const char* kEnglishDismiss = "Tap to close";

void fill(engine::DrawList& out, engine::Rect r, engine::Color c) {
    engine::DrawCommand& d = out.add(engine::DrawCommand::Kind::Fill);
    // Corners run from the smallest x and y along the bottom, then back along the top; the text
    // quad below uses the same order.
    d.corners = {engine::Vec2{r.minX(), r.minY()}, engine::Vec2{r.maxX(), r.minY()},
                 engine::Vec2{r.maxX(), r.maxY()}, engine::Vec2{r.minX(), r.maxY()}};
    d.color = c;
}

// A line centred on (cx, cy), shrunk to `room` when it is wider.
void text(engine::DrawList& out, engine::Fonts& fonts, const char* font, const std::string& line,
          float size, engine::Color c, float cx, float cy, float room) {
    engine::Size s = fonts.measure(font, size, line);
    // Leaves before the division below when there is nothing to measure, and adds no command.
    if (s.width <= 0) return;
    const float k = std::min(1.0f, room / s.width);
    engine::Size fit{s.width * k, s.height * k};
    engine::DrawCommand& d = out.add(engine::DrawCommand::Kind::Text);
    const float x = cx - fit.width / 2, y = cy - fit.height / 2;
    d.corners = {engine::Vec2{x, y}, engine::Vec2{x + fit.width, y},
                 engine::Vec2{x + fit.width, y + fit.height}, engine::Vec2{x, y + fit.height}};
    d.content = line;
    d.font = font;
    d.fontSize = size * k;
    d.color = c;
}

}  // namespace

// Rows are picked by the notice's number with no range check, so both tables must follow the order
// of the enum. A new notice needs a row in each and a higher kNoticeCount, and a row needs at
// least one line because tell reads the first. The tables are static, so the returned reference
// stays valid.
const std::vector<std::string>& SaveNoticeOverlay::lines(Notice notice, engine::Language language) {
    static const std::vector<std::string> english[kNoticeCount] = {
        {"This browser won't let me", "keep your progress.", "You can play, but once you close",
         "the page, it will all be gone."},
        {"In a private window I can't", "keep your progress.", "You can play, but once you close",
         "the window, it will all be gone."},
        {"I couldn't read the progress", "you saved before.", "It's still kept safe, as it was.",
         "This tab won't save anything,", "so please reload the page."},
        {"There's no room left", "to keep your progress.", "Keep playing! Once there's room,",
         "I'll save again."},
        {"I can't save your progress", "right now. Keep playing!", "I'll keep on trying."},
        {"Your saved game was damaged,", "so I put it aside.", "Let's start afresh!"},
        {"I found a saved game of", "another kind, so I", "put it aside.", "Let's start afresh!"},
    };
    if (language == engine::Language::English) return english[int(notice)];
    static const std::vector<std::string> texts[kNoticeCount] = {
        {"この ブラウザでは", "きろくを のこせないみたい。", "あそべるけど、ページを とじると",
         "ここまでの ことは きえちゃうよ。"},
        {"プライベート ウィンドウでは", "きろくを のこせないみたい。",
         "あそべるけど、ウィンドウを とじると", "ここまでの ことは きえちゃうよ。"},
        {"のこっている きろくを", "よみこめなかったよ。", "きろくは そのまま とってあるよ。",
         "この タブでは ほぞんしないから、", "ページを よみこみなおしてね。"},
        {"ほぞんする ばしょが いっぱいで", "きろくを のこせないよ。",
         "あそびつづけてね。あきが できたら", "また ほぞんするよ。"},
        {"いま きろくを ほぞんできないよ。", "あそびつづけてね。", "なんども ためしてみるよ。"},
        {"きろくが こわれていたので、", "べつに しまっておいたよ。", "あたらしく はじめるね。"},
        {"ちがう かたちの きろくが", "みつかったので、べつに", "しまっておいたよ。",
         "あたらしく はじめるね。"},
    };
    return texts[int(notice)];
}

void SaveNoticeOverlay::tell(Notice notice) {
    // The insert both tests and records: it fails for a notice already told, whether that one is
    // waiting, showing or dismissed.
    if (!told_.insert(notice).second) return;
    engine::log("web: told the player: %s", lines(notice, language_)[0].c_str());
    queue_.push_back(notice);
}

void SaveNoticeOverlay::dismiss() {
    // Popping an empty deque is undefined, so a dismissal with nothing showing is ignored here.
    if (!queue_.empty()) queue_.pop_front();
}

void SaveNoticeOverlay::appendOverlay(engine::DrawList& out, engine::Size design,
                                      engine::Fonts* fonts) const {
    if (queue_.empty()) return;
    const auto& shown = lines(queue_.front(), language_);
    const bool latin = language_ == engine::Language::English;
    const char* font = latin ? engine::kLatinFontName : kFont;
    fill(out, {{0, 0}, design}, kDim);
    // One extra row for the closing hint, plus 100 of padding: four lines give 50 * 5 + 100 = 350.
    const float height = kLineHeight * float(shown.size() + 1) + 100;
    const engine::Rect card{{(design.width - kCardWidth) / 2, (design.height - height) / 2},
                            {kCardWidth, height}};
    fill(out, card, kFrameColor);
    // Painted over the larger frame rectangle and inset by 6 on each side, so a 580 wide card
    // leaves a 568 wide middle and the rim shows as the frame.
    fill(out,
         {{card.minX() + kFrame, card.minY() + kFrame},
          {card.size.width - 2 * kFrame, card.size.height - 2 * kFrame}},
         kCard);
    // Without fonts the card still appears, just without words.
    if (!fonts) return;
    const float room = kCardWidth - 60;
    // Here y grows upwards, so the lines step down from the top edge. The first is centred 75
    // below it, and the last ends up 75 above the hint whatever the number of lines.
    float y = card.maxY() - 50 - kLineHeight / 2;
    for (const auto& line : shown) {
        text(out, *fonts, font, line, kTextSize, kInk, card.center().x, y, room);
        y -= kLineHeight;
    }
    text(out, *fonts, font, latin ? kEnglishDismiss : kDismiss, kHintSize, kHint, card.center().x,
         card.minY() + 50, room);
}
