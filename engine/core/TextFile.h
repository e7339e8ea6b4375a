#pragma once
// Whole files, their lines and their words, read with the C library's stdio: the web build
// links no C++ streams, whose locale machinery would be a large part of its module.
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The bytes of the file at `path`; nullopt if it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

// Makes the file at `path` hold `bytes` (created or emptied first); false if it could not be
// written in full, the last block included.
bool writeWholeFile(const std::string& path, const std::string& bytes);

// The lines of `text` as std::getline reads them: split at '\n', which is dropped; a last line
// without one counts, nothing after a final '\n' does.
std::vector<std::string> textLines(const std::string& text);

// The words of `text`: the runs between white space (space, \t, \n, \v, \f, \r).
std::vector<std::string> textWords(const std::string& text);

}  // namespace engine
