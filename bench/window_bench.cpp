// The game in a window on the software renderer, as a player without a GPU has it: the frames it
// shows a second and the cores it keeps busy, on the island in the rain at night, on the main menu
// and on a screen where nothing moves. Each run is the real binary in an X server of its own (Xvfb), with SDL's software renderer
// and no sound, played by a script; a preloaded library counts its presents
// (bench/window/present_counter.c) and the kernel its CPU time, both read at the two moments the
// script marks with a dump.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/figures.h"
#include "bench/spawn.h"
#include "engine/store.h"

namespace {

namespace fs = std::filesystem;

// Xvfb on a display it picks itself, for as long as the benchmarks run.
class XServer {
public:
    XServer() : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}) {
        std::string said;
        while (said.find('\n') == std::string::npos) {
            std::string more = server_.read();
            if (more.empty()) return;
            said += more;
        }
        char name[32];
        std::snprintf(name, sizeof name, ":%d", std::atoi(said.c_str()));
        display_ = name;
    }
    // Empty when no server started.
    const std::string& display() const { return display_; }

private:
    bench::Child server_;
    std::string display_;
};

const std::string& Display() {
    static XServer server;
    return server.display();
}

struct WindowRow {
    const char* name;
    uint32_t seed;
    std::vector<engine::SettingsStore::Entry> store;  // the saved game it starts from (none: a first launch)
    const char* toReach;                             // script lines up to the measured state
    std::vector<std::string> mustShow;               // dump lines of that state
    double seconds;                                  // measured
    double mostCores;                                // the goal
};

// Every frame shown at the game's 60 steps a second, the last one's rounding aside.
constexpr double kLeastFps = 59.5;

const std::vector<WindowRow>& Rows() {
    static const std::vector<WindowRow> rows = {
        // Rain and night on the island (the seed draws both on day 8).
        {"island", 1, {{"IG_FirstTimeLaunch", true}, {"ILG_InstructionDone", true}, {"ILG_Day", 8}},
         "until Main_Screen 60\nwait 6\ntap Play_Button\nuntil Play_Area 2\nwait 3\n",
         {"Night_Overlay visible=1", "Rain_Sprite visible=1"}, 10, 1},
        // Its fish swim and its play button beats.
        {"main_menu", 1, {{"IG_FirstTimeLaunch", true}, {"ILG_InstructionDone", true}}, "until Main_Screen 60\nwait 6\n",
         {"node Main_Screen/"}, 10, 0.5},
        // The splash of a first launch, still for its two seconds.
        {"static", 1, {}, "wait 0.3\n", {"node Splace_Screen/"}, 1.5, 0.15},
    };
    return rows;
}

// The CPU seconds the process (all its threads) has used so far.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fields = stat.rfind(')');
    if (fields == std::string::npos) return 0;
    std::istringstream rest(stat.substr(fields + 2));
    std::string field;
    double ticks = 0;
    // Fields 14 and 15 of the line, user and system time; the state is field 3.
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double Presents(const fs::path& countFile) {
    std::ifstream in(countFile);
    double n = 0;
    in >> n;
    return n;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Moment {
    double wall, cpu, presents;
};

void Set(engine::SettingsStore& store, const std::string& key, bool value) { store.setBool(key, value); }
void Set(engine::SettingsStore& store, const std::string& key, int value) { store.setInt(key, value); }
void Set(engine::SettingsStore& store, const std::string& key, float value) { store.setFloat(key, value); }

// A folder for one run's store, script and present count, gone at the end.
class RunFolder {
public:
    explicit RunFolder(const WindowRow& row)
        : dir_(fs::temp_directory_path() / ("island-window-" + std::to_string(::getpid()) + "-" + row.name)) {
        fs::create_directories(dir_);
        {
            engine::SettingsStore store(dir_ / "settings.dat");
            for (const auto& [key, value] : row.store)
                std::visit([&store, &key = key](auto v) { Set(store, key, v); }, value);
            store.syncNow();
        }
        std::ofstream(dir_ / "script.txt") << row.toReach << "dump\nwait " << row.seconds << "\ndump\nquit\n";
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    fs::path file(const char* name) const { return dir_ / name; }

private:
    fs::path dir_;
};

void BM_Window(benchmark::State& state, const WindowRow& row) {
    if (Display().empty()) return state.SkipWithError("no X server (Xvfb) to open a window in");
    for (auto _ : state) {
        RunFolder folder(row);
        bench::Child game({ISLAND_BINARY, "--seed", std::to_string(row.seed), "--store",
                           folder.file("settings.dat").string(), "--script", folder.file("script.txt").string()},
                          {"DISPLAY=" + Display(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                           "SDL_AUDIODRIVER=dummy", std::string("LD_PRELOAD=") + PRESENT_COUNTER,
                           "ISLAND_PRESENT_COUNT=" + folder.file("presents").string()},
                          folder.file("stderr.txt"));
        // A dump starts with its node lines; each dump's first one marks a moment.
        std::vector<Moment> marks;
        std::string output, line;
        bool lastWasNode = false;
        for (std::string chunk; !(chunk = game.read()).empty();) {
            output += chunk;
            for (char c : chunk) {
                if (c != '\n') {
                    line += c;
                    continue;
                }
                bool node = line.rfind("node ", 0) == 0;
                if (node && !lastWasNode) marks.push_back({WallSeconds(), CpuSeconds(game.pid()), Presents(folder.file("presents"))});
                lastWasNode = node;
                line.clear();
            }
        }
        if (!game.wait() || marks.size() != 2) {
            std::ifstream said(folder.file("stderr.txt"));
            std::string last, next;
            while (std::getline(said, next)) last = next;
            return state.SkipWithError(("the windowed game did not play its script: " + last).c_str());
        }
        for (const std::string& shown : row.mustShow)
            if (output.find(shown) == std::string::npos) return state.SkipWithError("the screen was not in its state");
        double seconds = marks[1].wall - marks[0].wall;
        state.SetIterationTime(seconds);
        state.counters["fps"] = (marks[1].presents - marks[0].presents) / seconds;
        state.counters["cores"] = (marks[1].cpu - marks[0].cpu) / seconds;
    }
}

std::string Name(const WindowRow& row) { return std::string("BM_Window/") + row.name; }

bench::FigureValue Counter(const WindowRow& row, const char* counter) {
    return [name = Name(row), counter](const bench::FigureReporter& r) { return r.counter(name + ":" + counter); };
}

const bool registered = [] {
    for (const WindowRow& row : Rows()) {
        benchmark::RegisterBenchmark(Name(row).c_str(), BM_Window, row)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        bench::AddFigures{
            {std::string("window_") + row.name + "_fps", bench::atLeast(kLeastFps), Counter(row, "fps")},
            {std::string("window_") + row.name + "_cores", bench::atMost(row.mostCores), Counter(row, "cores")},
        };
    }
    return true;
}();

}  // namespace
