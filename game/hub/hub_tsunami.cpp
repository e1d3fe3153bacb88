/*
 * Runs the tsunami ending as a chain of timed steps. The clock counts down once a second, and at
 * zero the storm takes over, with one-shot timers flooding the island, floating the wreck in and
 * raising the game-over popup. From then on a touch leaves for the results. The two Add methods
 * must have run before Start, because each later step uses the nodes they store.
 */
#include "game/hub/hub_tsunami.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "game/globals.h"
#include "game/hub/hub_buttons.h"
#include "game/hub/hub_common.h"
#include "game/hub/hub_instructions.h"
#include "game/hub/hub_island.h"
#include "game/hub/hub_meters.h"
#include "game/screen.h"

using namespace engine;

namespace {

constexpr const char* kFont = "BradBunR.ttf";

// Minutes with at least two digits, then seconds with two.
std::string Clock_Text(int secs) {
    // Only the padding depends on the size: 60 gives "01:00", 9 gives "00:09" and 600, the first
    // value with two-digit minutes, gives "10:00".
    int minutes = secs / 60, seconds = secs % 60;
    std::string m = Format(secs > 599 ? "%d" : "0%d", minutes);
    std::string s = Format(seconds > 9 ? "%d" : "0%d", seconds);
    return m + ":" + s;
}

}  // namespace

void Hub_Tsunami::Add_Tsunami() {
    Tsunami_Clock = Hub.Add_Sprite("IG_TS_Timer.png", "Tsunami_Clock", 5);
    Tsunami_Clock->setPosition(Screen_Layer::Design(727, 726));
    Screen_Layer::Window_Scaled(Tsunami_Clock);
    Tsunami_Clock->setVisible(false);
    Tsunami_Clock_Label = Hub.Add(Label::create("00:00", kFont, 30), "Tsunami_Clock_Label", 0, Tsunami_Clock);
    Tsunami_Clock_Label->setColor(kBlack);
    Tsunami_Clock_Label->setAlignment(TextAlign::Center);
    // Measured inside the clock picture, the label's parent, so it takes no Design conversion.
    Tsunami_Clock_Label->setPosition(148, 21);

    Floating_Sprite = Hub.Add_Sprite("IG_TS_floating.png", "Floating_Sprite", 3);
    Floating_Sprite->setPosition(Screen_Layer::Design(400, 405));
    Screen_Layer::Window_Scaled(Floating_Sprite);
    Floating_Sprite->setVisible(false);

    Tsunami_Effect = Hub.Add_Sprite("IG_LC_TsunamiEffect_1.png", "Tsunami_Effect", 2);
    Tsunami_Effect->setPosition(Screen_Layer::Design(512, 384));
    Screen_Layer::Window_Scaled(Tsunami_Effect);
    Tsunami_Effect->setVisible(false);

    Storm_Sprite = Hub.Add_Sprite("IG_TS_Storm_1.png", "Storm_Sprite", 2);
    Storm_Sprite->setPosition(Screen_Layer::Design(1024, 768));
    Screen_Layer::Window_Scaled(Storm_Sprite);
    Storm_Sprite->setAnchorPoint({0.5f, 0});
    // The storm is not hidden like the nodes above; it loops its 8 frames, 0.8 seconds a round,
    // from the moment it is built.
    Storm_Sprite->runAction(repeatForever(animate(frameNames("IG_TS_Storm_%d.png", 1, 8), 0.1)));
}

void Hub_Tsunami::Add_Over_Popup() {
    Over_Popup = Add_Centred_Popup(Hub, "IG_CP_pop.png", "Over_Popup");
    Size over = Over_Popup->getContentSize();
    Over_Label =
        Hub.Add(Label::create(tr("You died in a Tsunami. You failed to escape the island before 30 days."), kFont, 50),
                "Over_Label", 0, Over_Popup);
    Over_Label->setColor(kBlack);
    Over_Label->setAlignment(TextAlign::Center);
    Over_Label->setDimensions(400, 0);
    Over_Label->setPosition(over.width * 0.5f, over.height * 0.5f);
    Over_Label->setOpacity(0);
}

void Hub_Tsunami::Start() {
    Tsunami_Clock->setVisible(true);
    // Called once by hand so that 01:00 shows at once; the scheduled calls follow a second apart.
    Tsunami_Timer();
    Hub.schedule([this](float) { Tsunami_Timer(); }, "Tsunami_Timer", 1.0f);
}

void Hub_Tsunami::Tsunami_Timer() {
    Tsunami_Clock_Label->setString(Clock_Text(Tsunami_Secs));
    // c keeps the value just shown while the member moves on to the next. From 60, the call that
    // shows 00:00 has c = 0, removes the timer so the storm starts once, and leaves Tsunami_Secs
    // at -1.
    int c = Tsunami_Secs--;
    if (c < 1) {
        Hub.unschedule("Tsunami_Timer");
        return Tsunami_StormStart();
    }
    // Equality, not "10 or less", so the endless blink is started a single time.
    if (c == 10) Tsunami_Clock_Label->runAction(repeatForever(blink(1.0, 1)));
}

// The ending takes every tap from here on: the instruction pages and the settings group go
// with the buttons, or they would hold the taps that the game-over popup waits for.
void Hub_Tsunami::Tsunami_StormStart() {
    Screen_Layer::Touch_Disable();
    Instructions.Close();
    Buttons.Show_Settings(false);
    Buttons.Out_Button();
    Tsunami_Clock->runAction(moveBy(1.0, {0, 500}));
    Hub.scheduleOnce([this](float) { Tsunami_Floating(); }, 2.5f, "Tsunami_Floating");
    // The wave below runs 28 frames of 0.1 seconds, 2.8 in all, so the flood at 1.4 comes halfway
    // through it and before the wreck at 2.5.
    Hub.scheduleOnce([this](float) { Iland_Hide(); }, 1.4f, "Iland_Hide");
    Screen_Layer::Play_Effect("Tsunami_snd.mp3");
    Tsunami_Effect->setVisible(true);
    Tsunami_Effect->runAction(animate(frameNames("IG_LC_TsunamiEffect_%d.png", 1, 28), 0.1));
}

void Hub_Tsunami::Iland_Hide() { Island.Flood(); }

void Hub_Tsunami::Tsunami_Floating() {
    Screen_Layer::Touch_Enable();
    Floating_Sprite->setVisible(true);
    Floating_Sprite->runAction(moveTo(4.0, Screen_Layer::Design(509, 405)));
    // Runs beside the move: its own travel is zero, so it adds only a bob 10 high. The popup comes
    // after 3 seconds, while the 4-second drift is still under way.
    Floating_Sprite->runAction(repeatForever(jumpBy(4.0, {0, 0}, 10, 1)));
    Hub.scheduleOnce([this](float) { GameOver_Popup(); }, 3.0f, "GameOver_Popup");
}

void Hub_Tsunami::GameOver_Popup() {
    Over_Popup->setVisible(true);
    Over_Popup->runAction(spawn({fadeTo(0.2, 255), moveTo(0.2, Screen_Layer::Centre())}));
    Over_Label->runAction(sequence({fadeTo(0.2, 255), callFunc([] { Screen_Layer::Touch_Enable(); })}));
}

// Touches are enabled again before the popup shows, so until then this returns false and the
// caller offers the touch to the escapes' endings instead.
bool Hub_Tsunami::Touch() {
    if (!Over_Popup->isVisible()) return false;
    Meters.Stop_Energy_Counter();
    Audio::shared().stopAllEffects();
    Save_Key(Key::Reset, true);
    Screen_Layer::Touch_Disable();
    Hub.Leave(Screen_Id::Congratulation_View, 1.0f);
    return true;
}
