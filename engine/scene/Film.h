#pragma once
// A short film written as a text file: actors (pictures) and timed cues that move,
// scale, turn, fade, swap or step them, and sounds at given moments. A frame is a function of
// the film's time alone, so any moment can be drawn (and tested) without playing up to it.
//
// One statement a line; `#` starts a comment. Times and lengths are seconds.
//   length SECONDS                   the film's running time
//   music FILE                       its sound track, started with the film
//   actor NAME PICTURE X Y           a picture, centred at (X, Y) in design points
//   at T NAME show | hide
//   at T NAME picture FILE
//   at T NAME move X Y OVER          (OVER 0: at once)
//   at T NAME scale S OVER
//   at T NAME turn DEGREES OVER      clockwise, as nodes turn
//   at T NAME fade OPACITY OVER      0..255
//   at T NAME step FILE1 FILE2 EVERY UNTIL   the two pictures in turn, until UNTIL
//   at T sound FILE                  an effect
// Actors are drawn in the order they are declared, and start shown, unscaled and opaque. Tweens
// ease in and out; a cue starts from where the earlier cues left the actor at its time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

class Files;

class Film {
public:
    struct Sound {
        int64_t atMicros;
        std::string file;
    };

    // The film, or nothing with the reason in `why` (the line and what is wrong with it).
    static std::optional<Film> parse(const std::string& text, std::string& why);

    int64_t lengthMicros() const { return length_; }
    const std::string& music() const { return music_; }
    const std::vector<Sound>& sounds() const { return sounds_; }
    // Appends the frame at `micros` from the start; pictures take their size from `files`.
    void appendFrame(DrawList& out, int64_t micros, const Files& files) const;

private:
    enum class Verb { Show, Hide, Picture, Move, Scale, Turn, Fade, Step };
    struct Cue {
        int64_t at = 0, over = 0, every = 0, until = 0;
        Verb verb = Verb::Show;
        float x = 0, y = 0;
        std::string file, other;
    };
    struct Actor {
        std::string name;
        std::string picture;
        Vec2 at;
        std::vector<Cue> cues;  // in time order
    };
    struct Pose {
        std::string picture;
        Vec2 at;
        float scale = 1, turn = 0, opacity = 255;
        bool shown = true;
    };
    Pose poseAt(const Actor& actor, int64_t micros) const;

    int64_t length_ = 0;
    std::string music_;
    std::vector<Actor> actors_;
    std::vector<Sound> sounds_;  // in time order
};

}  // namespace engine
