// The desktop host's command line and scripts: bad input is refused with a clear reason.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/script.h"

TEST(HostOptions, AcceptsTheDocumentedFlags) {
    std::string error;
    auto o = app::parseOptions({"--headless", "--seed", "42", "--store", "/tmp/s.dat", "--script", "x.txt", "--trace"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->storePath, "/tmp/s.dat");
    EXPECT_EQ(o->scriptPath, "x.txt");
    EXPECT_TRUE(o->trace);
}

TEST(HostOptions, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},             // headless needs a script
        {"--seed"},                 // missing value
        {"--seed", "-1"},           // not a 32-bit unsigned number
        {"--seed", "12x"},          //
        {"--seed", "4294967296"},   //
        {"--store"},                //
        {"--store", ""},            // an empty path
        {"--store", "/tmp/saves/"}, // a folder, not a file
        {"--script", ""},           //
        {"--fullscreen"},           // unknown
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostScript, ParsesEveryCommand) {
    std::string error;
    auto s = app::parseScript(
        "# a comment\nwait 1.5\nuntil Main_Screen 30\ntap 10 20\ntap Play_Button\ndrag 1 2 3 4 0.5\n"
        "key back\nbackground\nforeground\nreward\nscreenshot /tmp/a b.png\ndump\nquit\n"
        "wait 86400\ntap 1024 768\ndrag 0 0 1024 768 0\n",
        "s.txt", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->size(), 15u);
    EXPECT_EQ((*s)[0].seconds, 1.5);
    EXPECT_EQ((*s)[1].text, "Main_Screen");
    EXPECT_EQ((*s)[3].kind, app::Command::Kind::TapName);
    EXPECT_EQ((*s)[9].text, "/tmp/a b.png");
    EXPECT_EQ((*s)[0].line, 2);
}

TEST(HostScript, AMalformedLineFailsWithItsNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait\n", "s.txt:1:"},
        {"wait 1\nwait soon\n", "s.txt:2:"},
        {"\n\ntap 1 2 3\n", "s.txt:3:"},
        {"key home\n", "s.txt:1:"},
        {"fly 1\n", "s.txt:1:"},
        {"until Main_Screen\n", "s.txt:1:"},
        {"dump now\n", "s.txt:1:"},
        // Every number is finite and in its range, or the run would never end.
        {"wait nan\n", "s.txt:1:"},
        {"wait inf\n", "s.txt:1:"},
        {"wait 1e308\n", "s.txt:1:"},
        {"wait -1\n", "s.txt:1:"},
        {"until Main_Screen -inf\n", "s.txt:1:"},
        {"until Main_Screen 1e999\n", "s.txt:1:"},
        {"drag 1 2 3 4 nan\n", "s.txt:1:"},
        {"drag 1 2 3 4 infinity\n", "s.txt:1:"},
        {"drag nan 2 3 4 1\n", "s.txt:1:"},
        {"drag 1 2 3 1e308 1\n", "s.txt:1:"},
        {"tap nan 5\n", "s.txt:1:"},
        {"tap 5 -inf\n", "s.txt:1:"},
        {"tap 2000 5\n", "s.txt:1:"},
    };
    for (const auto& [source, where] : cases) {
        std::string error;
        EXPECT_FALSE(app::parseScript(source, "s.txt", error)) << source;
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    }
}
