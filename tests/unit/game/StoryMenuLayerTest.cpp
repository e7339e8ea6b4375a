// The story menu's covers and which books open, by level and by whether the game was completed.
#include <gtest/gtest.h>

#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/story/StoryMenuLayer.h"
#include "support/EngineTestSupport.h"
#include "support/ShellFixture.h"

namespace {

// What the opener saw when the menu reported back.
struct Opener : StMnuDelegate {
    // Stays 0 when the tapped book is closed, which is how the tests tell a refused tap from an
    // opened chapter.
    int reports = 0;
    bool picked = false;
    int storyNum = 0;
    // Copies the app's state at the moment of the report, so the tests check what the menu had
    // already set before calling its delegate, not what is set afterwards.
    void tellClsStMenu() override {
        ++reports;
        picked = AppController::current()->getgIsStoryMenu();
        storyNum = AppController::current()->getgStoryNum();
    }
};

const std::string kGameBanner = DeploymentSettings::kGameBannerSlot;

}  // namespace

class StoryMenuLayerTest : public ShellFixture {
protected:
    // Level, story number and completion are set before the menu is made, so it starts from them.
    // Story number 0 matches no book, so a later match with the tapped book proves the menu wrote
    // it. The menu is the parent's sole child: a child count of 1 means it is still open, 0 that
    // it has removed itself.
    StoryMenuLayer* open(int level, bool completed) {
        app.setgMyLebel(level);
        app.setgStoryNum(0);
        store.setBool("end_game", completed);
        parent = enginetest::runScene();
        auto* menu = engine::Node::make<StoryMenuLayer>();
        menu->setDelegate(&opener);
        parent->addChild(menu, 99);
        return menu;
    }
    std::string cover(StoryMenuLayer* menu, int book) {
        // Each book's button is tagged with its own number, so book must lie in 1..kBooks; the
        // cast is unchecked.
        return static_cast<ImgChgBtnSprite*>(menu->childByTag(book))->picture();
    }
    AppController app;
    Opener opener;
    engine::Node* parent = nullptr;
};

TEST_F(StoryMenuLayerTest, CoversAndOpenBooksByLevelAndCompletion) {
    struct Case {
        int level;
        bool completed;
        int lastCover;  // books 1..lastCover show their covers, the rest a question mark
        int lastOpen;   // books 1..lastOpen open their chapter
    };
    const Case cases[] = {
        {1, false, 1, 1},
        {4, false, 4, 4},
        // Book 10 keeps its question mark until the game is completed, but opens at level 10.
        {10, false, 9, 10},
        {1, true, 10, 10},
        {9, true, 10, 10},
    };
    for (const auto& c : cases) {
        for (int book = 1; book <= StoryMenuLayer::kBooks; ++book) {
            SCOPED_TRACE("level " + std::to_string(c.level) + (c.completed ? " completed" : "") +
                         ", book " + std::to_string(book));
            // A new menu for each book, since a tap that opens a chapter takes the menu off its
            // parent and the pointer must not be used after that.
            StoryMenuLayer* menu = open(c.level, c.completed);
            std::string expected =
                book <= c.lastCover ? "book" + std::to_string(book) + ".png" : "story_hatena.png";
            EXPECT_EQ(cover(menu, book), expected);

            // Assigning in place clears the last book's report while the delegate pointer given to
            // the menu stays valid.
            opener = {};
            menu->telImgChgBtnTap(book);
            bool opens = book <= c.lastOpen;
            EXPECT_EQ(opener.reports, opens ? 1 : 0);
            EXPECT_EQ(parent->children().size(), opens ? 0u : 1u);
            if (opens) {
                EXPECT_TRUE(opener.picked);
                EXPECT_EQ(opener.storyNum, book);
            }
        }
    }
}

TEST_F(StoryMenuLayerTest, ABookHidesTheBannerAndClosingShowsIt) {
    open(3, false)->telImgChgBtnTap(2);
    EXPECT_EQ(banner.calls, std::vector<std::string>{"hide " + kGameBanner});

    banner.calls.clear();
    opener = {};
    // Set to true first, so that picked being false in the report shows that closing cleared the
    // flag.
    app.setgIsStoryMenu(true);
    open(3, false)->closeCallback(nullptr);
    EXPECT_EQ(banner.calls, std::vector<std::string>{"show " + kGameBanner});
    EXPECT_EQ(opener.reports, 1);
    EXPECT_FALSE(opener.picked);
    EXPECT_EQ(parent->children().size(), 0u);
}
