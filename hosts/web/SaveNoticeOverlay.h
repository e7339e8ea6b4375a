#pragma once
// What the browser host tells the player about the save, drawn over the game's picture in the
// game's look (a cream card with a brown frame, in the game's voice) until a tap: storage the
// browser refuses, a private window, a save that could not be read, a full store, saving that
// keeps failing, a damaged save set aside, a save of another shape set aside. Each is told at
// most once per run, one at a time, in the order they came.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Language.h"

namespace engine {
class Fonts;
}

class SaveNoticeOverlay {
public:
    // The numbers are the page's (NekoSave.notices in engine/backends/web/js/save.js).
    enum class Notice { Blocked, Private, Unreadable, Full, Failing, SetAside, OtherShape };
    static constexpr int kNoticeCount = 7;

    // Queues a notice unless it was told in this run already.
    void tell(Notice notice);
    bool isShowing() const { return !queue_.empty(); }
    // A tap dismisses the notice shown (the next one, if any, follows).
    void dismiss();
    void appendOverlay(engine::DrawList& out, engine::Size design, engine::Fonts* fonts) const;
    // The edition whose words and face the notices take; Japanese until set.
    void setLanguage(engine::Language language) { language_ = language; }

    // The notice's lines in an edition, for the tests.
    static const std::vector<std::string>& lines(Notice notice, engine::Language language);

private:
    engine::Language language_ = engine::Language::Japanese;
    std::deque<Notice> queue_;
    std::set<Notice> told_;
};
