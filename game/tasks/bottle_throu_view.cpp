/*
 * Plays the throw as chained actions started in init: the bottle's jumps end in Bottle_Move, and
 * the near water's scroll ends in Lyr_MoveCont, which sets both layers back and starts them again.
 * Touches work just the popup, and closing it stores the day and leaves for the hub.
 */
#include "game/tasks/bottle_throu_view.h"

#include "engine/actions.h"
#include "engine/audio.h"

using namespace engine;

namespace {

void Splash() { Screen_Layer::Play_Effect("WaterPut.mp3"); }

}  // namespace

bool BottleThrou_View::init() {
    Sky_Sprite = Add(Sprite::create("IG_BV_Sky_BG.png"), "Sky_Sprite");
    Sky_Sprite->setPosition(Centre());
    Window_Scaled(Sky_Sprite);

    Water_Back_Layer = Add_Water("IG_BV_Water_Back.png", "Water_Back_Layer", 5);
    Bottle_Sprite = Add(Sprite::create("IG_BT_bottle.png"), "Bottle_Sprite");
    Bottle_Sprite->setPosition(Design(-50, 600));
    Button_Scaled(Bottle_Sprite);
    // The bottle swims between the far and the near waves.
    Water_Top_Layer = Add_Water("IG_BV_Water_Top.png", "Water_Top_Layer", 6);

    Start_Sea();
    Throw_Bottle();
    // The sky only carries the timing. The first splash comes at 2.0 s, as the opening jump lands,
    // and the second at 4.5 s, within the second jump.
    Sky_Sprite->runAction(
        sequence({delayTime(2.0), callFunc(Splash), delayTime(2.5), callFunc(Splash)}));
    Add_Popup();
    return true;
}

// Strips a picture wide apart, the first on the window, the others queued to its left.
Layer* BottleThrou_View::Add_Water(const char* picture, const char* name, int strips) {
    Layer* water = Add(Layer::create(), name);
    water->setPosition(0, 0);
    for (int i = 0; i < strips; ++i) {
        Sprite* strip = Add(Sprite::create(picture), Format("Strip[%d]", i), 0, water);
        // With fx() at 1 the strips' centres lie at 512, -512, -1536 and so on.
        strip->setPosition((512 - 1024 * static_cast<float>(i)) * fx(), H() * 0.5f);
        Window_Scaled(strip);
    }
    return water;
}

void BottleThrou_View::Start_Sea() {
    // The same distance in 30 s against 27 s makes the far waves slower than the near ones. With
    // fx() at 1, a run of 3072 brings strip 3 from -2560 to 512, where strip 0 began, so the near
    // water's jump back shows the same picture.
    Water_Back_Layer->runAction(moveTo(30, {3072, 0}));
    Water_Top_Layer->runAction(sequence({moveTo(27, {3072, 0}), callFunc([this] { Lyr_MoveCont(); })}));
}

// The far water's longer run is cut short, so the two never pile up moves.
void BottleThrou_View::Lyr_MoveCont() {
    for (Layer* water : {Water_Back_Layer, Water_Top_Layer}) {
        water->stopAllActions();
        water->setPosition(0, 0);
    }
    Start_Sea();
}

void BottleThrou_View::Throw_Bottle() {
    // A spawn lasts as long as its longest part, so the second jump waits for the 3 s turn and
    // Bottle_Move is called after 7 s.
    Bottle_Sprite->runAction(sequence({
        spawn({jumpTo(2.0, Design(483, 300), 450, 1), rotateBy(3.0, 360)}),
        jumpTo(2.0, Design(500, 360), 100, 1),
        jumpTo(2.0, Design(520, 380), 40, 1),
        callFunc([this] { Bottle_Move(); }),
    }));
}

void BottleThrou_View::Bottle_Move() {
    // Two separate actions, because the bobbing never finishes: put before the drift in a
    // sequence, it would keep the drift from starting.
    Bottle_Sprite->runAction(repeatForever(jumpBy(5.0, {0, 0}, 40, 2)));
    Bottle_Sprite->runAction(moveTo(23, Design(1500, 380)));
}

void BottleThrou_View::Add_Popup() {
    // Built by hand for its own picture and centred text, but kept in the shared members, so that
    // Obtain() and Obtain_Popup_Shown work on it.
    Obtain_Popup = Add(Sprite::create("PA_IS_popup.png"), "Obtain_Popup", 2);
    const char* text = tr("Your Message is on its Way.\n Send more bottles and\n if you are LUCKY someone will find it");
    Obtain_Label = Add(Label::create(text, "BradBunR.ttf", 38),
                       "Obtain_Label", 0, Obtain_Popup);
    Size size = Obtain_Popup->getContentSize();
    Obtain_Label->setPosition(size.width * 0.5f, size.height * 0.5f);
    Obtain_Label->setDimensions(400, 0);
    Obtain_Label->setAlignment(TextAlign::Center);
    Obtain().Setup();
}

bool BottleThrou_View::onTouchesBegan(const Touch&) {
    if (Obtain_Popup_Shown())
        Close_Popup();
    else
        Obtain_Popoup_Come();
    return true;
}

// The scene's fade covers the popup going; input stays off for the island to turn on.
void BottleThrou_View::Close_Popup() {
    Tap_Sound();
    EnergyUnshedul();
    Advance_Day();
    // The empty callback means nothing waits for the popup: it fades while the screen is already
    // leaving, unlike in Close_Obtain_Popup.
    Obtain().Go([] {});
    Replace_MainPA();
}
