// The window host's choice of the passes that draw: only those after a change of the game's
// picture, of the reward video over it, or of the window.
#include "hosts/common/FrameChange.h"

#include <gtest/gtest.h>

#include <string>

namespace {
engine::DrawList countdown(const std::string& seconds) {
    engine::DrawList list;
    list.add(engine::DrawCommand::Kind::Fill).color = {24, 24, 32, 245};
    list.add(engine::DrawCommand::Kind::Text).content = seconds;
    return list;
}
}  // namespace

TEST(FrameChange, DrawsAPassOnlyAfterAChange) {
    FrameChange change;
    engine::DrawList overlay;
    EXPECT_FALSE(change.take(overlay, false)) << "nothing changed";
    EXPECT_TRUE(change.take(overlay, true)) << "the window was exposed";

    change.render({});
    change.render({});
    EXPECT_TRUE(change.take(overlay, false)) << "frames of the pass changed the picture";
    EXPECT_FALSE(change.take(overlay, false)) << "the change was drawn";
}

// A reward video runs on the real clock while the game's loop is stopped: no frame runs, yet
// its countdown and its end are changes to draw.
TEST(FrameChange, TheRewardVideoAloneChangesThePicture) {
    FrameChange change;
    const engine::DrawList passes[] = {
        countdown("3 s"), countdown("3 s"), countdown("2 s"), {}, {}};
    const bool draws[] = {true, false, true, true, false};
    for (size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(i);
        engine::DrawList overlay = passes[i];
        EXPECT_EQ(change.take(overlay, false), draws[i]);
        EXPECT_TRUE(change.drawnOverlay() == passes[i]);
    }
}
