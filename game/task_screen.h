// What every task screen shares, so that each writes only its own play: the squeezed layout, the
// guide-hand layer with the task energy countdown, the result popup with its come and go, the
// back key and leaving for the hub.
//
//   class Water_View : public Screen<Water_View, Task_Screen> {
//       Screen_Style Style() const override { return Task_Style(&hnd_WV); }
//       bool init() override;  // the screen's own nodes; Add_Obtain_Popup(3, 20, ...) among them
//   };
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/screen_map.h"

class Task_Screen : public Screen_Layer {
public:
    // Every task says which global keeps its guide hand; Task_Style gives the rest.
    Screen_Style Style() const override = 0;
    // Squeezed, the guide hand kept in that global with its energy countdown running; with no
    // global (a task without a countdown) neither.
    static Screen_Style Task_Style(Hand_Indication** guideHand);

    engine::Sprite* Obtain_Popup = nullptr;
    engine::Label* Obtain_Label = nullptr;
    // Only on screens whose popup has a close button.
    engine::Sprite* Obtain_Close = nullptr;
    Popup Obtain() const { return {Obtain_Popup, Obtain_Label, Obtain_Close}; }

    // The popup "CM_Obtain_PopUp_<number>.png" at z, out of sight below the centre, with its label
    // (font "BradBunR.ttf") half the panel's width + 30 across and half its height up.
    engine::Label* Add_Obtain_Popup(int number, int z, const std::string& text, float fontSize);
    // The close button at the panel's top-right corner.
    engine::Sprite* Add_Obtain_Close();

    // Input off; the popup comes in after delay, input on again once its label is in.
    virtual void Obtain_Popoup_Come(float delay = 1.0f);
    // The popup goes and input comes back on; the player stays on this screen.
    void Obtain_Popoup_Out();
    // Visible and fully faded in: a tap now closes it.
    bool Obtain_Popup_Shown() const;
    // A tap on the shown popup that ends the visit: the tap sound, the countdown stopped, the day
    // passed when the task was done, then the popup fades out and Replace_MainPA follows.
    void Close_Obtain_Popup(bool nextDay);

    // DayCNT + 1, stored (the flush comes with the frame).
    static void Advance_Day();
    void EnergyUnshedul();
    // Stops the countdown and leaves through a fade (the first way out taken is the one, Leave).
    void Leave_For(Screen_Id screen, float fadeSeconds);
    // Back to the hub through a 1 s fade; a task that ends elsewhere overrides it.
    virtual void Replace_MainPA();
    // The back key stops the countdown and leaves for the hub through a 0.5 s fade, keeping what
    // the visit has stored; a task whose back key does nothing overrides it with an empty body.
    void Back_Action() override;
};
