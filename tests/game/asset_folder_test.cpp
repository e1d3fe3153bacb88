// The asset folder is found from where the program is: installed (/usr/games beside
// /usr/share/games/island-survival) or in its build tree (build/assets), and nowhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/asset_folder.h"

namespace {

namespace fs = std::filesystem;
using app::assetFolderCandidates;
using app::findAssetFolder;

class Asset_Folder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's trees; the
        // removal that follows clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("asset-folder-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path folder(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    fs::path root_;
};

TEST_F(Asset_Folder, IsFoundBesideTheInstalledProgramOrInItsBuildTree) {
    struct Case {
        const char* what;
        const char* program;
        std::vector<const char*> folders;
        const char* found;
    };
    // A null result means no folder may be found. When both places exist, the shared one wins over
    // the assets folder beside the program.
    const Case cases[] = {
        {"installed", "usr/games", {"usr/share/games/island-survival"}, "usr/share/games/island-survival"},
        {"a build tree", "build", {"build/assets"}, "build/assets"},
        {"both: the installed tree", "usr/games", {"usr/games/assets", "usr/share/games/island-survival"},
         "usr/share/games/island-survival"},
        {"another game's share", "usr/games", {"usr/share/games/other"}, nullptr},
        {"the source tree's, not beside the build", "build", {"assets"}, nullptr},
    };
    for (const Case& c : cases) {
        // Without this, build/assets from the second case would still be there for the last one,
        // which also runs from build and expects nothing.
        fs::remove_all(root_);
        fs::path program = folder(c.program);
        for (const char* f : c.folders) folder(f);
        std::string error;
        fs::path found = findAssetFolder(program, error);
        if (c.found) {
            // Paths compare by their text, so the answer must come back already free of ".."
            // steps.
            EXPECT_EQ(found, (root_ / c.found).lexically_normal()) << c.what;
        } else {
            EXPECT_TRUE(found.empty()) << c.what << ": " << found;
        }
    }
}

TEST_F(Asset_Folder, MissingIsOneErrorNamingEveryPlaceLookedIn) {
    fs::path program = folder("usr/games");
    // a file where the folder should be is no folder
    std::ofstream(program / "assets") << "not a folder";
    std::string error;
    EXPECT_TRUE(findAssetFolder(program, error).empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Takes the places from the search's own list, so the message has to keep up with it; the
    // check after the loop names one place outright, which holds even if that list came back
    // empty.
    for (const fs::path& place : assetFolderCandidates(program))
        EXPECT_NE(error.find(place.string()), std::string::npos) << error;
    EXPECT_NE(error.find((root_ / "usr/share/games/island-survival").string()), std::string::npos) << error;

    // Cleared so that the message from the first search cannot pass for one about the empty
    // program path.
    error.clear();
    EXPECT_TRUE(findAssetFolder({}, error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
