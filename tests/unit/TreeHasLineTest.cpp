// `expect tree`: one line of the tree print must hold every word asked for.
#include <gtest/gtest.h>

#include "hosts/script/SceneQueries.h"

TEST(TreeHasLine, EveryWordMustBeAWholeWordOfOneLine) {
    const std::string tree =
        "Scene pos=(0,0) z=0 visible=1\n"
        "  ImgChgBtnSprite tag=10 pic=\"presentobox.png\" pos=(485,215) z=2 visible=1\n"
        "  Sprite name=\"notAllBg\" pic=\"letter_background.png\" z=110 visible=0\n";
    struct Case {
        const char* words;
        bool found;
    } cases[] = {
        {"tag=10 pic=\"presentobox.png\"", true},
        {"visible=0 name=\"notAllBg\"", true},   // any order
        {"tag=1", false},                        // a word is never a prefix of another
        {"name=\"notAllBg\" visible=1", false},  // the words must share one line
        {"tag=10 z=110", false},
    };
    for (auto c : cases) EXPECT_EQ(treeHasLine(tree, c.words), c.found) << c.words;
}
