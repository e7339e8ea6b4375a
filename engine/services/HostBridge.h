#pragma once
// Calls into the host application's static methods, looked up by class path, method name and
// JNI-style signature. Arguments are strings and ints only.
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArg = std::variant<int, std::string>;

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // False when the host has no such method; callers skip the call then.
    virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;
    virtual void callStatic(const std::string& classPath, const std::string& method,
                            const std::string& signature, const std::vector<HostArg>& args) = 0;
};

}  // namespace engine
