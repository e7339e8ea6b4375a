// `nekoniwa --export-save` and `--import-save` on save folders.
#include "hosts/desktop/SaveTransferCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backends/local/SaveFolderLock.h"
#include "engine/backends/sqlite/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

// A temporary save folder with a unique name, deleted with all its contents when the object goes
// out of scope.
struct Folder {
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-transfer-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, not
        // a literal.
        path = ::mkdtemp(tmpl.data());
    }
    ~Folder() { fs::remove_all(path); }
    // Writes a small save under the store's own keys, spelled as they stand. In `items` each
    // character is one treasure, with 1 for found.
    void save(int level, int exp, const std::string& items) const {
        auto s = engine::SqliteStore::open(path);
        s->setInt("my_lebel", level);
        s->setInt("exp_point", exp);
        s->setString("get_item_lst", items);
        s->setBool("fst_play", false);
        s->flush();
    }
    // Opens the store afresh, so it reports what the command left in the folder; 0 means no level
    // was stored.
    int64_t level() const { return engine::SqliteStore::open(path)->getInt("my_lebel", 0); }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// What a run of the command leaves to check: status 0 for success or 1 for a refusal, and the text
// of both streams.
struct Outcome {
    int status = 0;
    std::string out, err;
};

Outcome exportTo(const Folder& from, const std::string& file) {
    std::ostringstream out, err;
    Outcome r;
    r.status = SaveTransferCommand::exportSave(from.path, file, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// `answer` takes the place of typed input, and `interactive` tells the command whether there is
// someone to ask.
Outcome importFrom(const Folder& to, const std::string& file, bool yes, const std::string& answer,
                   bool interactive) {
    std::istringstream in(answer);
    std::ostringstream out, err;
    Outcome r;
    r.status = SaveTransferCommand::importSave(to.path, file, yes, in, interactive, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

TEST(SaveTransferCommand, AnExportedSaveIsImportedIntoAnotherFolderOnlyOnceConfirmed) {
    Folder from, to, files;
    from.save(5, 12, "110010000");
    to.save(2, 1, "000000000");
    const std::string file = files.file("nekoniwa-save.txt");
    Outcome e = exportTo(from, file);
    ASSERT_EQ(e.status, 0) << e.err;
    // The string 110010000 has nine characters, three of them 1, hence 3 of 9.
    EXPECT_NE(e.out.find("level 5, experience 12, 3 of 9 treasures found"), std::string::npos)
        << e.out;

    struct Case {
        bool yes;
        const char* answer;
        bool interactive;
        int status;
        int64_t level;  // in the folder afterwards
        const char* said;
    } cases[] = {
        {false, "", false, 1, 2, "add --yes"},
        {false, "n\n", true, 1, 2, "Nothing was changed."},
        {false, "\n", true, 1, 2, "Nothing was changed."},
        {false, "y\n", true, 0, 5, "now holds the imported progress"},
        {true, "", false, 0, 5, "now holds the imported progress"},
    };
    for (const auto& c : cases) {
        // An accepted import leaves level 5 behind, so the old save is put back before each case;
        // otherwise the last one would report the wrong save as replaced.
        to.save(2, 1, "000000000");
        Outcome r = importFrom(to, file, c.yes, c.answer, c.interactive);
        EXPECT_EQ(r.status, c.status) << c.answer << r.err;
        EXPECT_EQ(to.level(), c.level) << c.answer;
        // The streams are joined because the expected words may be on either one.
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << r.out << r.err;
        // The save at stake is named in every case, also when the import is refused or --yes skips
        // the question.
        EXPECT_NE(r.out.find("It replaces the save in " + to.path + ": level 2, experience 1"),
                  std::string::npos)
            << r.out;
    }
    // The last case was accepted, so the folder must now hold the other imported values as well as
    // the level.
    auto imported = engine::SqliteStore::open(to.path);
    EXPECT_EQ(imported->getInt("exp_point", 0), 12);
    EXPECT_EQ(imported->getString("get_item_lst", ""), "110010000");
}

TEST(SaveTransferCommand, ABadFileOrAFolderInUseIsRefusedAndNothingChanges) {
    Folder from, to, files;
    from.save(5, 12, "110010000");
    to.save(2, 1, "000000000");
    const std::string good = files.file("good.txt");
    ASSERT_EQ(exportTo(from, good).status, 0);
    std::ifstream in(good);
    std::string comment, code;
    // The first line of the exported file is a comment, read only to get past it to the code on
    // the second.
    std::getline(in, comment);
    std::getline(in, code);
    std::string damaged = code;
    // Any character but A becomes A, and A becomes B, so the code is sure to differ from the
    // exported one.
    damaged[7] = damaged[7] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string text;
        const char* said;
    } cases[] = {
        {"empty.txt", "", "holds no transfer code"},
        {"foreign.txt", "hello", "is not a nekoniwa transfer code"},
        {"damaged.txt", damaged, "is damaged"},
        {"newer.txt", "NEKO-0BYYJ-2V8", "newer version"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the import reads it.
        std::ofstream(files.file(c.name)) << c.text;
        // With `yes` set, a refusal can't come from a missing confirmation.
        Outcome r = importFrom(to, files.file(c.name), true, "", false);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    }
    EXPECT_EQ(importFrom(to, files.file("missing.txt"), true, "", false).status, 1);
    EXPECT_EQ(to.level(), 2);

    // A game playing on the folder holds its lock.
    std::string why;
    auto playing = engine::SaveFolderLock::take(to.path, why);
    ASSERT_TRUE(playing) << why;
    // The file is good and confirmed, which leaves the held lock as the reason to refuse.
    Outcome r = importFrom(to, good, true, "", false);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is using the save folder"), std::string::npos) << r.err;
    // Exporting needs the folder free too, although it is the source here.
    EXPECT_EQ(exportTo(to, files.file("out.txt")).status, 1);
    playing.reset();
    EXPECT_EQ(to.level(), 2);
    // No save at all to export.
    Folder none;
    // save() was never called on this folder, so the export has to fail with a reason.
    Outcome n = exportTo(none, files.file("none.txt"));
    EXPECT_EQ(n.status, 1);
    EXPECT_NE(n.err.find("there is no saved game"), std::string::npos) << n.err;
}
