#pragma once
// A system browser that remembers the addresses it was asked to open.
#include <vector>

#include "engine/services/Browser.h"

class FakeBrowser : public engine::Browser {
public:
    std::vector<std::string> opened;

protected:
    void openChecked(const std::string& url) override { opened.push_back(url); }
};
