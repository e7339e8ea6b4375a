// The launch fill of the saved progress: every key the scenes read gets a value before the
// first scene opens. Each write is flushed at once, so a crash mid-launch loses nothing.
#include "engine/core/Director.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/SavedProgressCheck.h"

void AppController::initHist() {
    engine::Store& store = *engine::Director::instance().services().store;
    // Damaged values are repaired first, so that the fill below and every scene can trust them.
    checkSavedProgress(store, getSecNowInt());
    auto writeInt = [&](const char* key, int64_t v) {
        store.setInt(key, v);
        store.flush();
    };
    auto writeBool = [&](const char* key, bool v) {
        store.setBool(key, v);
        store.flush();
    };
    // Writes the value back as read, so that the key exists from now on.
    auto keepBool = [&](const char* key, bool def) {
        bool v = store.getBool(key, def);
        writeBool(key, v);
        return v;
    };

    // A stored 15 is written again; that is harmless and keeps the rule one comparison.
    if (store.getInt("foof_num", 15) == 15) writeInt("foof_num", 15);
    if (store.getInt("exp_point", -1) == -1) writeInt("exp_point", 0);
    // Only a stored 0 is repaired; a missing level stays missing and reads as 1 everywhere.
    if (store.getInt("my_lebel", 1) == 0) writeInt("my_lebel", 1);
    if (store.getInt("twt_state", -1) < 0) writeInt("twt_state", 0);
    if (store.getInt("get_item", 0) < 1) writeInt("get_item", 0);
    if (store.getString("get_item_lst", "").empty()) {
        store.setString("get_item_lst", "000000000");
        store.flush();
    }
    setgIsSound(keepBool("is_sound", true));
    if (store.getInt("text_spd", -1) < 0) writeInt("text_spd", 2);
    keepBool("is_disp_story", false);
    setgIsDsphelp(keepBool("is_dsp_help", false));
    keepBool("end_game", false);
    keepBool("fst_play", true);
    keepBool("use_mov", false);
    keepBool("add_pnt", false);
    keepBool("disp_ttl", true);
    keepBool("review_done", false);
    keepBool("next_adc", true);
    if (store.getInt("last_time", 0) == 0) writeInt("last_time", getSecNowInt());
    if (store.getInt("mov_time", 0) == 0) writeInt("mov_time", getSecNowInt());
}
