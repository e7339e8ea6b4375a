/*
 * Moves whole files between disk and memory as raw bytes, reporting failure by the return value,
 * and separately cuts text already in memory into lines or words.
 */
#include "engine/core/TextFile.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return std::nullopt;
    std::string out;
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) out.append(buf, n);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells a complete
    // read from a broken one.
    if (std::ferror(f.get())) return std::nullopt;
    return out;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Kept rather than returned at once, so that the file is closed after a short write too.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes what is buffered: a full disk may show only there.
    return std::fclose(f) == 0 && written;
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        // Steps over the '\n', so "a\n\nb" gives "a", "" and "b"; a '\r' stays in its line.
        at = end + 1;
    }
    return out;
}

std::vector<std::string> textWords(const std::string& text) {
    static constexpr const char* kSpace = " \t\n\v\f\r";
    std::vector<std::string> out;
    size_t at = text.find_first_not_of(kSpace);
    while (at != std::string::npos) {
        size_t end = text.find_first_of(kSpace, at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(kSpace, end);
    }
    return out;
}

}  // namespace engine
