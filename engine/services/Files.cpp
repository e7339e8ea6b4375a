#include "engine/services/Files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {
bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void Files::addSearchPath(const std::string& folder) {
    std::string full = (!folder.empty() && folder[0] == '/') ? folder : root_ + "/" + folder;
    for (const auto& p : paths_) {
        if (p == full) return;
    }
    paths_.push_back(full);
}

std::string Files::fullPath(const std::string& name) const {
    // A bare name never climbs out of its folder.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    for (const auto& p : paths_) {
        std::string candidate = p + "/" + name;
        if (isFile(candidate)) return candidate;
    }
    return {};
}

std::optional<std::string> Files::readFile(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<Size> Files::pictureSize(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (h[i] != sig[i]) return std::nullopt;
    }
    auto be32 = [&](int o) {
        return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) |
               uint32_t(h[o + 3]);
    };
    return Size{float(be32(16)), float(be32(20))};
}

}  // namespace engine
