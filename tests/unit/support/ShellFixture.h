#pragma once
// A fixture with every platform service the application shell uses, and a virtual wall clock.
// The store, browser and reward video are the headless backends (the last two write to `log`);
// audio, banner and host bridge are fakes that show what those backends do not: preloads and
// effect parameters, banner calls apart from the rest, and the host's pending notifications.
// Each test starts from a fresh engine.
#include <gtest/gtest.h>

#include <ctime>

#include "FakeAudio.h"
#include "FakeBanner.h"
#include "FakeHostBridge.h"
#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/backends/record/RecordingRewardVideo.h"
#include "engine/core/Director.h"
#include "engine/services/Files.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = engine::Director::instance().services();
        s.store = &store;
        s.audio = &audio;
        s.files = &files;
        s.host = &host;
        s.banner = &banner;
        s.video = &video;
        s.browser = &browser;
        setClock(2026, 1, 15, 12, 0);
    }
    void TearDown() override {
        auto& d = engine::Director::instance();
        d.reset();
        d.services() = {};
        d.clock() = {};
    }

    // Seconds since the epoch of a local time of the process's time zone.
    static int localEpoch(int year, int month, int day, int hour, int minute, int second = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        return int(std::mktime(&t));
    }
    // Sets the wall clock to a local time and returns it in seconds since the epoch.
    int setClock(int year, int month, int day, int hour, int minute, int second = 0) {
        int t = localEpoch(year, month, day, hour, minute, second);
        engine::Director::instance().clock().setVirtual(int64_t(t) * 1000000);
        return t;
    }

    engine::CallLog log;
    engine::MemoryStore store;
    FakeAudio audio;
    engine::Files files;
    FakeHostBridge host;
    FakeBanner banner;
    engine::RecordingRewardVideo video{log, false};
    engine::RecordingBrowser browser{log};
};
