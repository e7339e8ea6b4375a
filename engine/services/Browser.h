#pragma once
// Opens an address in the system browser, outside the game.
#include <string>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;
    // Only http and https addresses (the scheme in any case) and plain mail links
    // ("mailto:name@host", the contact pages' address) reach the platform; anything else is
    // refused and logged.
    void open(const std::string& url);

protected:
    virtual void openChecked(const std::string& url) = 0;
};

}  // namespace engine
