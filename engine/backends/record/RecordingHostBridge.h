#pragma once
// A host bridge that knows the host activity's three static methods (for any class path) and
// logs each call:
//   host CLASS.METHOD SIGNATURE ARGS…   (strings quoted, ints bare)
//   host missing CLASS.METHOD SIGNATURE (a lookup or call of any other method)
// The methods are "showLocalNotification" "(Ljava/lang/String;II)V",
// "cancelLocalNotification" "(I)V" and "andSendTwitter" "(I)V", as on the desktop.
#include "engine/backends/record/CallLog.h"
#include "engine/services/HostBridge.h"

namespace engine {

class RecordingHostBridge : public HostBridge {
public:
    explicit RecordingHostBridge(CallLog& log) : log_(log) {}
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStatic(const std::string& classPath, const std::string& method,
                    const std::string& signature, const std::vector<HostArg>& args) override;

private:
    CallLog& log_;
};

}  // namespace engine
