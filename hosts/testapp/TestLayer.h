#pragma once
// The test scene's one layer: a coloured background, labels (a title, a tap counter, a timer's
// seconds and a status line), two sprites under running actions, a menu of three buttons
// (count a tap in the store, ask the host for a reminder, show a reward video), a web panel
// that shows itself once its page has loaded, and the back key.
#include <string>

#include "engine/scene/ColorLayer.h"

namespace engine {
class Label;
class MenuItemImage;
class WebView;
}  // namespace engine

class TestLayer : public engine::ColorLayer {
public:
    static constexpr const char* kBannerSlot = "test-banner";
    static constexpr const char* kVideoZone = "test-zone";
    static constexpr const char* kHostClass = "org/nekoniwa/testapp/TestActivity";
    static constexpr const char* kSite = "https://maker.example";

    std::string className() const override { return "TestLayer"; }
    // The video button is hidden while no video is ready.
    void setVideoReady(bool ready);
    void showStatus(const std::string& text);

protected:
    TestLayer();

private:
    void addLabels();
    void addSprites();
    void addMenu();
    void addWebPanel();
    void countTap();
    void askForReminder();
    void showVideo();

    engine::Label* taps_ = nullptr;
    engine::Label* seconds_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::MenuItemImage* videoButton_ = nullptr;
    int tapCount_ = 0;
    int secondsShown_ = 0;
};
