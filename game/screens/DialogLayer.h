#pragma once
// The play field's modal dialog. The opener stores the dialog's number with setgDlgNum just
// before creating it; the dialog reads it once and builds that content:
//   1  stage clear after a level rise: picture, a next button after 0.1 s, and the clear
//      banner with the next chapter's house card or, until the player has once opened the
//      review page, a review panel from level 3 on (the banner and card once it is closed).
//      Only the next button leaves it.
//   3  the level's title card at scene start; a tap anywhere closes it (tellTtlCls), except
//      at level 9, where the first tap turns it into 7.
//   7  the stage-9 message over the title card; a tap anywhere closes it, with no report.
// A full-screen backdrop button under the content takes every tap, so nothing beneath the
// dialog is touched while it is open.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

class DialogDelegate {
public:
    virtual ~DialogDelegate() = default;
    // Not sent by any dialog; part of the interface for its receivers.
    virtual void tellStartDbl() {}
    // Dialog 1's next button: go on to the chapter of the new level.
    virtual void tellDispStory() {}
    // Not sent by any dialog; part of the interface for its receivers.
    virtual void tellNewGame() {}
    // Not sent by any dialog; the play scene calls it itself for a pending video bonus.
    virtual void tellDispMov() {}
    // Dialog 3 has closed.
    virtual void tellTtlCls() {}
};

class DialogLayer : public engine::Layer {
public:
    void setDelegate(DialogDelegate* receiver) { delegate = receiver; }

    void closeCallback(engine::Node* sender);
    void nextCallback(engine::Node* sender);
    void reviewCallback(engine::Node* sender);
    void rvCloseCallback(engine::Node* sender);
    // The review panel over the stage-clear dialog.
    void dispReview();
    // The stage-9 message over the title card.
    void dispS9Msg();

    std::string className() const override { return "DialogLayer"; }

protected:
    // Builds the dialog of getgDlgNum(); the opener adds it at z 99.
    DialogLayer();

private:
    void initDialog();
    void initClear(int level);
    void addNextButton(float y);
    // The clear banner, and in its place the house card of the chapter to come.
    void dispClrCard();
    void reopenField();

    int dialogNum = 0;
    engine::Sprite* rvwBg = nullptr;
    engine::Sprite* rvwImg = nullptr;
    engine::Menu* rvwMenu = nullptr;
    DialogDelegate* delegate = nullptr;
};
