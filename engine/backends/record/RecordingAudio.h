#pragma once
// Audio that plays nothing and logs every call:
//   music play FILE loop=0|1, music stop, music pause, music resume, music volume V,
//   effect play FILE loop=0|1 id=N, effect stop id=N, effect volume V.
// Preloading is not a call the log shows. Effect ids count from 1.
#include "engine/backends/record/CallLog.h"
#include "engine/services/Audio.h"

namespace engine {

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(CallLog& log) : log_(log) {}
    void preloadMusic(const std::string& file) override {}
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;

private:
    CallLog& log_;
    unsigned nextEffect_ = 1;
};

}  // namespace engine
