#pragma once
// ALSA, under SDL's audio on Linux, prints each failed step of opening a device on standard
// error: eight lines on a machine without a sound card, before SDL's own error, which SdlAudio
// logs in its "no audio device" line. That line says why; ALSA's own are dropped.

namespace engine {

// From now on, in the whole process: SDL loads the same libasound the game links.
void dropAlsaMessages();

}  // namespace engine
