// The fishing task played as a player would: the fish in their lanes, the swinging spear and its
// throws, the panda's hand, the miss and its popup, the shop on an empty tool, and each way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/screen_map.h"
#include "game/tasks/fish_collect_view.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

using engine::Vec2;
using View = FishCollect_View;

// The apostrophe is the curly one, U+2019. A plain one would not match the label.
const std::string kFailText = "You didn\u2019t catch anything. \n Better luck next time.";
// Open water, clear of every button and popup.
const Vec2 kWater{300, 500};

// Tests open the bay, then place fish and set the spear's tilt by hand, so a catch or a miss
// depends neither on the swing nor on where the fish swim.
struct FishingTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        // No drain of the meters during a test, however long it plays.
        EnergyTime = 100000;
        DayCNT = 3;
        // Stored as well as set, so a test that goes home without a day can expect 3 in the store.
        Save_Global(DayCNT);
    }

    // Built with every draw 0 (all fish in lane 1, 5 s rests) and past its first second.
    View* Show_Ready() {
        Script_Draws({});
        view = h.show<View>();
        EXPECT_NE(view, nullptr);
        h.step(1.0);
        return view;
    }
    // Positions in these tests are layer points, while the harness taps in window points, hence
    // the conversion.
    void Tap_Layer(Vec2 at) { h.tapAt(h.windowPoint(at)); }
    // Fish k held still at a layer point.
    void Hold_Fish(int k, Vec2 at) {
        // The swim has to stop first, or its running action would move the fish off the point in
        // the next frame.
        view->Fish_Sprite[k]->stopAllActions();
        view->Fish_Sprite[k]->setPosition(at);
        view->Fish_Sprite[k]->setVisible(true);
    }
    // Every fish out of the way, far to the right.
    void Clear_Water() {
        // The fish are shown, not hidden, but x 5000 lies far beyond the 1300 where the lanes
        // start, so no throw or grab can meet them.
        for (int k = 1; k <= View::kFishKinds; ++k) Hold_Fish(k, {5000, 400});
    }
    // The swing held at r degrees, then the throw.
    void Throw_At(float r) {
        // The swing is stopped before the tilt is set, or it would turn the spear on. The throw
        // takes the tilt the spear has when the water is tapped, so the spear must be ready and
        // input on.
        view->Spear_Sprite->stopAllActions();
        view->Spear_Sprite->setRotation(r);
        Tap_Layer(kWater);
    }
    // Looks for the shop's node by name, so it is true from opening until the node is gone, which
    // includes the closing animation.
    bool Shop_Open() const { return h.find("Shop_Screen_1") != nullptr; }

    GameHarness h;
    View* view = nullptr;
};

}  // namespace

TEST_F(FishingTest, OpensInSpearModeWithTheFirstSpearSwingingAndTheToolsCounted) {
    // Three different counts, so that a label showing another tool's stock would be noticed. The 0
    // also checks the dimmed button.
    FishSpear[Tool::Panda] = 2;
    FishSpear[Tool::Spear] = 0;
    FishSpear[Tool::Spear2] = 5;
    // Show_Ready is not used, because the lock of the first second is part of what is checked.
    Script_Draws({});
    view = h.show<View>();
    EXPECT_FALSE(Input_On()) << "the first second";
    // The global must point to the hand of this visit, not to that of an earlier screen.
    EXPECT_EQ(hnd_FCV, view->Guide_Hand);
    EXPECT_EQ(view->Tool_Mode, View::kSpearMode);
    // The first spear hangs ready even though its stock is 0. Opening the screen does not check
    // the stock, while pressing the spear's button does.
    EXPECT_EQ(view->Spear_Type, 1);
    EXPECT_TRUE(view->Spear_Sprite->isVisible());
    EXPECT_FALSE(view->Hand_Sprite->isVisible());
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady);
    EXPECT_EQ(view->Spear_Sprite->getPosition(), Screen_Layer::Design(512, 766));
    EXPECT_EQ(view->Panda_Label->text(), "2");
    EXPECT_EQ(view->Spear_Label->text(), "0");
    EXPECT_EQ(view->Spear2_Label->text(), "5");
    EXPECT_EQ(view->Panda_Btn->getOpacity(), 255);
    EXPECT_EQ(view->Spear_Btn->getOpacity(), View::kEmptyTool);
    EXPECT_EQ(view->Spear2_Btn->getOpacity(), 255);
    EXPECT_FALSE(isShop_OpenIN);

    h.step(0.4);
    EXPECT_NEAR(view->Spear_Sprite->getRotation(), -50, 1.5) << "swings left in 0.4 s";
    // From -50 to 50 is twice the first stretch, so it takes 0.8 s at the same pace.
    h.step(0.8);
    EXPECT_NEAR(view->Spear_Sprite->getRotation(), 50, 1.5) << "then right";
    EXPECT_TRUE(Input_On());
}

TEST_F(FishingTest, EachTiltThrowsTheSpearItsOwnWay) {
    struct Case {
        float r;
        int state;
        Vec2 target;
    };
    // From the spear's place at x 512, 12 points aside and 6 up for each degree of tilt (the
    // further it leans, the less deep it goes); upright it leaves the water at the bottom.
    const Case cases[] = {
        {30, View::kThrownRight, {512 - 360, 180}},
        {-20, View::kThrownLeft, {512 + 240, 120}},
        {0, View::kThrownDown, {512, -400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Set again for each case, since every throw spends one.
        FishSpear[Tool::Spear] = 3;
        Show_Ready();
        // With no fish in reach each throw must end as a miss, which is why the failure popup is
        // expected at the end.
        Clear_Water();
        Throw_At(c.r);
        EXPECT_EQ(view->Spear_Sprite->getTag(), c.state);
        // The flight lasts one second. The spear then rests at its target for about another second
        // before it is spent.
        h.step(1.0);
        EXPECT_NEAR(view->Spear_Sprite->getPositionX(), c.target.x, 0.01);
        EXPECT_NEAR(view->Spear_Sprite->getPositionY(), c.target.y, 0.01);
        EXPECT_EQ(FishSpear[Tool::Spear], 3) << "spent when the throw ends";
        Tap_Layer(kWater);
        EXPECT_EQ(view->Spear_Sprite->getTag(), c.state) << "one throw per armed spear";
        // Together with the second above this is 2.05 s, just after the throw ends. A stock of 2
        // also proves that the extra tap did not cost another spear.
        h.step(1.05);
        EXPECT_EQ(FishSpear[Tool::Spear], 2);
        EXPECT_EQ(h.store().getInt("ILG_FishSpear2"), 2);
        EXPECT_FLOAT_EQ(view->Spear_Sprite->getRotation(), c.r) << "stays where its flight ended";
        EXPECT_TRUE(view->Fail_Popup->isVisible());
    }
}

TEST_F(FishingTest, TheSpearButtonsArmNothingWhileAThrowFliesSoOneThrowCostsOneSpear) {
    // Both spears are in stock, so an ignored button can't be put down to an empty tool.
    FishSpear[Tool::Spear] = 3;
    FishSpear[Tool::Spear2] = 3;
    Show_Ready();
    Clear_Water();
    Throw_At(20);
    const Vec2 target{512 - 240, 120};
    h.step(0.5);
    // Cleared after the throw, so the silence below concerns the three taps alone.
    h.clearEvents();
    h.tap("Spear_Btn");
    h.tap("Spear2_Btn");
    Tap_Layer(kWater);
    EXPECT_TRUE(h.sounds().empty()) << "the taps are ignored";
    EXPECT_EQ(view->Spear_Type, 1);
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kThrownRight);
    // Half a second before the taps and half after make up the normal flight. A throw started
    // again or delayed by the taps would not be at its target yet.
    h.step(0.5);
    EXPECT_NEAR(view->Spear_Sprite->getPositionX(), target.x, 0.01) << "the throw flies on to its end";
    EXPECT_NEAR(view->Spear_Sprite->getPositionY(), target.y, 0.01);
    h.step(1.05);
    EXPECT_EQ(FishSpear[Tool::Spear], 2) << "the throw ended on time and spent its spear";
    EXPECT_EQ(FishSpear[Tool::Spear2], 3);
    EXPECT_TRUE(view->Fail_Popup->isVisible());

    // Lets the failure popup finish coming in, because input is off until then.
    h.step(0.3);
    h.tap("Spear2_Btn");
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady) << "once it has ended a spear arms again";
    EXPECT_EQ(view->Spear_Sprite->getPosition(), Screen_Layer::Design(512, 766));
}

TEST_F(FishingTest, TheMarkAtTheBottomLeftIsHiddenUnderTheRockAndATapThereThrowsNothing) {
    Show_Ready();
    auto* mark = h.findAs<engine::Sprite>("Spear_Marker");
    ASSERT_NE(mark, nullptr);
    engine::Sprite* front = view->Bg_Front;
    // The list is in drawing order, so a node with a higher index is painted later and covers
    // those before it.
    const auto& drawn = view->sortedChildren();
    auto drawnAt = [&](engine::Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    EXPECT_LT(drawnAt(mark), drawnAt(front)) << "the front scenery is drawn over it";

    // Every pixel the mark would show lies under an opaque pixel of the front scenery.
    auto alpha = [](engine::Image& image, const engine::Rect& box, float x, float y) {
        // Scales a layer point to a pixel column, since the image may be larger or smaller than
        // its box. In a box 50 wide with an image of 100 columns, a point 10.5 from the left edge
        // falls in column 21.
        const int col = static_cast<int>((x - box.minX()) * image.width() / box.size.width);
        // Rows count down from the top of the image while y grows upwards, so the distance is
        // taken from the top of the box.
        const int row = static_cast<int>((box.maxY() - y) * image.height() / box.size.height);
        // Each pixel takes four bytes and the fourth is its alpha, hence the factor 4 and the
        // offset 3.
        return image.pixels()[(row * image.width() + col) * 4 + 3];
    };
    engine::Image& markImage = *mark->getImage();
    engine::Image& frontImage = *front->getImage();
    // The lookups index straight into the pixels, so an image without any must stop the test here.
    ASSERT_FALSE(markImage.pixels().empty());
    ASSERT_FALSE(frontImage.pixels().empty());
    const engine::Rect markBox = mark->getBoundingBox(), frontBox = front->getBoundingBox();
    int shown = 0;
    // Samples the middle of each one-point cell. Starting half a point in keeps the index inside
    // the mark's image at its edges.
    for (float y = markBox.minY() + 0.5f; y < markBox.maxY(); y += 1)
        for (float x = markBox.minX() + 0.5f; x < markBox.maxX(); x += 1)
            if (alpha(markImage, markBox, x, y) > 0 && alpha(frontImage, frontBox, x, y) < 255) ++shown;
    EXPECT_EQ(shown, 0) << "pixels of the mark not under the rock";

    // Stopping the swing upright makes the control throw below go straight down, so its tag is
    // known beforehand.
    view->Spear_Sprite->stopAllActions();
    view->Spear_Sprite->setRotation(0);
    Tap_Layer(mark->getPosition());
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady);
    Tap_Layer(kWater);
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kThrownDown) << "positive control: the water takes a throw";
}

TEST_F(FishingTest, TheFirstSpearThrowsAtZeroStockButArmingItAgainOpensTheShopOnItsItems) {
    FishSpear[Tool::Spear] = 0;
    Show_Ready();
    Clear_Water();
    // Works with nothing in stock, because the spear was armed when the screen opened and a throw
    // does not ask for the stock.
    Throw_At(0);
    h.step(2.05);
    EXPECT_EQ(FishSpear[Tool::Spear], 0) << "never below 0";
    EXPECT_EQ(h.store().getInt("ILG_FishSpear2"), 0);
    EXPECT_TRUE(view->Fail_Popup->isVisible());
    EXPECT_EQ(view->Fail_Label->text(), kFailText);
    // Input comes back when the popup has come in. Before that the press on the button would be
    // lost.
    h.step(0.2);

    h.clearEvents();
    h.tap("Spear_Btn");
    ASSERT_TRUE(Shop_Open());
    EXPECT_EQ(h.find("Shop_Bg")->pictureName(), "IG_SP_BG_2.png") << "the item page";
    // The tag still tells of the last throw: with no stock the button opens the shop instead of
    // hanging a new spear.
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kThrownDown) << "not armed";
    EXPECT_TRUE(view->Fail_Popup->isVisible()) << "the miss stays under the shop";
    EXPECT_EQ(h.sounds().front(), "tap button.mp3");
}

TEST_F(FishingTest, ASpearCatchIsTheKindsWeightAndClosingItsPopupPassesTheDay) {
    // Indexed by the fish's number. Entry 0 is a filler, as the fish count from 1.
    const float weights[] = {0, 1.0f, 1.2f, 1.4f, 0.7f, 0.6f, 0.5f, 0.3f};
    const char* texts[] = {"", "1.0 Kilogram!", "1.2 Kilogram!", "1.4 Kilogram!", "0.7 Kilogram!",
                           "0.6 Kilogram!", "0.5 Kilogram!", "0.3 Kilogram!"};
    for (int k = 1; k <= View::kFishKinds; ++k) {
        SCOPED_TRACE(k);
        // Everything a catch or a closed popup changes is set anew, so each fish starts from the
        // same stock, meter, coin count and day.
        FishSpear[Tool::Spear] = 2;
        MPRemainLifeFLT[Meter::Fish] = 3;
        isCoinGiveCNT = 1;
        DayCNT = 3;
        Show_Ready();
        Clear_Water();
        // Straight under the spear, in the path of an upright throw.
        Hold_Fish(k, {512, 300});
        h.clearEvents();
        Throw_At(0);
        // Halfway through the flight. The meter, the store and the coin count must already have
        // changed, while the spear itself is spent only when the throw ends. Fish 4, for example,
        // brings the meter from 3 to 3.7.
        h.step(0.5);
        EXPECT_FALSE(view->Fish_Sprite[k]->isVisible());
        EXPECT_TRUE(view->Spear_Catch[k]->isVisible()) << "on the spear";
        EXPECT_TRUE(view->Fish_Caught);
        EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 3 + weights[k]);
        EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT4"), 3 + weights[k]);
        EXPECT_EQ(isCoinGiveCNT, 2);
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"Fish_deth.mp3"});
        EXPECT_EQ(view->Obtain_Label->text(), texts[k]);
        // Reaches 2.05 s after the throw, when the spear has been spent and the catch keeps the
        // failure popup away.
        h.step(1.55);
        EXPECT_EQ(FishSpear[Tool::Spear], 1);
        EXPECT_FALSE(view->Fail_Popup->isVisible());
        EXPECT_FALSE(Input_On()) << "the popup is coming";
        // The popup for a catch takes longer to arrive than the one for a miss, and input stays
        // off until it has.
        h.step(1.25);
        ASSERT_TRUE(view->Obtain_Popup_Shown());
        EXPECT_TRUE(Input_On());
        Tap_Layer(kWater);
        EXPECT_EQ(DayCNT, 4);
        EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
        ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    }
}

TEST_F(FishingTest, OnlyAVisibleFishWellBelowTheGripIsCaught) {
    struct Case {
        Vec2 fish;
        bool visible;
        bool caught;
    };
    // The second case differs from the first only in being hidden, the third only in height, so
    // each shows one condition at work.
    const Case cases[] = {
        {{512, 300}, true, true},
        {{512, 300}, false, false},
        // Level with the shaft as it goes down: never 200 points under the grip.
        {{512, 650}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fish.y << (c.visible ? " shown" : " hidden"));
        FishSpear[Tool::Spear] = 2;
        Show_Ready();
        Clear_Water();
        Hold_Fish(1, c.fish);
        // Must follow Hold_Fish, which makes the fish visible.
        view->Fish_Sprite[1]->setVisible(c.visible);
        Throw_At(0);
        h.step(2.05);
        EXPECT_EQ(view->Fish_Caught, c.caught);
        EXPECT_EQ(view->Fail_Popup->isVisible(), !c.caught);
        // The check for a catch has to stop when the throw ends, whether or not it found a fish,
        // or a spear at rest could still catch one.
        EXPECT_FALSE(view->isScheduled("Check_Fishing"));
    }
}

TEST_F(FishingTest, FishOneSwimsAloneForSevenSecondsAndTheSeventhStartsAt42InItsOwnLane) {
    // Per fish: its lane, its rest on the far side, its rest back home.
    Script_Draws({0, 0, 0, 1, 1, 1, 2, 2, 2, 0, 3, 5, 1, 0, 0, 2, 0, 0, 1, 4, 2});
    // The draws come in threes, and a fish's lane is its first draw plus one: fish 4 draws 0 and
    // takes lane 1, fish 7 draws 1 and takes lane 2.
    view = h.show<View>();
    // A waiting fish runs at most one action, so more than one means that it has been sent to
    // swim.
    auto sent = [this](int k) { return view->Fish_Sprite[k]->getNumberOfRunningActions() > 1; };
    EXPECT_TRUE(sent(1));
    EXPECT_FALSE(sent(2));
    h.step(6.9);
    EXPECT_FALSE(sent(2)) << "fish 1 alone for 7 s";
    h.step(0.2);
    EXPECT_TRUE(sent(2));
    // The steps above add up to 7.1 s, so this stops at 41.9 s. Fish start 7 s apart with the
    // first at 0, which puts the seventh at 6 * 7 = 42 s.
    h.step(41.9 - 7.1);
    EXPECT_TRUE(sent(6));
    EXPECT_FALSE(sent(7));
    h.step(0.2);
    EXPECT_TRUE(sent(7));
    // One past the last fish, which marks that all have been sent. The number must stay there
    // however long the visit lasts.
    EXPECT_EQ(view->Next_Fish, 8);
    h.step(20);
    EXPECT_EQ(view->Next_Fish, 8) << "no more fish";

    const int lanes[] = {0, 1, 2, 3, 1, 2, 3, 2};
    for (int k = 1; k <= View::kFishKinds; ++k) {
        EXPECT_EQ(view->Fish_Sprite[k]->getTag(), lanes[k]) << k;
        // Only the height is compared, because the fish have been moving along their lanes for
        // some time.
        EXPECT_FLOAT_EQ(view->Fish_Sprite[k]->getPositionY(), view->Lane_Pos[lanes[k]].y) << k;
    }
    EXPECT_EQ(view->Lane_Pos[1], Screen_Layer::Design(1300, 400));
    EXPECT_EQ(view->Lane_Pos[3], Screen_Layer::Design(1300, 196));
}

TEST_F(FishingTest, AFishCrossesInEighteenSecondsRestsThenSwimsBackFlipped) {
    // Fish 1: lane 2, 3 + 5 = 8 s on the far side, 5 + 5 = 10 s back home.
    Script_Draws({1, 3, 5});
    view = h.show<View>();
    auto* fish = view->Fish_Sprite[1];
    EXPECT_EQ(fish->getPosition(), view->Lane_Pos[2]);
    h.step(18.05);
    EXPECT_NEAR(fish->getPositionX(), -500, 0.01);
    EXPECT_FALSE(fish->isFlippedX());
    // The fish reached the far side at 18 s and rests for 8, so at 26.05 s it has just turned.
    h.step(8.0);
    EXPECT_TRUE(fish->isFlippedX()) << "turned for the way back";
    EXPECT_GT(fish->getPositionX(), -500);
    // Hides the fish as a catch would, to see whether it comes back into play.
    fish->setVisible(false);
    // Covers the swim back and the 10 s rest at home, so the fish is on its way again when it is
    // checked.
    h.step(25.0 + 10.0);
    EXPECT_FALSE(fish->isFlippedX()) << "the next lap";
    EXPECT_TRUE(fish->isVisible()) << "each leg shows it again";
    EXPECT_LT(fish->getPositionX(), 1300);
}

TEST_F(FishingTest, ThePandaGrabsTheFishUnderTheTapAndClosingThePopupPassesTheDay) {
    FishSpear[Tool::Panda] = 2;
    MPRemainLifeFLT[Meter::Fish] = 1;
    isCoinGiveCNT = 1;
    Show_Ready();
    Clear_Water();
    h.tap("Panda_Btn");
    EXPECT_EQ(view->Tool_Mode, View::kPandaMode);
    EXPECT_TRUE(view->Hand_Sprite->isVisible());
    EXPECT_FALSE(view->Spear_Sprite->isVisible());
    h.step(0.4);

    Hold_Fish(3, {400, 353});
    h.clearEvents();
    // The tap is a little off the fish's centre yet still on it. The hand goes to the tapped x of
    // 410, not to the fish's 400.
    Tap_Layer({410, 360});
    // The panda is paid for at the tap, unlike a spear, which is spent when its throw ends. The
    // meter rises at the tap too, from 1 by the 1.4 of fish 3.
    EXPECT_EQ(FishSpear[Tool::Panda], 1);
    EXPECT_EQ(h.store().getInt("ILG_FishSpear1"), 1);
    EXPECT_EQ(view->Panda_Label->text(), "1");
    EXPECT_EQ(view->Hand_Sprite->getTag(), View::kHandBusy);
    EXPECT_FLOAT_EQ(view->Hand_Sprite->getPositionX(), 410);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 2.4f) << "credited at once";
    EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT4"), 2.4f);
    EXPECT_EQ(view->Obtain_Label->text(), "1.4 Kilogram!");
    // Just before the one-second reach ends. The hand stops about 60 points above the fish's
    // centre.
    h.step(0.99);
    EXPECT_NEAR(view->Hand_Sprite->getPositionY(), 353 + 60, 12) << "down to the fish";
    // At 1.05 s the grab has happened: the closed hand shows its own copy of the fish while the
    // swimming one is hidden.
    h.step(0.06);
    EXPECT_EQ(view->Hand_Sprite->getTextureName(), "IG_FV_Panda_Hand_2.png");
    EXPECT_TRUE(view->Hand_Catch[3]->isVisible());
    EXPECT_TRUE(view->Hand_Back->isVisible());
    EXPECT_FALSE(view->Fish_Sprite[3]->isVisible());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"Fish_deth.mp3"});
    // At 1.55 s the hand has let go. At 2.05 s it is back up and ready, and the popup follows.
    h.step(0.5);
    EXPECT_FALSE(view->Hand_Catch[3]->isVisible());
    EXPECT_EQ(view->Hand_Sprite->getTextureName(), "IG_FV_Panda_Hand_1.png");
    EXPECT_FALSE(Input_On()) << "the popup is coming";
    h.step(0.5);
    EXPECT_EQ(view->Hand_Sprite->getTag(), View::kHandReady);
    EXPECT_NEAR(view->Hand_Sprite->getPositionY(), 601, 0.01);
    h.step(0.7);
    ASSERT_TRUE(view->Obtain_Popup_Shown());
    EXPECT_EQ(isCoinGiveCNT, 1) << "only a spear catch counts for coins";
    Tap_Layer(kWater);
    // The popup must take this tap. If it reached the water as well, panda mode would spend the
    // last panda.
    EXPECT_EQ(FishSpear[Tool::Panda], 1) << "the tap closing the popup is no grab";
    EXPECT_EQ(DayCNT, 4);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
}

TEST_F(FishingTest, PandaModeStaysAtZeroAndTapsWhileTheHandMovesEachCostAGrab) {
    FishSpear[Tool::Panda] = 1;
    MPRemainLifeFLT[Meter::Fish] = 2;
    Show_Ready();
    Clear_Water();
    h.tap("Panda_Btn");
    h.step(0.4);
    // Takes the last panda. The button dims at once, but the mode and the hand stay.
    Tap_Layer(kWater);
    EXPECT_EQ(FishSpear[Tool::Panda], 0);
    EXPECT_EQ(view->Panda_Btn->getOpacity(), View::kEmptyTool);
    EXPECT_EQ(view->Hand_Sprite->getTag(), View::kHandBusy);
    h.step(0.5);
    Hold_Fish(1, {600, 400});
    Tap_Layer({600, 400});  // on a fish, while the hand is still moving
    EXPECT_EQ(FishSpear[Tool::Panda], 0) << "never below 0";
    EXPECT_EQ(h.store().getInt("ILG_FishSpear1"), 0);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 2) << "a busy hand grabs nothing";
    // The hand keeps the x of the first tap, so the second did not redirect it.
    EXPECT_FLOAT_EQ(view->Hand_Sprite->getPositionX(), kWater.x);
    // Ends 1.55 s after the first tap, just past the 1.0 s down and 0.5 s up of a miss.
    h.step(1.05);
    EXPECT_EQ(view->Hand_Sprite->getTag(), View::kHandReady) << "a miss of 1.0 + 0.5 s";
    EXPECT_FALSE(view->Fail_Popup->isVisible()) << "no popup for a miss";

    EXPECT_EQ(view->Tool_Mode, View::kPandaMode) << "still chosen";
    // With the hand ready again the same fish can be caught: 2 plus its 1.0 gives 3, and the stock
    // stays at 0.
    Tap_Layer({600, 400});
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 3) << "the hand still grabs with nothing in stock";
    EXPECT_EQ(FishSpear[Tool::Panda], 0);
}

TEST_F(FishingTest, AMissOffersAnotherToolOrTheWayHomeWithoutADay) {
    FishSpear[Tool::Panda] = 1;
    FishSpear[Tool::Spear] = 2;
    FishSpear[Tool::Spear2] = 1;
    Show_Ready();
    Clear_Water();
    Throw_At(0);
    h.step(2.05);
    EXPECT_FALSE(Input_On()) << "the failure popup is coming";
    h.step(0.2);
    ASSERT_TRUE(view->Fail_Popup->isVisible());
    EXPECT_EQ(view->Fail_Popup->getOpacity(), 255);
    // The popup sits 100 points left of the middle of the layer.
    EXPECT_EQ(view->Fail_Popup->getPosition(), Vec2(Screen_Layer::W() * 0.5f - 100, Screen_Layer::H() * 0.5f));
    EXPECT_TRUE(Input_On());

    // Another try with the second spear: the popup goes and the spear hangs ready again, slower.
    h.tap("Spear2_Btn");
    EXPECT_EQ(view->Spear_Type, 2);
    EXPECT_EQ(view->Spear_Sprite->getTextureName(), "IG_FV_spear_2.png");
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady);
    EXPECT_EQ(view->Spear_Sprite->getPosition(), Screen_Layer::Design(512, 766));
    EXPECT_EQ(view->Spear_Catch[1]->getPositionY(), 0);
    // Long enough for the popup to go. The next 0.55 s completes the 0.8 s of the second spear's
    // first swing, twice the time of the first spear.
    h.step(0.25);
    EXPECT_FALSE(view->Fail_Popup->isVisible());
    EXPECT_TRUE(Input_On());
    h.step(0.55);
    EXPECT_NEAR(view->Spear_Sprite->getRotation(), -50, 2) << "0.8 s a swing";
    h.tap("Spear2_Btn");
    // A second running action would mean that the old swing had not been stopped and both were
    // turning the spear.
    EXPECT_EQ(view->Spear_Sprite->getNumberOfRunningActions(), 1) << "arming again swings afresh, once";
    EXPECT_FLOAT_EQ(view->Spear_Sprite->getRotation(), 0);
    h.step(0.8);
    EXPECT_NEAR(view->Spear_Sprite->getRotation(), -50, 2);
    Throw_At(-10);
    h.step(2.05);
    EXPECT_EQ(FishSpear[Tool::Spear2], 0) << "the second spear spent";
    // The first spear went from 2 to 1 with the earlier throw, so this one must be charged to the
    // second spear alone.
    EXPECT_EQ(FishSpear[Tool::Spear], 1);
    EXPECT_EQ(view->Spear2_Btn->getOpacity(), View::kEmptyTool);
    h.step(0.2);

    // Home from the popup: no day passes, the spears stay spent.
    h.tap("Fail_Popup");
    // The hand's countdown must stop with the tap, before the island has come in, so that it does
    // not run on during the change of screen.
    EXPECT_FALSE(view->Guide_Hand->isScheduled("Energy_Counter_hnd"));
    ASSERT_TRUE(h.runUntil("Play_Area", 1.1));
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
    EXPECT_EQ(h.store().getInt("ILG_FishSpear2"), 1);
    EXPECT_EQ(h.store().getInt("ILG_FishSpear3"), 0);
}

TEST_F(FishingTest, AToolBoughtInTheShopIsUsableWhenItClosesAndOneStillAtZeroStaysDimmed) {
    FishSpear[Tool::Panda] = 0;
    FishSpear[Tool::Spear] = 1;
    FishSpear[Tool::Spear2] = 0;
    isTotalCoin = 100;
    Show_Ready();
    h.tap("Spear2_Btn");
    // Pressing a tool with no stock opens the shop and leaves the first spear chosen.
    ASSERT_TRUE(Shop_Open());
    EXPECT_EQ(h.find("Shop_Bg")->pictureName(), "IG_SP_BG_2.png");
    EXPECT_EQ(view->Spear_Type, 1) << "not armed";
    h.step(1.0);
    h.tap("Item_Button[1]");
    EXPECT_EQ(FishSpear[Tool::Spear2], 1);
    // The spear costs 40 coins, taken from the 100 set above.
    EXPECT_EQ(isTotalCoin, 60);
    EXPECT_EQ(view->Spear2_Label->text(), "0") << "shown once the shop has closed";
    h.tap("Close_Item");
    // The flag stays true through the closing animation and drops at its end, when the stock
    // labels and buttons are brought up to date.
    EXPECT_TRUE(isShop_OpenIN);
    h.step(0.3);
    EXPECT_FALSE(Shop_Open());
    EXPECT_FALSE(isShop_OpenIN);
    EXPECT_EQ(view->Spear2_Label->text(), "1");
    EXPECT_EQ(view->Spear2_Btn->getOpacity(), 255);
    EXPECT_EQ(view->Panda_Btn->getOpacity(), View::kEmptyTool);
    EXPECT_EQ(view->Panda_Label->text(), "0");

    // The same button that opened the shop now arms the spear, because it goes by the stock at the
    // moment of the press.
    h.tap("Spear2_Btn");
    EXPECT_FALSE(Shop_Open());
    EXPECT_EQ(view->Spear_Type, 2);
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady);
}

TEST_F(FishingTest, TheCoinButtonOpensTheShopOnItsItemsOverTheRunningBay) {
    Show_Ready();
    h.clearEvents();
    h.tap("Coin_Btn");
    ASSERT_TRUE(Shop_Open());
    EXPECT_EQ(h.find("Shop_Bg")->pictureName(), "IG_SP_BG_2.png");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"}) << "one press, one sound: the shop opens silently";
    h.frames(3);
    EXPECT_LT(view->Coin_Btn->getScaleX(), Screen_Layer::fx()) << "pressed";

    // Taken after the shop has opened, so the two seconds counted below pass entirely under it.
    const int before = EnergyTime;
    h.step(2.0);
    EXPECT_EQ(EnergyTime, before - 2) << "the countdown runs on under the shop";
    EXPECT_FLOAT_EQ(view->Coin_Btn->getScaleX(), Scale_XY * Screen_Layer::fx());

    Tap_Layer(kWater);
    EXPECT_EQ(view->Spear_Sprite->getTag(), View::kSpearReady) << "the shop takes the taps";
    h.tap("Close_Item");
    h.step(0.3);
    // A positive control for the tap above: the same point throws the spear once the shop is gone.
    Tap_Layer(kWater);
    EXPECT_NE(view->Spear_Sprite->getTag(), View::kSpearReady) << "the bay takes them again";
}

TEST_F(FishingTest, TheBackKeyGoesHomeKeepingWhatTheVisitStoredWithoutADay) {
    FishSpear[Tool::Panda] = 3;
    MPRemainLifeFLT[Meter::Fish] = 1;
    Show_Ready();
    Clear_Water();
    h.tap("Panda_Btn");
    h.step(0.4);
    Hold_Fish(5, {600, 400});
    Tap_Layer({600, 400});
    // Only about 1.4 s into the visit, so this press must do nothing.
    h.back();
    EXPECT_EQ(h.screen(), "FishCollect_View") << "the back key waits for 2 s";
    // Takes the visit to about 2.1 s, past the wait.
    h.step(0.7);
    h.back();
    ASSERT_TRUE(h.runUntil("Play_Area", 0.6));
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
    // The grab is stored when it is made, so leaving early keeps it: one panda of 3 spent and fish
    // 5 adding 0.6 to the meter.
    EXPECT_EQ(h.store().getInt("ILG_FishSpear1"), 2);
    EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT4"), 1.6f);
}

TEST_F(FishingTest, TheFishMeterOnTheIslandLeadsHere) {
    h.store().setBool("ILG_InstructionDone", true);
    Script_Draws({});  // a dry day
    h.show(Create_Screen_Scene(Screen_Id::Play_Area));
    h.step(1.0);
    h.tap("Life_Icon[4]");
    // The icon's number is passed on in this global as soon as the icon is tapped, before the bay
    // has come up.
    EXPECT_EQ(isSelectedLevel, 4);
    ASSERT_TRUE(h.runUntil("FishCollect_View", 1.5));
}
