#pragma once
// Banner slots that write each call as one line: "register ID 2 2 2 0 0 0", "show ID", "hide ID".
#include <vector>

#include "engine/services/Banner.h"

class FakeBanner : public engine::Banner {
public:
    void registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                          int verticalAlign, int adjustMode, int x, int y) override {
        std::string line = "register " + slotId;
        for (int v : {adSize, horizontalAlign, verticalAlign, adjustMode, x, y}) {
            line += ' ' + std::to_string(v);
        }
        calls.push_back(line);
    }
    void show(const std::string& slotId) override { calls.push_back("show " + slotId); }
    void hide(const std::string& slotId) override { calls.push_back("hide " + slotId); }

    std::vector<std::string> calls;
};
