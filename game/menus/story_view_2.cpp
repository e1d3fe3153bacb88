/*
 * Replaces the music with looping thunder and builds the storm in layers, lightning behind the
 * landscape and ship, before Begin_Story takes the text and the next screen. Closing_Beat starts
 * the character's endless frame loop first and then asks for the timed scene change.
 */
#include "game/menus/story_view_2.h"

#include "engine/actions.h"
#include "engine/audio.h"

using namespace engine;

bool Story_View_2::init() {
    Audio::shared().stopBackgroundMusic();
    Audio::shared().playBackgroundMusic("Thunder_Sound1.mp3", true);

    Add_Sky_BG();
    Lightning_Sprite = Add(Sprite::create("IG_SV2_Vijadi_1.png"), "Lightning_Sprite");
    Lightning_Sprite->setPosition(Centre());
    Window_Scaled(Lightning_Sprite);
    // The delay sits inside the repeated sequence, so the pause comes before every round of
    // flashes.
    Lightning_Sprite->runAction(
        repeatForever(sequence({delayTime(1), animate(frameNames("IG_SV2_Vijadi_%d.png", 1, 8), 0.2)})));
    Add_Landscape({242, 535});
    Add_Cruise_Ship("IG_SV2_Char_Normal.png", {774, 394}, "IG_SV2_Char_EB.png", "IG_SV2_Char_popup.png");
    Storm_Sprite = Add(Sprite::create("IG_SV2_storm.png"), "Storm_Sprite");
    Storm_Sprite->setPosition(Design(207, 122));
    Window_Scaled(Storm_Sprite);
    // With the anchor at the bottom middle, the design point (207, 122) marks the foot of the
    // picture.
    Storm_Sprite->setAnchorPoint({0.5f, 0});

    Begin_Story({trMark("THIS SHIP WAS  CAUGHT IN A HEAVY THUNDER STORM.\nJACK FELT OF NO CHANCE OF SURVIVING THE STORM."),
                 30, {512, 726}, 900, Screen_Id::Story_View_3});
    return true;
}

void Story_View_2::Char_Animation() {
    Char_Sprite->runAction(repeatForever(animate(frameNames("IG_SV2_Char_Warm_%d.png", 1, 4), 0.2)));
    Pop_Char_Bubble();
}

void Story_View_2::Closing_Beat() {
    Char_Animation();
    Replace_Scene_After(1.5f);
}
