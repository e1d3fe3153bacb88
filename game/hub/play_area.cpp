#include "game/hub/play_area.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/menus/leave_game.h"
#include "game/menus/shop_screen_1.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

constexpr const char* kFont = "BradBunR.ttf";
constexpr float kAway = Hand_Indication::kOutOfSight;
constexpr int kLastPage = 8;

// The character's two spots on the beach, by its tag.
constexpr Vec2 kRightSpot{440, 225};
constexpr Vec2 kLeftSpot{163, 204};
constexpr int kRightTag = 1;
constexpr int kLeftTag = 0;

constexpr Vec2 kShipArrives{1500, 611};
constexpr Vec2 kShipWaits{732, 611};
constexpr Vec2 kShipLeaves{-500, 611};

// The task screens by task number (the meter's index, 1 to 6; slot 0 is never chosen).
constexpr Screen_Id kTaskScreens[7] = {Screen_Id::Play_Area,        Screen_Id::Log_Collect_View, Screen_Id::BottleSend_View,
                                       Screen_Id::Water_View,       Screen_Id::FishCollect_View, Screen_Id::Fire_View,
                                       Screen_Id::Sleep_View};

bool Random_Bit() { return (random32() & 1u) != 0; }

// 1, 2 or 3 seconds.
float Blink_Wait() { return static_cast<float>(random32() % 3 + 1); }

// Minutes with at least two digits, then seconds with two.
std::string Clock_Text(int secs) {
    int minutes = secs / 60, seconds = secs % 60;
    std::string m = Format(secs > 599 ? "%d" : "0%d", minutes);
    std::string s = Format(seconds > 9 ? "%d" : "0%d", seconds);
    return m + ":" + s;
}

const char* Bar_Picture(float percent) {
    if (percent >= 75) return "MP_Progress_1.png";
    if (percent >= 50) return "MP_Progress_2.png";
    if (percent >= 25) return "MP_Progress_3.png";
    if (percent >= 10) return "MP_Progress_4.png";
    return nullptr;
}

}  // namespace

bool Play_Area::init() {
    Tsunami_Secs = 60;

    Add_Island();
    Add_Meters();
    Add_Day_Cards();
    Add_Fire();
    Add_Raft();
    Add_Character();
    Add_Weather();
    Add_Buttons();
    Add_Obtain_Popup();
    Add_Instructions();
    Add_Tsunami();
    Add_End_Popups();
    Add_Coin_Popup();

    if (isCoinGiveCNT % 3 == 0) {
        isCoinGiveCNT = 1;
        Coin_Popoup_Come();
    }
    ProgressBar_Maintain();
    Start_Phase();
    Start_Auto_Walk();
    if (!isDayChange && DayCNT > 1 && PreDayCNT < DayCNT) Day_ChangeEffect();
    isDayChange = false;
    PreDayCNT = DayCNT;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Building

Sprite* Play_Area::Add_Sprite(const std::string& picture, const std::string& name, int z, Node* parent) {
    return Add(Sprite::create(picture), name, z, parent);
}

void Play_Area::Add_Island() {
    Water_BG = Add_Sprite("MP_water.png", "Water_BG");
    Water_Animate = Add_Sprite("MP_water_animate.png", "Water_Animate");
    Island_Sprite = Add_Sprite("MP_island.png", "Island_Sprite");
    for (Sprite* s : {Water_BG, Water_Animate, Island_Sprite}) {
        s->setPosition(Centre());
        Window_Scaled(s);
    }

    Bye_Sprite = Add_Sprite("IG_PA_Panda_normal.png", "Bye_Sprite");
    Bye_Sprite->setPosition(Design(373, 477));
    Bye_Sprite->setScale(0.5f * fx(), 0.5f * fy());
    Bye_Sprite->setVisible(false);
    Bye_Eyes = Add_Sprite("IG_PA_Panda_eyeclose.png", "Bye_Eyes", 0, Bye_Sprite);
    Blink_Forever(Bye_Eyes);

    Ship_Sprite = Add_Sprite("IG_PA_ship.png", "Ship_Sprite");
    Ship_Sprite->setPosition(Design(kShipArrives.x, kShipArrives.y));
    Window_Scaled(Ship_Sprite);
    Ship_Sprite->setVisible(false);

    Tree_1 = Add_Sprite("MP_tree_1.png", "Tree_1");
    Tree_1->setPosition(Design(212, 280));
    Window_Scaled(Tree_1);
    Tree_1->setAnchorPoint({0.4f, 0});
    Tree_2 = Add_Sprite("MP_tree_2.png", "Tree_2", 0, Tree_1);
    Tree_2->setPosition(146, 293);
    Tree_2->setAnchorPoint({0.5f, 0.3f});
    Tree_2->runAction(Sway_Forever());
}

void Play_Area::Add_Meters() {
    const float homeY[7] = {0, 657, 559, 461, 363, 265, 167};
    for (int i = 1; i <= 6; ++i) {
        Life_Home[i] = Design(960, homeY[i]);
        Life_Icon[i] = Add_Sprite(Format("MP_Life_%d.png", i), Format("Life_Icon[%d]", i), 5);
        Life_Icon[i]->setPosition(Life_Home[i]);
        Button_Scaled(Life_Icon[i]);
        Size icon = Life_Icon[i]->getContentSize();

        Life_Bar_BG[i] = Add_Sprite("MP_Progress_BG.png", Format("Life_Bar_BG[%d]", i), 0, Life_Icon[i]);
        Life_Bar_BG[i]->setPosition(90, icon.height * 0.5f);
        Size bg = Life_Bar_BG[i]->getContentSize();

        Life_Bar[i] = Add(ProgressBar::create("MP_Progress_1.png"), Format("Life_Bar[%d]", i), 0, Life_Bar_BG[i]);
        Life_Bar[i]->setPosition(bg.width * 0.5f, bg.height * 0.5f);
        // Fills upwards from the bottom.
        Life_Bar[i]->setMidpoint({0, 0});
        Life_Bar[i]->setBarChangeRate({0, 1});

        Life_Label[i] = Add(Label::create(Format("%d", MPRemainLifeINT[i]), "CaviarDreams_Bold.ttf", 18),
                            Format("Life_Label[%d]", i), 0, Life_Icon[i]);
        Life_Label[i]->setPosition(icon.width * 0.5f - 25, icon.height * 0.5f + 25);
        Life_Label[i]->setColor({93, 92, 92});
        Show_Meter(i);
    }
    // The fire and rest meters speak through their bars alone, the bottles through their count.
    Life_Label[5]->setVisible(false);
    Life_Label[6]->setVisible(false);
    Life_Bar_BG[2]->setVisible(false);
}

void Play_Area::Add_Day_Cards() {
    Day_Card = Add_Sprite("MP_days.png", "Day_Card", 5);
    Day_Card->setPosition(Design(512, 725));
    Button_Scaled(Day_Card);
    Size card = Day_Card->getContentSize();
    Day_Label = Add(Label::create(Format("Day %d", DayCNT), kFont, 50), "Day_Label", 0, Day_Card);
    Day_Label->setPosition(card.width * 0.5f, card.height * 0.5f);

    // Flat until the day changes, then it unfolds upwards over the old card.
    Day_Card_New = Add_Sprite("MP_days.png", "Day_Card_New", 5);
    Day_Card_New->setPosition(Design(512, 694));
    Day_Card_New->setScale(Scale_XY * fx(), 0);
    Day_Card_New->setAnchorPoint({0.5f, 0});
    Day_Label_New = Add(Label::create(Format("Day %d", DayCNT), kFont, 50), "Day_Label_New", 0, Day_Card_New);
    Day_Label_New->setPosition(card.width * 0.5f, card.height * 0.5f);
}

void Play_Area::Add_Fire() {
    Fire_Sprite = Add_Sprite(Format("MP_Fire_%d.png", isFireWoodCNT < 0 ? 0 : isFireWoodCNT), "Fire_Sprite");
    Fire_Sprite->setPosition(Design(85, 359));
    Window_Scaled(Fire_Sprite);
    Fire_Particle = Add(ParticleSystem::create("fire11.plist"), "Fire_Particle", 0, Fire_Sprite);
    Fire_Particle->setPosition(69, 66);
    Fire_Particle->setScale(isFireWoodCNT * 2 / 10.0f);
}

void Play_Area::Add_Raft() {
    Raft_Sprite = Add_Sprite("IG_RM_Raft_16.png", "Raft_Sprite");
    Raft_Sprite->setPosition(Design(705, 542));
    Raft_Sprite->setScale(0.6f * fx(), 0.6f * fy());
    Raft_Sprite->setVisible(false);
    Raft_Char = Add_Sprite("Char_on_raft_1.png", "Raft_Char", 0, Raft_Sprite);
    Raft_Char->setPosition(280, 352);
    Raft_Char->setScale(1.4f);
    Raft_Char_Eyes = Add_Sprite("Char_on_raft_2.png", "Raft_Char_Eyes", 0, Raft_Char);
    Blink_Forever(Raft_Char_Eyes);
}

void Play_Area::Add_Character() {
    Char_Sprite = Add_Sprite("Char_normal.png", "Char_Sprite");
    Char_Sprite->setPosition(Design(kRightSpot.x, kRightSpot.y));
    Char_Sprite->setScale(-0.78f * fx(), 0.8f * fy());
    Char_Sprite->setAnchorPoint({0.4f, 0});
    Char_Sprite->setTag(kRightTag);
    Char_Eyes = Add_Sprite("Char_eye_close.png", "Char_Eyes", 0, Char_Sprite);
    Blink_Forever(Char_Eyes);
}

// Eyes sit on the middle of the face picture they close, hidden between blinks.
void Play_Area::Blink_Forever(Sprite* eyes) {
    Size face = eyes->getParent()->getContentSize();
    eyes->setPosition(face.width * 0.5f, face.height * 0.5f);
    eyes->setVisible(false);
    float open = Blink_Wait();
    float closedAgain = Blink_Wait();
    eyes->runAction(repeatForever(sequence({delayTime(open), show(), delayTime(0.2), hide(), delayTime(closedAgain)})));
}

// The rain loops for as long as this visit lasts, however the island is left: by a task, the back
// key, the quit confirmation, a death or an ending.
void Play_Area::onExit() {
    if (Rain_Sound) Audio::shared().stopEffect(Rain_Sound);
    Rain_Sound = 0;
    Screen_Layer::onExit();
}

void Play_Area::Add_Weather() {
    Rain_Sprite = Add_Sprite("MP_Rain_1.png", "Rain_Sprite");
    Rain_Sprite->setPosition(Centre());
    Window_Scaled(Rain_Sprite);
    Rain_Sprite->setVisible(false);
    Rain_Sprite->runAction(repeatForever(animate({"MP_Rain_2.png", "MP_Rain_1.png"}, 0.1)));

    Night_Overlay = Add_Sprite("blackBg.png", "Night_Overlay");
    Night_Overlay->setPosition(Design(512, 384));
    Window_Scaled(Night_Overlay);
    Night_Overlay->setOpacity(180);
    Night_Overlay->setVisible(false);

    isNight = Random_Bit();
    if (isNight) Night_Overlay->setVisible(true);
    isRain = Random_Bit();
    if (isRain) {
        Rain_Sound = Audio::shared().playEffect("rain_Snd.mp3", true);
        Rain_Sprite->setVisible(true);
    }
}

Sprite* Play_Area::Add_Button(const std::string& picture, const std::string& name, Vec2 design) {
    Sprite* button = Add_Sprite(picture, name, 5);
    button->setPosition(Design(design.x, design.y));
    Button_Scaled(button);
    return button;
}

void Play_Area::Add_Buttons() {
    Setting_Btn = Add_Button("btn_setting.png", "Setting_Btn", {43, 724});
    Coin_Btn = Add_Button("btn_coin.png", "Coin_Btn", {127, 724});
    Help_Btn = Add_Button("btn_help.png", "Help_Btn", {43, 137});
    // The settings group starts folded away, showing what the player chose earlier in this run.
    Music_Btn = Add_Button(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png", "Music_Btn", {46, 635});
    Sound_Btn = Add_Button(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png", "Sound_Btn", {46, 547});
    Home_Btn = Add_Button("Btn_home.png", "Home_Btn", {46, 458});
    for (Sprite* s : {Music_Btn, Sound_Btn, Home_Btn}) s->setVisible(false);
    Raft_Btn = Add_Button("IG_RM_raft.png", "Raft_Btn", {135, 137});
}

void Play_Area::Add_Obtain_Popup() {
    Obtain_Popup = Add_Sprite("CM_Obtain_PopUp_5.png", "Obtain_Popup", 2);
    Size popup = Obtain_Popup->getContentSize();
    Obtain_Close = Add_Sprite("CM_close.png", "Obtain_Close", 2, Obtain_Popup);
    Obtain_Close->setPosition(popup.width, popup.height);
    Obtain_Label = Add(Label::create("Fire Fully Stocked", kFont, 40), "Obtain_Label", 0, Obtain_Popup);
    Obtain_Label->setPosition(popup.width * 0.5f + 30, popup.height * 0.5f);
    Obtain().Setup();
}

void Play_Area::Add_Instructions() {
    Info_Arrow = Add_Sprite("PA_IS_Arroq_0.png", "Info_Arrow", 2);
    Info_Arrow->setPosition(Design(694, 426));
    Window_Scaled(Info_Arrow);
    Info_Arrow->setTag(0);

    Info_Popup = Add_Sprite("PA_IS_popup_0.png", "Info_Popup", 2);
    Info_Popup->setPosition(Centre());
    Window_Scaled(Info_Popup);
    Info_Close = Add_Sprite("CM_close.png", "Info_Close", 0, Info_Popup);
    Info_Close->setPosition(800, 620);
    Info_Next = Add_Sprite("PA_IS_Next.png", "Info_Next", 0, Info_Popup);
    Info_Next->setPosition(718, 163);
    Info_Prev = Add_Sprite("PA_IS_Pre.png", "Info_Prev", 0, Info_Popup);
    Info_Prev->setPosition(305, 163);
    Info_Prev->setVisible(false);
}

void Play_Area::Add_Tsunami() {
    Tsunami_Clock = Add_Sprite("IG_TS_Timer.png", "Tsunami_Clock", 5);
    Tsunami_Clock->setPosition(Design(727, 726));
    Window_Scaled(Tsunami_Clock);
    Tsunami_Clock->setVisible(false);
    Tsunami_Clock_Label = Add(Label::create("00:00", kFont, 30), "Tsunami_Clock_Label", 0, Tsunami_Clock);
    Tsunami_Clock_Label->setColor(kBlack);
    Tsunami_Clock_Label->setAlignment(TextAlign::Center);
    Tsunami_Clock_Label->setPosition(148, 21);

    Floating_Sprite = Add_Sprite("IG_TS_floating.png", "Floating_Sprite", 3);
    Floating_Sprite->setPosition(Design(400, 405));
    Window_Scaled(Floating_Sprite);
    Floating_Sprite->setVisible(false);

    Tsunami_Effect = Add_Sprite("IG_LC_TsunamiEffect_1.png", "Tsunami_Effect", 2);
    Tsunami_Effect->setPosition(Design(512, 384));
    Window_Scaled(Tsunami_Effect);
    Tsunami_Effect->setVisible(false);

    Storm_Sprite = Add_Sprite("IG_TS_Storm_1.png", "Storm_Sprite", 2);
    Storm_Sprite->setPosition(Design(1024, 768));
    Window_Scaled(Storm_Sprite);
    Storm_Sprite->setAnchorPoint({0.5f, 0});
    Storm_Sprite->runAction(repeatForever(animate(frameNames("IG_TS_Storm_%d.png", 1, 8), 0.1)));
}

Sprite* Play_Area::Add_End_Popup(const char* picture, const std::string& name) {
    Sprite* popup = Add_Sprite(picture, name, 5);
    popup->setPosition(Centre());
    Window_Scaled(popup);
    popup->setOpacity(0);
    popup->setVisible(false);
    return popup;
}

void Play_Area::Add_End_Popups() {
    Over_Popup = Add_End_Popup("IG_CP_pop.png", "Over_Popup");
    Size over = Over_Popup->getContentSize();
    Over_Label = Add(Label::create("You died in a Tsunami. You failed to escape the island before 30 days.", kFont, 50),
                     "Over_Label", 0, Over_Popup);
    Over_Label->setColor(kBlack);
    Over_Label->setAlignment(TextAlign::Center);
    Over_Label->setDimensions(400, 0);
    Over_Label->setPosition(over.width * 0.5f, over.height * 0.5f);
    Over_Label->setOpacity(0);
    Done_Popup = Add_End_Popup("IG_PA_Gamecomplate.png", "Done_Popup");
    Boat_Popup = Add_End_Popup("PA_IS_Boat.png", "Boat_Popup");
}

void Play_Area::Add_Coin_Popup() {
    Coin_Popup = Add_End_Popup("CM_Obtain_PopUp_10.png", "Coin_Popup");
    Coin_Amount = Random_Bit() ? 2 : 1;
    Size popup = Coin_Popup->getContentSize();
    Coin_Label = Add(Label::create(Format(Coin_Amount == 2 ? "Earned %d Coins." : "Earned %d Coin.", Coin_Amount),
                                   kFont, 40),
                     "Coin_Label", 0, Coin_Popup);
    Coin_Label->setPosition(popup.width * 0.5f + 30, popup.height * 0.5f);
    Coin_Label->setColor(kBlack);
    Coin_Label->setOpacity(0);
    Coin_Close = Add_Sprite("CM_close.png", "Coin_Close", 0, Coin_Popup);
    Coin_Close->setPosition(404, 110);
}

// The instructions come first; once they have been closed on an earlier visit, the ending the
// game has reached, or else normal play with its energy countdown.
void Play_Area::Start_Phase() {
    if (!Read_Key(Key::InstructionDone)) return Instruction_Open();
    Save_Key(Key::InstructionDone, true);
    Info_Popup->setVisible(false);
    Info_Arrow->setVisible(false);
    if (Read_Key(Key::RaftDone)) return Raft_Complate();
    if (DayCNT >= 25 && DayCNT <= 29) {
        bool boatBit = Random_Bit();
        if (boatBit && Read_Key(Key::BottleThrueCNT) > 5) return Boat_Come();
        return Start_Energy_Counter();
    }
    if (DayCNT < 25) return Start_Energy_Counter();
    Tsunami_Clock->setVisible(true);
    Tsunami_Timer();
    schedule([this](float) { Tsunami_Timer(); }, "Tsunami_Timer", 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Meters, energy and the day cycle

void Play_Area::Show_Meter(int i) {
    bool stock = i == 3 || i == 4;
    float value = stock ? MPRemainLifeFLT[i] : static_cast<float>(MPRemainLifeINT[i]);
    Life_Label[i]->setString(stock ? Format("%.1f", value) : Format("%d", MPRemainLifeINT[i]));
    Life_Bar[i]->setPercentage(value * 10);
}

void Play_Area::Show_Fire() {
    Fire_Sprite->setTexture(Format("MP_Fire_%d.png", isFireWoodCNT));
    Fire_Particle->setScale(isFireWoodCNT * 2 / 10.0f);
}

void Play_Area::Energy_Counter() {
    // The countdown waits while the player reads the instructions or collects coins.
    if (Info_Popup->isVisible() || Coin_Popup->isVisible()) return;
    if (--EnergyTime > 0) return;
    Energy_Down();
    EnergyTime = 40;
}

void Play_Area::Start_Energy_Counter() {
    schedule([this](float) { Energy_Counter(); }, "Energy_Counter", 1.0f);
}

void Play_Area::Stop_Energy_Counter() { unschedule("Energy_Counter"); }

// Several deaths in one drain all ask for the death screen; the director shows the last asked.
void Play_Area::Die(int reason, int type) {
    Stop_Energy_Counter();
    DethReasone = reason;
    Replace_With_Death(type);
}

void Play_Area::Energy_Down() {
    auto drainMeter = [this](int i) {
        MPRemainLifeINT[i] = std::max(MPRemainLifeINT[i] - 2, 0);
        Show_Meter(i);
        Save_Global(MPRemainLifeINT[i]);
        return MPRemainLifeINT[i] >= 1;
    };
    auto drainStock = [this](int i) {
        MPRemainLifeFLT[i] -= 0.5f;
        bool left = MPRemainLifeFLT[i] > 0;
        if (!left) MPRemainLifeFLT[i] = 0;
        Show_Meter(i);
        Save_Global(MPRemainLifeFLT[i]);
        return left;
    };

    if (!drainMeter(5)) Die(5, 1);
    else if (!drainMeter(6)) Die(6, 4);
    isFireWoodCNT = MPRemainLifeINT[Meter::Fire] / 2;
    Save_Global(isFireWoodCNT);
    if (isFireWoodCNT >= 1) Show_Fire();
    if (!drainStock(3)) Die(3, 2);
    if (!drainStock(4)) Die(8, 3);  // hunger
    ProgressBar_Maintain();
}

// Below 10 per cent a bar keeps the picture it has.
void Play_Area::ProgressBar_Maintain() {
    for (int i = 1; i <= 6; ++i)
        if (const char* picture = Bar_Picture(Life_Bar[i]->getPercentage())) Life_Bar[i]->setPicture(picture);
}

void Play_Area::Coin_Popoup_Come() { Popup{Coin_Popup, Coin_Label, Coin_Close}.Come(); }

void Play_Area::Collect_Coins() {
    auto coins = Add(ParticleSystem::create("CoinFollower.plist"), "Coin_Particle", 10);
    coins->setScale((fx() + fy()) * 0.5f);
    coins->setPosition(Coin_Popup->getPosition());
    Audio::shared().playEffect("Coin collect.mp3");
    coins->runAction(sequence({moveTo(1.0, Coin_Btn->getPosition()), removeSelf()}));
    Change_Coins(Coin_Amount);
    Tap_Sound();
    Coin_Popup->setVisible(false);
    Coin_Popup->setPosition(kAway, kAway);
}

void Play_Area::Day_ChangeEffect() {
    for (const auto& b : Button_Places()) b.node->setPosition(b.away);
    Day_Label->setString(Format("Day %d", DayCNT - 1));
    Day_Label_New->setString(Format("Day %d", DayCNT));
    Day_Card_New->runAction(
        sequence({delayTime(1.0), scaleTo(0.5, fx(), fy()), callFunc([this] { Come_Button(); })}));
}

// What an ending has put out of reach stays there when the day card has turned: the boat takes
// every button away, the raft the help and raft buttons and the meters.
void Play_Area::Come_Button() {
    bool boat = Ship_Sprite->isVisible();
    bool raft = Raft_Sprite->isVisible();
    for (const auto& b : Button_Places())
        if (!boat && !(raft && b.playRow)) b.node->runAction(moveTo(0.2, b.home));
}

void Play_Area::Out_Button() {
    for (const auto& b : Button_Places()) b.node->runAction(moveTo(0.2, b.away));
}

std::vector<Play_Area::Button_Place> Play_Area::Button_Places() const {
    std::vector<Button_Place> places{
        {Setting_Btn, Design(43, 724), Design(43, 900), false},  {Coin_Btn, Design(127, 724), Design(127, 900), false},
        {Help_Btn, Design(43, 137), Design(-300, 137), true},    {Raft_Btn, Design(135, 137), Design(-300, 137), true},
        {Music_Btn, Design(46, 635), Design(-300, 635), false}, {Sound_Btn, Design(46, 547), Design(-300, 547), false},
        {Home_Btn, Design(46, 458), Design(-300, 458), false},
    };
    for (int i = 1; i <= 6; ++i) places.push_back({Life_Icon[i], Life_Home[i], {1300 * fx(), Life_Home[i].y}, true});
    return places;
}

// ---------------------------------------------------------------------------------------------
// Touches

bool Play_Area::onTouchesBegan(const Touch&) {
    Ref<Play_Area> self(this);
    if (Info_Popup->isVisible()) {
        Instruction_Touch();
        return true;
    }
    Ending_Touch();
    Play_Touch();
    Walk_Touch();
    return true;
}

void Play_Area::Instruction_Touch() {
    int page = Info_Arrow->getTag();
    if (Hit(Info_Close)) {
        Audio::shared().playEffect("tap button.mp3");
        Save_Key(Key::InstructionDone, true);
        Info_Popup->setVisible(false);
        Info_Arrow->setVisible(false);
    } else if (Hit(Info_Next) && Info_Next->isVisible()) {
        Info_Prev->setVisible(true);
        Audio::shared().playEffect("tap button.mp3");
        Show_Page(page + 1);
        if (page + 1 >= kLastPage) Info_Next->setVisible(false);
    } else if (Hit(Info_Prev) && Info_Prev->isVisible()) {
        Info_Next->setVisible(true);
        Audio::shared().playEffect("tap button.mp3");
        Show_Page(page - 1);
        if (page - 1 <= 0) Info_Prev->setVisible(false);
    }
}

void Play_Area::Show_Page(int page) {
    Info_Arrow->setTag(page);
    Info_Arrow->setTexture(Format("PA_IS_Arroq_%d.png", page));
    Info_Popup->setTexture(Format("PA_IS_popup_%d.png", page));
}

void Play_Area::Instruction_Open() {
    Show_Page(0);
    Info_Popup->setVisible(true);
    Info_Arrow->setVisible(true);
    Info_Next->setVisible(true);
    Info_Prev->setVisible(false);
}

void Play_Area::Ending_Touch() {
    if (Over_Popup->isVisible()) {
        Stop_Energy_Counter();
        Audio::shared().stopAllEffects();
        Save_Key(Key::Reset, true);
        Touch_Disable();
        Leave(Screen_Id::Congratulation_View, 1.0f);
    } else if (Done_Popup->isVisible()) {
        Stop_Energy_Counter();
        Touch_Disable();
        Leave(Screen_Id::Main_Screen, 1.0f);
    } else if (Boat_Popup->isVisible()) {
        Point_At_Boat();
    } else if (Hit(Char_Sprite) && Ship_Sprite->isVisible() && Ship_Sprite->getNumberOfRunningActions() == 0) {
        hnd_PA->HideHand();
        // Held by the player, the character stops any walk it was on.
        Character_Normal();
        Drag_Active = 1;
    }
}

void Play_Area::Play_Touch() {
    if (Obtain_Popup->isVisible()) {
        if (!Hit(Obtain_Close)) return;
        Audio::shared().playEffect("tap button.mp3");
        Touch_Disable();
        Obtain_Close->runAction(sequence({scaleTo(0.1, 0.9f * fx(), fy()), scaleTo(0.1, fx(), 0.9f * fy()),
                                          scaleTo(0.1, fx(), fy()), callFunc([this] { Obtain_Popoup_Out(); })}));
        return;
    }
    if (Coin_Popup->isVisible()) {
        if (Hit(Coin_Close)) Collect_Coins();
        return;
    }
    auto press = [](Sprite* button) {
        button->stopAllActions();
        button->runAction(Press_Animation(0.1f));
    };
    if (Hit(Raft_Btn) && Raft_Btn->isVisible() && !Task_Chosen) return Raft_Button_Tapped();
    if (Hit(Setting_Btn)) {
        Tap_Sound();
        press(Setting_Btn);
        return Toggle_Settings();
    }
    if (Hit(Music_Btn) && Music_Btn->isVisible()) return Toggle_Music();
    if (Hit(Sound_Btn) && Music_Btn->isVisible()) return Toggle_Sound();
    if (Hit(Home_Btn) && Home_Btn->isVisible()) {
        Tap_Sound();
        Home_Btn->runAction(Press_Animation(0.1f));
        addChild(Leave_Game::create().get(), 100);
        return;
    }
    if (Hit(Help_Btn)) {
        Tap_Sound();
        Instruction_Open();
        return press(Help_Btn);
    }
    if (Hit(Coin_Btn)) {
        Audio::shared().playEffect("tap button.mp3");
        Shop_Screenopen();
        return press(Coin_Btn);
    }
    if (Hit(Raft_Sprite) && Raft_Sprite->isVisible() && Raft_Sprite->getOpacity() == 255) {
        // Anything but 255 ignores the taps that come while the raft sails.
        Raft_Sprite->setOpacity(254);
        hnd_PA->HideHand();
        return Panda_Haand_Animation();
    }
    // The first meter tapped is the visit's choice, also while its press still runs.
    if (Task_Chosen || Has_Left()) return;
    for (int i = 1; i <= 6; ++i) {
        if (!Hit(Life_Icon[i])) continue;
        Task_Chosen = true;
        Audio::shared().playEffect("tap button.mp3");
        isSelectedLevel = i;
        Life_Icon[i]->runAction(Press_Animation(0.1f, [this] { Replace_View(); }));
        return;
    }
}

void Play_Area::Raft_Button_Tapped() {
    Leave_For_Task(Screen_Id::RaftMaking_View, [] {
        Tap_Sound();
        Touch_Disable();
    });
    Raft_Btn->runAction(Press_Animation(0.1f));
}

// Leaving stops the countdown and every sound of the island.
void Play_Area::Leave_For_Task(Screen_Id task, const std::function<void()>& beforeLeaving) {
    if (Has_Left()) return;
    Stop_Energy_Counter();
    Audio::shared().stopAllEffects();
    if (beforeLeaving) beforeLeaving();
    Leave(task, 1.0f);
}

void Play_Area::Toggle_Settings() { Show_Settings(!Home_Btn->isVisible()); }

void Play_Area::Show_Settings(bool shown) {
    for (Sprite* s : {Music_Btn, Sound_Btn, Home_Btn}) s->setVisible(shown);
}

void Play_Area::Toggle_Music() {
    isMusic = isMusic == 1 ? 0 : 1;
    Music_Btn->setTexture(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png");
    Audio::shared().setBackgroundMusicVolume(isMusic ? 0.2f : 0.0f);
    Tap_Sound();
}

void Play_Area::Toggle_Sound() {
    isVocal = isVocal == 1 ? 0 : 1;
    Sound_Btn->setTexture(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png");
    Audio::shared().setEffectsVolume(isVocal ? 1.0f : 0.0f);
    Tap_Sound();
}

void Play_Area::Walk_Touch() {
    bool shipInView = Ship_Sprite->isVisible();
    int tag = Char_Sprite->getTag();
    if (Touch_Pos.x > Char_Sprite->getPositionX()) {
        if (tag != kLeftTag || shipInView) return;
        Walk_To(kRightTag);
    } else {
        if (tag != kRightTag || shipInView) return;
        Walk_To(kLeftTag);
    }
    // The idle walk comes ten seconds after the player's.
    Start_Auto_Walk();
}

void Play_Area::Start_Auto_Walk() {
    unschedule("Character_AutoWalk");
    schedule([this](float) { Character_AutoWalk(); }, "Character_AutoWalk", 10.0f);
}

// The idle walk leaves the character alone while the player holds it.
void Play_Area::Character_AutoWalk() {
    if (Drag_Active == 1) return;
    Walk_To(Char_Sprite->getTag() == kRightTag ? kLeftTag : kRightTag);
}

void Play_Area::Walk_To(int tag) {
    Vec2 spot = tag == kRightTag ? kRightSpot : kLeftSpot;
    Char_Sprite->setTag(tag);
    Char_Sprite->setScaleX((tag == kRightTag ? -0.78f : 0.78f) * fx());
    Char_Sprite->stopAllActions();
    Character_Walk();
    Char_Sprite->runAction(sequence({moveTo(2.0, Design(spot.x, spot.y)), callFunc([this] { Character_Normal(); })}));
}

void Play_Area::Character_Walk() {
    Char_Sprite->runAction(repeatForever(animate(frameNames("Char_Walk_%d.png", 1, 8), 0.1)));
}

void Play_Area::Character_Normal() {
    Char_Sprite->stopAllActions();
    Char_Sprite->setTexture("Char_stand.png");
}

void Play_Area::onTouchesMoved(const Touch&) {
    if (Drag_Active == 1) Char_Sprite->setPosition(Touch_Pos);
}

void Play_Area::onTouchesEnded(const Touch&) {
    if (Drag_Active != 1) return;
    Drag_Active = 0;
    if (Char_Sprite->getBoundingBox().intersectsRect(Ship_Sprite->getBoundingBox())) return Boat_Leaves();
    // Back on the right-hand spot, facing the way that spot faces.
    Char_Sprite->setPosition(Design(kRightSpot.x, kRightSpot.y));
    Char_Sprite->setTag(kRightTag);
    Char_Sprite->setScaleX(-0.78f * fx());
}

// A meter's choice stands while its press runs; the key stays on in case the task is refused.
void Play_Area::onKeyReleased(int keyCode) {
    if (!Task_Chosen) Screen_Layer::onKeyReleased(keyCode);
}

void Play_Area::Back_Action() {
    Stop_Energy_Counter();
    Leave(Screen_Id::Main_Screen, 0.5f);
}

void Play_Area::Replace_View() {
    Task_Chosen = false;
    const int level = isSelectedLevel;
    if (level < 1 || level > 6) return;
    // A task that cannot be done says why; the player stays on the island.
    auto refuse = [this](const char* picture, const char* text) {
        Obtain_Popup->setTexture(picture);
        Obtain_Label->setString(text);
        Obtain_Popoup_Come();
    };
    if (level == 5 && isFireWoodCNT >= 5) return refuse("CM_Obtain_PopUp_5.png", "Fire Fully Stocked");
    if (level == 5 && MPRemainLifeINT[Meter::Logs] <= 0) return refuse("CM_Obtain_PopUp_1.png", "Collect More Logs!");
    // A message goes out only in a bottle from the stock.
    if (level == 2 && MPRemainLifeINT[Meter::Bottles] <= 0) return refuse("CM_Obtain_PopUp_2.png", "Collect More Bottles!");
    Leave_For_Task(kTaskScreens[level]);
}

void Play_Area::Obtain_Popoup_Come() { Obtain().Come(); }
void Play_Area::Obtain_Popoup_Out() { Obtain().Go(); }

void Play_Area::Shop_Screenopen() {
    addChild(Shop_Screen_1::create().get(), 200);
}

// ---------------------------------------------------------------------------------------------
// Endings

void Play_Area::Tsunami_Timer() {
    Tsunami_Clock_Label->setString(Clock_Text(Tsunami_Secs));
    int c = Tsunami_Secs--;
    if (c < 1) {
        unschedule("Tsunami_Timer");
        return Tsunami_StormStart();
    }
    if (c == 10) Tsunami_Clock_Label->runAction(repeatForever(blink(1.0, 1)));
}

// The ending takes every tap from here on: the instruction pages and the settings group go
// with the buttons, or they would hold the taps that the game-over popup waits for.
void Play_Area::Tsunami_StormStart() {
    Touch_Disable();
    Info_Popup->setVisible(false);
    Info_Arrow->setVisible(false);
    Show_Settings(false);
    Out_Button();
    Tsunami_Clock->runAction(moveBy(1.0, {0, 500}));
    scheduleOnce([this](float) { Tsunami_Floating(); }, 2.5f, "Tsunami_Floating");
    scheduleOnce([this](float) { Iland_Hide(); }, 1.4f, "Iland_Hide");
    Audio::shared().playEffect("Tsunami_snd.mp3");
    Tsunami_Effect->setVisible(true);
    Tsunami_Effect->runAction(animate(frameNames("IG_LC_TsunamiEffect_%d.png", 1, 28), 0.1));
}

// From now on the sea is drawn over the island and everything on it; the night and the rain
// stay over the sea, as they were over the island.
void Play_Area::Iland_Hide() {
    Water_BG->setLocalZOrder(1);
    Rain_Sprite->setLocalZOrder(1);
    Night_Overlay->setLocalZOrder(1);
}

void Play_Area::Tsunami_Floating() {
    Touch_Enable();
    Floating_Sprite->setVisible(true);
    Floating_Sprite->runAction(moveTo(4.0, Design(509, 405)));
    Floating_Sprite->runAction(repeatForever(jumpBy(4.0, {0, 0}, 10, 1)));
    scheduleOnce([this](float) { GameOver_Popup(); }, 3.0f, "GameOver_Popup");
}

void Play_Area::GameOver_Popup() {
    Over_Popup->setVisible(true);
    Over_Popup->runAction(spawn({fadeTo(0.2, 255), moveTo(0.2, Centre())}));
    Over_Label->runAction(sequence({fadeTo(0.2, 255), callFunc([] { Touch_Enable(); })}));
}

void Play_Area::Raft_Complate() {
    Day_Card->setPosition(Design(512, 1025));
    Day_Card_New->setPosition(Design(512, 1025));
    for (const auto& b : Button_Places())
        if (b.playRow) b.node->setPosition(b.away);
    Raft_Btn->setVisible(false);
    Char_Sprite->setVisible(false);
    Bye_Sprite->setVisible(true);
    Raft_Sprite->setVisible(true);
    Vec2 raft = Raft_Sprite->getPosition();
    hnd_PA->OneWayMove({.From = raft,
                        .To = raft + Vec2(50, 30),
                        .Angle = -30,
                        .Delay = 4.0f,
                        .Move_Time = 1.0f,
                        .Scale = 0.8f,
                        .Times = Node::kRepeatForever});
}

void Play_Area::Panda_Haand_Animation() {
    Audio::shared().playEffect("boat_water.mp3");
    Bye_Sprite->runAction(repeatForever(animate(frameNames("IG_PA_Panda_Byby_%d.png", 1, 6), 0.1)));
    Raft_Sprite->runAction(sequence({moveTo(8.0, Design(1500, 1000)), callFunc([this] { Reset_MainScreen(); })}));
}

void Play_Area::Reset_MainScreen() {
    Game_DonePopup();
    Stop_Energy_Counter();
    Touch_Disable();
    Save_Key(Key::Reset, true);
}

void Play_Area::End_Popup_Come(Sprite* popup) {
    popup->setVisible(true);
    popup->runAction(spawn({fadeTo(0.2, 255), moveTo(0.2, Centre())}));
    runAction(callFunc([] { Touch_Enable(); }));
}

void Play_Area::Game_DonePopup() { End_Popup_Come(Done_Popup); }

void Play_Area::Boat_Come() {
    Audio::shared().playEffect("boat_engine.mp3");
    Out_Button();
    unschedule("Character_AutoWalk");
    Ship_Sprite->setVisible(true);
    Ship_Sprite->runAction(sequence({place(Design(kShipArrives.x, kShipArrives.y)),
                                     moveTo(4.0, Design(kShipWaits.x, kShipWaits.y)),
                                     callFunc([this] { Game_BoatPopup(); })}));
}

void Play_Area::Game_BoatPopup() { End_Popup_Come(Boat_Popup); }

void Play_Area::Point_At_Boat() {
    Stop_Energy_Counter();
    Boat_Popup->setVisible(false);
    hnd_PA->OneWayMove({.From = Char_Sprite->getPosition(),
                        .To = Design(kShipWaits.x, kShipWaits.y),
                        .Angle = -30,
                        .Delay = 0.2f,
                        .Move_Time = 1.0f,
                        .Scale = 0.8f,
                        .Times = Node::kRepeatForever});
}

void Play_Area::Boat_Leaves() {
    Touch_Disable();
    Char_Sprite->setVisible(false);
    Char_Sprite->setPosition(kAway, kAway);
    Audio::shared().playEffect("boat_engine.mp3");
    Ship_Sprite->runAction(sequence({moveTo(4.0, Design(kShipLeaves.x, kShipLeaves.y)), callFunc([this] {
                                         // Being rescued ends the game as the raft does: the next
                                         // game from the main menu starts on day 1.
                                         Save_Key(Key::Reset, true);
                                         Game_DonePopup();
                                     })}));
}
