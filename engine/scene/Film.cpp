/*
 * Turns a film's script into actors, cues and sounds, and draws any moment of it. parse reads the
 * text in one pass, then sorts each actor's cues and the sounds by time. poseAt relies on that
 * order when it replays an actor's cues up to the given moment, and appendFrame turns each pose
 * into at most one draw command. Drawing keeps nothing between frames, so moments may be asked for
 * in any order.
 */
#include "engine/scene/Film.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/TextFile.h"
#include "engine/services/Files.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

int64_t micros(double seconds) {
    return int64_t(std::llround(seconds * 1e6));
}

// Slow in, slow out: a move that starts and stops as a hand would draw it.
float eased(float p) {
    return p * p * (3 - 2 * p);
}

// Needs now >= at, which poseAt ensures by stopping at later cues. A length of 0 is complete at
// once and is not divided by. At 3 s, a cue begun at 2 s over 4 s is a quarter through, which
// eases to 0.15625.
float progress(int64_t now, int64_t at, int64_t over) {
    if (over <= 0 || now >= at + over) return 1;
    return eased(float(now - at) / float(over));
}

std::vector<std::string> words(const std::string& line) {
    return textWords(line.substr(0, line.find('#')));
}

// A whole word in decimal notation ("12", "-0.5", ".5", "2e3"), finite and in range; hex,
// "inf" and "nan" are not numbers here.
bool number(const std::string& text, double& out) {
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // strtod may stop early, as on "1e", so the whole word must have been used; errno is cleared
    // beforehand because strtod sets it only on failure.
    return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(out);
}
}  // namespace

std::optional<Film> Film::parse(const std::string& text, std::string& why) {
    Film film;
    int lineNumber = 0;
    for (const std::string& line : textLines(text)) {
        // Counted before blank and comment lines are skipped, so that `why` gives the line's place
        // in the text.
        ++lineNumber;
        auto w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            why = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        // The numbers of w[first..first+count), or a failure.
        std::vector<double> n;
        // Each call refills n, so a value needed later is stored before the next call, as cue.at
        // is ahead of the verb's own numbers.
        auto numbers = [&](size_t first, size_t count) {
            n.clear();
            if (w.size() < first + count) return false;
            for (size_t i = first; i < first + count; ++i) {
                double v;
                if (!number(w[i], v)) return false;
                n.push_back(v);
            }
            return true;
        };
        // The pointer holds only until actors_ grows, so it is not kept beyond the current line.
        auto actorNamed = [&](const std::string& name) -> Actor* {
            for (auto& a : film.actors_)
                if (a.name == name) return &a;
            return nullptr;
        };
        const std::string& what = w[0];
        if (what == "length" && w.size() == 2 && numbers(1, 1) && n[0] > 0) {
            film.length_ = micros(n[0]);
        } else if (what == "music" && w.size() == 2) {
            film.music_ = w[1];
        } else if (what == "actor" && w.size() == 5 && numbers(3, 2)) {
            if (actorNamed(w[1])) return fail("a second actor " + w[1]);
            film.actors_.push_back({w[1], w[2], {float(n[0]), float(n[1])}, {}});
        } else if (what == "at" && w.size() == 4 && w[2] == "sound" && numbers(1, 1)) {
            film.sounds_.push_back({micros(n[0]), w[3]});
        } else if (what == "at" && w.size() >= 4 && numbers(1, 1)) {
            // Looked up while reading, so an actor must be declared above its first cue.
            Actor* actor = actorNamed(w[2]);
            if (!actor) return fail("no actor " + w[2]);
            Cue cue;
            cue.at = micros(n[0]);
            const std::string& verb = w[3];
            if (verb == "show" && w.size() == 4) {
                cue.verb = Verb::Show;
            } else if (verb == "hide" && w.size() == 4) {
                cue.verb = Verb::Hide;
            } else if (verb == "picture" && w.size() == 5) {
                cue.verb = Verb::Picture;
                cue.file = w[4];
            } else if (verb == "move" && w.size() == 7 && numbers(4, 3)) {
                cue.verb = Verb::Move;
                cue.x = float(n[0]), cue.y = float(n[1]), cue.over = micros(n[2]);
            } else if ((verb == "scale" || verb == "turn" || verb == "fade") && w.size() == 6 &&
                       numbers(4, 2)) {
                cue.verb = verb == "scale" ? Verb::Scale : verb == "turn" ? Verb::Turn : Verb::Fade;
                cue.x = float(n[0]), cue.over = micros(n[1]);
            } else if (verb == "step" && w.size() == 8 && numbers(6, 2) && n[0] > 0) {
                cue.verb = Verb::Step;
                cue.file = w[4], cue.other = w[5];
                cue.every = micros(n[0]), cue.until = micros(n[1]);
            } else {
                return fail("cannot read the cue \"" + line + "\"");
            }
            if (cue.over < 0) return fail("a negative length");
            actor->cues.push_back(cue);
        } else {
            return fail("cannot read \"" + line + "\"");
        }
    }
    // Also catches a positive length that rounds to no microseconds, such as 0.0000001.
    if (film.length_ <= 0) {
        why = "no length";
        return std::nullopt;
    }
    for (auto& a : film.actors_) {
        // Stable, so cues of the same time take effect in the order they were written.
        std::stable_sort(a.cues.begin(), a.cues.end(),
                         [](const Cue& l, const Cue& r) { return l.at < r.at; });
    }
    std::stable_sort(film.sounds_.begin(), film.sounds_.end(),
                     [](const Sound& l, const Sound& r) { return l.atMicros < r.atMicros; });
    return film;
}

Film::Pose Film::poseAt(const Actor& actor, int64_t now) const {
    Pose pose;
    pose.picture = actor.picture;
    pose.at = actor.at;
    for (const Cue& cue : actor.cues) {
        if (cue.at > now) break;
        float p = progress(now, cue.at, cue.over);
        switch (cue.verb) {
            case Verb::Show:
            case Verb::Hide:
                pose.shown = cue.verb == Verb::Show;
                break;
            case Verb::Picture:
                pose.picture = cue.file;
                break;
            case Verb::Move:
                // pose.at already holds what the earlier cues give at `now`, so an earlier move
                // still under way runs on beneath this one. From x = 0, a move to 100 over 2 s is
                // at 50 after 1 s.
                pose.at = pose.at + (Vec2{cue.x, cue.y} - pose.at) * p;
                break;
            case Verb::Scale:
                pose.scale += (cue.x - pose.scale) * p;
                break;
            case Verb::Turn:
                pose.turn += (cue.x - pose.turn) * p;
                break;
            case Verb::Fade:
                pose.opacity += (cue.x - pose.opacity) * p;
                break;
            case Verb::Step: {
                // Ends on the picture it had when its time ran out.
                int64_t t = std::min(now, cue.until) - cue.at;
                // Whole periods since the cue began: even shows the first picture, odd the second.
                // Begun at 1 s with 0.2 s each until 2 s, it shows the first at 1.5 s (2 periods)
                // and stays on the second from 2 s (5 periods).
                pose.picture = (t / cue.every) % 2 == 0 ? cue.file : cue.other;
                break;
            }
        }
    }
    return pose;
}

void Film::appendFrame(DrawList& out, int64_t now, const Files& files) const {
    for (const Actor& actor : actors_) {
        Pose pose = poseAt(actor, now);
        // A fade may aim outside 0..255, so the value is clamped before it is narrowed; halfway
        // from 255 to 0 is 127.5, drawn as 128.
        auto alpha = uint8_t(std::clamp(std::lround(pose.opacity), 0L, 255L));
        if (!pose.shown || alpha == 0) continue;
        auto size = files.pictureSize(pose.picture);
        // A picture without a known size leaves out its actor alone; the rest of the frame is
        // still drawn.
        if (!size) continue;
        // Centred on its place, then scaled and turned about its centre.
        float r = -pose.turn * kPi / 180, cs = std::cos(r) * pose.scale,
              sn = std::sin(r) * pose.scale;
        Transform world{cs, sn, -sn, cs, pose.at.x, pose.at.y};
        world = world * Transform{1, 0, 0, 1, -size->width / 2, -size->height / 2};
        DrawCommand& c = out.add(DrawCommand::Kind::Picture);
        c.content = pose.picture;
        c.corners = quadCorners(world, *size);
        c.color = {255, 255, 255, alpha};
    }
}

}  // namespace engine
