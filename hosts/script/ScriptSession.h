#pragma once
// The state a script runs against: the save folder and store, the virtual clock, the
// recording backends and, between launch and restart, the game "process" (its application
// object and the services installed for it).
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/record/CallLog.h"
#include "engine/core/ApplicationFactory.h"
#include "engine/core/Geometry.h"
#include "engine/services/Files.h"
#include "hosts/script/ScriptLine.h"

namespace engine {
class SaveFolderLock;
class SdlFonts;
class SdlSoftwareTarget;
class Store;
}  // namespace engine
struct ScriptProcess;

// What running one command came to: code 0 (go on), 1 (an expect failed) or 2 (an error).
struct ScriptOutcome {
    int code = 0;
    std::string message;
};

class ScriptSession {
public:
    ScriptSession(std::string resDir, engine::ApplicationFactory makeApp, std::ostream& out);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    ScriptOutcome execute(const ScriptLine& line);
    void setScriptFolder(const std::string& folder) { scriptFolder_ = folder; }
    // The edition every launch of the script plays.
    void setLanguage(engine::Language language) { language_ = language; }

private:
    ScriptOutcome launch();
    void endProcess();
    ScriptOutcome openStore();
    ScriptOutcome setSaveDir(const std::string& dir);
    ScriptOutcome addAssetFolder(const std::string& dir);
    ScriptOutcome needGame(bool inForeground) const;
    void runFrames(int64_t count);
    ScriptOutcome touch(const ScriptLine& line);
    ScriptOutcome tapNode(const ScriptLine& line);
    ScriptOutcome link(const std::string& url);
    ScriptOutcome shot(const std::string& file);
    ScriptOutcome expectStore(const ScriptLine& line);
    ScriptOutcome expectTree(const ScriptLine& line);
    void printStore();
    void printLog();

    std::string resDir_;
    engine::ApplicationFactory makeApp_;
    std::ostream& out_;
    engine::CallLog log_;
    std::string saveDir_;
    bool ownsSaveDir_ = false;  // a temporary folder the session made and removes
    std::unique_ptr<engine::SaveFolderLock> lock_;  // from the store's first use to the end
    std::unique_ptr<engine::Store> store_;
    bool storeUsed_ = false;
    engine::Size frame_{640, 1136};
    bool videoReady_ = false;
    engine::Files files_;
    engine::Language language_ = engine::Language::Japanese;
    std::string scriptFolder_;
    std::vector<std::string> assetFolders_;  // searched before the game's own folders
    std::unique_ptr<engine::SdlFonts> fonts_;
    std::unique_ptr<engine::SdlSoftwareTarget> shotTarget_;
    std::unique_ptr<ScriptProcess> process_;
};
