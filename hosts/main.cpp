// nekoniwa: the game in a window, or a script run without one (see HostOptions.h).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "hosts/CreateApplication.h"
#include "hosts/HostOptions.h"
#include "hosts/script/ScriptRunner.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include "engine/backends/local/SaveFolder.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/SaveTransferCommand.h"
#endif

namespace {
#ifdef __EMSCRIPTEN__
// Under node the program is the .js file, and /proc/self/exe would be node itself.
EM_JS(char*, scriptFolder, (), { return allocateUTF8(__dirname); });

std::string executableFolder() {
    char* folder = scriptFolder();
    std::string path(folder);
    // The string was allocated on the C heap for the caller, so it is freed here, once path holds
    // a copy.
    free(folder);
    return path;
}
#else
std::string executableFolder() {
    char buf[4096];
    // readlink adds no terminating zero, so the path is built from the returned length.
    // "/opt/game/nekoniwa" gives "/opt/game"; an error gives the current folder.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, size_t(n));
    return path.substr(0, path.rfind('/'));
}
#endif
}  // namespace

// Status 2 means a bad command line, an unreadable script or a mode this build does not have; 1
// means that no save folder could be chosen. Otherwise the chosen mode supplies the status.
int main(int argc, char** argv) {
    std::string why;
    auto options = HostOptions::parse({argv + 1, argv + argc}, why);
    if (!options) {
        std::cerr << "nekoniwa: " << why << "\n\n" << HostOptions::usage();
        return 2;
    }
    if (options->mode == HostOptions::Mode::Help) {
        std::cout << HostOptions::usage();
        return 0;
    }
    if (options->resDir.empty()) options->resDir = executableFolder() + "/res";
    // A missing asset folder is only a warning; the chosen mode still runs.
    if (!std::filesystem::is_directory(options->resDir)) {
        engine::log("warning: asset folder %s not found", options->resDir.c_str());
    }
    // Each path in this block returns, so what follows it runs for scripts only.
    if (options->mode != HostOptions::Mode::Script) {
#ifdef __EMSCRIPTEN__
        std::cerr << "nekoniwa: this build runs scripts only (--script FILE)\n";
        return 2;
#else
        // The window is started before a save folder is worked out here; only the two transfer
        // commands use the folder chosen below.
        if (options->mode == HostOptions::Mode::Window) {
            return DesktopHost(*options, createApplication).run();
        }
        std::string why;
        const std::string folder = engine::chosenSaveFolder(options->saveDir, why);
        if (folder.empty()) {
            std::cerr << "nekoniwa: " << why << "\n";
            return 1;
        }
        if (options->mode == HostOptions::Mode::ExportSave) {
            return SaveTransferCommand::exportSave(folder, options->transferFile, std::cout,
                                                   std::cerr);
        }
        return SaveTransferCommand::importSave(folder, options->transferFile, options->yes,
                                               std::cin, isatty(STDIN_FILENO) != 0, std::cout,
                                               std::cerr);
#endif
    }
    ScriptRunner runner(options->resDir, createApplication, std::cout);
    runner.setLanguage(options->chosenLanguage(nullptr, nullptr, nullptr));
    // A script from standard input has no folder of its own, so setScriptFolder is not called for
    // it.
    if (options->script == "-") return runner.run(std::cin);
    std::ifstream file(options->script);
    if (!file) {
        std::cerr << "nekoniwa: cannot read " << options->script << "\n";
        return 2;
    }
    // "tests/a/intro.txt" gives "tests/a"; a bare file name gives an empty folder.
    runner.setScriptFolder(std::filesystem::path(options->script).parent_path().string());
    return runner.run(file);
}
