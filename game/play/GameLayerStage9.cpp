// The stage-9 episode: the player taps the stage-9 cat itself. Each tap is one point; the cat
// smiles, trots to two new spots and settles. The tap that reaches the target sends it back to
// its starting spot and raises the level. A found item is fetched by this cat.
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;

namespace {
// The cat's moves take 0.8 s, so each step starts as the one before ends.
constexpr double kStep = 0.8;
constexpr engine::Vec2 kHome{320, 550};
}  // namespace

void GameLayer::tellTapS9() {
    if (isAnm) return;
    isAnm = true;
    s9Chr->startAnmMabataki("cat3_");
    engine::Vec2 p1 = getNextPos(s9Chr->position());
    engine::Vec2 p2 = getNextPos(p1);
    app().playSe("st9.mp3");
    ++expVal;
    dispExp();

    if (expVal < tgtExp) {
        runAction(Sequence::create(
            DelayTime::create(kStep),
            CallFunc::create([this, p1] { s9Chr->moveAnmXY(int(p1.x), int(p1.y)); }),
            DelayTime::create(kStep),
            CallFunc::create([this, p2] { s9Chr->moveAnmXY(int(p2.x), int(p2.y)); }),
            DelayTime::create(kStep), CallFunc::create([this] {
                s9Chr->chgImgNoAnm("cat15.png");
                isAnm = false;
            })));
        return;
    }
    // The last point: no food from now on, and no taps until the next play scene. Home at
    // 0.8 s, resting at 1.6 s as the targets fade, rising picture at 2.0 s, level up at 2.5 s.
    isLebelUp = true;
    runAction(Sequence::create(
        DelayTime::create(kStep),
        CallFunc::create([this] { s9Chr->moveAnmXY(int(kHome.x), int(kHome.y)); }),
        DelayTime::create(kStep), CallFunc::create([this] {
            s9Chr->chgImgNoAnm("cat1_1.png");
            deleteAllEnmFade();
        }),
        DelayTime::create(0.4), CallFunc::create([this] { s9Chr->chgImgNoAnm("cat4_1.png"); }),
        DelayTime::create(0.5), CallFunc::create([this] { nextLebel(); })));
}

// As tellFinGet, except that the banner is hidden, taps are allowed again at once (the open
// collection takes every touch anyway) and the cat settles on its resting picture.
void GameLayer::tellFingetS9() {
    recordFoundItem();
    app().hideGameAd();
    openCollectionOnFind();
    isAnm = false;
    s9Chr->chgImgNoAnm("cat15.png");
}
