/*
 * Raises each signal in the test process itself, checks the flag before and after, then restores
 * default handling so later tests can be interrupted.
 */
#include "hosts/desktop/QuitSignal.h"

#include <gtest/gtest.h>
#include <signal.h>

TEST(QuitSignal, TermAndIntOnlyRaiseTheFlagForTheLoop) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        QuitSignal::install();
        EXPECT_FALSE(QuitSignal::raised());
        ASSERT_EQ(::raise(sig), 0);  // the process lives on: the loop decides
        EXPECT_TRUE(QuitSignal::raised());
    }
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}
