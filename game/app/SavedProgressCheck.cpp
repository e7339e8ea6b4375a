#include "game/app/SavedProgressCheck.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Store.h"
#include "game/app/FoundItemList.h"

namespace {

struct IntRule {
    const char* key;
    int64_t min, max;
    int64_t belowMin;   // the repair of a value below min
    int64_t wrongType;  // the repair of a value that is not an integer
};

// "get_item" is left to the launch fill, which writes 0 over a value below 1 (or of another type)
// and keeps any other.
const IntRule kIntRules[] = {
    {"foof_num", 0, 15, 0, 15}, {"exp_point", 0, INT32_MAX, 0, 0}, {"my_lebel", 1, 10, 1, 1},
    {"twt_state", 0, 2, 0, 0},  {"text_spd", 0, 3, 2, 2},
};

// Any integer is a time stamp; one of another type becomes the launch time.
const char* const kStamps[] = {"last_time", "mov_time"};

struct BoolRule {
    const char* key;
    bool def;
};

// "fst_play" has a rule of its own, below.
const BoolRule kBoolRules[] = {
    {"is_sound", true},  {"is_disp_story", false}, {"is_dsp_help", false},
    {"end_game", false}, {"use_mov", false},       {"add_pnt", false},
    {"disp_ttl", true},  {"review_done", false},   {"next_adc", true},
};

// A value as the log shows it; control characters of a damaged string as \xNN, so that the
// repair stays one line.
std::string describe(const engine::StoredValue& v) {
    // std::get below throws for another alternative, so bool and integer have to be ruled out
    // first.
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true (bool)" : "false (bool)";
    if (const int64_t* i = std::get_if<int64_t>(&v)) return std::to_string(*i) + " (int)";
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and pass for
    // control characters; they are copied unchanged.
    for (unsigned char c : std::get<std::string>(v)) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + "\" (string)";
}

class Checker {
public:
    explicit Checker(engine::Store& store) : store_(store) {
        for (auto& e : store.entries()) stored_.emplace(std::move(e.key), std::move(e.value));
    }

    // The value as the check found it, before any repair.
    const engine::StoredValue* stored(const char* key) const {
        // Null means the key is missing. The pointer stays valid as long as the Checker, since
        // stored_ does not change after construction.
        auto it = stored_.find(key);
        return it == stored_.end() ? nullptr : &it->second;
    }

    void repair(const char* key, const engine::StoredValue& was, const engine::StoredValue& to,
                const char* why) {
        engine::log("saved progress: \"%s\" held %s, %s; repaired to %s", key,
                    describe(was).c_str(), why, describe(to).c_str());
        // The type held by `to` picks the setter, so the key ends up with the type of its repair,
        // whatever it held before.
        if (const bool* b = std::get_if<bool>(&to)) store_.setBool(key, *b);
        if (const int64_t* i = std::get_if<int64_t>(&to)) store_.setInt(key, *i);
        if (const std::string* s = std::get_if<std::string>(&to)) store_.setString(key, *s);
        repaired_ = true;
    }

    bool repaired() const { return repaired_; }

private:
    engine::Store& store_;
    std::map<std::string, engine::StoredValue> stored_;
    bool repaired_ = false;
};

}  // namespace

void checkSavedProgress(engine::Store& store, int64_t now) {
    Checker check(store);

    for (const IntRule& r : kIntRules) {
        const engine::StoredValue* v = check.stored(r.key);
        if (!v) continue;
        const int64_t* i = std::get_if<int64_t>(v);
        if (!i) {
            check.repair(r.key, *v, r.wrongType, "not an integer");
        } else if (*i < r.min) {
            check.repair(r.key, *v, r.belowMin, "below its range");
        } else if (*i > r.max) {
            check.repair(r.key, *v, r.max, "above its range");
        }
    }

    for (const char* key : kStamps) {
        const engine::StoredValue* v = check.stored(key);
        // A stamp in the future passes here; restartStampsAfter pulls it back to the present once
        // the play clock runs.
        if (v && !std::holds_alternative<int64_t>(*v)) check.repair(key, *v, now, "not an integer");
    }

    for (const BoolRule& r : kBoolRules) {
        const engine::StoredValue* v = check.stored(r.key);
        if (v && !std::holds_alternative<bool>(*v)) check.repair(r.key, *v, r.def, "not a bool");
    }

    // Read after the repairs above.
    bool progress = store.getInt("my_lebel", 1) > 1 || store.getInt("exp_point", 0) > 0;
    // The flag comes from the snapshot, the progress from repaired values: a level of 40 has
    // become 10 by now and counts as progress, so a true flag is cleared. A flag of the wrong type
    // becomes true only at level 1 without experience.
    if (const engine::StoredValue* v = check.stored("fst_play")) {
        const bool* b = std::get_if<bool>(v);
        if (!b) {
            check.repair("fst_play", *v, !progress, "not a bool");
        } else if (*b && progress) {
            check.repair("fst_play", *v, false, "with progress past the prologue");
        }
    }

    if (const engine::StoredValue* v = check.stored("get_item_lst")) {
        const std::string* s = std::get_if<std::string>(v);
        if (!s) {
            // The std::string is spelled out because a bare literal could convert to the variant's
            // bool instead.
            check.repair("get_item_lst", *v, std::string("000000000"), "not a string");
        } else {
            // Parsing and formatting back yields the normal form, so a string that returns
            // unchanged needs no repair.
            std::string digits = FoundItemList::format(FoundItemList::parse(*s));
            if (digits != *s) check.repair("get_item_lst", *v, digits, "not nine 0/1 digits");
        }
    }

    if (check.repaired()) store.flush();
}
