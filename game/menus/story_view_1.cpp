/*
 * Builds sky, landscape and ship, then gives Begin_Story the text and next screen; the closing
 * beat only asks for the scene change.
 */
#include "game/menus/story_view_1.h"

using namespace engine;

bool Story_View_1::init() {
    Add_Sky_BG();
    Add_Landscape({242, 535});
    Add_Cruise_Ship("IG_SV_Char_1.png", {782, 384}, "IG_SV_Char_2.png", "IG_SV_Charyass.png");
    Begin_Story({trMark("IT WAS A LOVELY SUNNY DAY AND JACK WAS ON HIS CRUISE VACATION EVERYTHING WAS SO GOOD BUT THEN"),
                 25, {529, 714}, 980, Screen_Id::Story_View_2});
    return true;
}

void Story_View_1::Closing_Beat() { Replace_Scene_After(1.0f); }
