/*
 * Resolves bare asset names through one name-to-entry map that the lookups share. Changing the
 * root, folders or language only drops that map; the next lookup lists the folders again, and
 * picture checks fill in their entry on first request. The const lookups write to the map, so
 * concurrent calls need a lock outside.
 */
#include "engine/services/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/TextFile.h"

namespace engine {

namespace {
// Big-endian: bytes 00 00 02 80 give 640. Each byte is widened before its shift, so the top one
// never lands in a signed int's sign bit.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

void Files::setRoot(const std::string& root) {
    root_ = root;
    forget();
}

void Files::addSearchPath(const std::string& folder) {
    bool absolute = !folder.empty() && folder[0] == '/';
    std::string full = absolute ? folder : root_ + "/" + folder;
    // A folder added again keeps its first place in the order.
    for (const auto& p : paths_) {
        if (p == full) return;
    }
    paths_.push_back(full);
    // Grows in step with paths_, because searchedFolders reads both by the same index.
    relativeFolders_.push_back(absolute ? "" : folder);
    forget();
}

void Files::setLanguage(Language language) {
    language_ = language;
    forget();
}

std::vector<std::string> Files::searchedFolders() const {
    if (language_ == Language::Japanese) return paths_;
    const std::string languageRoot = root_ + "/" + languageCode(language_);
    std::vector<std::string> folders;
    bool languageRootListed = false;
    // With /fix, then frame, under root "." in English, the result is /fix, ./en, ./en/frame,
    // ./frame.
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::string& relative = relativeFolders_[i];
        if (!relative.empty()) {
            if (!languageRootListed) folders.push_back(languageRoot);
            languageRootListed = true;
            folders.push_back(languageRoot + "/" + relative);
        }
        folders.push_back(paths_[i]);
    }
    return folders;
}

void Files::forget() {
    entries_.clear();
    listed_ = false;
}

Files::Entry& Files::entry(const std::string& name) const {
    if (!listed_) {
        listed_ = true;
        // One listing per folder instead of a probe per folder and name.
        namespace fs = std::filesystem;
        for (const auto& folder : searchedFolders()) {
            std::error_code ec;
            // The error_code forms keep a missing or unreadable folder from throwing; it simply
            // adds no names.
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                std::string file = it->path().filename().string();
                // An existing entry is left alone, so the earliest folder holding a name wins.
                auto [e, first] = entries_.try_emplace(file);
                if (first) e->second.path = folder + "/" + file;
            }
        }
    }
    // A name not listed (or one with a folder in it: a bare name never climbs out of its
    // folder) has no path.
    return entries_[name];
}

std::string Files::fullPath(const std::string& name) const {
    return entry(name).path;
}

std::optional<std::string> Files::readFile(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    return readWholeFile(path);
}

// The returned reference is good only until forget clears the map.
const Files::Entry& Files::picture(const std::string& name) const {
    Entry& e = entry(name);
    if (e.pictureRead) return e;
    // Set before the checks, so a failure is remembered as well and the file is not opened again.
    e.pictureRead = true;
    if (e.path.empty()) {
        e.problem = "not found";
        return e;
    }
    // The signature, then the header chunk (length 13, "IHDR") with the width and height.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then 4 each for width and height.
    unsigned char h[24];
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(e.path.c_str(), "rb"),
                                                       &std::fclose);
    bool png = in && std::fread(h, 1, sizeof h, in.get()) == sizeof h &&
               std::equal(kSignature, kSignature + 8, h) && be32(h + 8) == 13 &&
               std::equal(h + 12, h + 16, "IHDR");
    uint32_t width = png ? be32(h + 16) : 0, height = png ? be32(h + 20) : 0;
    if (!png || width == 0 || height == 0) {
        e.problem = "is not a PNG picture (" + e.path + " is damaged or of another kind)";
    } else if (width > uint32_t(kMaxPictureSide) || height > uint32_t(kMaxPictureSide)) {
        e.problem = "is refused: " + e.path + " claims " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, more than " +
                    std::to_string(kMaxPictureSide) + " on a side";
    } else {
        e.size = Size{float(width), float(height)};
    }
    return e;
}

std::optional<Size> Files::pictureSize(const std::string& name) const {
    return picture(name).size;
}

std::string Files::pictureProblem(const std::string& name) const {
    return picture(name).problem;
}

}  // namespace engine
