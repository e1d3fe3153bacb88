// The fishing task: seven kinds of fish swim across the bay in three lanes. A spear hangs from
// the top and swings; a tap throws it the way it points, and a fish it touches on the way is
// caught. Or the panda's hand comes down where the player taps and grabs the fish there. A catch
// is credited at once and closing its popup passes the day; a miss offers another try or the way
// home. An empty tool opens the shop on its item page, as does the coin button.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class FishCollect_View : public Screen<FishCollect_View, Task_Screen> {
public:
    // Arrays are numbered from 1, like the pictures and the layout tables.
    static constexpr int kFishKinds = 7;
    static constexpr int kLanes = 3;
    // Spear states, kept in its tag.
    static constexpr int kSpearReady = 1;
    static constexpr int kThrownRight = 3;  // tilted to a positive angle
    static constexpr int kThrownLeft = 4;   // tilted to a negative angle
    static constexpr int kThrownDown = 5;   // upright
    // Panda hand states, kept in its tag.
    static constexpr int kHandReady = 1;
    static constexpr int kHandBusy = 2;
    // Tool modes.
    static constexpr int kSpearMode = 1;
    static constexpr int kPandaMode = 2;
    // A tool button with nothing in stock is dimmed to this and opens the shop.
    static constexpr uint8_t kEmptyTool = 250;

    Screen_Style Style() const override { return Task_Style(&hnd_FCV); }
    bool init() override;

    void Fish_Create();
    void Spear1();
    void Spear2();
    void Check_Fishing();
    void Spear_Reset();
    void Panda_Catch(int k);
    void Panda_WightCheck(int k);
    void Panda_Reset();
    void Obtain_Popoup_Come_FL();
    void Obtain_Popoup_Out_FL();
    void Shop_Screenopen();
    void Shop_Open_Update();

    bool onTouchesBegan(const engine::Touch&) override;

    engine::Sprite* Bg_Sprite = nullptr;
    engine::Sprite* Bg_Front = nullptr;
    engine::Sprite* Panda_Btn = nullptr;
    engine::Sprite* Spear_Btn = nullptr;
    engine::Sprite* Spear2_Btn = nullptr;
    engine::Label* Panda_Label = nullptr;
    engine::Label* Spear_Label = nullptr;
    engine::Label* Spear2_Label = nullptr;
    engine::Sprite* Coin_Btn = nullptr;

    bool Fish_Caught = false;
    int Tool_Mode = 0;
    int Next_Fish = 0;
    float Fish_Weight[kFishKinds + 1] = {};
    engine::Vec2 Lane_Pos[kLanes + 1] = {};
    engine::Sprite* Fish_Sprite[kFishKinds + 1] = {};

    int Spear_Type = 0;
    engine::Sprite* Spear_Sprite = nullptr;
    // A small mark near the layer's bottom-left corner, under the rock of the front scenery.
    engine::Sprite* Spear_Marker = nullptr;
    engine::Sprite* Spear_Catch[kFishKinds + 1] = {};

    engine::Sprite* Hand_Sprite = nullptr;
    engine::Sprite* Hand_Back = nullptr;
    engine::Sprite* Hand_Catch[kFishKinds + 1] = {};

    engine::Sprite* Fail_Popup = nullptr;
    engine::Label* Fail_Label = nullptr;

private:
    // From a throw until its end (Spear_Reset): the spear buttons do not arm another.
    bool Throw_In_Flight = false;

    void Add_Tool_Buttons();
    void Add_Fish();
    void Add_Spear();
    void Add_Hand();
    void Add_Popups();

    bool Usable(const engine::Sprite* button) const { return button->getOpacity() == 255; }
    bool Fail_Popup_Shown() const { return Fail_Popup->isVisible() && Fail_Popup->getOpacity() == 255; }
    void Arm_Spear(int type);
    void Take_Spear(int type, engine::Sprite* button);
    void Take_Panda();
    void Shop_For_Empty_Tool();
    void Throw_Spear();
    void Grab(engine::Vec2 at);
    void Credit_Catch(int k);
    void Leave_After_Miss();
    // One tool spent: the count drops (never below 0), is stored and shown; the button dims at 0.
    static void Spend_Tool(int& count, engine::Sprite* button, engine::Label* label);
};
