#pragma once
// engine::HostBridge of the desktop: what the Android host activity does, done on a desktop.
//
// Implements, for the host class path given to the constructor (and no other), exactly:
//   "showLocalNotification" "(Ljava/lang/String;II)V"  message, delay in seconds, id
//       keeps that notification as the one pending: the file notification.txt in the save
//       folder holds its id, its due time (engine clock seconds + delay) and its message,
//       replacing any earlier one.
//   "cancelLocalNotification" "(I)V"  id
//       removes the pending notification if it has that id.
//   "andSendTwitter" "(I)V"  level
//       opens a share page in the browser with a Japanese post about that level.
// Any other class, method or signature is missing (hasStaticMethod is false); calling it anyway,
// or with arguments that do not match the signature, logs one line and does nothing.
// No notification is ever shown on the desktop; a later launch asks pendingNotification() or
// dueNotification() and may tell the player.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Language.h"
#include "engine/services/HostBridge.h"

namespace engine {

class Browser;
class Clock;

struct PendingNotification {
    int id = 0;
    int64_t dueSeconds = 0;  // seconds since the epoch
    std::string message;     // UTF-8
};

class DesktopHostBridge : public HostBridge {
public:
    static constexpr const char* kFileName = "notification.txt";

    // classPath: the host activity class as JNI names it, with slashes ("org/example/Activity").
    // saveFolder must exist (empty: notifications are not kept); the clock and browser must
    // outlive the bridge.
    DesktopHostBridge(std::string classPath, std::string saveFolder, const Clock& clock,
                      Browser& browser);

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStatic(const std::string& classPath, const std::string& method,
                    const std::string& signature, const std::vector<HostArg>& args) override;

    // The notification kept in the save folder, if any (also one left by an earlier run).
    std::optional<PendingNotification> pendingNotification() const;
    // The pending notification when its time has come by the engine clock.
    std::optional<PendingNotification> dueNotification() const;

    // The share page address for a level: https://twitter.com/intent/tweet?text=...
    static std::string shareUrl(int level, Language language);
    // The post's text (UTF-8) in the game's edition, before URL encoding.
    static std::string shareText(int level, Language language);
    // The edition the running game plays (its asset files'); Japanese without them.
    static Language playedLanguage();
    // Percent-encoding of every byte but RFC 3986's unreserved characters.
    static std::string urlEncode(const std::string& text);

private:
    void showNotification(const std::string& message, int delaySeconds, int id);
    void cancelNotification(int id);
    std::string filePath() const;

    std::string classPath_;
    std::string folder_;
    const Clock& clock_;
    Browser& browser_;
};

}  // namespace engine
