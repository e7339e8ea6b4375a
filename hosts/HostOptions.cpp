/*
 * Turns the command line into a HostOptions and settles which language the run uses. parse() reads
 * the arguments from left to right and leaves the checks that need the whole line until after the
 * loop, so most options may come in any order. During the loop, mode Window also means that no
 * transfer option has been seen; Script is set only at the end, from a filled `script`.
 * chosenLanguage() therefore needs the finished result of parse().
 */
#include "hosts/HostOptions.h"

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    HostOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help returns at once, so nothing after it is checked, while a mistake before it is still
        // reported: `--help --bogus` gives help, `--bogus --help` an error.
        if (a == "--help" || a == "-h") {
            o.mode = Mode::Help;
            return o;
        }
        if (a == "--yes") {
            o.yes = true;
            continue;
        }
        if (a == "--export-save" || a == "--import-save") {
            // This also refuses the same transfer option given twice. An earlier --script does not
            // show here, since mode is still Window then; that pair is caught after the loop.
            if (o.mode != Mode::Window) {
                error = "--export-save and --import-save go alone";
                return std::nullopt;
            }
            // There is no `continue` here: the same argument goes on to the lookup below, which
            // stores its file name in transferFile.
            o.mode = a == "--export-save" ? Mode::ExportSave : Mode::ImportSave;
        }
        if (a == "--lang") {
            // The bounds test has to come first, as it keeps args[i + 1] within the list. The
            // assignment inside the condition stores the language and tests it in one go.
            if (i + 1 >= args.size() || !(o.language = engine::languageNamed(args[i + 1]))) {
                error = "--lang takes en or ja";
                return std::nullopt;
            }
            ++i;
            continue;
        }
        // Picks the field that receives the next argument. A repeated --script, --res or
        // --save-dir overwrites the earlier value.
        std::string* value = a == "--script"                                ? &o.script
                             : a == "--res"                                 ? &o.resDir
                             : a == "--save-dir"                            ? &o.saveDir
                             : a == "--export-save" || a == "--import-save" ? &o.transferFile
                                                                            : nullptr;
        if (!value) {
            error = "unknown argument " + a;
            return std::nullopt;
        }
        // An empty value is refused because an empty field means that the option was not given. A
        // lone `-` passes, as --script needs it for standard input.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        *value = args[++i];
    }
    // Checked after the loop so that --yes may stand before --import-save.
    if (o.yes && o.mode != Mode::ImportSave) {
        error = "--yes is for --import-save";
        return std::nullopt;
    }
    if (!o.script.empty() && o.mode != Mode::Window) {
        error = "--script does not go with --export-save or --import-save";
        return std::nullopt;
    }
    if (!o.script.empty()) {
        if (!o.saveDir.empty()) {
            error = "--save-dir is for the window; a script chooses its folder with save-dir";
            return std::nullopt;
        }
        o.mode = Mode::Script;
    }
    return o;
}

engine::Language HostOptions::chosenLanguage(const char* lcAll, const char* lcMessages,
                                             const char* lang) const {
    // An explicit --lang wins in every mode, and a script never looks at the environment.
    if (language) return *language;
    if (mode == Mode::Script) return engine::Language::Japanese;
    return engine::languageOfEnvironment(lcAll, lcMessages, lang);
}

const char* HostOptions::usage() {
    return "usage:\n"
           "  nekoniwa [--res DIR] [--save-dir DIR] [--lang en|ja]\n"
           "                                           play in a window\n"
           "  nekoniwa --script FILE|- [--res DIR] [--lang en|ja]\n"
           "                                           run a script (- reads standard input)\n"
           "  nekoniwa --export-save FILE [--save-dir DIR]\n"
           "                                           write the save as a transfer code file\n"
           "  nekoniwa --import-save FILE [--save-dir DIR] [--yes]\n"
           "                                           replace the save with such a file's\n"
           "  nekoniwa --help\n"
           "\n"
           "  --res DIR       asset folder (default: res beside the executable)\n"
           "  --save-dir DIR  folder of the save file, created when missing (default:\n"
           "                  $XDG_DATA_HOME/nekoniwa, else ~/.local/share/nekoniwa);\n"
           "                  one game at a time per folder\n"
           "  --lang en|ja    the English or the Japanese edition (default: the window\n"
           "                  follows LC_ALL, LC_MESSAGES or LANG; a script plays Japanese)\n"
           "  --yes           replace the save without asking (an import asks on a terminal,\n"
           "                  and refuses without one)\n"
           "\n"
           "window keys: Escape or Backspace = back, F5 = a reward video is available or not\n";
}
