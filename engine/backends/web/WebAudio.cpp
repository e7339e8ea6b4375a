/*
 * Plays the game's sounds through the page's NekoAudio object. File names are turned into page
 * addresses by urlOf, numeric arguments are brought into range, and the rest is passed on. The
 * only state kept here is the next effect id and the names already warned about; what is playing
 * is tracked by the page.
 */
#include "engine/backends/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

EM_JS(void, nw_audio_preload, (const char* url), { NekoAudio.preload(UTF8ToString(url)); });
EM_JS(void, nw_audio_play_music, (const char* url, int loop),
      { NekoAudio.playMusic(UTF8ToString(url), !!loop); });
EM_JS(void, nw_audio_stop_music, (int release), { NekoAudio.stopMusic(!!release); });
EM_JS(void, nw_audio_pause_music, (), { NekoAudio.pauseMusic(); });
EM_JS(void, nw_audio_resume_music, (), { NekoAudio.resumeMusic(); });
EM_JS(void, nw_audio_music_volume, (float v), { NekoAudio.setMusicVolume(v); });
EM_JS(void, nw_audio_play_effect,
      (unsigned id, const char* url, int loop, float pitch, float pan, float gain),
      { NekoAudio.playEffect(id, UTF8ToString(url), !!loop, pitch, pan, gain); });
EM_JS(void, nw_audio_stop_effect, (unsigned id), { NekoAudio.stopEffect(id); });
EM_JS(void, nw_audio_effects_volume, (float v), { NekoAudio.setEffectsVolume(v); });

namespace engine {

WebAudio::WebAudio(const Files& files) : files_(files) {}

// Same mapping as for pictures: a path under the root has the root replaced by "res", and any
// other result gives an empty address, logged once per name.
std::string WebAudio::urlOf(const std::string& file) {
    const std::string& root = files_.root();
    std::string path = files_.fullPath(file);
    if (path.rfind(root + "/", 0) == 0) return "res/" + path.substr(root.size() + 1);
    if (warned_.insert(file).second) log("warning: sound \"%s\" not found", file.c_str());
    return {};
}

void WebAudio::preloadMusic(const std::string& file) {
    std::string url = urlOf(file);
    if (!url.empty()) nw_audio_preload(url.c_str());
}

void WebAudio::playMusic(const std::string& file, bool loop) {
    std::string url = urlOf(file);
    // Music that cannot be found still ends the current track, as a change of track would, but
    // without asking the page to release its data.
    if (url.empty()) {
        nw_audio_stop_music(0);
        return;
    }
    nw_audio_play_music(url.c_str(), loop);
}

void WebAudio::stopMusic(bool releaseData) {
    nw_audio_stop_music(releaseData);
}

void WebAudio::pauseMusic() {
    nw_audio_pause_music();
}

void WebAudio::resumeMusic() {
    nw_audio_resume_music();
}

void WebAudio::setMusicVolume(float volume) {
    nw_audio_music_volume(std::clamp(volume, 0.0f, 1.0f));
}

unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
    // The id is taken before the file is looked up, so a missing sound also gets a valid id of its
    // own.
    unsigned id = nextId_++;
    // After the largest unsigned value the counter wraps to 0, which is skipped.
    if (nextId_ == 0) nextId_ = 1;
    std::string url = urlOf(file);
    if (!url.empty()) {
        // A zero or negative pitch becomes normal speed. A pan of -3 becomes -1 and a gain of 1.5
        // becomes 1.
        nw_audio_play_effect(id, url.c_str(), loop, pitch > 0 ? pitch : 1.0f,
                             std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
    }
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    nw_audio_stop_effect(id);
}

void WebAudio::setEffectsVolume(float volume) {
    nw_audio_effects_volume(std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
