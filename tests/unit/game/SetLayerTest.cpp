// The settings overlay: which taps change the sound and music, what is flushed, and which
// speed button shows as selected.
#include <gtest/gtest.h>

#include "game/app/AppController.h"
#include "game/screens/SetLayer.h"
#include "support/EngineTestSupport.h"
#include "support/ShellFixture.h"

using Calls = std::vector<std::string>;

namespace {

// Counts the layer's reports to its delegate, so a test can tell one report from two.
struct Closes : SetDelegate {
    int count = 0;
    void tellClsSet() override { ++count; }
};

// The picture of the layer's picture button with this tag.
std::string pictureOf(engine::Node* layer, int tag) {
    // A failed cast gives an empty name, so a missing or different child shows up as a failed
    // comparison and not as a crash.
    auto* button = dynamic_cast<ImgChgBtnSprite*>(layer->childByTag(tag));
    return button ? button->picture() : "";
}

}  // namespace

class SetLayerTest : public ShellFixture {
protected:
    // Puts the app's flag and the stored one in the same state before the layer is made, then
    // opens the layer over a new scene. The second argument stands for the screen beneath, which
    // decides the track that the on button starts.
    SetLayer* open(bool soundOn, bool fromPlayField) {
        app.setgIsSound(soundOn);
        store.setBool("is_sound", soundOn);
        // Gives the flushed "is_sound" a known start, which the tests compare against after a tap.
        store.flush();
        app.setgIsSetGame(fromPlayField);
        engine::Node* scene = enginetest::runScene();
        auto* layer = engine::Node::make<SetLayer>();
        layer->setDelegate(&closes);
        scene->addChild(layer, 99);
        return layer;
    }
    AppController app;
    // A member and not a local of open(), because the layer is handed its address and reports to
    // it later.
    Closes closes;
};

// Tag 1 is the on button and tag 2 the off button. The list of audio calls is compared whole, so
// the volume must be set before the music starts and no further call may occur.
TEST_F(SetLayerTest, SoundTapsChangeTheMusicOfTheScreenBeneath) {
    struct Case {
        const char* name;
        bool soundOn;
        int tag;
        bool fromPlayField;
        Calls music;
        bool soundAfter;
    };
    const Case cases[] = {
        {"off from the play field", true, 2, true, {"music stop release=1"}, false},
        {"on from the play field",
         false,
         1,
         true,
         {"music volume 0.5", "music play ikusei.mp3 loop=1"},
         true},
        {"on from the story player",
         false,
         1,
         false,
         {"music volume 0.5", "music play story.mp3 loop=1"},
         true},
        {"off from the story player", true, 2, false, {"music stop release=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLayer* layer = open(c.soundOn, c.fromPlayField);
        // Drops whatever opening the screen may have played, so only the tap's calls are compared.
        audio.calls.clear();
        layer->telImgChgBtnTap(c.tag);
        EXPECT_EQ(audio.calls, c.music);
        EXPECT_EQ(app.getgIsSound(), c.soundAfter);
        // Flushed at once: a new process would find it.
        EXPECT_EQ(store.flushed().at("is_sound"), engine::StoredValue(c.soundAfter));
        // The selected button has the plain picture and the other one the "_off" picture, so both
        // must change with each switch.
        EXPECT_EQ(pictureOf(layer, 1), c.soundAfter ? "on_btn.png" : "on_btn_off.png");
        EXPECT_EQ(pictureOf(layer, 2), c.soundAfter ? "off_btn_off.png" : "off_btn.png");
    }
}

TEST_F(SetLayerTest, TheSelectedSoundButtonChangesNothing) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        SetLayer* layer = open(on, true);
        store.setBool("is_sound", !on);  // a pending write: any flush would make it stick
        audio.calls.clear();
        // Taps the button that matches the current state: tag 1 when the sound is on, tag 2 when
        // it is off.
        layer->telImgChgBtnTap(on ? 1 : 2);
        EXPECT_EQ(audio.calls, Calls{});
        EXPECT_EQ(app.getgIsSound(), on);
        EXPECT_EQ(store.flushed().at("is_sound"), engine::StoredValue(on));
    }
}

TEST_F(SetLayerTest, TheSpeedIsFlushedWhenChosen) {
    SetLayer* layer = open(true, true);
    for (int tag : {3, 4, 5}) {
        SCOPED_TRACE(tag);
        layer->telImgChgBtnTap(tag);
        // Tags 3, 4 and 5 stand for speeds 1, 2 and 3. The fallback of -1 is no speed, so a
        // missing value cannot pass for a chosen one.
        EXPECT_EQ(store.getInt("text_spd", -1), tag - 2);
        EXPECT_EQ(store.flushed().at("text_spd"), engine::StoredValue(tag - 2));
    }
    // The calls are not cleared in this test, so opening the layer must be silent too, not just
    // the speed taps.
    EXPECT_EQ(audio.calls, Calls{});
}

TEST_F(SetLayerTest, StoredSpeedsOtherThanOneAndTwoShowAsThree) {
    struct Case {
        int stored;  // -1: no stored value
        const char* speed1;
        const char* speed2;
        const char* speed3;
    };
    // The selected button's picture ends in R. A missing value selects speed 1, while the stored
    // values 0 and 4 select speed 3, so absence and 0 must be told apart.
    const Case cases[] = {
        {-1, "btn_spd1R.png", "btn_spd2.png", "btn_spd3.png"},
        {0, "btn_spd1.png", "btn_spd2.png", "btn_spd3R.png"},
        {1, "btn_spd1R.png", "btn_spd2.png", "btn_spd3.png"},
        {2, "btn_spd1.png", "btn_spd2R.png", "btn_spd3.png"},
        {3, "btn_spd1.png", "btn_spd2.png", "btn_spd3R.png"},
        {4, "btn_spd1.png", "btn_spd2.png", "btn_spd3R.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The entry is removed because -1 only marks the case here; storing it would test a stored
        // number instead.
        if (c.stored < 0) {
            store.remove("text_spd");
        } else {
            store.setInt("text_spd", c.stored);
        }
        SetLayer* layer = open(true, true);
        EXPECT_EQ(pictureOf(layer, 3), c.speed1);
        EXPECT_EQ(pictureOf(layer, 4), c.speed2);
        EXPECT_EQ(pictureOf(layer, 5), c.speed3);
    }
}

TEST_F(SetLayerTest, ClosingReportsOnceAndRemovesTheLayer) {
    SetLayer* layer = open(true, true);
    // Fetched before closing, since the layer removes itself and must not be used afterwards.
    engine::Node* parent = layer->parent();
    layer->closeCallback(nullptr);
    EXPECT_EQ(closes.count, 1);
    EXPECT_EQ(parent->children().size(), 0u);
}
