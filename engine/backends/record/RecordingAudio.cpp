/*
 * Turns playback calls into lines of a log it does not own and tracks nothing about what is
 * playing. Its one piece of state is the next effect id, which lets a stop in the log be matched
 * to its play.
 */
#include "engine/backends/record/RecordingAudio.h"

#include "engine/backends/record/TextFormat.h"

namespace engine {

namespace {
const char* loopFlag(bool loop) {
    return loop ? " loop=1" : " loop=0";
}
}  // namespace

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    log_.add("music play " + file + loopFlag(loop));
}

// The flag for releasing the data is dropped, so both kinds of stop log the same line.
void RecordingAudio::stopMusic(bool) {
    log_.add("music stop");
}

void RecordingAudio::pauseMusic() {
    log_.add("music pause");
}

void RecordingAudio::resumeMusic() {
    log_.add("music resume");
}

void RecordingAudio::setMusicVolume(float volume) {
    log_.add("music volume " + formatNumber(volume));
}

// Pitch, pan and gain are not logged, so a change in them alone does not show.
unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float) {
    unsigned id = nextEffect_++;
    log_.add("effect play " + file + loopFlag(loop) + " id=" + std::to_string(id));
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    log_.add("effect stop id=" + std::to_string(id));
}

void RecordingAudio::setEffectsVolume(float volume) {
    log_.add("effect volume " + formatNumber(volume));
}

}  // namespace engine
