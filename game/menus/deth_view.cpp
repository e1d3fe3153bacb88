#include "game/menus/deth_view.h"

#include <iterator>

#include "game/globals.h"
#include "game/screen_map.h"

using namespace engine;

Ref<Scene> Deth_View::createScene(int type) {
    WhichTypeDeth = type;
    return Screen::createScene();
}

bool Deth_View::init() {
    // Recorded first, so the next main menu starts a new game even if the app dies on this screen.
    Save_Key(Key::Reset, true);

    Bg_Sprite = Add(Sprite::create(Format("DV_DethBG_%d.png", WhichTypeDeth)), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);

    Fill_Deth_Texts();
    Settle_Reason();

    Obtain_Popup = Add(Sprite::create(Format("IG_DP_Deth_PopUp_%d.png", DethReasone)), "Obtain_Popup", 2);
    Obtain_Popup->setPosition(Design(512, 696));
    Window_Scaled(Obtain_Popup);

    Obtain_Label = Add(Label::create(Reason_Text(), "BradBunR.ttf", 35), "Obtain_Label", 0, Obtain_Popup);
    Obtain_Label->setPosition(389, 69);
    Obtain_Label->setDimensions(580, 0);
    Obtain_Label->setAlignment(TextAlign::Center);
    Obtain_Label->setColor(kBlack);

    return true;
}

void Deth_View::Fill_Deth_Texts() {
    Deth_Texts[3] = tr("You died of dehydration. Keep enough water to stay alive.");
    Deth_Texts[4] = tr("You died of a shark attack. Make wise decisions to collect enough logs.");
    Deth_Texts[5] = tr("Your protective fire extinguished and you died by animal attack.");
    Deth_Texts[6] = tr("You died of bad health. Next time take rest while you do tasks.");
    Deth_Texts[8] = tr("You died of hunger. Catch enough fish to stay alive.");
}

// The meter deaths carry their reason in the type; other callers (the shark, type 4 with reason 4)
// have set DethReasone themselves. Running out of fish is hunger, not the shark's reason.
void Deth_View::Settle_Reason() {
    switch (WhichTypeDeth) {
        case 1: DethReasone = 5; break;
        case 2: DethReasone = 3; break;
        case 3: DethReasone = 8; break;
        default: break;
    }
}

// A reason outside the table shows no message instead of reading past it.
const std::string& Deth_View::Reason_Text() const {
    static const std::string none;
    bool inTable = DethReasone >= 0 && DethReasone < static_cast<int>(std::size(Deth_Texts));
    return inTable ? Deth_Texts[DethReasone] : none;
}

bool Deth_View::onTouchesBegan(const Touch&) {
    if (Obtain_Popup->isVisible() && Obtain_Popup->getOpacity() == 255) Dismiss_Popup();
    return true;
}

void Deth_View::Dismiss_Popup() {
    Tap_Sound();
    Touch_Disable();
    Obtain_Popup->stopAllActions();
    Obtain_Popup->runAction(spawn({fadeTo(0.2, 0), moveTo(0.2, {W() * 0.5f, H() * 0.5f - 50})}));
    Obtain_Label->runAction(spawn({fadeTo(0.2, 0), callFunc([this] { Replace_MainPA(); })}));
}

void Deth_View::Replace_MainPA() { Replace_Screen(Screen_Id::Congratulation_View, 1.0f); }
