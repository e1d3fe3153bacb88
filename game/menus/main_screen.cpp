/*
 * Builds the title menu in layers and turns taps into actions. Building it sets the day globals,
 * stacks the sea, fish and island pictures, then starts timed entrances for the character, buttons
 * and title. If the stored reset flag is set, it ends by resetting the finished run. A lifted
 * touch goes to one button: play and shop switch input off and act after a press animation, while
 * the switches flip a shared global, swap their picture and set a volume.
 */
#include "game/menus/main_screen.h"

#include <string>
#include <vector>

#include "engine/audio.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/menus/shop_screen_1.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

struct Fish_Path {
    Vec2 start;
    float swimSeconds;
    float returnX;
    float pauseSeconds;
};

// Fish 1 to 5 in design units; fish 5 turns round and swims back instead of jumping back.
constexpr Fish_Path kFishPaths[5] = {
    {{951, 681}, 20, 1500, 2}, {{618, 503}, 20, 1600, 3}, {{289, 471}, 25, 1500, 6},
    {{1300, 111}, 20, 1500, 5}, {{360, 581}, 20, 1500, 6},
};

constexpr float kFishLeftEdge = -300;

}  // namespace

// The order of the calls is the drawing order. BG_1 is added a second time over the fish at
// opacity 150 of 255, so they show through it as if under water; adding the fish later would put
// them on top of that veil.
bool Main_Screen::init() {
    EnergyTime = 40;
    PreDayCNT = DayCNT;
    isDayChange = true;
    BG_1 = Background("IG_MS_BG_1.png", "BG_1");
    Add_Fish();
    BG_1_Over = Background("IG_MS_BG_1.png", "BG_1_Over");
    BG_1_Over->setOpacity(150);
    BG_2 = Background("IG_MS_BG_2.png", "BG_2");
    BG_3 = Background("IG_MS_BG_3.png", "BG_3");
    Add_Foreground();
    if (Read_Key(Key::Reset)) Reset_All();
    return true;
}

Sprite* Main_Screen::Background(const char* picture, const std::string& name) {
    Sprite* bg = Add(Sprite::create(picture), name);
    bg->setPosition(Centre());
    Window_Scaled(bg);
    return bg;
}

void Main_Screen::Add_Fish() {
    for (int i = 1; i <= 5; ++i) {
        const Fish_Path& path = kFishPaths[i - 1];
        Sprite* fish = Add(Sprite::create(Format("IG_MS_fish_%d_1.png", i)), Format("Fish[%d]", i));
        Fish[i - 1] = fish;
        fish->setScale(0.5f * fx() * Scale_XY, 0.5f * fy());
        fish->setPosition(Design(path.start.x, path.start.y));
        // Format fills in the fish number and turns %%d into %d, so fish 3 gives
        // "IG_MS_fish_3_%d.png", which frameNames then fills with 1 to 4.
        auto frames = frameNames(Format("IG_MS_fish_%d_%%d.png", i), 1, 4);
        Fish_Animation[i - 1] = fish->runAction(repeatForever(animate(std::move(frames), 0.1)));
        Vec2 left = Design(kFishLeftEdge, path.start.y);
        Vec2 right = Design(path.returnX, path.start.y);
        if (i < 5) {
            fish->runAction(repeatForever(
                sequence({moveTo(path.swimSeconds, left), place(right), delayTime(path.pauseSeconds)})));
        } else {
            // Each lap starts by undoing the flip that the way back left on; without it the fish
            // would swim left facing right from the second lap on.
            fish->runAction(repeatForever(sequence({flipX(false), moveTo(path.swimSeconds, left), flipX(true),
                                                    moveTo(path.swimSeconds, right), delayTime(path.pauseSeconds)})));
        }
    }
}

void Main_Screen::Add_Foreground() {
    const float sx = Scale_XY * fx(), sy = fy();

    // Anchored at the feet with full width and no height, the character rises from the ground
    // after 1 s.
    Main_Char = Add(Sprite::create("IG_MS_Main_Char.png"), "Main_Char");
    Main_Char->setPosition(Design(821, 245));
    Main_Char->setAnchorPoint({0.5f, 0});
    Main_Char->setScale(sx, 0);
    Main_Char->runAction(sequence({delayTime(1), easeBackOut(scaleTo(1, sx, sy))}));

    // The first lap grows the button from nothing; later laps start at full size, so the same
    // steps become a pulse every 1.5 + 3 * 0.2 = 2.1 s.
    Play_Button = Add(Sprite::create("IG_MS_play.png"), "Play_Button");
    Play_Button->setPosition(Design(512, 270));
    Play_Button->setScale(0);
    Play_Button->runAction(repeatForever(sequence(
        {delayTime(1.5), scaleTo(0.2, 1.1f * sx, sy), scaleTo(0.2, 0.9f * sx, 0.9f * sy), scaleTo(0.2, sx, sy)})));

    Shop_Button = Add(Sprite::create("IG_MS_ads.png"), "Shop_Button");
    Shop_Button->setPosition(Design(340, 296));
    Shop_Button->setScale(0);
    Shop_Button->runAction(sequence({delayTime(2.5), easeBackOut(scaleTo(1, sx, sy))}));

    Add_Switches();

    Title_Sprite = Add(Sprite::create("IG_MS_Title_android.png"), "Title_Sprite");
    Title_Sprite->setPosition(Design(504, 1200));
    Button_Scaled(Title_Sprite);
    Title_Sprite->runAction(sequence({delayTime(1), moveTo(1, Design(504, 512))}));

    Tree_Sprite = Add(Sprite::create("IG_MS_tree_thad.png"), "Tree_Sprite");
    Tree_Sprite->setPosition(Design(200, 415));
    Button_Scaled(Tree_Sprite);
    // As a child of the tree, the leaves are placed in the tree picture's own units and take over
    // its scale, so neither Design nor a scaling call is applied.
    Leaves_Sprite = Add(Sprite::create("IG_MS_leaves.png"), "Leaves_Sprite", 0, Tree_Sprite);
    Leaves_Sprite->setPosition(151, 452);
    Leaves_Sprite->setAnchorPoint({0.5f, 0.3f});
    Leaves_Sprite->runAction(Sway_Forever());
}

// The switches slide in from the left edge showing what the player chose earlier in this run.
void Main_Screen::Add_Switches() {
    Sound_Button = Add(Sprite::create(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png"), "Sound_Button");
    Sound_Button->setPosition(Design(-300, 723));
    Button_Scaled(Sound_Button);
    Sound_Button->runAction(sequence({delayTime(3.5), easeBackOut(moveTo(1, Design(127, 723)))}));

    Music_Button = Add(Sprite::create(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png"), "Music_Button");
    Music_Button->setPosition(Design(-300, 723));
    Button_Scaled(Music_Button);
    Music_Button->runAction(sequence({delayTime(4), easeBackOut(moveTo(1, Design(44, 723)))}));
}

void Main_Screen::Replace_Level() { Replace_Screen(Screen_Id::Play_Area, 1.0f); }

void Main_Screen::Open_Shop_Popup() {
    // The high z-order keeps the shop above the menu's own sprites, which are added at lower
    // orders.
    addChild(Shop_Screen_1::create().get(), 120);
}

void Main_Screen::Reset_All() { Reset_Finished_Game(); }

// The first button that is hit wins, so one touch never sets off two actions.
void Main_Screen::onTouchesEnded(const Touch&) {
    if (Hit(Play_Button)) Play_Tapped();
    else if (Hit(Music_Button)) Music_Tapped();
    else if (Hit(Sound_Button)) Sound_Tapped();
    else if (Hit(Shop_Button)) Shop_Tapped();
}

Ref<Action> Main_Screen::Button_Press(std::function<void()> then) const {
    const float sx = Scale_XY * fx(), sy = fy();
    return sequence({scaleTo(0.2, 0.9f * sx, 0.9f * sy), scaleTo(0.2, sx, sy), callFunc(std::move(then))});
}

// Input stays off: the menu is on its way out.
void Main_Screen::Play_Tapped() {
    Touch_Disable();
    Press(Play_Button, Button_Press([this] { Replace_Level(); }));
}

// The music is muted by volume alone; the track is not stopped here, so switching it on again
// needs no restart.
void Main_Screen::Music_Tapped() {
    isMusic = isMusic ? 0 : 1;
    Music_Button->setTexture(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png");
    Audio::shared().setBackgroundMusicVolume(isMusic ? 0.2f : 0.0f);
    Tap_Sound();
}

// The volume changes before the tap sound, so switching on is confirmed by an audible tap, while
// switching off makes its own tap all but silent.
void Main_Screen::Sound_Tapped() {
    isVocal = isVocal ? 0 : 1;
    Sound_Button->setTexture(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png");
    Audio::shared().setEffectsVolume(isVocal ? 1.0f : 0.00001f);
    Tap_Sound();
}

// The shop turns input back on once it is ready.
void Main_Screen::Shop_Tapped() {
    Touch_Disable();
    Press(Shop_Button, Button_Press([this] { Open_Shop_Popup(); }));
}

void Main_Screen::Back_Action() { ObjClass::exitGame(); }
