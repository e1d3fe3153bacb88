/*
 * Shows the wreck with the drowning loop running and a swimmer kept hidden for the end.
 * Closing_Beat pops the bubble and calls Char_Animation, which swaps the two sprites and leads on
 * by itself once the swim is over, so no timed scene change is asked for here.
 */
#include "game/menus/story_view_3.h"

#include "engine/actions.h"
#include "engine/audio.h"

using namespace engine;

bool Story_View_3::init() {
    Audio::shared().stopBackgroundMusic();
    Audio::shared().playBackgroundMusic("Island_GameBG.mp3", true);

    Add_Sky_BG();
    Add_Landscape({210, 554});
    Add_Ship("IG_SV3_Ship_%d.png", Design(512, 385));
    Add_Ship_Flag("IG_SV3_ShipFlag_%d.png", {641, 390});
    Add_Char_Bubble("IG_SV3_Char_popup.png", Design(893, 217), this);

    Drown_Sprite = Add(Sprite::create("IG_SV3_Char_die_1.png"), "Drown_Sprite");
    Drown_Sprite->setPosition(Centre());
    Window_Scaled(Drown_Sprite);
    Drown_Sprite->runAction(repeatForever(animate(frameNames("IG_SV3_Char_die_%d.png", 1, 4), 0.2)));

    Swim_Sprite = Add(Sprite::create("IG_SV3_Char_Swim_1.png"), "Swim_Sprite");
    Swim_Sprite->setPosition(525 * fx(), H() * 0.5f);
    Window_Scaled(Swim_Sprite);
    Swim_Sprite->setVisible(false);

    Swim_UpPart = Add(Sprite::create("IG_SV3_Char_Swim_UpPart.png"), "Swim_UpPart");
    Swim_UpPart->setPosition(Centre());
    Window_Scaled(Swim_UpPart);

    Begin_Story({trMark("JACK KEPT SWIMMING FOR HOURS TO REACH SHORE."), 30, {512, 730}, 900, Screen_Id::Story_View_4});
    return true;
}

void Story_View_3::Char_Animation() {
    Drown_Sprite->setVisible(false);
    Swim_Sprite->setVisible(true);
    Swim_Sprite->runAction(repeatForever(animate(frameNames("IG_SV3_Char_Swim_%d.png", 1, 8), 0.2)));
    // The frame loop above has no end, so the move runs beside it as a separate action and carries
    // the call-back. At fx() 1 the swimmer goes from x 525 to 925 in 5 seconds.
    Swim_Sprite->runAction(sequence({moveBy(5, {400, 0}), callFunc([this] { Replace_Scene(); })}));
}

void Story_View_3::Closing_Beat() {
    Pop_Char_Bubble();
    Char_Animation();
}
