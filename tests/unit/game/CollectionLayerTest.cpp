// The collection overlay's panels and their order: presentation, grid, detail, notes, close.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingBanner.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppController.h"
#include "game/screens/CollectionLayer.h"
#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

namespace {

// Opens the collection overlay in a running scene and taps its buttons, checking which panel is
// visible after each step. open() stores the found items as a string of 0 and 1, one digit per
// item, then shows either the grid or the presentation of a new find. Taps are sent straight to
// telImgChgBtnTap with a tag, and what a tap does depends on the panel on top: a detail, note,
// complete panel or wallpaper is dealt with before the grid. Panels are looked up by the picture
// they show. Closes counts how often the layer reports that it has closed.
struct Closes : ClctDelegate {
    int count = 0;
    void tellClsCrct() override { ++count; }
};

class Collection : public ::testing::Test {
protected:
    void SetUp() override {
        auto& services = Director::instance().services();
        services.store = &store;
        services.banner = &banner;
        scene = enginetest::runScene();
    }
    void TearDown() override {
        Director::instance().reset();
        // The services point at members of this fixture, so they are cleared before those members
        // go.
        Director::instance().services() = {};
    }

    // The found list goes into the store before the layer is made and shown. A getNum other than 0
    // is handed over through the controller and starts the presentation of that item; 0 goes
    // straight to the grid.
    CollectionLayer* open(const std::string& found, int getNum = 0) {
        store.setString("get_item_lst", found);
        auto* layer = Node::make<CollectionLayer>();
        layer->setDelegate(&closes);
        scene->addChild(layer, 99);
        if (getNum) {
            app.setgGetNum(getNum);
            layer->dispClctGet();
        } else {
            layer->dispClct();
        }
        return layer;
    }

    // Searches depth first and returns the first match, or null. The root itself is not tested.
    static Node* find(Node* root, const std::function<bool(Node*)>& match) {
        for (Node* child : root->children()) {
            if (match(child)) return child;
            if (Node* n = find(child, match)) return n;
        }
        return nullptr;
    }
    // The layer's own sprite (not a panel's child) showing `picture`.
    static Sprite* sprite(CollectionLayer* layer, const std::string& picture) {
        for (Node* child : layer->children()) {
            auto* s = dynamic_cast<Sprite*>(child);
            // Item buttons are sprites too, so they are left out here.
            if (s && !dynamic_cast<ImgChgBtnSprite*>(s) && s->picture() == picture) return s;
        }
        return nullptr;
    }
    // Finds the picture anywhere below the layer and returns the node that holds it. The picture
    // has to be in the tree, since parent() is called on the match directly.
    static Sprite* panelWith(CollectionLayer* layer, const std::string& picture) {
        return static_cast<Sprite*>(find(layer, [&](Node* n) {
                                        auto* s = dynamic_cast<Sprite*>(n);
                                        return s && s->picture() == picture;
                                    })->parent());
    }
    static ImgChgBtnSprite* button(CollectionLayer* layer, int tag) {
        return dynamic_cast<ImgChgBtnSprite*>(layer->childByTag(tag));
    }
    // The close button of the collection itself (the not-complete panel has its own).
    static MenuItemImage* closeButton(CollectionLayer* layer) {
        for (Node* child : layer->children()) {
            // Only direct children are looked at, which passes over the menu inside the
            // not-complete panel.
            if (dynamic_cast<Menu*>(child))
                return static_cast<MenuItemImage*>(child->children()[0]);
        }
        return nullptr;
    }

    MemoryStore store;
    CallLog log;
    RecordingBanner banner{log};
    AppController app;
    Closes closes;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(Collection, GridShowsFoundPicturesAndQuestionMarksAtTheirPlaces) {
    // The list is shorter than nine, and the places beyond its end count as not found, as items 4
    // and 9 show.
    auto* layer = open("101");
    struct Case {
        int tag;
        const char* picture;
        Vec2 at;
    } cases[] = {
        {1, "item_001.png", {145, 710}},    {2, "item_hatena.png", {315, 710}},
        {3, "item_003.png", {485, 710}},    {4, "item_hatena.png", {145, 545}},
        {9, "item_hatena.png", {485, 380}}, {10, "presentobox.png", {485, 215}},
    };
    for (auto c : cases) {
        ImgChgBtnSprite* b = button(layer, c.tag);
        ASSERT_NE(b, nullptr) << c.tag;
        EXPECT_EQ(b->picture(), c.picture) << c.tag;
        EXPECT_EQ(b->position(), c.at) << c.tag;
    }
    EXPECT_TRUE(closeButton(layer)->parent()->isVisible());
}

TEST_F(Collection, MissingItemDoesNothingAndPresentBoxShowsTheNotCompleteNote) {
    auto* layer = open("101000000");
    // The detail sprite exists from the start, hidden and with item 1's picture, which is how it
    // can be found before a tap.
    Sprite* detail = sprite(layer, "item_detail_01.png");
    Sprite* note = panelWith(layer, "no_complete.png");

    layer->telImgChgBtnTap(2);
    EXPECT_FALSE(detail->isVisible());
    layer->telImgChgBtnTap(CollectionLayer::kPresentBoxTag);
    EXPECT_TRUE(note->isVisible());
    auto* noteClose = static_cast<MenuItemImage*>(
        find(note, [](Node* n) { return dynamic_cast<MenuItemImage*>(n) != nullptr; }));
    noteClose->activate();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(closes.count, 0);
}

TEST_F(Collection, DetailZoomsInBlocksItemTapsAndIsClosedBeforeTheCollection) {
    auto* layer = open("101000000");
    // Kept as a pointer, because a tap changes the picture and a later search for
    // item_detail_01.png would miss it.
    Sprite* detail = sprite(layer, "item_detail_01.png");

    layer->telImgChgBtnTap(3);
    EXPECT_EQ(detail->picture(), "item_detail_03.png");
    EXPECT_TRUE(detail->isVisible());
    // The zoom starts at a tenth of the size and reaches full size within 30 frames.
    EXPECT_FLOAT_EQ(detail->scaleX(), 0.1f);
    frames(30);
    EXPECT_FLOAT_EQ(detail->scaleX(), 1.0f);

    layer->telImgChgBtnTap(1);  // ignored while the detail is up
    EXPECT_EQ(detail->picture(), "item_detail_03.png");

    // The first close takes down the detail alone; the layer stays in the scene and the delegate
    // hears nothing until the second.
    closeButton(layer)->activate();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(closes.count, 0);
    EXPECT_EQ(layer->parent(), scene);

    // Emptied so that the "banner show" found below must come from this close.
    log.take();
    closeButton(layer)->activate();
    EXPECT_EQ(closes.count, 1);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_TRUE(log.contains("banner show"));
}

TEST_F(Collection, NinthFindZoomsHoldsThenShowsGridAndCompletePanelThenWallpaper) {
    auto* layer = open("111111111", 9);
    Sprite* zoom = sprite(layer, "item_detail_09.png");
    ASSERT_NE(zoom, nullptr);
    Sprite* complete = panelWith(layer, "complete.png");
    Sprite* wallpaper = panelWith(layer, "pic1.png");
    Node* closeMenu = closeButton(layer)->parent();

    frames(30);
    EXPECT_FLOAT_EQ(zoom->scaleX(), 1.0f);
    // The zoom takes 30 frames and the hold 200, so frame 229 is the last one before the grid.
    frames(199);  // 2.29 s: still holding, no grid, no close button
    EXPECT_EQ(button(layer, 1), nullptr);
    EXPECT_FALSE(closeMenu->isVisible());
    // The button's menu is still hidden, so activating it must not close the layer.
    closeButton(layer)->activate();
    EXPECT_EQ(closes.count, 0);

    frames(1);
    EXPECT_NE(button(layer, 1), nullptr);
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_TRUE(closeMenu->isVisible());
    EXPECT_TRUE(complete->isVisible());

    // The same tag is sent three times, and the panel on top decides its meaning: the complete
    // panel gives way to the wallpaper, the wallpaper closes, and then the tap reaches item 5.
    layer->telImgChgBtnTap(5);
    EXPECT_FALSE(complete->isVisible());
    EXPECT_TRUE(wallpaper->isVisible());
    layer->telImgChgBtnTap(5);
    EXPECT_FALSE(wallpaper->isVisible());
    layer->telImgChgBtnTap(5);  // back on the grid: item 5 opens its detail
    EXPECT_TRUE(sprite(layer, "item_detail_05.png")->isVisible());
}

TEST_F(Collection, FullSetOpensTheWallpaperFromThePresentBoxAndAnyReportClosesIt) {
    auto* layer = open("111111111");
    Sprite* wallpaper = panelWith(layer, "pic1.png");
    layer->telImgChgBtnTap(CollectionLayer::kPresentBoxTag);
    EXPECT_TRUE(wallpaper->isVisible());
    // Item 2 has been found and would open its detail on the bare grid. Here the tap is used up by
    // closing the wallpaper, and the detail sprite still holds its first picture.
    layer->telImgChgBtnTap(2);
    EXPECT_FALSE(wallpaper->isVisible());
    EXPECT_FALSE(sprite(layer, "item_detail_01.png")->isVisible());
}
