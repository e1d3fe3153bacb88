#include "game/tasks/water_view.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"

using namespace engine;

namespace {

// Litres in the one coconut that fills partly on a dry day, by a draw of 1 to 5.
constexpr float kFillLevels[5] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr float kRainPartFill = 0.9f;

constexpr Vec2 kCoconutSpots[3] = {{354, 462}, {544, 272}, {736, 450}};

// The screen is drawn narrower than the window and shifted right, the background stretched back
// across it.
constexpr float kShiftRight = 113;
constexpr float kSqueezeAcross = 0.78f;
constexpr float kStretchAcross = 1.285f;

std::string Liters_Text(float liters) { return Format(tr("%.1f Liters"), liters); }

}  // namespace

bool Water_View::init() {
    Bg_Sprite = Add(Sprite::create("IG_WV_bg.png"), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);

    Add_Obtain_Popup(3, 20, Liters_Text(Collected_Liters), 50);
    Size panel = Obtain_Popup->getContentSize();
    Obtain_Label->setPosition(panel.width * 0.5f + 10, panel.height * 0.5f);

    Add_Coconuts();
    Add_Weather();
    if (isIphon5) Squeeze_Across();

    scheduleOnce([this](float) { Fill_Random_Coconut(); }, 1.0f, "Fill_Random_Coconut");
    return true;
}

void Water_View::Add_Coconuts() {
    for (int i = 0; i < 3; ++i) {
        Coco_Up[i] = Add(Sprite::create("WV_coco_up.png"), Format("Coco_Up_%d", i));
        Coco_Up[i]->setPosition(Design(kCoconutSpots[i].x, kCoconutSpots[i].y));
        Window_Scaled(Coco_Up[i]);
        Size size = Coco_Up[i]->getContentSize();
        Vec2 middle{size.width * 0.5f, size.height * 0.5f};
        Coco_Down[i] = Add(Sprite::create("WV_coco_down.png"), Format("Coco_Down_%d", i), -1, Coco_Up[i]);
        Coco_Down[i]->setPosition(middle);
        Coco_Water[i] = Add(Sprite::create("WV_water_2.png"), Format("Coco_Water_%d", i), -1, Coco_Up[i]);
        Coco_Water[i]->setPosition(middle);
        Coco_Water[i]->setScale(0);
    }
    // The back coconut is drawn over the two in front.
    Coco_Up[1]->setLocalZOrder(1);
}

void Water_View::Add_Weather() {
    Rain_Sprite = Add_Rain(1);
    Night_Overlay = Add_Night_Overlay(5);
    Show_Weather(Rain_Sprite, Night_Overlay);
}

// The rain and the night are stretched once more than the background, so that they still reach
// both edges of the window.
void Water_View::Squeeze_Across() {
    setPositionX(getPositionX() + kShiftRight * fx());
    setScaleX(getScaleX() * kSqueezeAcross);
    Bg_Sprite->setScaleX(Bg_Sprite->getScaleX() * kStretchAcross);
    for (Sprite* s : {Rain_Sprite, Night_Overlay}) s->setScaleX(Bg_Sprite->getScaleX() * kStretchAcross);
}

void Water_View::Fill_Random_Coconut() {
    Draw_Amount();
    float lastStart = Start_Filling();
    Collected_Liters = static_cast<float>(Full_Coconuts) + Part_Fill;
    float& water = MPRemainLifeFLT[Meter::Water];
    water = std::min(static_cast<float>(kFullMeter), water + Collected_Liters);
    Save_Global(water);
    Obtain_Label->setString(Liters_Text(Collected_Liters));
    scheduleOnce([this](float) { Obtain_Popoup_Come(); }, lastStart + 1.0f, "Obtain_Popoup_Come");
}

// Rain fills one or two coconuts to the brim and the next almost; a dry day half fills one at most.
void Water_View::Draw_Amount() {
    if (isRain) {
        Full_Coconuts = randomBit() ? 2 : 1;
        Part_Fill = kRainPartFill;
        return;
    }
    Full_Coconuts = 0;
    Part_Fill = kFillLevels[uniformInt(sharedRandomEngine(), 1, 5) - 1];
}

float Water_View::Start_Filling() {
    if (Full_Coconuts == 0) {
        Coco_Water[0]->runAction(sequence({delayTime(0.2), scaleTo(1.5, Part_Fill)}));
        return 0.2f;
    }
    for (int i = 0; i < Full_Coconuts; ++i)
        Coco_Water[i]->runAction(sequence({delayTime(0.2 + 2.0 * i), scaleTo(2.0, 1.0f)}));
    float lastStart = 0.2f + 2.0f * static_cast<float>(Full_Coconuts);
    Coco_Water[Full_Coconuts]->runAction(sequence({delayTime(lastStart), scaleTo(2.0, Part_Fill)}));
    return lastStart;
}

// A tap anywhere closes the shown popup; the rain goes quiet with it.
bool Water_View::onTouchesBegan(const Touch&) {
    if (!Obtain_Popup_Shown()) return true;
    Audio::shared().stopAllEffects();
    Close_Obtain_Popup(true);
    return true;
}
