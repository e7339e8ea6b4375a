#pragma once
// The path of an address: "/a/b.html" of "https://host/a/b.html?x#y", "/" when the address
// names only its host. Empty when it does not start with a scheme and "//host".
#include <string>

namespace engine {

std::string urlPath(const std::string& url);

}  // namespace engine
