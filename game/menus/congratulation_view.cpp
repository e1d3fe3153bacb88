/*
 * Shows the outcome of a game from DayCNT, which it only reads: the shared island scenery first,
 * then the board, text, coin and home button over it. The coin figure is display only; nothing is
 * credited here. The single way on is the home button, which leads to the main menu.
 */
#include "game/menus/congratulation_view.h"

#include <cstdio>
#include <string>

#include "game/globals.h"
#include "game/island_backdrop.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

// Coins earned are the days survived; day 1 has survived none.
std::string Result_Text() {
    int days = DayCNT - 1;
    // The count picks the singular or plural pattern, and both numbers are the same value: DayCNT
    // 31 gives 30 days and 30 earned. A translation must keep two %d, as two ints are passed.
    const char* pattern = trn("You've survived %d day \n and Earned %d", "You've survived %d days \n and Earned %d",
                              static_cast<unsigned long>(days));
    char text[128];
    // Bounded by the buffer, so a long translation is cut short instead of overrunning it.
    std::snprintf(text, sizeof text, pattern, days, days);
    return text;
}

}  // namespace

bool Congratulation_View::init() {
    Add_Island();
    Add_Board();
    return true;
}

void Congratulation_View::Add_Island() {
    Add_Sea_And_Island(*this, {Water_BG, "Water_BG"}, {Water_Animate, "Water_Animate"},
                       {Island_Sprite, "Island_Sprite"});
    Add_Palm(*this, {Tree_1, "Tree_1"}, {Tree_2, "Tree_2"});
}

void Congratulation_View::Add_Board() {
    Congrats_Board = Add(Sprite::create("IG_CS_Congrats.png"), "Congrats_Board");
    Congrats_Board->setPosition(Design(759, 648));
    Window_Scaled(Congrats_Board);
    // Day 1 means no day survived, so the board swaps its congratulations for the other picture.
    if (DayCNT == 1) Congrats_Board->setTexture("IG_CS_Congrats_Oops.png");

    Result_Label = Add(Label::create(Result_Text(), "BradBunR.ttf", 35), "Result_Label");
    Result_Label->setPosition(Design(770, 561));
    Result_Label->setColor(kBlack);
    Result_Label->setAlignment(TextAlign::Center);

    Coin_Icon = Add(Sprite::create("IG_SP_coin.png"), "Coin_Icon");
    Coin_Icon->setPosition(Design(892, 539));
    Window_Scaled(Coin_Icon);

    Home_Button = Add(Sprite::create("Btn_home.png"), "Home_Button", 5);
    Home_Button->setPosition(Design(797, 448));
    Button_Scaled(Home_Button);
}

void Congratulation_View::onTouchesEnded(const Touch&) {
    if (Hit(Home_Button) && Home_Button->getOpacity() == 255) Go_Home();
}

void Congratulation_View::Go_Home() {
    Press(Home_Button, Press_Animation(0.1f));
    // Anything but 255 ignores the taps that come during the fade.
    Home_Button->setOpacity(253);
    Replace_Screen(Screen_Id::Main_Screen, 1.0f);
}
