#include "game/hub/play_area.h"

#include <utility>

#include "engine/audio.h"
#include "engine/random.h"
#include "game/menus/leave_game.h"
#include "game/menus/shop_screen_1.h"

using namespace engine;

namespace {

// Where the island's meters lead: each to its task, by the meter's slot (the task number that
// isSelectedLevel keeps). The raft button leads to the workshop.
constexpr std::pair<Meter::Slot, Screen_Id> kMeterTasks[] = {
    {Meter::Logs, Screen_Id::Log_Collect_View}, {Meter::Bottles, Screen_Id::BottleSend_View},
    {Meter::Water, Screen_Id::Water_View},      {Meter::Fish, Screen_Id::FishCollect_View},
    {Meter::Fire, Screen_Id::Fire_View},        {Meter::Rest, Screen_Id::Sleep_View},
};
constexpr Screen_Id kRaftButtonTask = Screen_Id::RaftMaking_View;

// A task that cannot be done now says why in the result popup, the first that applies, and the
// player stays on the island. A message goes out only in a bottle from the stock.
struct Refusal {
    Meter::Slot task;
    bool (*applies)();
    const char* picture;
    const char* text;
};
constexpr Refusal kRefusals[] = {
    {Meter::Fire, [] { return isFireWoodCNT >= kFullFire; }, "CM_Obtain_PopUp_5.png", trMark("Fire Fully Stocked")},
    {Meter::Fire, [] { return MPRemainLifeINT[Meter::Logs] <= 0; }, "CM_Obtain_PopUp_1.png",
     trMark("Collect More Logs!")},
    {Meter::Bottles, [] { return MPRemainLifeINT[Meter::Bottles] <= 0; }, "CM_Obtain_PopUp_2.png",
     trMark("Collect More Bottles!")},
};

}  // namespace

bool Play_Area::init() {
    Island.Add_Sea_And_Island();
    Escapes.Add_Panda_And_Ship();
    Island.Add_Palm();
    Meters.Add_Meters();
    Day_Cycle.Add_Day_Cards();
    Meters.Add_Fire();
    Escapes.Add_Raft();
    Character.Add_Character();
    Island.Add_Weather();
    Buttons.Add_Buttons();
    Add_Obtain_Popup();
    Instructions.Add_Instructions();
    Tsunami.Add_Tsunami();
    Tsunami.Add_Over_Popup();
    Escapes.Add_End_Popups();
    Day_Cycle.Add_Coin_Popup();

    if (isCoinGiveCNT % 3 == 0) {
        isCoinGiveCNT = 1;
        Day_Cycle.Coin_Popoup_Come();
    }
    Meters.ProgressBar_Maintain();
    Start_Phase();
    Character.Start_Auto_Walk();
    if (!isDayChange && DayCNT > 1 && PreDayCNT < DayCNT) Day_Cycle.Day_ChangeEffect();
    isDayChange = false;
    PreDayCNT = DayCNT;
    return true;
}

void Play_Area::Add_Obtain_Popup() {
    Obtain_Popup = Add_Sprite("CM_Obtain_PopUp_5.png", "Obtain_Popup", 2);
    Size popup = Obtain_Popup->getContentSize();
    Obtain_Close = Add_Sprite("CM_close.png", "Obtain_Close", 2, Obtain_Popup);
    Obtain_Close->setPosition(popup.width, popup.height);
    Obtain_Label = Add(Label::create(tr("Fire Fully Stocked"), "BradBunR.ttf", 40), "Obtain_Label", 0, Obtain_Popup);
    Obtain_Label->setPosition(popup.width * 0.5f + 30, popup.height * 0.5f);
    Obtain().Setup();
}

void Play_Area::Start_Phase() {
    if (!Read_Key(Key::InstructionDone)) return Instructions.Instruction_Open();
    Save_Key(Key::InstructionDone, true);
    Instructions.Close();
    if (Read_Key(Key::RaftDone)) return Escapes.Raft_Complate();
    if (DayCNT >= 25 && DayCNT <= 29) {
        bool boatBit = randomBit();
        if (boatBit && Read_Key(Key::BottleThrueCNT) > 5) return Escapes.Boat_Come();
        return Meters.Start_Energy_Counter();
    }
    if (DayCNT < 25) return Meters.Start_Energy_Counter();
    Tsunami.Start();
}

bool Play_Area::onTouchesBegan(const Touch&) {
    Ref<Play_Area> self(this);
    if (Instructions.Open()) {
        Instructions.Touch();
        return true;
    }
    if (!Tsunami.Touch()) Escapes.Ending_Touch();
    Play_Touch();
    // While the rescue boat is in view only the drag moves the character.
    if (!Escapes.Boat_In_View()) Character.Walk_Touch(Touch_Pos);
    return true;
}

void Play_Area::Play_Touch() {
    if (Obtain_Popup->isVisible()) {
        if (Hit(Obtain_Close) && Press(Obtain_Close, Press_Animation_Window_Scaled(0.1f, [this] { Obtain_Popoup_Out(); })))
            Touch_Disable();
        return;
    }
    if (Day_Cycle.Coin_Shown()) return Day_Cycle.Coin_Touch();
    auto pressed = [](Sprite* button) { return Press(button, Press_Animation(0.1f)); };
    if (Hit(Raft_Btn) && Raft_Btn->isVisible() && !Task_Chosen) return Raft_Button_Tapped();
    if (Hit(Setting_Btn)) {
        if (pressed(Setting_Btn)) Buttons.Toggle_Settings();
        return;
    }
    if (Hit(Music_Btn) && Music_Btn->isVisible()) return Buttons.Toggle_Music();
    if (Hit(Sound_Btn) && Music_Btn->isVisible()) return Buttons.Toggle_Sound();
    if (Hit(Home_Btn) && Home_Btn->isVisible()) {
        if (pressed(Home_Btn)) addChild(Leave_Game::create().get(), 100);
        return;
    }
    if (Hit(Help_Btn)) {
        if (pressed(Help_Btn)) Instructions.Instruction_Open();
        return;
    }
    if (Hit(Coin_Btn)) {
        if (pressed(Coin_Btn)) Shop_Screenopen();
        return;
    }
    if (Escapes.Raft_Touch()) return;
    // The first meter tapped is the visit's choice, also while its press still runs.
    if (Task_Chosen || Has_Left()) return;
    for (int i = Meter::kFirst; i <= Meter::kLast; ++i) {
        if (Hit(Life_Icon[i])) return Meter_Tapped(i);
    }
}

void Play_Area::Meter_Tapped(int slot) {
    Task_Chosen = true;
    isSelectedLevel = slot;
    Press(Life_Icon[slot], Press_Animation(0.1f, [this] { Replace_View(); }));
}

// The tap sounds after the island's sounds have stopped.
void Play_Area::Raft_Button_Tapped() {
    if (Has_Left()) return;
    Leave_For_Task(kRaftButtonTask);
    Touch_Disable();
    Press(Raft_Btn, Press_Animation(0.1f));
}

// Leaving stops the countdown and every sound of the island.
void Play_Area::Leave_For_Task(Screen_Id task) {
    if (Has_Left()) return;
    Meters.Stop_Energy_Counter();
    Audio::shared().stopAllEffects();
    Leave(task, 1.0f);
}

void Play_Area::Replace_View() {
    Task_Chosen = false;
    const int level = isSelectedLevel;
    for (const Refusal& refusal : kRefusals) {
        if (refusal.task != level || !refusal.applies()) continue;
        Obtain_Popup->setTexture(refusal.picture);
        Obtain_Label->setString(tr(refusal.text));
        return Obtain_Popoup_Come();
    }
    for (const auto& [meter, task] : kMeterTasks)
        if (meter == level) return Leave_For_Task(task);
}

void Play_Area::Obtain_Popoup_Come() { Obtain().Come(); }
void Play_Area::Obtain_Popoup_Out() { Obtain().Go(); }

void Play_Area::Shop_Screenopen() { addChild(Shop_Screen_1::create().get(), 200); }

void Play_Area::onTouchesMoved(const Touch&) {
    if (Character.Held()) Character.Follow(Touch_Pos);
}

void Play_Area::onTouchesEnded(const Touch&) {
    if (Character.Held()) Escapes.Drop_Character(true);
}

void Play_Area::onTouchesCancelled(const Touch&) {
    if (Character.Held()) Escapes.Drop_Character(false);
}

// A meter's choice stands while its press runs; the key stays on in case the task is refused.
void Play_Area::onKeyReleased(int keyCode) {
    if (!Task_Chosen) Screen_Layer::onKeyReleased(keyCode);
}

void Play_Area::Back_Action() {
    Meters.Stop_Energy_Counter();
    Leave(Screen_Id::Main_Screen, 0.5f);
}
