// What the store does with the path it is given: a symlink is written through to its target, and
// a path that is not a regular file (a folder, a pipe) is never read, moved aside or replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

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

// What someone else put at a temporary's name: a link is never written through, and neither a
// link nor a folder stops the saves; each is left as it was.
TEST_F(StorePathsTest, WhatIsAtATemporarysNameIsNeverFollowedAndNeverStopsASave) {
    std::ofstream(dir / "victim") << "theirs\n";
    fs::create_symlink("victim", dir / "settings.dat.tmp");
    fs::create_directories(dir / "other" / "settings.dat.tmp" / "inside");
    // This process's own next names too (a process starts its count at 0).
    const std::string mine = "settings.dat.tmp-" + std::to_string(getpid()) + "-";
    for (int n = 0; n < 20; ++n) fs::create_symlink("victim", dir / (mine + std::to_string(n)));
    for (const fs::path& store : {dir / "settings.dat", dir / "other" / "settings.dat"}) {
        testing::internal::CaptureStderr();
        saveCoins(store, 40);
        saveCoins(store, 55);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("not saved"), std::string::npos) << errors;
        EXPECT_EQ(loadCoins(store), 55) << store;
    }
    std::ifstream victim(dir / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "theirs\n");
    EXPECT_TRUE(fs::is_symlink(dir / "settings.dat.tmp"));
    EXPECT_TRUE(fs::is_symlink(dir / (mine + "0")));
    EXPECT_TRUE(fs::is_directory(dir / "other" / "settings.dat.tmp" / "inside"));
}

// A start removes the temporaries that saves cut short left (this build's and the one name of
// earlier builds), and only those: regular files of other processes.
TEST_F(StorePathsTest, AStartRemovesTheTemporariesSavesCutShortLeftAndNothingElse) {
    auto plant = [&](const std::string& name) { std::ofstream(dir / name) << "island-settings 2\nint ILG_Da"; };
    const std::string ours = "settings.dat.tmp-" + std::to_string(getpid()) + "-999999";
    for (const char* name : {"settings.dat.tmp", "settings.dat.tmp-1-7", "settings.dat.tmp-4194304-0"}) plant(name);
    for (const std::string& name : {ours, std::string("settings.dat.tmp-notes"), std::string("other.dat.tmp-1-2")}) plant(name);
    fs::create_directories(dir / "settings.dat.tmp-1-8");
    fs::create_symlink("elsewhere", dir / "settings.dat.tmp-1-9");
    saveCoins(dir / "settings.dat", 40);
    EXPECT_EQ(loadCoins(dir / "settings.dat"), 40);
    for (const char* gone : {"settings.dat.tmp", "settings.dat.tmp-1-7", "settings.dat.tmp-4194304-0"})
        EXPECT_FALSE(fs::exists(dir / gone)) << gone;
    for (const std::string& kept : {ours, std::string("settings.dat.tmp-notes"), std::string("other.dat.tmp-1-2"),
                                    std::string("settings.dat.tmp-1-8")})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(dir / "settings.dat.tmp-1-9"));
}

// A store of gigabytes (a damaged disk, a file put in its place) is not read into memory: it is
// kept aside unread, as a damaged one is, and the game starts fresh.
TEST_F(StorePathsTest, AStoreFileOfGigabytesIsKeptAsideUnread) {
    const fs::path path = dir / "settings.dat";
    std::ofstream(path).close();
    fs::resize_file(path, std::uintmax_t(4) << 30);
    testing::internal::CaptureStderr();
    {
        engine::SettingsStore store(path);
        EXPECT_TRUE(store.recoveredFromCorruptFile());
        EXPECT_TRUE(store.entries().empty());
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("larger than 1 MiB"), std::string::npos) << errors;
    EXPECT_EQ(fs::file_size(dir / "settings.dat.corrupt"), std::uintmax_t(4) << 30) << "kept as it was";
}
