// The game in the player's language: which one a launch picks (the command line, the environment),
// and that another language changes the words shown and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/language.h"
#include "app/core/options.h"
#include "engine/label.h"
#include "engine/translation.h"
#include "game/globals.h"
#include "game/tasks/water_view.h"
#include "harness/formatted.h"
#include "harness/game_harness.h"

namespace {

// Sets the locale variables for one test and puts the old ones back.
class Environment {
public:
    // Clears those of the four variables that the test does not name, so the locale of the machine
    // running the tests cannot leak in.
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            // Copied into a string before the variable is changed, because setenv and unsetenv may
            // invalidate the pointer from getenv. An unset variable is kept as nullopt, apart from
            // one set to an empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            if (it == values.end()) ::unsetenv(name);
            else ::setenv(name, it->second.c_str(), 1);
        }
    }
    // Unsets what was unset before instead of leaving it empty.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(Language, TheDesktopReadsTheLocaleVariablesAsGettextDoes) {
    using Variables = std::map<std::string, std::string>;
    struct Case {
        Variables variables;
        std::vector<std::string> languages;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. A LANGUAGE list goes in front of that locale,
    // which stays as the last choice, and the empty entry in "pt_BR:fr::es" is dropped.
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:fr::es"}}, {"pt_BR", "fr", "es", "de_DE.UTF-8"}},
        {{{"LANGUAGE", "fr"}}, {"fr"}},
        // LANGUAGE is not heeded in the C locale.
        {{{"LC_ALL", "C"}, {"LANGUAGE", "fr"}}, {"C"}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}}, {"POSIX"}},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so each row starts from the restored environment.
        Environment environment(c.variables);
        EXPECT_EQ(app::environmentLanguages(), c.languages) << testing::PrintToString(c.variables);
    }
}

TEST(Language, AskedForItIsTakenAndAnUnknownOneIsSaidOnceAndPlaysInEnglish) {
    std::string error;
    auto options = app::parseOptions({"--lang", "pt-BR"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->language, "pt-BR");
    EXPECT_FALSE(app::parseOptions({"--lang"}, error));
    EXPECT_NE(error.find("--lang needs"), std::string::npos) << error;
    // No option leaves the language empty, which is what lets the player's preferred languages
    // decide.
    EXPECT_FALSE(app::parseOptions({}, error)->language);

    struct Case {
        std::optional<std::string> asked;
        std::vector<std::string> preferred;
        std::string language;
        bool said;
    };
    // An empty result means English. A requested language wins over the preferred ones and falls
    // back from region to language, as de_CH does to de. An unknown request goes to English with a
    // message and does not try the preferred "de"; unknown preferred languages are passed over
    // silently.
    const Case cases[] = {
        {"pt-BR", {"de"}, "pt_BR", false}, {"de_CH", {}, "de", false}, {"en", {"de"}, "", false},
        {"xx", {"de"}, "", true},          {std::nullopt, {"xx", "fr_BE.UTF-8"}, "fr", false},
        {std::nullopt, {"xx"}, "", false},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::chooseLanguage(c.asked, c.preferred), c.language) << c.asked.value_or("(none)");
        std::string err = testing::internal::GetCapturedStderr();
        if (c.said) {
            // Counting line breaks checks that the message is a single line.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("\"xx\""), std::string::npos) << err;
            EXPECT_NE(err.find("plays in English"), std::string::npos) << err;
            EXPECT_NE(err.find("de, es, fr, pt_BR"), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "") << c.asked.value_or("(none)");
        }
    }
}

// Plays the same steps twice, each time in a harness of its own, and compares the recorded events.
// A translation that altered the course of the game, and not just its labels, would make the two
// lists differ.
TEST(Language, AnotherLanguageChangesTheWordsShownAndNotTheTrace) {
    struct Run {
        std::vector<std::string> events;
        std::string caption, skip, litres;
    };
    auto play = [](const std::string& language) {
        GameHarness h(3);
        // Set before the boot, so the first screens are already built in that language.
        h.setLanguage(language);
        h.boot();
        Run run;
        EXPECT_TRUE(h.runUntil("Story_View_1", 10));
        h.step(2);
        run.caption = h.findAs<engine::Label>("Story_Label")->getString();
        run.skip = h.findAs<engine::Label>("Skip_Label")->getString();
        EXPECT_TRUE(h.runUntil("Main_Screen", 60));
        h.step(2);
        h.show<Water_View>();
        h.step(3);
        run.litres = h.findAs<engine::Label>("Obtain_Label")->getString();
        // Taken last, so the trace covers the run from the story to the task.
        run.events = h.events();
        return run;
    };
    Run english = play("");
    Run german = play("de");
    // Equality alone would also hold if the language had no effect; the checks on the words below
    // rule that out.
    EXPECT_EQ(german.events, english.events);

    EXPECT_EQ(english.skip, "Skip");
    EXPECT_EQ(german.skip, "Weiter");
    EXPECT_EQ(english.caption.substr(0, 6), "IT WAS");
    EXPECT_EQ(german.caption.substr(0, 6), "ES WAR");
    // Numbers take the language's decimal separator; the words around them keep theirs.
    EXPECT_TRUE(Formatted_From("%.1f Liters", english.litres) && english.litres.find(',') == std::string::npos)
        << english.litres;
    EXPECT_TRUE(Formatted_From("%.1f Liter", german.litres) && german.litres.find('.') == std::string::npos)
        << german.litres;
}
