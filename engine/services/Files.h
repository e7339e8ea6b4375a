#pragma once
// Asset lookup: bare file names are found through search folders, tried in the order added,
// below one resource root.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Files {
public:
    void setRoot(const std::string& root) { root_ = root; }
    const std::string& root() const { return root_; }
    // A folder below the root (or an absolute folder).
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // Full path of the first match, or empty when no search folder holds the name.
    std::string fullPath(const std::string& name) const;
    std::optional<std::string> readFile(const std::string& name) const;
    // Width and height of a PNG picture from its header; nothing when missing or not a PNG.
    std::optional<Size> pictureSize(const std::string& name) const;

private:
    std::string root_ = ".";
    std::vector<std::string> paths_;
};

}  // namespace engine
