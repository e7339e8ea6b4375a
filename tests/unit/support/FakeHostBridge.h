#pragma once
// A host activity with the three static methods the game calls (any of which a test can take
// away). It keeps the pending local notifications as a real host would: showing one replaces a
// pending one with the same id, cancelling withdraws it.
#include <map>
#include <set>

#include "engine/services/HostBridge.h"

class FakeHostBridge : public engine::HostBridge {
public:
    struct Notification {
        std::string message;
        int delay;
    };
    struct Call {
        std::string classPath, method, signature;
        std::vector<engine::HostArg> args;
    };

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override {
        return methods.count(method + signature) > 0;
    }
    void callStatic(const std::string& classPath, const std::string& method,
                    const std::string& signature,
                    const std::vector<engine::HostArg>& args) override {
        calls.push_back({classPath, method, signature, args});
        if (method == "showLocalNotification") {
            pending[std::get<int>(args[2])] = {std::get<std::string>(args[0]),
                                               std::get<int>(args[1])};
        } else if (method == "cancelLocalNotification") {
            pending.erase(std::get<int>(args[0]));
        }
    }

    // Method name followed by its signature.
    std::set<std::string> methods = {"showLocalNotification(Ljava/lang/String;II)V",
                                     "cancelLocalNotification(I)V", "andSendTwitter(I)V"};
    std::vector<Call> calls;
    std::map<int, Notification> pending;  // by notification id
};
