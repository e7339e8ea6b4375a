#pragma once
// One process at a time per save folder. Two games on one folder would each overwrite the
// other's newer progress with what they read at launch, so the second one must not start.
//
// The lock is an advisory lock (flock) on "save.lock" beside the save, held while the object
// lives; the system releases it when the process ends, however it ends, so a crash leaves no
// stale lock. The file holds the owner's process id, for the message of the one refused.
#include <memory>
#include <string>

namespace engine {

class SaveFolderLock {
public:
    static constexpr const char* kFileName = "save.lock";

    // Takes the folder's lock. Null, with the reason in `why`, when another process holds it.
    // Where no lock file can be made (a read-only folder, where nothing can be saved anyway),
    // the lock holds nothing and one log line says so.
    static std::unique_ptr<SaveFolderLock> take(const std::string& folder, std::string& why);
    ~SaveFolderLock();

    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

private:
    explicit SaveFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
