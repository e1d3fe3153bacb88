/*
 * Builds the meters and drains them on a one-second timer. A tick goes through Energy_Counter,
 * which drops it while paused, to Energy_Second and from there to Energy_Down, which lowers the
 * values, redraws the meters and calls Die for one that has run out. The values live in the
 * MPRemainLife globals, and Show_Meter copies them to the labels and bars. Add_Meters and Add_Fire
 * must both run before the timer starts, as the drain uses the bars and the camp fire.
 */
#include "game/hub/hub_meters.h"

#include "game/globals.h"
#include "game/island_backdrop.h"
#include "game/meter_drain.h"
#include "game/screen.h"

using namespace engine;

namespace {

// Null below 10 percent means the bar keeps its picture: falling from 12 to 8 it stays on
// MP_Progress_4.
const char* Bar_Picture(float percent) {
    if (percent >= 75) return "MP_Progress_1.png";
    if (percent >= 50) return "MP_Progress_2.png";
    if (percent >= 25) return "MP_Progress_3.png";
    if (percent >= 10) return "MP_Progress_4.png";
    return nullptr;
}

bool Is_Stock(int slot) { return slot == Meter::Water || slot == Meter::Fish; }

}  // namespace

void Hub_Meters::Add_Meters() {
    // Indexed by slot number, in steps of 98: slot 3 sits at 657 - 2 * 98 = 461. A slot above 6
    // would read past the end.
    const float homeY[7] = {0, 657, 559, 461, 363, 265, 167};
    for (int i = Meter::kFirst; i <= Meter::kLast; ++i) {
        Life_Home[i] = Screen_Layer::Design(960, homeY[i]);
        Life_Icon[i] = Hub.Add_Sprite(Format("MP_Life_%d.png", i), Format("Life_Icon[%d]", i), 5);
        Life_Icon[i]->setPosition(Life_Home[i]);
        Screen_Layer::Button_Scaled(Life_Icon[i]);
        Size icon = Life_Icon[i]->getContentSize();

        Life_Bar_BG[i] = Hub.Add_Sprite("MP_Progress_BG.png", Format("Life_Bar_BG[%d]", i), 0, Life_Icon[i]);
        Life_Bar_BG[i]->setPosition(90, icon.height * 0.5f);
        Size bg = Life_Bar_BG[i]->getContentSize();

        Life_Bar[i] = Hub.Add(ProgressBar::create("MP_Progress_1.png"), Format("Life_Bar[%d]", i), 0, Life_Bar_BG[i]);
        Life_Bar[i]->setPosition(bg.width * 0.5f, bg.height * 0.5f);
        // Fills upwards from the bottom.
        Life_Bar[i]->setMidpoint({0, 0});
        Life_Bar[i]->setBarChangeRate({0, 1});

        Life_Label[i] = Hub.Add(Label::create(Format("%d", MPRemainLifeINT[i]), "CaviarDreams_Bold.ttf", 18),
                                Format("Life_Label[%d]", i), 0, Life_Icon[i]);
        Life_Label[i]->setPosition(icon.width * 0.5f - 25, icon.height * 0.5f + 25);
        Life_Label[i]->setColor({93, 92, 92});
        Show_Meter(i);
    }
    // The fire and rest meters speak through their bars alone, the bottles through their count.
    Life_Label[Meter::Fire]->setVisible(false);
    Life_Label[Meter::Rest]->setVisible(false);
    Life_Bar_BG[Meter::Bottles]->setVisible(false);
}

void Hub_Meters::Add_Fire() { Add_Camp_Fire(Hub, Fire_Sprite, Fire_Particle); }

// A value of 10 fills the bar: water at 6.5 reads "6.5" and fills 65 percent.
void Hub_Meters::Show_Meter(int slot) {
    bool stock = Is_Stock(slot);
    float value = stock ? MPRemainLifeFLT[slot] : static_cast<float>(MPRemainLifeINT[slot]);
    Life_Label[slot]->setString(stock ? Format("%.1f", value) : Format("%d", MPRemainLifeINT[slot]));
    Life_Bar[slot]->setPercentage(value * 10);
}

void Hub_Meters::Energy_Counter() {
    if (Paused()) return;
    Energy_Second([this] { Energy_Down(); });
}

void Hub_Meters::Start_Energy_Counter() {
    Hub.schedule([this](float) { Energy_Counter(); }, "Energy_Counter", 1.0f);
}

void Hub_Meters::Stop_Energy_Counter() { Hub.unschedule("Energy_Counter"); }

// Several deaths in one drain all ask for the death screen; the director shows the last asked.
void Hub_Meters::Die(Meter::Slot meter) {
    // Stopped first, so no later tick drains again while the death screen is on its way.
    Stop_Energy_Counter();
    Die_Of(meter);
}

void Hub_Meters::Energy_Down() {
    auto drainMeter = [this](Meter::Slot slot) {
        bool left = Drain_Meter(slot) >= 1;
        Show_Meter(slot);
        return left;
    };
    auto drainStock = [this](Meter::Slot slot) {
        bool left = Drain_Stock(slot);
        Show_Meter(slot);
        return left;
    };
    // Rest is drained only if the fire has something left; water and fish below are drained either
    // way.
    if (!drainMeter(Meter::Fire)) Die(Meter::Fire);
    else if (!drainMeter(Meter::Rest)) Die(Meter::Rest);
    Store_Fire_Wood();
    // At 0 the camp fire is not redrawn and stays as it was.
    if (isFireWoodCNT >= 1) Show_Camp_Fire(Fire_Sprite, Fire_Particle, isFireWoodCNT);
    if (!drainStock(Meter::Water)) Die(Meter::Water);
    if (!drainStock(Meter::Fish)) Die(Meter::Fish);
    // Comes last because it picks the pictures from the percentages Show_Meter has just set.
    ProgressBar_Maintain();
}

void Hub_Meters::ProgressBar_Maintain() {
    for (int i = Meter::kFirst; i <= Meter::kLast; ++i)
        if (const char* picture = Bar_Picture(Life_Bar[i]->getPercentage())) Life_Bar[i]->setPicture(picture);
}
