// The island hub: the screen the player returns to between tasks. It shows the island, the six
// survival meters and the day card, drains the meters every 40 seconds, hands out the coin reward,
// sends the player to the chosen task, and plays out the tsunami, raft and rescue-boat endings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "game/globals.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/screen_map.h"

class Play_Area : public Screen<Play_Area> {
public:
    // The hub runs its own energy countdown, not the guide hand's.
    Screen_Style Style() const override { return {.Squeezed = true, .Guide_Hand = &hnd_PA}; }
    bool init() override;

    // Meters, energy and the day cycle.
    void Energy_Counter();
    void Energy_Down();
    void ProgressBar_Maintain();
    void Coin_Popoup_Come();
    void Day_ChangeEffect();
    void Come_Button();
    void Out_Button();

    // Interaction and task dispatch.
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void Back_Action() override;
    void Replace_View();
    void Obtain_Popoup_Come();
    void Obtain_Popoup_Out();
    void Instruction_Open();
    void Character_AutoWalk();
    void Character_Walk();
    void Character_Normal();
    void Shop_Screenopen();

    // The endings.
    void Tsunami_Timer();
    void Tsunami_StormStart();
    void Tsunami_Floating();
    void Iland_Hide();
    void GameOver_Popup();
    void Raft_Complate();
    void Panda_Haand_Animation();
    void Reset_MainScreen();
    void Game_DonePopup();
    void Boat_Come();
    void Game_BoatPopup();

    engine::Sprite* Water_BG = nullptr;
    engine::Sprite* Water_Animate = nullptr;
    engine::Sprite* Island_Sprite = nullptr;
    engine::Sprite* Bye_Sprite = nullptr;
    engine::Sprite* Bye_Eyes = nullptr;
    engine::Sprite* Ship_Sprite = nullptr;
    engine::Sprite* Tree_1 = nullptr;
    engine::Sprite* Tree_2 = nullptr;
    // Indexed 1..6 like the meters they show: logs, bottles, water, fish, fire, rest.
    engine::Sprite* Life_Icon[7] = {};
    engine::Sprite* Life_Bar_BG[7] = {};
    engine::ProgressBar* Life_Bar[7] = {};
    engine::Label* Life_Label[7] = {};
    engine::Sprite* Day_Card = nullptr;
    engine::Label* Day_Label = nullptr;
    engine::Sprite* Day_Card_New = nullptr;
    engine::Label* Day_Label_New = nullptr;
    engine::Sprite* Fire_Sprite = nullptr;
    engine::ParticleSystem* Fire_Particle = nullptr;
    engine::Sprite* Raft_Sprite = nullptr;
    engine::Sprite* Raft_Char = nullptr;
    engine::Sprite* Raft_Char_Eyes = nullptr;
    engine::Sprite* Char_Sprite = nullptr;
    engine::Sprite* Char_Eyes = nullptr;
    engine::Sprite* Rain_Sprite = nullptr;
    engine::Sprite* Night_Overlay = nullptr;
    engine::Sprite* Setting_Btn = nullptr;
    engine::Sprite* Coin_Btn = nullptr;
    engine::Sprite* Help_Btn = nullptr;
    engine::Sprite* Music_Btn = nullptr;
    engine::Sprite* Sound_Btn = nullptr;
    engine::Sprite* Home_Btn = nullptr;
    engine::Sprite* Raft_Btn = nullptr;
    engine::Sprite* Obtain_Popup = nullptr;
    engine::Sprite* Obtain_Close = nullptr;
    engine::Label* Obtain_Label = nullptr;
    Popup Obtain() const { return {Obtain_Popup, Obtain_Label, Obtain_Close}; }
    engine::Sprite* Info_Arrow = nullptr;
    engine::Sprite* Info_Popup = nullptr;
    engine::Sprite* Info_Close = nullptr;
    engine::Sprite* Info_Next = nullptr;
    engine::Sprite* Info_Prev = nullptr;
    engine::Sprite* Tsunami_Clock = nullptr;
    engine::Label* Tsunami_Clock_Label = nullptr;
    engine::Sprite* Floating_Sprite = nullptr;
    engine::Sprite* Tsunami_Effect = nullptr;
    engine::Sprite* Storm_Sprite = nullptr;
    engine::Sprite* Over_Popup = nullptr;
    engine::Label* Over_Label = nullptr;
    engine::Sprite* Done_Popup = nullptr;
    engine::Sprite* Boat_Popup = nullptr;
    engine::Sprite* Coin_Popup = nullptr;
    engine::Label* Coin_Label = nullptr;
    engine::Sprite* Coin_Close = nullptr;

    engine::Vec2 Life_Home[7];
    int Coin_Amount = 1;
    int Tsunami_Secs = 60;
    int Drag_Active = 0;

    void onExit() override;

private:
    unsigned Rain_Sound = 0;
    // A meter was tapped and its press runs: its task is this visit's way off the island, and
    // nothing else leaves until Replace_View has gone there or refused it.
    bool Task_Chosen = false;

    // Building, in drawing order.
    void Add_Island();
    void Add_Meters();
    void Add_Day_Cards();
    void Add_Fire();
    void Add_Raft();
    void Add_Character();
    void Add_Weather();
    void Add_Buttons();
    void Add_Obtain_Popup();
    void Add_Instructions();
    void Add_Tsunami();
    void Add_End_Popups();
    void Add_Coin_Popup();
    engine::Sprite* Add_Sprite(const std::string& picture, const std::string& name, int z = 0,
                               engine::Node* parent = nullptr);
    engine::Sprite* Add_Button(const std::string& picture, const std::string& name, engine::Vec2 design);
    // An ending popup: at the window centre, transparent and hidden until it comes in.
    engine::Sprite* Add_End_Popup(const char* picture, const std::string& name);
    void Blink_Forever(engine::Sprite* eyes);
    void Start_Phase();

    // Where each button and meter sits in play and where it goes when the hub puts it away; the
    // play row is what the raft escape keeps out of reach (help, raft button, meters).
    struct Button_Place {
        engine::Sprite* node;
        engine::Vec2 home;
        engine::Vec2 away;
        bool playRow;
    };
    std::vector<Button_Place> Button_Places() const;

    // The meters' labels and bars from the stocks.
    void Show_Meter(int i);
    void Show_Fire();
    void Die(int reason, int type);
    void Start_Energy_Counter();
    void Stop_Energy_Counter();
    void Start_Auto_Walk();

    // Touch stages.
    void Instruction_Touch();
    void Ending_Touch();
    void Play_Touch();
    void Walk_Touch();
    void Show_Page(int page);
    void Collect_Coins();
    void Toggle_Settings();
    void Show_Settings(bool shown);
    void Toggle_Music();
    void Toggle_Sound();
    void Raft_Button_Tapped();
    void Walk_To(int tag);
    void Point_At_Boat();
    void Boat_Leaves();
    void Leave_For_Task(Screen_Id task, const std::function<void()>& beforeLeaving = nullptr);
    // The popup comes in over 0.2 s; input is back from the next frame.
    void End_Popup_Come(engine::Sprite* popup);
};
