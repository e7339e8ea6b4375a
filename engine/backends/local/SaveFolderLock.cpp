/*
 * Keeps two running games from sharing a save folder, by means of an flock on a file in it. The
 * lock belongs to the open descriptor and not to the file's existence, so a file left by a crashed
 * run does not block the next.
 */
#include "engine/backends/local/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The first line of the lock file: the owner's process id, or empty.
std::string ownerOf(int fd) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string text(buf, n > 0 ? size_t(n) : 0);
    return text.substr(0, text.find('\n'));
}
}  // namespace

std::unique_ptr<SaveFolderLock> SaveFolderLock::take(const std::string& folder, std::string& why) {
    std::string path = folder + "/" + kFileName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock on.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a lock works on a file read only
    }
    if (fd < 0) {
        log("save folder: cannot make the lock file %s (%s); going on without it", path.c_str(),
            std::strerror(errno));
        // An object with -1 holds no lock but lets the game go on; only a null result turns it
        // away.
        return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(-1));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::string owner = ownerOf(fd);
        why = "another nekoniwa" + (owner.empty() ? std::string() : " (process " + owner + ")") +
              " is using the save folder " + folder;
        ::close(fd);
        return nullptr;
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave digits of a longer one behind it.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
        log("save folder: cannot write the process id into %s", path.c_str());
    }
    return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(fd));
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
