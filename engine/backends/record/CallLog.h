#pragma once
// The platform calls the recording backends saw, one line per call, in call order.
// The script runner prints and empties it with `print log` and searches it with `expect log`.
#include <string>
#include <vector>

namespace engine {

class CallLog {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    // The lines since the last take(); the log is empty afterwards.
    std::vector<std::string> take();
    const std::vector<std::string>& lines() const { return lines_; }
    // Whether any line since the last take() contains `text`.
    bool contains(const std::string& text) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
