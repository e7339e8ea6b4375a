#pragma once
// A small tmpfs in a fresh temporary folder, for tests of a full disk or a read-only mount.
// It is mounted in a private mount namespace where the process can have one, so that nothing
// outlives the test even if it crashes; `mounted` is false, with the reason in `why`, where the
// process may not mount (the tests then skip).
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

struct SmallDisk {
    explicit SmallDisk(int kilobytes) {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "nekoniwa-disk-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        std::string size = "size=" + std::to_string(kilobytes) + "k";
        if (::mount("tmpfs", path.c_str(), "tmpfs", 0, size.c_str()) == 0) {
            mounted = true;
        } else {
            why = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }
    // Writes a filler file until the disk is full.
    void fill() {
        std::FILE* f = std::fopen(file("filler").c_str(), "wb");
        std::setvbuf(f, nullptr, _IONBF, 0);
        std::string block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
        }
        while (std::fputc('f', f) != EOF) {
        }
        std::fclose(f);
    }
    void makeRoom() { std::filesystem::remove(file("filler")); }
    bool remountReadOnly() {
        return ::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    std::string path;
    bool mounted = false;
    std::string why;
};
