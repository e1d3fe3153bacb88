// Any bytes as the settings file at start-up: the store either loads them or keeps the file aside
// byte for byte and starts empty; the game's start-up then leaves every key of its own typed and
// in range, each persisted global equal to its key, and a file on disk that loads as it is.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/store.h"
#include "game/globals.h"
#include "harness/read_file.h"
#include "harness/store_invariants.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "store loader fuzz: %s\n", what.c_str());
    std::abort();
}

// A folder of this process's own, on a RAM disk when there is one: every input is synced twice.
const fs::path& Work_Dir() {
    static const fs::path dir = [] {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("island-store-fuzz-" + std::to_string(::getpid()));
    }();
    static const bool cleanedAtExit = std::atexit([] { fs::remove_all(dir); }) == 0;
    (void)cleanedAtExit;
    return dir;
}

}  // namespace

// Saves are made on this thread: a writer thread for each of millions of stores would leave the
// sanitizer a record of every one (about 0.2 MB per 1,000 threads).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SettingsStore::setSaveHook(nullptr, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = Work_Dir();
    const fs::path path = dir / "settings.dat";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << bytes;

    auto store = std::make_unique<SettingsStore>(path);
    const bool keptAside = store->recoveredFromCorruptFile();
    if (keptAside) {
        Check(store->entries().empty(), "a damaged file still gave entries");
        Check(Read_File(dir / "settings.dat.corrupt") == bytes, "the damaged file was not kept aside as it was");
    } else {
        Check(Read_File(path) == bytes, "a file that loaded was changed by loading");
    }
    SettingsStore::install(std::move(store));
    Reset_Globals_For_Launch();
    Load_Game_State();
    SettingsStore& loaded = SettingsStore::shared();
    const std::string problem = store_invariants::Store_Problem(loaded, keptAside);
    Check(problem.empty(), problem);
    const auto entries = loaded.entries();
    SettingsStore::install(nullptr);

    SettingsStore again(path);
    Check(!again.recoveredFromCorruptFile(), "the file the start-up left is damaged");
    const auto reread = again.entries();
    Check(reread.size() == entries.size(), "the file the start-up left lost entries");
    for (size_t i = 0; i < entries.size(); ++i) {
        Check(reread[i].key == entries[i].key && SettingsStore::formatValue(reread[i].value) ==
                                                     SettingsStore::formatValue(entries[i].value),
              "the file the start-up left reads back otherwise: " + entries[i].key);
    }
    return 0;
}
