// Two copies of the game on one save each saved their own progress over the other's: on the
// desktop a second copy is refused (a line on stderr, exit 2) before it reads or writes the save,
// by whatever name it is given; another save is another game's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/save_lock.h"
#include "harness/game_process.h"
#include "harness/read_file.h"

namespace fs = std::filesystem;

TEST(Save_Lock, ASecondCopyOfTheGameOnTheSameSaveIsRefused) {
    const fs::path dir = fs::temp_directory_path() / ("island-save-lock-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "saves");
    const fs::path store = dir / "saves" / "settings.dat", quit = dir / "quit.txt";
    std::ofstream(quit) << "quit\n";
    fs::create_symlink("saves/settings.dat", dir / "link.dat");
    auto play = [&](const fs::path& save) { return Run_Game({"--headless", "--store", save.string(), "--script", quit.string()}); };
    ASSERT_TRUE(play(store).exitedWith(0)) << "positive control: a first launch saves";
    const auto saved = Read_File(store);
    ASSERT_TRUE(saved);
    {
        // The first copy, holding its save as a running game does.
        std::string error;
        const auto first = app::SaveLock::take(store, error);
        ASSERT_TRUE(first) << error;
        for (const fs::path& name : {store, dir / "link.dat"}) {
            Game_Process second = play(name);
            EXPECT_TRUE(second.exitedWith(2)) << name << ": " << second.errors;
            EXPECT_NE(second.errors.find("already running with the save"), std::string::npos) << second.errors;
            EXPECT_EQ(second.errors.find('\n'), second.errors.size() - 1) << "one line: " << second.errors;
            EXPECT_EQ(Read_File(store), saved) << "the second copy touched the save";
        }
        Game_Process other = play(dir / "saves" / "other.dat");
        EXPECT_TRUE(other.exitedWith(0)) << "another save in the same folder: " << other.errors;
    }
    Game_Process again = play(store);
    EXPECT_TRUE(again.exitedWith(0)) << "the first copy gone, the save is free: " << again.errors;
    fs::remove_all(dir);
}
