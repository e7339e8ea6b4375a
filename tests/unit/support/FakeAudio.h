/*
 * Plays nothing: each call is turned into one text line and appended to a public list in call
 * order, so a test can compare a whole run with the lines it expects. Numbers and flags pass
 * through small formatting steps that keep the lines short and stable. Effect ids are handed out
 * here too, so a later stop can be matched to its play.
 */
#pragma once
// Audio that writes each call as one line, such as "music play story.mp3 loop=1".
#include <sstream>
#include <vector>

#include "engine/services/Audio.h"

class FakeAudio : public engine::Audio {
public:
    void preloadMusic(const std::string& file) override { add("music preload " + file); }
    void playMusic(const std::string& file, bool loop) override {
        // to_string has no bool form, so the flag becomes an int and prints as 0 or 1.
        add("music play " + file + " loop=" + std::to_string(loop));
    }
    void stopMusic(bool releaseData) override {
        add("music stop release=" + std::to_string(releaseData));
    }
    void pauseMusic() override { add("music pause"); }
    void resumeMusic() override { add("music resume"); }
    void setMusicVolume(float volume) override { add("music volume " + number(volume)); }
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override {
        // Ids count up from 1 and are not reused after a stop. Clearing calls does not restart
        // them.
        unsigned id = nextId_++;
        add("effect play " + file + " loop=" + std::to_string(loop) + " pitch=" + number(pitch) +
            " pan=" + number(pan) + " gain=" + number(gain) + " id=" + std::to_string(id));
        return id;
    }
    void stopEffect(unsigned id) override { add("effect stop id=" + std::to_string(id)); }
    void setEffectsVolume(float volume) override { add("effect volume " + number(volume)); }

    // Grows until the test clears it; nothing here empties it.
    std::vector<std::string> calls;

private:
    void add(std::string line) { calls.push_back(std::move(line)); }
    // A stream prints 0.5 as "0.5" and 1 as "1", where std::to_string would give "0.500000" and
    // "1.000000".
    static std::string number(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    unsigned nextId_ = 1;
};
