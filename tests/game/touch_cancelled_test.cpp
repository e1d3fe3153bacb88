// A drag cut short, on every screen that drags: the finger is down and has carried the piece over
// its target when the game goes to the background, the host takes the touch away or a new touch
// begins. The piece goes home as from a release that misses, nothing is credited, and the next
// touch elsewhere carries nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/director.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/hub/play_area.h"
#include "game/tasks/bottle_send_view.h"
#include "game/tasks/fire_view.h"
#include "game/tasks/raft_making_view.h"
#include "harness/game_harness.h"

namespace {

using engine::Vec2;

engine::Director& Director() { return engine::Director::shared(); }

// One drag to try. The points and checks are functions because the nodes they ask about exist only
// once open has run.
struct Drag_Screen {
    const char* name;
    // Puts the screen on, ready to take the drag.
    std::function<void(GameHarness&)> open;
    // The node's name, looked up again at each use, since the piece moves.
    std::string piece;
    // Where a release would credit the drag, and a point where a touch does nothing.
    std::function<Vec2(GameHarness&)> target, elsewhere;
    // home must be false while the piece is carried and true once it is back; credited must stay
    // false throughout.
    std::function<bool(GameHarness&)> home, credited;
};

template <typename T>
T* Layer(GameHarness& h) {
    // Finds the layer under the name of the screen now showing, so T must be that screen's class.
    return h.findAs<T>(h.screen());
}

Vec2 Design_Point(GameHarness& h, float x, float y) { return h.windowPoint(Screen_Layer::Design(x, y)); }

// The values an open sets are the ones its credited compares with, as the fire's 2 logs and meter
// of 3: change both together.
const Drag_Screen kDrag_Screens[] = {
    {"fire, a burning log",
     [](GameHarness& h) {
         isFireWoodCNT = 2;
         MPRemainLifeINT[5] = 4;
         MPRemainLifeINT[1] = 3;
         h.show<Fire_View>();
     },
     "Wood_Sprite_2", [](GameHarness& h) { return h.centreOf("Fire_Sprite"); },
     [](GameHarness& h) { return h.windowPoint({450, 650}); },
     [](GameHarness& h) {
         auto* fire = Layer<Fire_View>(h);
         // The place alone is not enough: the whole log must also be visible again and the cut one
         // hidden.
         return fire->Wood_Sprite[2]->getPosition() == fire->Wood_Home[2] && fire->Wood_Sprite[2]->isVisible() &&
                !fire->Wood_Cut->isVisible();
     },
     [](GameHarness&) { return isFireWoodCNT != 2 || MPRemainLifeINT[1] != 3; }},
    {"raft workshop, a raft part",
     [](GameHarness& h) {
         Save_Key(Key::RaftStatus, 3);
         MPRemainLifeINT[1] = 5;
         Save_Global(MPRemainLifeINT[1]);
         h.show<RaftMaking_View>();
     },
     "Raft_Piece", [](GameHarness& h) { return Design_Point(h, 683, 423); },
     [](GameHarness& h) { return Design_Point(h, 600, 150); },
     [](GameHarness& h) {
         auto* piece = Layer<RaftMaking_View>(h)->Raft_Piece;
         // A piece passing through its place in mid-move is not home yet, so no action may be left
         // running.
         return piece->getPosition() == Screen_Layer::Design(195, 660) && piece->getNumberOfRunningActions() == 0;
     },
     [](GameHarness&) { return Read_Key(Key::RaftStatus) != 3 || MPRemainLifeINT[1] != 5; }},
    {"message board, a card",
     [](GameHarness& h) {
         MPRemainLifeINT[2] = 2;
         Save_Global(MPRemainLifeINT[2]);
         h.show<BottleSend_View>();
     },
     "Msg_Card[3]", [](GameHarness& h) { return Design_Point(h, 270, 386); },
     [](GameHarness& h) { return Design_Point(h, 420, 200); },
     [](GameHarness& h) {
         // The card is carried by a separate sprite, Drag_Msg, so home means the card at full
         // opacity and that sprite parked out of sight.
         auto* send = Layer<BottleSend_View>(h);
         return send->Msg_Card[3]->getOpacity() == 255 &&
                send->Drag_Msg->getPositionX() == Hand_Indication::kOutOfSight;
     },
     [](GameHarness& h) {
         auto* send = Layer<BottleSend_View>(h);
         // Either sign is enough: a message taken as chosen, or the bottle's picture changed.
         return send->Chosen_Msg != 0 || send->Bottle_Sprite->getTextureName() == "IG_BV_Bottle_2.png";
     }},
    {"island, the character to the rescue boat",
     [](GameHarness& h) {
         h.store().setBool("ILG_InstructionDone", true);
         h.store().setInt("ILG_BottleThrueCNT", 6);
         DayCNT = 26;
         // Each draw gives 1, so the island opens the same way in every run.
         engine::scriptRandom([] { return 1u; });
         h.show(Play_Area::createScene());
         h.step(4.1);
         h.tapAt({512, 400});  // the boat's popup
     },
     "Char_Sprite", [](GameHarness& h) { return h.centreOf("Ship_Sprite"); },
     [](GameHarness&) { return Vec2{250, 400}; },
     [](GameHarness& h) {
         auto* hub = Layer<Play_Area>(h);
         // Back in place is not enough: the hub must also have forgotten the drag, or the next
         // touch could go on with it.
         return hub->Char_Sprite->getPosition() == Screen_Layer::Design(440, 225) && hub->Drag_Active == 0;
     },
     [](GameHarness& h) { return !Layer<Play_Area>(h)->Char_Sprite->isVisible(); }},
};

// One way to end a drag without a release. It gets the point elsewhere because a new touch must
// land where it does nothing.
struct Cut_Short {
    const char* name;
    std::function<void(GameHarness&, Vec2 elsewhere)> cut;
};

const Cut_Short kCut_Short_Ways[] = {
    {"to the background and back",
     [](GameHarness& h, Vec2) {
         h.background();
         h.step(0.5);
         h.foreground();
     }},
    {"taken away by the host", [](GameHarness&, Vec2) { Director().touchCancelled(); }},
    // The old touch's end was lost: the new touch ends it first.
    {"a new touch begun elsewhere", [](GameHarness&, Vec2 elsewhere) { Director().touchBegan(elsewhere); }},
};

}  // namespace

TEST(TouchCancelled, ADragCutShortPutsThePieceBackAndCreditsNothing) {
    for (const Drag_Screen& screen : kDrag_Screens) {
        for (const Cut_Short& way : kCut_Short_Ways) {
            SCOPED_TRACE(std::string(screen.name) + ", " + way.name);
            // A new game for each pair, 4 screens by 3 ways, so no drag inherits what an earlier
            // one left.
            GameHarness h;
            h.boot();
            // The longest run here lasts under ten seconds, so the countdown cannot reach zero and
            // change a meter in a way that looks like a credit.
            EnergyTime = 40;
            DayCNT = 3;
            screen.open(h);
            h.step(1.1);
            // Both points are taken before the touch, while the screen is at rest.
            const Vec2 target = screen.target(h), elsewhere = screen.elsewhere(h);
            Director().touchBegan(h.centreOf(screen.piece));
            h.frames(1);
            // The finger goes by way of the midpoint, with a frame after each move, so the piece
            // is carried there rather than jumping in one event.
            Director().touchMoved((h.centreOf(screen.piece) + target) * 0.5f);
            h.frames(1);
            Director().touchMoved(target);
            h.frames(1);
            // Without this, a drag that never began would pass all the checks below.
            ASSERT_FALSE(screen.home(h)) << "the piece is in the finger";
            // From here on the trace holds only what the cut and the later tap store.
            h.clearEvents();
            way.cut(h, elsewhere);
            // Half a second lets a piece that glides home arrive.
            h.step(0.5);
            EXPECT_TRUE(screen.home(h));
            EXPECT_FALSE(screen.credited(h));

            // After the third way the new touch is still down at this same point, so this tap also
            // begins over an unfinished one.
            h.tapAt(elsewhere);
            h.step(0.5);
            EXPECT_TRUE(screen.home(h)) << "the next touch carries nothing";
            EXPECT_FALSE(screen.credited(h));
            EXPECT_EQ(h.storeTrace(), std::vector<std::string>{}) << "nothing stored";
        }
    }
}
