/*
 * Burns logs from the stock one drag at a time and ends the visit with the result popup.
 * isFireWoodCNT is the fire's level, from which Show_Fire_Level draws the fire and
 * Store_Fire_And_Logs derives its meter. A touch picks a log, Drag_Log_To moves it, and Drop_Log
 * passes it to Burn_Log or Send_Log_Home. The popup is called by the done button, a full fire or
 * the last log of the row, and Popup_Called then blocks further play.
 */
#include "game/tasks/fire_view.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/audio.h"
#include "game/hand_indication.h"

using namespace engine;

namespace {

constexpr float kAway = Hand_Indication::kOutOfSight;
constexpr float kLogRowY = 442;
// Entry 0 is unused, so that the index is the log's number as in Wood_Sprite and Wood_Home.
constexpr float kLogRowX[Fire_View::kLogsShown + 1] = {0, 58, 138, 218, 297, 378, 458};

}  // namespace

bool Fire_View::init() {
    Add_Scenery();
    Add_Fire();
    Add_Logs();

    Add_Obtain_Popup(5, 2, tr("Fire Fully Stocked"), 40);

    Done_Btn = Add(Sprite::create("Btn_done.png"), "Done_Btn", 5);
    Done_Btn->setPosition(Design(960, 712));
    Button_Scaled(Done_Btn);
    return true;
}

void Fire_View::Add_Scenery() {
    Water_Sprite = Add(Sprite::create("FV_water.png"), "Water_Sprite");
    Slide_Sprite = Add(Sprite::create("FV_slide_animated.png"), "Slide_Sprite");
    Island_Sprite = Add(Sprite::create("FV_ISLAND.png"), "Island_Sprite");
    for (Sprite* s : {Water_Sprite, Slide_Sprite, Island_Sprite}) {
        s->setPosition(Centre());
        Window_Scaled(s);
    }
}

void Fire_View::Add_Fire() {
    Percent_Label = Add(Label::create("", "BradBunR.ttf", 50), "Percent_Label");
    Percent_Label->setAnchorPoint({0, 0.5f});
    Percent_Label->setPosition(Design(16, 739));

    Fire_Sprite = Add(Sprite::create(Format("FV_Fire_%d.png", isFireWoodCNT)), "Fire_Sprite");
    Fire_Sprite->setPosition(Design(809, 254));
    Window_Scaled(Fire_Sprite);
    Fire_Particle = Add(ParticleSystem::create("fire11.plist"), "Fire_Particle", 0, Fire_Sprite);
    Fire_Particle->setAnchorPoint({0.5f, 0});
    Fire_Particle->setPosition(131, 135);
    // Comes last because it writes to the label, the fire and the particles, which must all exist.
    Show_Fire_Level();
}

// As many logs as the stock holds, six at most.
void Fire_View::Add_Logs() {
    Wood_Left = 0;
    for (int k = 1; k <= kLogsShown; ++k) {
        Wood_Home[k] = Design(kLogRowX[k], kLogRowY);
        Wood_Sprite[k] = Add(Sprite::create("FV_Wood.png"), Format("Wood_Sprite_%d", k));
        Wood_Sprite[k]->setPosition(Wood_Home[k]);
        Window_Scaled(Wood_Sprite[k]);
        // With 3 logs in stock, sprites 1 to 3 show, 4 to 6 stay hidden and cannot be picked, and
        // Wood_Left ends at 3.
        bool inStock = MPRemainLifeINT[Meter::Logs] >= k;
        Wood_Sprite[k]->setVisible(inStock);
        if (inStock) Wood_Left += 1;
    }
    Wood_Cut = Add(Sprite::create("FV_wood_cut.png"), "Wood_Cut");
    Wood_Cut->setPosition({kAway, kAway});
    Window_Scaled(Wood_Cut);
    Wood_Cut->setVisible(false);
}

void Fire_View::Show_Fire_Level() {
    // Level 3 reads 60%, takes FV_Fire_3.png and scales the particles to 1.2; level 0 shrinks them
    // to nothing.
    Percent_Label->setString(Format("%d%%", 20 * isFireWoodCNT));
    Fire_Sprite->setTexture(Format("FV_Fire_%d.png", isFireWoodCNT));
    Fire_Particle->setScale(static_cast<float>(isFireWoodCNT) * 4 / 10);
}

bool Fire_View::onTouchesBegan(const Touch&) {
    // Tested before Popup_Called, which is true by then and would swallow the tap that closes the
    // popup.
    if (Obtain_Popup_Shown()) {
        Close_Obtain_Popup(true);
        return true;
    }
    if (Popup_Called) return true;
    if (Hit(Done_Btn)) {
        // Set already here, as the popup is called only when the press animation ends and a log
        // could be picked up until then.
        Popup_Called = true;
        Press(Done_Btn, Press_Animation(0.1f, [this] { Obtain_Popoup_Come(); }));
        return true;
    }
    if (Dragging) return true;
    int k = Log_Under_Touch();
    if (k == 0) return true;
    Tap_Sound();
    Drag_Index = k;
    Dragging = true;
    Wood_Sprite[k]->setLocalZOrder(10);
    return true;
}

// Tested from the left; 0 when the touch is on none.
int Fire_View::Log_Under_Touch() const {
    for (int k = 1; k <= kLogsShown; ++k)
        if (Wood_Sprite[k]->isVisible() && Hit(Wood_Sprite[k])) return k;
    return 0;
}

void Fire_View::onTouchesMoved(const Touch&) {
    if (Dragging) Drag_Log_To(Touch_Pos);
}

void Fire_View::Drag_Log_To(Vec2 point) {
    Sprite* log = Wood_Sprite[Drag_Index];
    log->setPosition(point);
    Wood_Cut->setPosition(point);
    // The cut log follows the finger even while hidden, because its box decides which of the two
    // pictures shows.
    bool overFire = Wood_Cut->getBoundingBox().intersectsRect(Fire_Sprite->getBoundingBox());
    Wood_Cut->setVisible(overFire);
    log->setVisible(!overFire);
}

void Fire_View::onTouchesEnded(const Touch&) { Drop_Log(true); }
void Fire_View::onTouchesCancelled(const Touch&) { Drop_Log(false); }

void Fire_View::Drop_Log(bool released) {
    if (!Dragging) return;
    Dragging = false;
    // Covers the 0.2 s glide home, so a log cannot be picked up while it is still moving.
    Lock_Input(0.2f);
    const int k = Drag_Index;
    Wood_Cut->setVisible(false);
    if (released && Wood_Sprite[k]->getBoundingBox().intersectsRect(Fire_Sprite->getBoundingBox()))
        Burn_Log(k);
    else
        Send_Log_Home(k);
}

// A miss costs nothing: the log glides back to its place in the row.
void Fire_View::Send_Log_Home(int k) {
    // Drag_Log_To may have hidden the log over the fire, as when the touch is cancelled there, so
    // it is shown again.
    Wood_Sprite[k]->setVisible(true);
    Wood_Sprite[k]->setLocalZOrder(1);
    Wood_Sprite[k]->runAction(moveTo(0.2, Wood_Home[k]));
}

void Fire_View::Burn_Log(int k) {
    Play_Effect("object out.mp3");
    Wood_Sprite[k]->setPosition({kAway, kAway});
    const int logsBefore = Wood_Left;
    const int levelBefore = isFireWoodCNT;
    Wood_Left = logsBefore - 1;
    isFireWoodCNT = levelBefore + 1;
    // The full fire is tested first: a log that both fills the fire and empties the row leaves the
    // label's full text in place. The level is capped, so a log put on an already full fire keeps
    // it at kFullFire but still leaves the stock.
    if (levelBefore >= kFullFire - 1) {
        isFireWoodCNT = kFullFire;
        Obtain_Popoup_Come();
    } else if (logsBefore <= 1) {
        Obtain_Label->setString(tr("Log is Empty!"));
        Obtain_Popoup_Come();
    }
    // Drawn and stored after the cap, so neither the picture nor the saved level goes past
    // kFullFire.
    Show_Fire_Level();
    Store_Fire_And_Logs();
}

// The fire meter always reads twice the wood on the fire.
void Fire_View::Store_Fire_And_Logs() {
    Save_Global(isFireWoodCNT);
    // Derived from the level rather than raised step by step, so the two cannot drift apart: level
    // 3 stores 6.
    MPRemainLifeINT[Meter::Fire] = 2 * isFireWoodCNT;
    Save_Global(MPRemainLifeINT[Meter::Fire]);
    MPRemainLifeINT[Meter::Logs] = std::max(MPRemainLifeINT[Meter::Logs] - 1, 0);
    Save_Global(MPRemainLifeINT[Meter::Logs]);
}

void Fire_View::Obtain_Popoup_Come(float delay) {
    // Burn_Log comes here without the done button, so the flag is set on this way too.
    Popup_Called = true;
    Done_Btn->runAction(moveTo(1.0, Design(1500, 712)));
    // The class name is needed: a plain call would reach this override again and never end.
    Task_Screen::Obtain_Popoup_Come(delay);
}
