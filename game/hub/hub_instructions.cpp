/*
 * Turns the instruction pages, with the arrow's tag as the only record of the page shown.
 * Show_Page writes the tag and changes both pictures; Touch reads it to find the neighbouring
 * page. Hiding the next and previous buttons at the two ends is what keeps the page within 0 to 8,
 * and so within the numbered pictures.
 */
#include "game/hub/hub_instructions.h"

#include "game/globals.h"
#include "game/screen.h"

using namespace engine;

namespace {

constexpr int kLastPage = 8;

}  // namespace

void Hub_Instructions::Add_Instructions() {
    Info_Arrow = Hub.Add_Sprite("PA_IS_Arroq_0.png", "Info_Arrow", 2);
    Info_Arrow->setPosition(Screen_Layer::Design(694, 426));
    Screen_Layer::Window_Scaled(Info_Arrow);
    Info_Arrow->setTag(0);

    Info_Popup = Hub.Add_Sprite("PA_IS_popup_0.png", "Info_Popup", 2);
    Info_Popup->setPosition(Screen_Layer::Centre());
    Screen_Layer::Window_Scaled(Info_Popup);
    Info_Close = Hub.Add_Sprite("CM_close.png", "Info_Close", 0, Info_Popup);
    Info_Close->setPosition(800, 620);
    Info_Next = Hub.Add_Sprite("PA_IS_Next.png", "Info_Next", 0, Info_Popup);
    Info_Next->setPosition(718, 163);
    Info_Prev = Hub.Add_Sprite("PA_IS_Pre.png", "Info_Prev", 0, Info_Popup);
    Info_Prev->setPosition(305, 163);
    // Page 0 has no page before it. The popup is not hidden here; Close does that.
    Info_Prev->setVisible(false);
}

void Hub_Instructions::Instruction_Open() {
    Show_Page(0);
    Info_Popup->setVisible(true);
    Info_Arrow->setVisible(true);
    Info_Next->setVisible(true);
    Info_Prev->setVisible(false);
}

void Hub_Instructions::Close() {
    Info_Popup->setVisible(false);
    Info_Arrow->setVisible(false);
}

void Hub_Instructions::Touch() {
    int page = Info_Arrow->getTag();
    if (Hub.Hit(Info_Close)) {
        Screen_Layer::Tap_Sound();
        Save_Key(Key::InstructionDone, true);
        Close();
    } else if (Hub.Hit(Info_Next) && Info_Next->isVisible()) {
        // A step forward lands on page 1 or later, so there is a page to go back to.
        Info_Prev->setVisible(true);
        Screen_Layer::Tap_Sound();
        Show_Page(page + 1);
        // From page 7 this shows 8, and 8 >= 8 hides the button.
        if (page + 1 >= kLastPage) Info_Next->setVisible(false);
    } else if (Hub.Hit(Info_Prev) && Info_Prev->isVisible()) {
        Info_Next->setVisible(true);
        Screen_Layer::Tap_Sound();
        Show_Page(page - 1);
        if (page - 1 <= 0) Info_Prev->setVisible(false);
    }
}

// Does not check the range or touch the buttons; its callers do both.
void Hub_Instructions::Show_Page(int page) {
    Info_Arrow->setTag(page);
    Info_Arrow->setTexture(Format("PA_IS_Arroq_%d.png", page));
    Info_Popup->setTexture(Format("PA_IS_popup_%d.png", page));
}
