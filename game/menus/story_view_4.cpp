/*
 * Builds the island picture with its sea, bubble and two jumping fish, and names Main_Screen as
 * the next screen. The closing beat is a timed change like that of other story screens, but
 * Replace_Scene is overridden so that the story key is saved first.
 */
#include "game/menus/story_view_4.h"

#include "game/globals.h"

using namespace engine;

bool Story_View_4::init() {
    Add_Sky_BG();
    Add_Sea("IG_SV4_WaterAni_%d.png");
    Land_Sprite = Add(Sprite::create("IG_SV4_Land.png"), "Land_Sprite");
    Land_Sprite->setPosition(Centre());
    Window_Scaled(Land_Sprite);
    Add_Char_Bubble("IG_SV4_popup.png", Design(656, 379), this);
    Fish_Left = Add_Jumping_Fish("IG_SV_Fish_5.png", "Fish_Left", Design(76, 369), 1);
    Fish_Right = Add_Jumping_Fish("IG_SV_Fish_5.png", "Fish_Right", Design(880, 499), 2);

    Begin_Story({trMark("JACK LANDED UPON A LONELY ISLAND.HE MUST SURVIVE THE PLACE WITH \n HIS SKILLS, HUNTING AND "
                        "MANAGING LIMITED RESOURCES.\n KEEP HIM ALIVE ON THE LONELY ISLAND AND HELP HIM \n BUILD THE "
                        "RAFT TO ESCAPE BEFORE THE HIGH TIDE DESTROYS THE ISLAND."),
                 26, {525, 709}, 980, Screen_Id::Main_Screen});
    return true;
}

void Story_View_4::Closing_Beat() {
    Pop_Char_Bubble();
    Replace_Scene_After(1.5f);
}

void Story_View_4::Replace_Scene() {
    Save_Key(Key::Story, true, Flush::No);
    // The call names the base class because a plain Replace_Scene() would enter this override
    // again without end.
    Story_Screen::Replace_Scene();
}
