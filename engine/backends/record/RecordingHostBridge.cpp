/*
 * Checks a method against a short fixed list and logs the outcome instead of calling anything.
 * hasStaticMethod() logs only a miss, while callStatic() logs a hit with its arguments and a miss
 * in the same words as a failed lookup.
 */
#include "engine/backends/record/RecordingHostBridge.h"

#include "engine/backends/record/TextFormat.h"

namespace engine {

namespace {
// Name and signature must match as a pair: "andSendTwitter" with "()V" is unknown.
bool known(const std::string& method, const std::string& signature) {
    return (method == "showLocalNotification" && signature == "(Ljava/lang/String;II)V") ||
           (method == "cancelLocalNotification" && signature == "(I)V") ||
           (method == "andSendTwitter" && signature == "(I)V");
}
}  // namespace

bool RecordingHostBridge::hasStaticMethod(const std::string& classPath, const std::string& method,
                                          const std::string& signature) {
    if (known(method, signature)) return true;
    log_.add("host missing " + classPath + "." + method + " " + signature);
    return false;
}

void RecordingHostBridge::callStatic(const std::string& classPath, const std::string& method,
                                     const std::string& signature,
                                     const std::vector<HostArg>& args) {
    // Checked here too, so the result does not depend on the caller having asked hasStaticMethod()
    // first.
    if (!known(method, signature)) {
        log_.add("host missing " + classPath + "." + method + " " + signature);
        return;
    }
    std::string line = "host " + classPath + "." + method + " " + signature;
    for (const auto& a : args) {
        line += ' ';
        // An argument that is not an int must be a string, as std::get throws for another type.
        // Quoting keeps text with spaces or newlines on one line and apart from its neighbours.
        line += std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a))
                                               : quoteText(std::get<std::string>(a));
    }
    log_.add(line);
}

}  // namespace engine
