// The return reminder: at every launch the one pending local notification is replaced by a new
// one for 20:00 local time two days after the next 20:00 to come, so a player who opens the
// game at least every other day never sees it.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>

#include "engine/core/Director.h"
#include "engine/core/LocalTime.h"
#include "game/app/AppController.h"
#include "game/app/NativeManager.h"

namespace {

// In the cat's voice; one is picked at random per launch, the same pick in either edition.
const char* const kMessages[] = {
    "【ネコ】さみしいにゃん。。一緒に遊ぼぉ？？",
    "経験値３倍ブースト溜まったにゃん♪早く来て♪来て♪",
    "【ネコ】誰かとお話したい気分だにゃ～(・∀・)",
    "【ネコ】ぼくの名前はね・・・▶▶",
    "【ネコ】ねぇ、ねぇ物語の続きを始めようにゃん？",
    "【ネコ】ぼくにもかまって欲しいにゃん(　；∀；)",
};
const char* const kEnglishMessages[] = {
    "[Cat] I'm lonely, mew... Come and play with me?",
    "Your triple-experience boost is ready, mew! Come quick, come quick!",
    "[Cat] I feel like talking with someone, mew~ (^_^)",
    "[Cat] My name is... >>",
    "[Cat] Hey, hey, shall we read the next part of the story, mew?",
    "[Cat] I want some cuddles too, mew (;_;)",
};
static_assert(std::size(kEnglishMessages) == std::size(kMessages));

constexpr int kTargetHour = 20;
constexpr int kExtraDays = 2;

}  // namespace

void AppController::setLPT() {
    NativeManager::canselLNT();

    // The target is a local time, 20:00 on a calendar day, so that it stays at 20:00 across a
    // change to or from summer time; the delay runs from the start of this minute, so the
    // reminder may come up to a minute after 20:00.
    const engine::Clock& clock = engine::Director::instance().clock();
    std::tm now = clock.localTime();
    int64_t minuteStart = clock.nowSeconds() - now.tm_sec;
    std::tm target = now;
    // From 20:00 on, the next evening to come is tomorrow's.
    target.tm_mday += (now.tm_hour < kTargetHour ? 0 : 1) + kExtraDays;
    target.tm_hour = kTargetHour;
    target.tm_min = 0;
    target.tm_sec = 0;
    // The offset in force on that day applies, whichever it is.
    std::optional<int64_t> at = engine::fromLocalTime(target);
    if (!at) return;  // a clock beyond any calendar the platform knows
    int64_t delay = *at - minuteStart;

    // The play scene seeds the generator later; at launch it still has its start-up state.
    const long pick = lrand48() % 6;
    const bool english = engine::Director::instance().language() == engine::Language::English;
    const char* message = english ? kEnglishMessages[pick] : kMessages[pick];
    NativeManager::setAndLNT(int(delay), message);
}
