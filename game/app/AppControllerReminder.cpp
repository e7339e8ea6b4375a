// The return reminder: at every launch the one pending local notification is replaced by a new
// one for 20:00 local time two days after the next 20:00 to come, so a player who opens the
// game at least every other day never sees it.
#include <cstdlib>
#include <ctime>

#include "engine/core/Director.h"
#include "game/app/AppController.h"
#include "game/app/NativeManager.h"

namespace {

// In the cat's voice; one is picked at random per launch.
const char* const kMessages[] = {
    "【ネコ】さみしいにゃん。。一緒に遊ぼぉ？？",
    "経験値３倍ブースト溜まったにゃん♪早く来て♪来て♪",
    "【ネコ】誰かとお話したい気分だにゃ～(・∀・)",
    "【ネコ】ぼくの名前はね・・・▶▶",
    "【ネコ】ねぇ、ねぇ物語の続きを始めようにゃん？",
    "【ネコ】ぼくにもかまって欲しいにゃん(　；∀；)",
};

constexpr int kTargetHour = 20;
constexpr int kExtraDelay = 2 * 24 * 60 * 60;

}  // namespace

void AppController::setLPT() {
    NativeManager::canselLNT();

    // Whole minutes from the start of this minute; seconds are ignored, so the reminder may come
    // up to a minute after 20:00.
    std::tm now = engine::Director::instance().clock().localTime();
    int minutes;
    if (now.tm_hour < kTargetHour) {
        // Until 20:00 today.
        int hDif = kTargetHour - now.tm_hour;
        minutes = (60 - now.tm_min) + (hDif - 1) * 60;
    } else {
        // Until 20:00 tomorrow.
        int hDif = now.tm_hour - kTargetHour;
        minutes = (60 - now.tm_min) + (24 - hDif - 1) * 60;
    }

    // The play scene seeds the generator later; at launch it still has its start-up state.
    const char* message = kMessages[lrand48() % 6];
    NativeManager::setAndLNT(minutes * 60 + kExtraDelay, message);
}
