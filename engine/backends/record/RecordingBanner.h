#pragma once
// Banner slots that show nothing and log each call:
//   banner register ID SIZE HALIGN VALIGN ADJUST X Y, banner show ID, banner hide ID.
#include "engine/backends/record/CallLog.h"
#include "engine/services/Banner.h"

namespace engine {

class RecordingBanner : public Banner {
public:
    explicit RecordingBanner(CallLog& log) : log_(log) {}
    void registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                          int verticalAlign, int adjustMode, int x, int y) override;
    void show(const std::string& slotId) override { log_.add("banner show " + slotId); }
    void hide(const std::string& slotId) override { log_.add("banner hide " + slotId); }

private:
    CallLog& log_;
};

}  // namespace engine
