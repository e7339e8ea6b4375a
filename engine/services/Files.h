#pragma once
// Asset lookup: bare file names are found through search folders, tried in the order added,
// below one resource root.
//
// In the English edition the language folder "en" below the root is searched before the game's
// folders: each relative search folder's copy in it ("en/frame") just before the folder itself,
// and "en" itself before the first of them. The English files carry the same bare names as the
// Japanese ones, so every lookup stays the same, a file the English edition does not replace is
// the Japanese one, and an absolute folder added ahead of the game's (a test's fixtures) still
// comes first.
//
// The search folders are listed once per set of folders, and a picture's size is read once:
// both are remembered until the root or the folders change, so a file added or removed
// afterwards is not seen until then.
//
// A picture's size is read from its PNG header. A picture larger than kMaxPictureSide on a side
// is refused as if it were missing, so that a damaged or hostile header can neither place the
// game's pieces far off screen nor make the renderer allocate gigabytes.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Language.h"

namespace engine {

class Files {
public:
    static constexpr int kMaxPictureSide = 4096;

    void setRoot(const std::string& root);
    const std::string& root() const { return root_; }
    // A folder below the root (or an absolute folder).
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    void setLanguage(Language language);
    Language language() const { return language_; }

    // Full path of the first match, or empty when no search folder holds the name.
    std::string fullPath(const std::string& name) const;
    std::optional<std::string> readFile(const std::string& name) const;
    // Width and height of a usable PNG picture; nothing when missing, not a PNG or too large.
    std::optional<Size> pictureSize(const std::string& name) const;
    // Why pictureSize gives nothing, as the end of a sentence ("not found", …); empty when it
    // gives a size.
    std::string pictureProblem(const std::string& name) const;

private:
    struct Entry {
        std::string path;
        bool pictureRead = false;
        std::optional<Size> size;
        std::string problem;
    };
    void forget();
    Entry& entry(const std::string& name) const;
    const Entry& picture(const std::string& name) const;

    // The folders in the order they are searched, the language folders first.
    std::vector<std::string> searchedFolders() const;

    std::string root_ = ".";
    std::vector<std::string> paths_;
    // Each search folder as added when it is relative (for its copy in the language folder),
    // else empty.
    std::vector<std::string> relativeFolders_;
    Language language_ = Language::Japanese;
    // Every file name in the folders, with the path of its first match; listed on first use.
    mutable std::unordered_map<std::string, Entry> entries_;
    mutable bool listed_ = false;
};

}  // namespace engine
