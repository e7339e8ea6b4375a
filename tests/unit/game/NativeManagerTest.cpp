// Calls into the host activity: method names, signatures, argument order, and skipping what
// the host lacks.
#include <gtest/gtest.h>

#include <functional>

#include "game/app/DeploymentSettings.h"
#include "game/app/NativeManager.h"
#include "support/ShellFixture.h"

using engine::HostArg;

class NativeManagerTest : public ShellFixture {};

TEST_F(NativeManagerTest, EachOperationCallsItsHostMethodWithItsArguments) {
    struct Case {
        std::function<void()> run;
        const char* method;
        const char* signature;
        std::vector<HostArg> args;
    };
    // setAndLNT takes the number first and the text second, while the host method wants the text,
    // the number and then a 1 that the caller does not give; canselLNT passes the same 1. The
    // signatures are in JNI form, here a String and two ints, returning void.
    const Case cases[] = {
        {[] { NativeManager::setAndLNT(178200, "にゃん"); },
         "showLocalNotification",
         "(Ljava/lang/String;II)V",
         {std::string("にゃん"), 178200, 1}},
        {[] { NativeManager::canselLNT(); }, "cancelLocalNotification", "(I)V", {1}},
        {[] { NativeManager::sendTwt(7); }, "andSendTwitter", "(I)V", {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        host.calls.clear();
        c.run();
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_EQ(host.calls[0].classPath, DeploymentSettings::kHostClass);
        EXPECT_EQ(host.calls[0].method, c.method);
        EXPECT_EQ(host.calls[0].signature, c.signature);
        EXPECT_EQ(host.calls[0].args, c.args);
    }
}

TEST_F(NativeManagerTest, AMissingHostMethodIsSkipped) {
    // The host's methods are keyed by name and signature together. With this one gone, sendTwt
    // leaves no record and raises nothing, and the next call still reaches the host.
    host.methods.erase("andSendTwitter(I)V");
    NativeManager::sendTwt(3);
    NativeManager::canselLNT();
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].method, "cancelLocalNotification");
}
