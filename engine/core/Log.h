#pragma once
// printf-style log of the engine and the game. Lines go to a sink (standard error by default);
// they carry no behaviour.
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
