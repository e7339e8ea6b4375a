/*
 * Carries out the game's host calls with a text file and a browser. callStatic checks the name and
 * signature, then the argument types, and passes on to showNotification, cancelNotification or the
 * browser. The pending notification lives in the file and not in memory, so each query reads it
 * again and sees what an earlier run left. cancelNotification and dueNotification both read
 * through pendingNotification, which refuses a file lacking a field.
 */
#include "engine/backends/local/DesktopHostBridge.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/services/Browser.h"
#include "engine/services/Files.h"

namespace engine {

namespace {

constexpr const char* kShow = "showLocalNotification";
// In JNI notation the brackets hold the parameter types, here a string and two ints, and V is a
// void return. callStatic unpacks its arguments in this order.
constexpr const char* kShowSig = "(Ljava/lang/String;II)V";
constexpr const char* kCancel = "cancelLocalNotification";
constexpr const char* kCancelSig = "(I)V";
constexpr const char* kShare = "andSendTwitter";
constexpr const char* kShareSig = "(I)V";

// One line per field; the message keeps its line breaks as \n.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The backslash is doubled too; otherwise a typed backslash followed by n would come back
        // as a line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// Undoes escape in one pass from left to right, so a doubled backslash is used up before the
// letter after it is looked at. A lone backslash at the very end is kept.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Succeeds only if the number reaches the end of the text, so "12x" fails, and leaves out
// untouched on failure. Empty text is refused first, since strtoll would report it as 0.
bool parseInt64(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an older error would otherwise look
    // like a failure here.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

// A time that cannot be converted falls back to a zeroed tm, which prints as a date in 1900; the
// stamp is used for the log alone.
std::string localStamp(int64_t seconds) {
    std::tm tm = toLocalTime(seconds).value_or(std::tm{});
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The count is compared first, which keeps args[i++] in range. For example {true, false, false}
// asks for a string followed by two arguments that are not strings.
bool argsAre(const std::vector<HostArg>& args, std::initializer_list<bool> isString) {
    if (args.size() != isString.size()) return false;
    size_t i = 0;
    for (bool s : isString) {
        if (std::holds_alternative<std::string>(args[i++]) != s) return false;
    }
    return true;
}

}  // namespace

DesktopHostBridge::DesktopHostBridge(std::string classPath, std::string saveFolder,
                                     const Clock& clock, Browser& browser)
    : classPath_(std::move(classPath)),
      folder_(std::move(saveFolder)),
      clock_(clock),
      browser_(browser) {}

bool DesktopHostBridge::hasStaticMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature) {
    if (classPath != classPath_) return false;
    return (method == kShow && signature == kShowSig) ||
           (method == kCancel && signature == kCancelSig) ||
           (method == kShare && signature == kShareSig);
}

void DesktopHostBridge::callStatic(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<HostArg>& args) {
    if (!hasStaticMethod(classPath, method, signature)) {
        log("host: no static method %s.%s %s", classPath.c_str(), method.c_str(),
            signature.c_str());
        return;
    }
    // The name alone can pick the branch, as hasStaticMethod has already tied it to its signature.
    // Arguments that do not fit drop through to the last else.
    if (method == kShow && argsAre(args, {true, false, false})) {
        showNotification(std::get<std::string>(args[0]), std::get<int>(args[1]),
                         std::get<int>(args[2]));
    } else if (method == kCancel && argsAre(args, {false})) {
        cancelNotification(std::get<int>(args[0]));
    } else if (method == kShare && argsAre(args, {false})) {
        int level = std::get<int>(args[0]);
        log("host: share page for level %d goes to the browser", level);
        browser_.open(shareUrl(level, playedLanguage()));
    } else {
        log("host: %s.%s %s called with %zu arguments that do not fit its signature",
            classPath.c_str(), method.c_str(), signature.c_str(), args.size());
    }
}

std::string DesktopHostBridge::filePath() const {
    return folder_ + "/" + kFileName;
}

void DesktopHostBridge::showNotification(const std::string& message, int delaySeconds, int id) {
    if (folder_.empty()) {
        log("host: no save folder; notification %d not kept", id);
        return;
    }
    // A negative delay counts as none: at clock second 1000 a delay of 60 is due at 1060, and one
    // of -5 at 1000.
    int64_t due = clock_.nowSeconds() + (delaySeconds > 0 ? delaySeconds : 0);
    // Written beside and renamed over, so a crash leaves the old notification or the new one.
    std::string tmp = filePath() + ".tmp";
    // Each line is a field name, one space and the value. Escaping keeps the message on its own
    // line, so its text cannot pass for another field.
    std::string text = "id " + std::to_string(id) + "\ndue " + std::to_string(due) + "\nmessage " +
                       escape(message) + "\n";
    if (!writeWholeFile(tmp, text)) {
        log("host: cannot write %s; notification %d not kept", tmp.c_str(), id);
        std::remove(tmp.c_str());
        return;
    }
    if (std::rename(tmp.c_str(), filePath().c_str()) != 0) {
        log("host: cannot write %s (%s); notification %d not kept", filePath().c_str(),
            std::strerror(errno), id);
        // The failure is logged before this clean-up, because std::remove may overwrite errno.
        std::remove(tmp.c_str());
        return;
    }
    log("host: notification %d due at %s: %s", id, localStamp(due).c_str(), message.c_str());
}

void DesktopHostBridge::cancelNotification(int id) {
    std::optional<PendingNotification> p = pendingNotification();
    // A newer notification may have replaced the one meant here; the id check keeps a late cancel
    // from deleting it.
    if (!p || p->id != id) return;
    if (std::remove(filePath().c_str()) != 0) {
        log("host: cannot remove %s (%s)", filePath().c_str(), std::strerror(errno));
        return;
    }
    log("host: notification %d cancelled", id);
}

// Takes the fields in any order, skips unknown lines and lets the last of a repeated field win. A
// number that does not parse counts as a missing field.
std::optional<PendingNotification> DesktopHostBridge::pendingNotification() const {
    if (folder_.empty()) return std::nullopt;
    std::optional<std::string> text = readWholeFile(filePath());
    if (!text) return std::nullopt;
    PendingNotification p;
    bool haveId = false, haveDue = false, haveMessage = false;
    for (const std::string& line : textLines(*text)) {
        // Splits at the first space only, so "message good morning" keeps "good morning" whole.
        // Without a space the whole line is the field name and the value is empty.
        size_t sp = line.find(' ');
        std::string field = line.substr(0, sp);
        std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
        int64_t n = 0;
        // The range is checked on the 64-bit value, before the cast to int could change it.
        if (field == "id" && parseInt64(value, n) && n >= INT32_MIN && n <= INT32_MAX) {
            p.id = int(n);
            haveId = true;
        } else if (field == "due" && parseInt64(value, n)) {
            p.dueSeconds = n;
            haveDue = true;
        } else if (field == "message") {
            p.message = unescape(value);
            haveMessage = true;
        }
    }
    if (!haveId || !haveDue || !haveMessage) {
        log("host: %s is not a notification; ignored", filePath().c_str());
        return std::nullopt;
    }
    return p;
}

std::optional<PendingNotification> DesktopHostBridge::dueNotification() const {
    std::optional<PendingNotification> p = pendingNotification();
    // The due second itself counts as due. The file stays, so later calls return the same
    // notification until it is cancelled or replaced.
    if (p && p->dueSeconds <= clock_.nowSeconds()) return p;
    return std::nullopt;
}

std::string DesktopHostBridge::shareText(int level, Language language) {
    if (language == Language::English) {
        return "My cat and I made it to level " + std::to_string(level) +
               ", mew! Raise a cat of your own and see how the story goes on! #nekoniwa";
    }
    return "ネコと一緒にレベル" + std::to_string(level) +
           "まで来たにゃん♪ キミもネコを育てて、物語の続きを一緒に見よう！ #ねこにわ";
}

Language DesktopHostBridge::playedLanguage() {
    const Files* files = Director::instance().services().files;
    return files ? files->language() : Language::Japanese;
}

std::string DesktopHostBridge::urlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: UTF-8 bytes from 0x80 up could be negative as plain char, and c
    // >> 4 would then index before the start of hex. For example "ね" becomes %E3%81%AD.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string DesktopHostBridge::shareUrl(int level, Language language) {
    // Both texts hold a '#', which unencoded would end the query and cut off the hashtag.
    return "https://twitter.com/intent/tweet?text=" + urlEncode(shareText(level, language));
}

}  // namespace engine
