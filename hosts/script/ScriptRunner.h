#pragma once
// The headless host: runs a script of commands against the game on a virtual clock, with
// recording backends, and prints what the script asks for. The commands, print formats and
// exit codes are listed in the README (Hosts, Scripts). Choices they leave open:
//   - The virtual clock starts at 2025-01-01 00:00:00 local time; every frame the runner runs
//     (wait, launch, tap, …) moves it by one frame interval, and so does waiting while the
//     game has stopped its frame loop in the background.
//   - wait runs the nearest whole number of frames, for at most 86400 seconds (a day of frames,
//     a few seconds to run); a longer wait is an error, and longer times away are a clock
//     command. clock takes any date from year 1 to 9999, before 1970 and after 2038 alike.
//   - back, like the touch commands, is followed by one frame, since input is delivered at
//     the start of a frame. link, video-ready and video-finished call the game at once.
//   - tap-node counts nodes visible with every ancestor whose bounding box's centre is on
//     the design screen.
//   - Touch, key, tree, link and lifecycle commands need a launched game; input and link are
//     errors while the game is in the background.
//   - save-dir must come before the store is first used (store, print store, launch, …). The
//     store's first use takes the folder's lock (SaveFolderLock) for the rest of the script; a
//     folder another game holds is an error on that line.
//   - What the store tells the player is logged as `alert SENTENCE`.
//   - A script's own store and unstore write to the store directly: the log's `store flush`
//     lines are the game's flushes only.
//   - Errors and failed expects are printed on standard output, in order with the rest.
//   - `expect tree N PATTERN` fails unless exactly N lines of the running scene's tree print
//     match PATTERN: its text anywhere in the line, with '*' standing for any characters.
//   - `ja COMMAND` and `en COMMAND` run COMMAND only in that edition (--lang), so that one
//     scenario checks the text of both: the lines that differ are written twice. A `ja repeat`
//     or `en repeat` takes its body, up to its plain `end`, only in that edition.
//   - `assets DIR` adds a folder that is searched before the game's own asset folders from the
//     next launch on; a relative DIR is taken from the script's folder (setScriptFolder).
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/ApplicationFactory.h"
#include "engine/core/Language.h"

class ScriptSession;
struct ScriptLine;

class ScriptRunner {
public:
    // `resDir` is the asset root; `makeApp` makes the application object at each launch.
    ScriptRunner(std::string resDir, engine::ApplicationFactory makeApp, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Reads and runs the script line by line as it arrives. Returns the exit code: 0 when it
    // ran to its end, 1 when an expect failed, 2 on an error.
    int run(std::istream& in);
    // Where `assets` finds relative folders; the working folder until set.
    void setScriptFolder(const std::string& folder);
    // The edition the game plays at every launch; Japanese until set.
    void setLanguage(engine::Language language);

private:
    int runCommand(const ScriptLine& line);

    std::unique_ptr<ScriptSession> session_;
    engine::Language language_ = engine::Language::Japanese;
    std::ostream& out_;
};
