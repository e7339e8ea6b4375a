/*
 * Replaces alsa-lib's process-wide error handler with one that does nothing with its arguments.
 */
#include "engine/backends/sdl/AlsaMessages.h"

#include <alsa/asoundlib.h>

namespace engine {

namespace {
void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void dropAlsaMessages() {
    snd_lib_error_set_handler(&ignore);
}

}  // namespace engine
