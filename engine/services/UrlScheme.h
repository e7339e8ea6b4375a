#pragma once
// The scheme of an address ("https" of "HTTPS://example.org/a"), in lower case: schemes name
// the same protocol whatever their case. Empty when the address does not start with one.
#include <string>

namespace engine {

std::string urlScheme(const std::string& url);

}  // namespace engine
