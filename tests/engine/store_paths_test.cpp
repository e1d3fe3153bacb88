// What the store does with the path it is given: a symlink is written through to its target, and
// a path that is not a regular file (a folder, a pipe) is never read, moved aside or replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/store.h"

namespace fs = std::filesystem;

namespace {

struct StorePathsTest : ::testing::Test {
    StorePathsTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("island-store-paths-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~StorePathsTest() override { fs::remove_all(dir); }

    void saveCoins(const fs::path& path, int coins) {
        engine::SettingsStore store(path);
        store.setInt("ILG_isTotalCoin", coins);
        store.syncNow();
    }
    int loadCoins(const fs::path& path) { return engine::SettingsStore(path).getInt("ILG_isTotalCoin"); }
    bool anythingKeptAside() const {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().string().find(".corrupt") != std::string::npos) return true;
        return false;
    }

    fs::path dir;
};

}  // namespace

TEST_F(StorePathsTest, ASymlinkedStoreIsWrittenThroughToItsTarget) {
    fs::create_directories(dir / "real");
    fs::create_symlink("real/settings.dat", dir / "settings.dat");
    saveCoins(dir / "settings.dat", 40);
    EXPECT_TRUE(fs::is_symlink(dir / "settings.dat")) << "the link stays a link";
    EXPECT_EQ(loadCoins(dir / "real" / "settings.dat"), 40);
    saveCoins(dir / "settings.dat", 55);
    EXPECT_TRUE(fs::is_symlink(dir / "settings.dat"));
    EXPECT_EQ(loadCoins(dir / "settings.dat"), 55);
}

TEST_F(StorePathsTest, APathThatIsNotARegularFileIsLeftAsItIs) {
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "folder" / "inside.txt") << "keep";
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"}) {
        fs::path path = dir / name;
        auto type = fs::symlink_status(path).type();
        {
            engine::SettingsStore store(path);
            EXPECT_EQ(store.getInt("ILG_isTotalCoin"), 0) << name;
            store.setInt("ILG_isTotalCoin", 70);
            store.syncNow();
        }
        EXPECT_EQ(fs::symlink_status(path).type(), type) << name << " is still what it was";
    }
    EXPECT_TRUE(fs::exists(dir / "folder" / "inside.txt"));
    EXPECT_FALSE(anythingKeptAside());
    // The positive control: a damaged regular file in the same place is moved aside.
    std::ofstream(dir / "settings.dat") << "not a settings file\n";
    engine::SettingsStore damaged(dir / "settings.dat");
    EXPECT_TRUE(anythingKeptAside());
}
