/*
 * Checks which addresses reach the desktop's browser by putting a shell script named xdg-open
 * first on PATH. The script appends its argument to a file, which opened() polls, while the log
 * sink collects what the game refuses or cannot open. PATH and the sink belong to the whole
 * process, so a fake must be built before open() is called, and two must not overlap.
 */
#include "engine/backends/sdl/SdlBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A folder with a fake xdg-open that appends its argument to urls.txt, put first on PATH.
struct FakeXdgOpen {
    explicit FakeXdgOpen(bool install = true) {
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-browser-XXXXXX").string();
        // mkdtemp() writes the folder's final name over the XXXXXX, so it gets the string's own
        // buffer.
        dir = ::mkdtemp(tmpl.data());
        if (install) {
            std::string script = dir + "/xdg-open";
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << dir
                                  << "/urls.txt'\n";
            ::chmod(script.c_str(), 0755);
        }
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Without the fake, nothing else may answer either: PATH is the empty folder alone.
        std::string path = install ? dir + ":" + oldPath : dir;
        ::setenv("PATH", path.c_str(), 1);
        engine::setLogSink([this](const std::string& l) { logs.push_back(l); });
    }
    ~FakeXdgOpen() {
        ::setenv("PATH", oldPath.c_str(), 1);
        engine::setLogSink({});
        fs::remove_all(dir);
    }
    // The URLs opened so far, waiting a little for the fake (it runs detached).
    std::string opened(size_t lines) const {
        std::string text;
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(dir + "/urls.txt");
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            // Stops as soon as enough lines are there; after 200 tries of 10 ms, about 2 s, it
            // returns what it has and leaves the verdict to the caller's comparison.
            if (size_t(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    std::string dir, oldPath;
    std::vector<std::string> logs;
};

}  // namespace

TEST(SdlBrowser, HandsHttpAndHttpsAddressesToXdgOpen) {
    FakeXdgOpen fake;
    engine::SdlBrowser browser;
    browser.open("https://example.com/a?b=c&d=%E3%83%8D");
    browser.open("http://example.com/");
    // The & and the percent codes must arrive untouched; an unquoted & passed through a shell
    // would cut the address after b=c.
    EXPECT_EQ(fake.opened(2), "https://example.com/a?b=c&d=%E3%83%8D\nhttp://example.com/\n");
    EXPECT_TRUE(fake.logs.empty());
}

TEST(SdlBrowser, OtherSchemesNeverLeaveTheGame) {
    FakeXdgOpen fake;
    engine::SdlBrowser browser;
    browser.open("file:///etc/passwd");
    browser.open("javascript:alert(1)");
    browser.open("market://details?id=x");
    // A permitted address goes last to give opened() a line to wait for; without it, an empty file
    // could just mean that no script has run yet.
    browser.open("https://example.com/after");
    EXPECT_EQ(fake.opened(1), "https://example.com/after\n");
    EXPECT_EQ(fake.logs.size(), 3u);
}

TEST(SdlBrowser, NoBrowserToOpenIsOneLogLine) {
    FakeXdgOpen none(false);
    engine::SdlBrowser browser;
    browser.open("https://example.com/");
    ASSERT_EQ(none.logs.size(), 1u);
    EXPECT_NE(none.logs[0].find("cannot open https://example.com/"), std::string::npos)
        << none.logs[0];
}
