/*
 * Turns the argument list into an Options, or into the reason why it cannot be used, and holds the
 * usage text for the same flags. parseOptions goes through the arguments once from left to right
 * and checks each value as it is met. Combinations are looked at only after the loop, so the order
 * of the flags does not matter to them. A flag given twice keeps its last value.
 */
#include "app/core/options.h"

#include <string>

#include "engine/log.h"
#include "engine/number_text.h"

namespace app {

std::string usageText(const std::string& program) {
    // The second line is indented by as many spaces as the program's name has bytes, so --lang
    // stands under the first option however long the name is.
    return "usage: " + program +
           " [--headless] [--seed N] [--store PATH] [--script FILE] [--record FILE] [--trace]\n"
           "       " + std::string(program.size(), ' ') + " [--lang CODE]\n"
           "       " + program + " --help | --version\n"
           "  --headless     no window, no audio device; runs the script on the virtual clock as fast as it can\n"
           "                 (needs --script)\n"
           "  --seed N       seeds the random sources (0 .. 4294967295) so a run can be repeated\n"
           "  --store PATH   the settings file that keeps progress\n"
           "  --script FILE  timed input, one command a line (see the README or the man page)\n"
           "  --record FILE  writes the game played in the window as a script that replays it, its seed\n"
           "                 on the first line (a random one without --seed)\n"
           "  --trace        one line per event on stdout, stamped with the virtual time\n"
           "  --lang CODE    plays in that language (de, es, fr, pt-BR or en); without it the window follows\n"
           "                 LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and --headless plays in English\n"
           "  --help         prints this and exits\n"
           "  --version      prints the game's version and exits\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after a flag and moves i onto it, so the loop does not read it as a
        // flag itself. A missing or empty one sets error and gives null, and the caller then
        // returns at once.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line is still reported
            // as an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            o.seed = engine::parseInteger<uint32_t>(*v);
            // parseInteger gives no value for text that does not fit a uint32_t, such as
            // 4294967296, so an empty seed here means bad text, not a missing flag.
            if (!o.seed) {
                error = "--seed needs a whole number from 0 to 4294967295, not " + engine::quote(*v);
                return std::nullopt;
            }
        } else if (a == "--store") {
            const std::string* v = value("a file path");
            if (!v) return std::nullopt;
            // The value lambda has already refused an empty string, so back() has a character to
            // read.
            if (v->back() == '/') {
                error = "--store needs a file path; " + engine::quote(*v) + " ends in / like a folder";
                return std::nullopt;
            }
            o.storePath = *v;
        } else if (a == "--script") {
            const std::string* v = value("a file path");
            if (!v) return std::nullopt;
            o.scriptPath = *v;
        } else if (a == "--lang") {
            const std::string* v = value("a language code such as de");
            if (!v) return std::nullopt;
            o.language = *v;
        } else if (a == "--record") {
            const std::string* v = value("a file path");
            if (!v) return std::nullopt;
            o.recordPath = *v;
        } else {
            error = "unknown argument " + engine::quote(a);
            return std::nullopt;
        }
    }
    // Asked for the usage or the version, nothing runs, so nothing else needs to fit.
    if (o.help || o.version) return o;
    if (o.headless && o.scriptPath.empty()) {
        error = "--headless needs --script";
        return std::nullopt;
    }
    if (o.headless && !o.recordPath.empty()) {
        error = "--record writes down a game played in the window; it does not go with --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
