#pragma once
// The collection overlay: the nine items as a 3 × 3 grid of picture buttons and a present box
// below it. Found items show their picture and open a zoomed detail; missing ones show a
// question mark and do nothing. The present box opens the wallpaper once all nine are found,
// else a not-complete note.
//
// Opening: create, setDelegate, add to the opener at z 99, then dispClct() for the plain grid,
// or dispClctGet() right after an item was taken (its number in getgGetNum(), the store already
// saved): the new item's detail zooms in and holds 2 s, then the grid comes up, with the complete
// panel over it when that item completed the set.
//
// The layer swallows every touch while it is open. The picture buttons stay live under the
// panels: panel changes are driven by their reports. Closing sends tellClsCrct() and removes
// the layer.
#include "engine/scene/Layer.h"
#include "game/app/FoundItemList.h"
#include "game/sprites/ImgChgBtnSprite.h"

namespace engine {
class Menu;
class Sprite;
class WebView;
}  // namespace engine

class ClctDelegate {
public:
    virtual ~ClctDelegate() = default;
    // The collection has closed.
    virtual void tellClsCrct() {}
};

class CollectionLayer : public engine::Layer, public ImgChgBtnDelegate {
public:
    void setDelegate(ClctDelegate* receiver) { delegate = receiver; }

    void dispClct();
    void dispClctGet();
    void telImgChgBtnTap(int tag) override;

    std::string className() const override { return "CollectionLayer"; }

    // Tags of the picture buttons: items 1..9, then the present box.
    static constexpr int kPresentBoxTag = 10;

protected:
    CollectionLayer();

private:
    void initLayer();
    void initPanels();
    void initWebView();
    void loadGetItem();
    void dispItems();
    void dispNotAll();
    void closeCallback();
    void naCloseCallback();
    void Anm1Callback();
    void Anm2Callback();

    engine::WebView* webView = nullptr;
    bool isAnm = false;
    bool isGetAll = false;
    engine::Sprite* itemDetail = nullptr;
    engine::Sprite* getDetail = nullptr;
    engine::Sprite* itemBox = nullptr;
    engine::Sprite* notAllBg = nullptr;
    engine::Sprite* getAllBg = nullptr;
    engine::Sprite* kabegamiBg = nullptr;
    FoundItemList::Flags getItem{};
    engine::Menu* closeMenu = nullptr;
    bool isDetail = false;
    bool isGetAllDisp = false;
    bool isKabegami = false;
    ClctDelegate* delegate = nullptr;
};
