// Every asset file removed: the game still plays through every screen of the map and from its
// launch, and says once on stderr of each file it misses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets.h"
#include "harness/game_harness.h"
#include "harness/monkey.h"

namespace {

// Asset names from the "missing KIND "NAME"" warnings, with how often each was named.
std::map<std::string, int> Missing_Warnings(const std::string& errors) {
    std::map<std::string, int> named;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        // The eight characters of "missing " are skipped to reach KIND. In 'missing image
        // "a.png"', at is 0 and open is 13, so the key becomes "image a.png". The check below
        // looks these keys up by the names in missingNames(), so both must keep the same form.
        auto at = line.find("missing ");
        if (at == std::string::npos) continue;
        auto open = line.find(" \"", at);
        auto close = open == std::string::npos ? open : line.find('"', open + 2);
        if (close == std::string::npos) continue;
        ++named[line.substr(at + 8, open - at - 8) + ' ' + line.substr(open + 2, close - open - 2)];
    }
    return named;
}

// The asset root is shared by the whole process, so the old one is put back on destruction;
// otherwise later tests would look for their files here. The folder is created but not emptied.
class Empty_Asset_Folder {
public:
    explicit Empty_Asset_Folder(const std::filesystem::path& folder) : old_(engine::Assets::root()) {
        std::filesystem::create_directories(folder);
        engine::Assets::setRoot(folder);
    }
    ~Empty_Asset_Folder() { engine::Assets::setRoot(old_); }

private:
    std::filesystem::path old_;
};

}  // namespace

TEST(Reliability, WithEveryAssetRemovedEveryScreenPlaysAndEachMissingFileIsNamedOnce) {
    GameHarness h(3);
    // Set before boot, so the launch itself already finds no files.
    Empty_Asset_Folder empty(h.storePath().parent_path() / "no-assets");
    testing::internal::CaptureStderr();
    h.boot();
    Monkey monkey(h, 3);
    auto check = [&] { return Whole_Game_Problem(h); };
    bool whole = true;
    for (Screen_Id screen : Monkey::Screens()) {
        // Play runs up to a running total of events, hence events() + 150. Once a step fails, &&
        // skips the rest.
        whole = whole && monkey.Jump_To(screen, check) && monkey.Play(monkey.events() + 150, check);
    }
    whole = whole && monkey.Jump_To(Screen_Id::Splace_Screen, check) && monkey.Play(monkey.events() + 1500, check);
    // Ends the capture before the assertion, which may leave the test early.
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(whole) << monkey.failure();

    const std::map<std::string, int> warned = Missing_Warnings(errors);
    const std::vector<std::string> missing = engine::Assets::missingNames();
    EXPECT_GT(missing.size(), 100u) << "positive control: the screens asked for their files";
    for (const std::string& name : missing) {
        auto it = warned.find(name);
        EXPECT_TRUE(it != warned.end() && it->second == 1)
            << name << " named " << (it == warned.end() ? 0 : it->second) << " times";
    }
    // The loop showed each missed name warned of once; equal sizes rule out warnings for other
    // names.
    EXPECT_EQ(warned.size(), missing.size()) << "a warning names a file the game did not miss";
    std::printf("reliability missing_assets %zu\n", missing.size());
    std::printf("(%ld monkey events over %zu screens)\n", monkey.events(), Monkey::Screens().size());
}
