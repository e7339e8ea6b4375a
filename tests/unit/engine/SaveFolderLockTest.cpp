// One process per save folder: a second taker is refused with the owner named, and the lock
// goes with the process that held it, however it ends.
#include "engine/backends/local/SaveFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::SaveFolderLock;

namespace {
// A new folder for each test, deleted with the lock file in it. mkdtemp writes the final name over
// the X's, so it needs a string it may change. Tests declare the folder before any lock, so a lock
// still held is let go before the folder is removed.
struct Folder {
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-lock-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~Folder() { fs::remove_all(path); }
    std::string path;
};
}  // namespace

TEST(SaveFolderLock, ASecondTakerIsRefusedWithTheOwnerNamedUntilTheFirstLetsGo) {
    Folder folder;
    std::string why;
    auto first = SaveFolderLock::take(folder.path, why);
    ASSERT_NE(first, nullptr) << why;
    std::ifstream file(folder.path + "/save.lock");
    std::string owner;
    std::getline(file, owner);
    EXPECT_EQ(owner, std::to_string(::getpid()));

    // The refusal holds within one process too, so a kind of lock that its own process may simply
    // take again would not do.
    EXPECT_EQ(SaveFolderLock::take(folder.path, why), nullptr);
    EXPECT_NE(why.find("process " + owner), std::string::npos) << why;
    EXPECT_NE(why.find(folder.path), std::string::npos) << why;

    first.reset();
    why.clear();
    EXPECT_NE(SaveFolderLock::take(folder.path, why), nullptr) << why;
}

TEST(SaveFolderLock, TheLockEndsWithTheProcessThatHeldIt) {
    Folder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child takes the lock and reports through the pipe. The parent's read waits for that
    // byte, so its own attempt cannot come too early.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::string why;
        auto lock = SaveFolderLock::take(folder.path, why);
        char c = lock ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) _exit(2);
        ::pause();
        // Leaves without the cleanup of the test program, which belongs to the parent.
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    std::string why;
    EXPECT_EQ(SaveFolderLock::take(folder.path, why), nullptr);
    EXPECT_NE(why.find("process " + std::to_string(pid)), std::string::npos) << why;

    ::kill(pid, SIGKILL);
    // kill() only sends the signal. Once the child has been waited for, it is certainly gone, and
    // so is its hold on the lock.
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_NE(SaveFolderLock::take(folder.path, why), nullptr) << why;
}
