#pragma once
// The check of the saved progress at launch, before the launch fill. A save file can be damaged
// or written by hand; the scenes trust what they read, so every key the game knows is checked
// here for its type and range, and a bad value is repaired to the nearest valid one (or the
// key's default, when the type is wrong), with one log line naming the key. Missing keys are
// left to the launch fill. The repairs are written in one flush.
//
// Ranges: "my_lebel" 1..10, "foof_num" 0..15, "exp_point" 0 and up, "twt_state" 0..2,
// "text_spd" 0..3 (a negative speed becomes 2, as in the launch fill; 0 is kept
// and reads as the fastest), "get_item_lst" nine "0"/"1" digits (any other character counts as
// found), time stamps any integer (a wrong type becomes `now`), the flags booleans. A player with
// progress (a level above 1 or experience) never has "fst_play" set: that would replay the
// prologue and chapter 1, which resets the experience. "get_item" is the launch fill's alone.
#include <cstdint>

namespace engine {
class Store;
}

void checkSavedProgress(engine::Store& store, int64_t now);
