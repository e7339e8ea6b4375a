#pragma once
// The story menu: ten book covers, one per chapter, from which a chapter is read again. A
// chapter not yet reached shows a question mark. A tap on an open book sets the story-menu
// flag and the story number and reports tellClsStMenu(); the opener then replaces itself by
// the story player. The close button clears the flag and reports the same, and the opener
// resumes play.
//
// Which books open: book 1 always, book n when the cat's level is at least n, every book once
// the game has been completed ("end_game"). Book 10's cover shows only after completion, but a
// tap on it opens chapter 10 as soon as the level reaches 10.
//
// Opening: create, setDelegate, add to the opener at z 99. The layer swallows every touch
// while it is open.
#include "engine/scene/Layer.h"
#include "game/sprites/ImgChgBtnSprite.h"

namespace engine {
class Sprite;
class WebView;
}  // namespace engine

class StMnuDelegate {
public:
    virtual ~StMnuDelegate() = default;
    // The story menu has closed, with a book picked (getgIsStoryMenu) or without.
    virtual void tellClsStMenu() {}
};

class StoryMenuLayer : public engine::Layer, public ImgChgBtnDelegate {
public:
    static constexpr int kBooks = 10;

    void setDelegate(StMnuDelegate* receiver) { delegate = receiver; }

    // Places the ten books.
    void dispItems();
    void telImgChgBtnTap(int n) override;
    void closeCallback(engine::Node* sender);

    std::string className() const override { return "StoryMenuLayer"; }

protected:
    StoryMenuLayer();

private:
    void initLayer();

    engine::WebView* adWebView = nullptr;
    engine::Sprite* boxSprite = nullptr;
    StMnuDelegate* delegate = nullptr;
};
