// The desktop's ad placeholders: where a banner bar goes, and the reward video's five seconds.
#include <gtest/gtest.h>

#include "engine/backends/desktop/DesktopBanner.h"
#include "engine/backends/desktop/DesktopRewardVideo.h"
#include "engine/backends/desktop/PlaceholderDrawing.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Fonts.h"

using namespace engine;

namespace {
const Size kDesign{640, 1136};

// Every character as wide as it is tall: long captions must shrink to fit.
struct SquareFonts : Fonts {
    std::string fontFile(const std::string&) override { return "square.ttf"; }
    // Width grows with the number of bytes, so 60 characters at size 10 measure 600.
    Size measure(const std::string&, float size, const std::string& text) override {
        return {size * float(text.size()), size};
    }
};
}  // namespace

// Text must stay within a margin of one twelfth of the card's width on either side. For the card
// of width 500 that leaves about 416.7, so the line of 60 characters has to shrink to a size of
// about 6.9.
TEST(Placeholder, CaptionsKeepAMarginAndAReadableSize) {
    struct Case {
        const char* what;
        Rect card;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the clear banner's slot", {{20, 318}, {600, 500}}, {"AD banner", "1d10f2c7c9427"}},
        {"a narrow bar", {{0, 0}, {640, 100}}, {"AD banner", "0123456789abcdef"}},
        {"a long line", {{70, 398}, {500, 340}}, {"AD reward video", std::string(60, 'x'), "5 s"}},
    };
    SquareFonts fonts;
    for (const auto& c : cases) {
        DrawList list;
        appendPlaceholder(list, c.card, {255, 255, 255, 255}, {0, 0, 0, 255}, c.lines, &fonts);
        ASSERT_EQ(list.size(), 2 + c.lines.size()) << c.what;
        // The first two commands are the frame and the bar; from index 2 on there is one text
        // command per line.
        for (size_t i = 2; i < list.size(); ++i) {
            const auto& t = list[i];
            EXPECT_EQ(t.kind, DrawCommand::Kind::Text) << c.what;
            EXPECT_LE(t.fontSize, kPlaceholderTextSize) << c.what;
            // The 0.01 allows for float rounding in the centred position.
            EXPECT_GE(t.corners[0].x, c.card.minX() + c.card.size.width / 12 - 0.01f) << c.what;
            EXPECT_LE(t.corners[1].x, c.card.maxX() - c.card.size.width / 12 + 0.01f) << c.what;
            EXPECT_GE(t.corners[0].y, c.card.minY()) << c.what;
            EXPECT_LE(t.corners[2].y, c.card.maxY()) << c.what;
        }
    }
}

TEST(DesktopBanner, ASlotIsPlacedByItsSizeAndAlignments) {
    DesktopBanner b;
    // Sizes and offsets are in dp, doubled to design units, and y counts from the bottom.
    // Horizontal alignments 1, 2 and 3 are left, centre and right; vertical ones are top, middle
    // and bottom. The 320×100 slot moved down by 10 dp lands at 1136 - 200 - 20 = 916.
    struct Case {
        int size, h, v, x, y;
        Rect where;
    } cases[] = {
        {0, 2, 3, 0, 0, {{0, 0}, {640, 100}}},      // 320×50 centred at the bottom
        {2, 2, 2, 0, 0, {{20, 318}, {600, 500}}},   // 300×250 in the middle
        {0, 1, 1, 0, 0, {{0, 1036}, {640, 100}}},   // top left
        {1, 3, 1, 0, 10, {{0, 916}, {640, 200}}},   // 320×100, 10 dp down from the top
        {0, 0, 0, 5, 0, {{10, 1036}, {640, 100}}},  // no alignment: at x from the left
    };
    for (const auto& c : cases) {
        // The same name is registered again in each round, and the new placement must replace the
        // old one.
        b.registerInlineAd("slot", c.size, c.h, c.v, 0, c.x, c.y);
        Rect r = b.slotRect("slot", kDesign);
        EXPECT_EQ(r.origin, c.where.origin) << c.size << " " << c.h << " " << c.v;
        EXPECT_EQ(r.size, c.where.size) << c.size << " " << c.h << " " << c.v;
    }
}

TEST(DesktopBanner, OnlyShownSlotsAreDrawn) {
    DesktopBanner b;
    b.registerInlineAd("a", 0, 2, 3, 0, 0, 0);
    DrawList list;
    // Registered but not shown yet, so nothing may be drawn.
    b.appendOverlay(list, kDesign, nullptr);
    EXPECT_TRUE(list.empty());
    b.show("a");
    // Showing an unknown slot logs a message; the empty sink keeps it out of the test output.
    setLogSink([](const std::string&) {});
    b.show("unregistered");
    setLogSink({});
    b.appendOverlay(list, kDesign, nullptr);
    // Two commands in total also prove that the unregistered slot adds nothing.
    ASSERT_EQ(list.size(), 2u);  // the frame and the bar; captions need fonts
    // The bar is inset by 4 within the frame, which starts at 0 for this bottom slot.
    EXPECT_EQ(list[1].corners[0].y, 4);
    b.hide("a");
    // appendOverlay() adds to the list, so the earlier commands have to be cleared to see that
    // hiding works.
    list.clear();
    b.appendOverlay(list, kDesign, nullptr);
    EXPECT_TRUE(list.empty());
}

namespace {
// Turns the callbacks into short words in one list, so a single comparison covers both which ones
// came and their order.
struct Listener : RewardVideoListener {
    std::vector<std::string> seen;
    void onVideoAvailabilityChange(const VideoInfo&, bool a) override {
        seen.push_back(a ? "available" : "unavailable");
    }
    void onVideoStarted(const VideoInfo& i) override { seen.push_back("started " + i.zone); }
    void onVideoFinished(const VideoInfo& i) override { seen.push_back("finished " + i.zone); }
    void onVideoReward(const VideoInfo&, bool ok, const std::string&, int) override {
        seen.push_back(ok ? "reward" : "no reward");
    }
};
}  // namespace

TEST(DesktopRewardVideo, AVideoCoversTheScreenForFiveSecondsThenFinishes) {
    auto& clock = Director::instance().clock();
    // The virtual clock is set before show(), because the start is taken from it while update() is
    // handed absolute times on the same scale.
    clock.setVirtual(1000000000);
    DesktopRewardVideo v;
    Listener l;
    v.initialise(&l);
    v.show("v4vc");
    EXPECT_TRUE(v.isPlaying());
    // One microsecond before the end the video still plays; at exactly the full length it is over.
    v.update(1000000000 + DesktopRewardVideo::kLengthMicros - 1);
    EXPECT_TRUE(v.isPlaying());
    DrawList list;
    v.appendOverlay(list, kDesign, nullptr, 1000000000 + 10);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].corners[2].x, kDesign.width);  // the whole screen is dimmed
    EXPECT_EQ(list[0].corners[2].y, kDesign.height);
    v.update(1000000000 + DesktopRewardVideo::kLengthMicros);
    EXPECT_FALSE(v.isPlaying());
    // Availability is reported by initialise(), before anything is shown, and the reward comes
    // after the finish.
    EXPECT_EQ(l.seen,
              (std::vector<std::string>{"available", "started v4vc", "finished v4vc", "reward"}));
}

TEST(DesktopRewardVideo, NothingPlaysWhileNoVideoIsAvailable) {
    DesktopRewardVideo v;
    Listener l;
    v.initialise(&l);
    setLogSink([](const std::string&) {});
    // Availability starts out true, so one toggle takes it away, and the listener is told at once.
    v.toggleAvailable();
    v.show("v4vc");
    setLogSink({});
    EXPECT_FALSE(v.isPlaying());
    // Neither a start nor a finish is reported, so the refused show() cannot earn a reward.
    EXPECT_EQ(l.seen, (std::vector<std::string>{"available", "unavailable"}));
}
