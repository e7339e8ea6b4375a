#pragma once
// `nekoniwa --export-save FILE` and `nekoniwa --import-save FILE [--yes]`: the progress in a
// save folder written as a transfer code file (game/app/SaveTransferCode.h), and such a file
// (from this or another device, or the browser's about page) read into the folder.
//   - Both take the folder's lock first and refuse while a game holds it: the game would write
//     its own progress over an import, and an export would miss what it has not saved yet.
//   - An import shows what the file holds and what it replaces, and asks before it writes: on
//     a terminal it reads the answer, without one it needs --yes. A file that is no code, a
//     foreign or damaged code, or a code of a newer version is refused; nothing is written.
#include <iosfwd>
#include <string>

class SaveTransferCommand {
public:
    // Exit status 0 when done, 1 when refused or failed (the reason on `err`).
    static int exportSave(const std::string& folder, const std::string& file, std::ostream& out,
                          std::ostream& err);
    // `interactive`: `in` is a terminal the player answers on.
    static int importSave(const std::string& folder, const std::string& file, bool yes,
                          std::istream& in, bool interactive, std::ostream& out, std::ostream& err);
};
