/*
 * Copies a save out of a folder into a transfer code file, or from such a file back into the
 * folder. Both directions reach the store through openStore, which takes the folder lock before it
 * opens anything, and the caller keeps that lock until its store is gone. Export encodes the
 * store, writes the file and then reads the code back to describe it. Import decodes the file
 * before it goes near the folder, shows old and new progress side by side, and applies the entries
 * only after consent.
 */
#include "hosts/desktop/SaveTransferCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/backends/local/SaveFolderLock.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "game/app/SaveTransferCode.h"

namespace {

// The total of 9 is fixed text and does not come from the summary. A result reads "level 3,
// experience 40, 5 of 9 treasures found".
std::string describe(const SaveTransferCode::Summary& s) {
    std::string text = "level " + std::to_string(s.level) + ", experience " +
                       std::to_string(s.experience) + ", " + std::to_string(s.foundItems) +
                       " of 9 treasures found";
    return s.endingSeen ? text + ", the ending seen" : text;
}

// None shares the ending of Damaged only to complete the switch: importSave calls this after it
// has ruled None out.
std::string refusal(SaveTransferCode::Error e, const std::string& file) {
    switch (e) {
        case SaveTransferCode::Error::Empty:
            return file + " holds no transfer code";
        case SaveTransferCode::Error::Foreign:
            return file + " is not a nekoniwa transfer code";
        case SaveTransferCode::Error::Newer:
            return file + " comes from a newer version of nekoniwa; update this one first";
        case SaveTransferCode::Error::Damaged:
        case SaveTransferCode::Error::None:
            break;
    }
    return "the code in " + file + " is damaged (a letter wrong or missing)";
}

// The store of the folder, opened only when no other game holds it; null with the reason.
std::unique_ptr<engine::SqliteStore> openStore(const std::string& folder,
                                               std::unique_ptr<engine::SaveFolderLock>& lock,
                                               std::ostream& err) {
    std::string why;
    lock = engine::SaveFolderLock::take(folder, why);
    if (!lock) {
        err << "nekoniwa: " << why << "; close it first\n";
        return nullptr;
    }
    engine::SqliteStore::Options options;
    // The callback holds err by reference, so the stream has to outlive the store.
    options.tellPlayer = [&err](engine::SqliteStore::Notice, const std::string& sentence) {
        err << "nekoniwa: " << sentence << "\n";
    };
    return engine::SqliteStore::open(folder, options);
}

}  // namespace

int SaveTransferCommand::exportSave(const std::string& folder, const std::string& file,
                                    std::ostream& out, std::ostream& err) {
    // Looks for the store's own file, so a folder that exists without one is refused before the
    // lock is taken.
    if (!std::filesystem::exists(folder + "/" + engine::SqliteStore::kFileName)) {
        err << "nekoniwa: there is no saved game in " << folder << "\n";
        return 1;
    }
    // Declared before the store so that it is destroyed after it: the folder stays locked until
    // the store has closed.
    std::unique_ptr<engine::SaveFolderLock> lock;
    auto store = openStore(folder, lock, err);
    if (!store) return 1;
    const std::string code = SaveTransferCode::encode(*store);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << SaveTransferCode::fileText(code);
    // Closing flushes the buffer, so a full disk shows up in the test below, as does a file that
    // never opened.
    f.close();
    if (!f) {
        err << "nekoniwa: cannot write " << file << "\n";
        return 1;
    }
    auto summary = SaveTransferCode::summarize(SaveTransferCode::decode(code).entries);
    out << "Wrote the save of " << folder << " (" << describe(summary) << ") to " << file << ":\n"
        << code << "\n";
    return 0;
}

int SaveTransferCommand::importSave(const std::string& folder, const std::string& file, bool yes,
                                    std::istream& in, bool interactive, std::ostream& out,
                                    std::ostream& err) {
    std::ifstream f(file, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    if (!f) {
        err << "nekoniwa: cannot read " << file << "\n";
        return 1;
    }
    // Decoded before the lock is taken, so a bad file is refused without opening the save.
    auto decoded = SaveTransferCode::decode(text.str());
    if (decoded.error != SaveTransferCode::Error::None) {
        err << "nekoniwa: " << refusal(decoded.error, file) << "; nothing was changed\n";
        return 1;
    }
    std::unique_ptr<engine::SaveFolderLock> lock;
    auto store = openStore(folder, lock, err);
    if (!store) return 1;
    if (!store->isPersistent()) {
        err << "nekoniwa: the save in " << folder
            << " cannot be written now; nothing was changed\n";
        return 1;
    }
    out << "The file holds: " << describe(SaveTransferCode::summarize(decoded.entries)) << ".\n"
        << "It replaces the save in " << folder << ": "
        << describe(SaveTransferCode::summarize(store->entries())) << ".\n";
    if (!yes) {
        // Without a terminal it stops before reading, so piped input is never taken for an answer.
        if (!interactive) {
            err << "nekoniwa: not on a terminal; add --yes to replace the save\n";
            return 1;
        }
        out << "Replace it? [y/N] " << std::flush;
        std::string answer;
        // At end of input the answer stays empty, which counts as no; so does "Yes", since only
        // the three exact spellings agree.
        std::getline(in, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            out << "Nothing was changed.\n";
            return 1;
        }
    }
    SaveTransferCode::apply(decoded.entries, *store);
    // Entries still pending after apply mean that the write did not go through.
    if (store->pendingCount() > 0) {
        err << "nekoniwa: the save in " << folder << " could not be written; nothing was changed\n";
        return 1;
    }
    out << "The save in " << folder << " now holds the imported progress.\n";
    return 0;
}
