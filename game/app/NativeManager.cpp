/*
 * Routes the game's host requests through callHost, which takes a method name, a JNI signature and
 * the arguments. Nothing is returned, so callers cannot tell a skipped call from one that was
 * made.
 */
#include "game/app/NativeManager.h"

#include <vector>

#include "engine/core/Director.h"
#include "engine/services/HostBridge.h"
#include "game/app/DeploymentSettings.h"

namespace {

// The game schedules one local notification only.
constexpr int kReminderId = 1;

void callHost(const char* method, const char* signature, const std::vector<engine::HostArg>& args) {
    engine::HostBridge& host = *engine::Director::instance().services().host;
    if (!host.hasStaticMethod(DeploymentSettings::kHostClass, method, signature)) return;
    host.callStatic(DeploymentSettings::kHostClass, method, signature, args);
}

}  // namespace

NativeManager* NativeManager::sharedNativeModule() {
    static NativeManager instance;
    return &instance;
}

void NativeManager::setAndLNT(int delay, const std::string& message) {
    // The arguments must match the signature in order and type: one string, then two ints (II).
    callHost("showLocalNotification", "(Ljava/lang/String;II)V", {message, delay, kReminderId});
}

void NativeManager::canselLNT() {
    // The same id as in setAndLNT, so this targets the notification scheduled there.
    callHost("cancelLocalNotification", "(I)V", {kReminderId});
}

void NativeManager::sendTwt(int stgNum) {
    callHost("andSendTwitter", "(I)V", {stgNum});
}
