/*
 * Turns script text into commands and runs them one after another. A Reader hands on lines
 * stripped of comments and counts them, readCommand builds one command, with a repeat's whole body
 * nested inside it, and runCommand passes plain commands to the session. Reading and running
 * alternate, so commands before a malformed line have already taken effect. The first non-zero
 * code ends the script and becomes its exit code.
 */
#include "hosts/script/ScriptRunner.h"

#include "hosts/script/ScriptLine.h"
#include "hosts/script/ScriptSession.h"

namespace {

struct Reader {
    std::istream& in;
    int number = 0;

    // The next line that is not blank or a comment, or false at the end of the input.
    bool next(std::string& text) {
        std::string raw;
        while (std::getline(in, raw)) {
            ++number;
            text = stripComment(raw);
            if (!text.empty()) return true;
        }
        return false;
    }
};

// Reads and checks one command; a repeat takes its body up to the matching end.
ScriptOutcome readCommand(Reader& r, const std::string& text, ScriptLine& out) {
    std::string why;
    if (!parseScriptLine(text, r.number, out, why)) return {2, why};
    if (out.verb == "end") return {2, "end without repeat"};
    if (out.verb != "repeat") return {};
    int start = r.number;
    for (std::string body; r.next(body);) {
        ScriptLine inner;
        if (stripComment(body) == "end") return {};
        if (auto o = readCommand(r, body, inner); o.code) return o;
        out.body.push_back(std::move(inner));
    }
    r.number = start;
    return {2, "repeat without end"};
}

}  // namespace

ScriptRunner::ScriptRunner(std::string resDir, engine::ApplicationFactory makeApp,
                           std::ostream& out)
    : session_(std::make_unique<ScriptSession>(std::move(resDir), std::move(makeApp), out)),
      out_(out) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::setScriptFolder(const std::string& folder) {
    session_->setScriptFolder(folder);
}

void ScriptRunner::setLanguage(engine::Language language) {
    language_ = language;
    session_->setLanguage(language);
}

int ScriptRunner::run(std::istream& in) {
    Reader reader{in};
    for (std::string text; reader.next(text);) {
        ScriptLine line;
        // A repeat is read up to its end before any of it runs, so an error in its body stops the
        // script before the first pass.
        if (auto o = readCommand(reader, text, line); o.code) {
            out_ << "error: line " << reader.number << ": " << o.message << std::endl;
            return 2;
        }
        if (int code = runCommand(line)) return code;
    }
    return 0;
}

int ScriptRunner::runCommand(const ScriptLine& line) {
    // A command for the other edition counts as passed. On a repeat this skips the whole body.
    if (line.onlyIn && *line.onlyIn != language_) return 0;
    if (line.verb == "repeat") {
        for (int i = 0; i < line.count; ++i) {
            for (const auto& inner : line.body) {
                if (int code = runCommand(inner)) return code;
            }
        }
        return 0;
    }
    ScriptOutcome o = session_->execute(line);
    if (o.code == 1) out_ << "expect failed: line " << line.number << ": " << o.message << "\n";
    if (o.code == 2) out_ << "error: line " << line.number << ": " << o.message << "\n";
    out_.flush();
    return o.code;
}
