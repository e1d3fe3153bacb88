// The splash and the four opening-story screens: the typewriter's pace, the skip button that
// only a player who has seen the story gets, the music changes and the way on to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "game/menus/main_screen.h"
#include "game/menus/story_view_1.h"
#include "game/menus/story_view_2.h"
#include "game/menus/story_view_3.h"
#include "game/menus/story_view_4.h"
#include "harness/game_harness.h"

using namespace engine;

namespace {

// Pairs a screen's name, as the harness reports it, with the function that builds it.
struct Story_Page {
    const char* screen;
    Ref<Scene> (*create)();
};

// In the order the story plays them. Skip_Shown_Through_Story() walks the table from front to back
// and the tests pick pages by index.
const Story_Page kPages[] = {
    {"Story_View_1", &Story_View_1::createScene},
    {"Story_View_2", &Story_View_2::createScene},
    {"Story_View_3", &Story_View_3::createScene},
    {"Story_View_4", &Story_View_4::createScene},
};

class StoryTest : public ::testing::Test {
protected:
    void SetUp() override { h.boot(); }

    // Shows one story screen as the story would, with or without the story seen before.
    void Open(const Story_Page& page, bool storySeen) {
        // Has to be set before the page is created, since it decides whether the skip button
        // shows.
        h.store().setBool("ILG_Story", storySeen);
        h.show(page.create());
        // Events and audio calls are cleared apart. After this, both hold only what the test
        // itself causes.
        h.clearEvents();
        h.audio().calls.clear();
    }

    // Looked up anew at each call, because every page has its own label.
    Label* Caption() { return h.findAs<Label>("Story_Label"); }

    // Plays every story screen as it comes and reports whether each offered the skip.
    std::vector<bool> Skip_Shown_Through_Story() {
        std::vector<bool> shown;
        for (const auto& page : kPages) {
            // The 40 seconds are a limit for each page, not for the whole story. The button is
            // read as soon as the page is up.
            EXPECT_TRUE(h.runUntil(page.screen, 40)) << page.screen;
            shown.push_back(h.find("Skip_Button")->isVisible());
        }
        EXPECT_TRUE(h.runUntil("Main_Screen", 40));
        return shown;
    }

    GameHarness h;
};

TEST_F(StoryTest, SplashShowsTwoSecondsIgnoringInputThenTheFirstStoryScreen) {
    for (const char* name : {"Splash_Back", "Splash_Front"})
        EXPECT_EQ(h.find(name)->pictureName(), "SpaceScreenLandscape.png") << name;
    EXPECT_FLOAT_EQ(h.find("Splash_Front")->getScaleX(), 0.8f);

    h.step(0.5);
    h.tapAt({512, 384});
    h.back();
    // 1.9 s in all: neither the tap nor the back key has shortened the splash. The next 0.1 s
    // completes the two seconds.
    h.step(1.4);
    EXPECT_EQ(h.screen(), "Splace_Screen");
    EXPECT_TRUE(h.sounds().empty());

    h.step(0.1);
    EXPECT_EQ(h.screen(), "Story_View_1");
    // The first page replaces the splash with a plain cut, while the second page comes in with a
    // transition.
    EXPECT_FALSE(Director::shared().isInTransition());
}

TEST_F(StoryTest, FirstStartTellsTheWholeStoryAndLaterStartsOfferTheSkip) {
    EXPECT_EQ(Skip_Shown_Through_Story(), std::vector<bool>(4, false));
    // The whole list is compared, so a screen shown twice or out of order fails as well.
    EXPECT_EQ(h.eventsStartingWith("scene "),
              (std::vector<std::string>{"scene Splace_Screen", "scene Story_View_1", "scene Story_View_2",
                                        "scene Story_View_3", "scene Story_View_4", "scene Main_Screen"}));
    EXPECT_TRUE(h.store().getBool("ILG_Story"));
    // Written without a flush of its own: the save comes with the next end of frame.
    auto events = h.events();
    auto written = std::find(events.begin(), events.end(), "store ILG_Story bool true");
    // Must stop the test on failure, because the next line steps past this position.
    ASSERT_NE(written, events.end());
    EXPECT_NE(*std::next(written), "flush");

    h.restart();
    EXPECT_EQ(Skip_Shown_Through_Story(), std::vector<bool>(4, true));
}

TEST_F(StoryTest, StoryCutShortByARestartStillHidesTheSkip) {
    // Reaching the last page does not count as having seen the story, so the restart must still
    // hide the button.
    ASSERT_TRUE(h.runUntil("Story_View_4", 60));
    h.restart();
    ASSERT_TRUE(h.runUntil("Story_View_1", 3));
    EXPECT_FALSE(h.find("Skip_Button")->isVisible());
}

TEST_F(StoryTest, FirstCaptionIsCompleteAfterNinePointThreeSecondsThenTheSecondScreenFollows) {
    ASSERT_TRUE(h.runUntil("Story_View_1", 3));
    // The Ref keeps the label alive while frames run.
    Ref<Label> caption(Caption());
    ASSERT_EQ(caption->getStringLength(), 93u);
    EXPECT_EQ(caption->getLetter(0)->getOpacity(), 0);

    // A letter appears every 0.1 s, so 93 letters take 9.3 s. At 9.25 s there have been 92 ticks:
    // letter 91 is out and letter 92, the last, is still hidden.
    h.step(9.25);
    EXPECT_EQ(caption->getLetter(91)->getOpacity(), 255);
    EXPECT_EQ(caption->getLetter(92)->getOpacity(), 0);
    h.step(0.1);
    for (size_t i = 0; i < caption->getStringLength(); ++i) {
        // A position without a sprite of its own gives null and is passed over.
        if (Sprite* letter = caption->getLetter(i)) {
            EXPECT_EQ(letter->getOpacity(), 255) << i;
            EXPECT_EQ(letter->getColor(), kBlack) << i;
        }
    }

    // This makes 10.35 s, just short of the change at 10.4 s; the next step goes past it.
    h.step(1.0);
    EXPECT_EQ(h.screen(), "Story_View_1");
    h.step(0.1);
    EXPECT_EQ(h.screen(), "Story_View_2");
    EXPECT_TRUE(Director::shared().isInTransition());
}

TEST_F(StoryTest, SpacesAndLineBreaksStayInTheCaptionAndTakeOneTickEach) {
    struct Case {
        const Story_Page& page;
        const char* caption;
        const char* gap;  // the letter right after it is the one timed
    };
    // The second page's caption is used twice, once for its double space and once for its line
    // break. The last row mixes both kinds.
    const Case cases[] = {
        {kPages[1], "THIS SHIP WAS  CAUGHT IN A HEAVY THUNDER STORM.\nJACK FELT OF NO CHANCE OF SURVIVING THE STORM.",
         "  "},
        {kPages[1], "THIS SHIP WAS  CAUGHT IN A HEAVY THUNDER STORM.\nJACK FELT OF NO CHANCE OF SURVIVING THE STORM.",
         "\n"},
        {kPages[3],
         "JACK LANDED UPON A LONELY ISLAND.HE MUST SURVIVE THE PLACE WITH \n HIS SKILLS, HUNTING AND MANAGING LIMITED "
         "RESOURCES.\n KEEP HIM ALIVE ON THE LONELY ISLAND AND HELP HIM \n BUILD THE RAFT TO ESCAPE BEFORE THE HIGH "
         "TIDE DESTROYS THE ISLAND.",
         " \n "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page.screen) + " after \"" + c.gap + "\"");
        Open(c.page, false);
        ASSERT_EQ(Caption()->getString(), c.caption);
        // The first letter after the gap. In "THIS SHIP WAS  CAUGHT" the double space starts at
        // 13, so this is 15, the C. It is due on tick 16, at 1.6 s, and is checked at 1.55 s and
        // 1.65 s. If the spaces took no tick, it would already be out at the first check.
        size_t index = std::string(c.caption).find(c.gap) + std::string(c.gap).size();
        Ref<Sprite> letter(Caption()->getLetter(index));
        ASSERT_NE(letter, nullptr);
        // Letter i shows on tick i + 1.
        h.step(0.1 * static_cast<double>(index + 1) - 0.05);
        EXPECT_EQ(letter->getOpacity(), 0);
        h.step(0.1);
        EXPECT_EQ(letter->getOpacity(), 255);
    }
}

TEST_F(StoryTest, SkipGoesToTheMainMenuOnlyFromTheShownButton) {
    struct Case {
        const Story_Page& page;
        bool storySeen;
        bool onButton;
        bool skips;
    };
    // All four pages skip from the button. The last two rows change one condition each: the place
    // of the tap, then whether the story was seen.
    const Case cases[] = {
        {kPages[0], true, true, true},    {kPages[1], true, true, true},  {kPages[2], true, true, true},
        {kPages[3], true, true, true},    {kPages[0], true, false, false},
        {kPages[0], false, true, false},  // hidden until the story has been seen once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page.screen) + (c.storySeen ? " seen" : " unseen") +
                     (c.onButton ? " on button" : " elsewhere"));
        Open(c.page, c.storySeen);
        h.step(1.1);
        // Just inside the corner of the button's box. The box is also read when the button is
        // hidden, so the unseen case taps the very spot where it would be.
        Vec2 spot = c.onButton ? h.find("Skip_Button")->getBoundingBox().origin + Vec2{5, 5} : Vec2{300, 300};
        h.tapAt(spot);
        h.frames(1);
        if (!c.skips) {
            // Time for a skip that starts late to show itself before the page is checked.
            h.step(0.5);
            EXPECT_EQ(h.screen(), c.page.screen);
            EXPECT_TRUE(h.sounds().empty());
            continue;
        }
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
        // The menu counts as the current screen from the first frame, although the transition to
        // it runs for about half a second more.
        EXPECT_EQ(h.screen(), "Main_Screen");
        h.step(0.45);
        EXPECT_TRUE(Director::shared().isInTransition());
        h.step(0.05);
        EXPECT_FALSE(Director::shared().isInTransition());
    }
}

TEST_F(StoryTest, SkipRightBeforeTheStoryMovesOnStillEndsOnTheMainMenu) {
    Open(kPages[0], true);
    // The caption ends at 9.4 s and the screen would move on at 10.4 s, inside the skip's fade.
    h.step(10.2);
    h.tap("Skip_Button");
    // Runs to 11.2 s, well past the moment when the page would have moved on by itself.
    h.step(1.0);
    EXPECT_EQ(h.screen(), "Main_Screen");
    // Open() cleared the earlier events, so a second entry would mean that the story's next page
    // had still come.
    EXPECT_EQ(h.eventsStartingWith("scene "), std::vector<std::string>{"scene Main_Screen"});
}

TEST_F(StoryTest, SecondAndThirdScreensChangeTheMusic) {
    struct Case {
        const Story_Page& page;
        const char* music;  // null: the music plays on
    };
    const Case cases[] = {{kPages[0], nullptr}, {kPages[1], "Thunder_Sound1"}, {kPages[2], "Island_GameBG"},
                          {kPages[3], nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.screen);
        // Open() is not used here, because it clears the audio calls after showing the page and
        // they are what this test reads.
        h.audio().calls.clear();
        Director::shared().replaceScene(c.page.create());
        const auto& calls = h.audio().calls;
        if (!c.music) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // Stops the test on a wrong count, since the lines below read both entries.
        ASSERT_EQ(calls.size(), 2u);
        // The old music has to stop before the new one starts; the other way round would silence
        // the new track.
        EXPECT_EQ(calls[0].what, "stopMusic");
        EXPECT_EQ(calls[1].what, "music");
        // Only the name is compared, without folder or extension.
        EXPECT_EQ(std::filesystem::path(calls[1].path).stem(), c.music);
        EXPECT_TRUE(calls[1].loop);
    }
}

}  // namespace
