#pragma once
// The game's one door to the host activity: local notifications and posting a share. Each
// call looks up a static method of the host activity class by name and JNI signature and calls
// it on the calling thread; a method the host does not have is skipped without effect.
#include <string>

class NativeManager {
public:
    // The one instance, made on first use; the operations below do not need it.
    static NativeManager* sharedNativeModule();

    // Shows the reminder notification (id 1) `delay` seconds from now, replacing a pending one.
    static void setAndLNT(int delay, const std::string& message);
    // Withdraws the pending reminder notification, if any.
    static void canselLNT();
    // Lets the host offer the player a post about level `stgNum`.
    static void sendTwt(int stgNum);
    // Called on every return to the foreground; the host needs nothing then.
    static void deletBag() {}

private:
    NativeManager() = default;
};
