/*
 * Plays the hopping game on a ring of four cloud rows. A tap becomes one hop: the character jumps
 * sideways while the clouds slide down a row, and half a second later the lowest row goes back on
 * top with a new stone and the landing is tested against the row that came down. Input stays off
 * until that test is over, because Bottom_Row, Char_Step and Stone_Col must change together. The
 * clock, a fall and the done button all end in Obtain_Popoup_Come, which settles the game once.
 */
#include "game/tasks/mini_game_run_jump_2.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"

using namespace engine;

namespace {

constexpr float kOut = Hand_Indication::kOutOfSight;
// Left and right hops are equally long, while the next row's columns lie 82 points to one side and
// 100 to the other: from 340 to 258 or 440.
constexpr float kHop = 100;
constexpr float kOddRowX[3] = {340, 522, 704};
constexpr float kEvenRowX[4] = {258, 440, 622, 804};

float Column_X(int row, int column) { return row % 2 == 1 ? kOddRowX[column - 1] : kEvenRowX[column - 1]; }

}  // namespace

bool Mini_Game_RunJump_2::init() {
    Game_Time = 60.0f;
    Bottom_Row = 1;
    Coins_Won = 0;
    Bg_Sprite = Add(Sprite::create("IG_MG_2_BG.png"), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);
    Add_Top_Bar();
    Add_Tower();
    Add_Character();
    Add_Obtain_Popup(6, 5, tr("Fully Rested Now!"), 40);
    Btn_Done = Add(Sprite::create("Btn_done.png"), "Btn_Done", 5);
    Btn_Done->setPosition(Design(960, 712));
    Button_Scaled(Btn_Done);
    Add_Instructions();

    // The first stones climb by single hops to the right, at 522, 622, 704 and 804. Show_Stone
    // repaints clouds, so the tower must exist by now.
    const int firstStones[kRows + 1] = {0, 2, 3, 3, 4};
    for (int r = 1; r <= kRows; ++r) Show_Stone(r, firstStones[r]);
    Earn_Obj[3][3]->setVisible(true);
    Bonus_Type[3][3] = Coin;
    return true;
}

void Mini_Game_RunJump_2::Add_Top_Bar() {
    Coin_Icon = Add(Sprite::create("IG_SP_coin.png"), "Coin_Icon");
    Coin_Icon->setPosition(Design(28, 737));
    Window_Scaled(Coin_Icon);
    Coin_Label = Add(Label::create("0", "BradBunR.ttf", 50), "Coin_Label");
    Coin_Label->setPosition(69, 741);
    Coin_Label->setAnchorPoint({0, 0.5f});
    Coin_Label->setAlignment(TextAlign::Center);
    Coin_Label->setOutline(kBlack, 2);

    Timer_Bg = Add(Sprite::create("IG_MG_2_ProgresBG.png"), "Timer_Bg");
    Timer_Bg->setPosition(Design(363, 737));
    Window_Scaled(Timer_Bg);
    // Just short of opaque until the first hop starts the clock.
    Timer_Bg->setOpacity(253);
    Size bg = Timer_Bg->getContentSize();
    Timer_Bar = Add(ProgressBar::create("IG_MG_2_Progres.png"), "Timer_Bar", 0, Timer_Bg);
    Timer_Bar->setPosition(bg.width * 0.5f, bg.height * 0.5f);
    Timer_Bar->setMidpoint({0, 0});
    Timer_Bar->setBarChangeRate({1, 0});
    Timer_Bar->setPercentage(100);
    Timer_Icon = Add(Sprite::create("IG_MG_2_Time.png"), "Timer_Icon", 0, Timer_Bg);
    Timer_Icon->setPosition(19, 23);
}

void Mini_Game_RunJump_2::Add_Tower() {
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= Columns(r); ++c) {
            Sprite* cloud = Add(Sprite::create("IG_MG_2_Cloud.png"), Format("Cloud[%d]", r) + Format("[%d]", c));
            // Rows stand at 113, 367, 621 and 875. The last equals kTopRowY, where ReturnTo_Top
            // puts a row back, so both must change together.
            cloud->setPosition(Design(Column_X(r, c), 113 + kRowHeight * (r - 1)));
            Window_Scaled(cloud);
            Cloud[r][c] = cloud;
            Size size = cloud->getContentSize();
            Sprite* bonus = Add(Sprite::create("IG_MG_2_Earn_Obj_1.png"),
                                Format("Earn_Obj[%d]", r) + Format("[%d]", c), 0, cloud);
            bonus->setPosition(size.width * 0.5f, size.height);
            bonus->setVisible(false);
            Earn_Obj[r][c] = bonus;
        }
    }
}

void Mini_Game_RunJump_2::Add_Character() {
    Char_Sprite = Add(Sprite::create("IG_MG_2_Char_1.png"), "Char_Sprite");
    Char_Sprite->setPosition(Design(518, 121));
    Window_Scaled(Char_Sprite);
    Char_Sprite->setAnchorPoint({0.5f, 0});
    // Counts hops sideways, not columns: 2 is the middle of row 1, and a hop adds or takes 1. So
    // it is even on odd rows and odd on even ones.
    Char_Step = 2;
    Char_Facing = "Right";

    Char_Blink = Add(Sprite::create("IG_MG_2_Char_1EB.png"), "Char_Blink", 0, Char_Sprite);
    Size size = Char_Sprite->getContentSize();
    Char_Blink->setPosition(size.width * 0.5f, size.height * 0.5f);
    Char_Blink->setVisible(false);
    float open = static_cast<float>(randomBelow(3) + 1);
    float shut = static_cast<float>(randomBelow(3) + 1);
    Char_Blink->runAction(
        repeatForever(sequence({delayTime(open), show(), delayTime(0.2), hide(), delayTime(shut)})));
}

void Mini_Game_RunJump_2::Add_Instructions() {
    Help_Popup = Add(Sprite::create("PA_IS_popup.png"), "Help_Popup", 2);
    Help_Popup->setPosition(Centre());
    Button_Scaled(Help_Popup);
    if (Read_Key(Key::MiniGame)) Help_Popup->setVisible(false);
    Size size = Help_Popup->getContentSize();
    Help_Label = Add(Label::create(tr("HOW TO PLAY? \n Tap on Right for right jump. \n Tap on Left for left jump."),
                                   "BradBunR.ttf", 50),
                     "Help_Label", 0, Help_Popup);
    Help_Label->setPosition(251, size.height * 0.5f);
    Help_Label->setColor(kBlack);
    Help_Label->setAlignment(TextAlign::Center);
    Help_Label->setDimensions(400, 0);
    Help_Close = Add(Sprite::create("CM_close.png"), "Help_Close", 0, Help_Popup);
    Help_Close->setPosition(450, 484);
}

void Mini_Game_RunJump_2::Show_Stone(int row, int column) {
    for (int c = 1; c <= Columns(row); ++c) Cloud[row][c]->setTexture("IG_MG_2_Cloud.png");
    Cloud[row][column]->setTexture("IG_MG_2_Stone.png");
    Stone_Col[row] = column;
}

// Once the game has ended only the closing tap answers, also when a hop's late input comes on.
bool Mini_Game_RunJump_2::onTouchesBegan(const Touch&) {
    if (Obtain_Popup_Shown())
        Close_Obtain_Popup(true);
    else if (!Game_Ended)
        Game_Tap();
    return true;
}

void Mini_Game_RunJump_2::Game_Tap() {
    // Tested first: the button lies in the right half, where a tap would otherwise be a hop.
    if (Hit(Btn_Done)) {
        Press(Btn_Done, Press_Animation(0.1f, [this] { Obtain_Popoup_Come(); }));
    } else if (Help_Popup->isVisible()) {
        if (!Hit(Help_Close)) return;
        Tap_Sound();
        Instruction_Close();
    } else if (!Falling) {
        if (!Time_Started) Start_Clock();
        _Character_Jump(Touch_Pos.x >= 512 * fx() ? kRight : kLeft);
    }
}

void Mini_Game_RunJump_2::Instruction_Close() {
    Save_Key(Key::MiniGame, true);
    Help_Popup->setVisible(false);
    Help_Popup->setPosition(kOut, kOut);
}

void Mini_Game_RunJump_2::Start_Clock() {
    Time_Started = true;
    Timer_Bg->setOpacity(255);
    // The bar is the clock: the end of this action ends the game. Code that stops the bar's
    // actions must restart the drain or end the game another way.
    Timer_Bar->runAction(sequence({progressFromTo(Game_Time, 100, 0), callFunc([this] { Obtain_Popoup_Come(); })}));
}

void Mini_Game_RunJump_2::_Character_Jump(int direction) {
    Touch_Disable();
    Char_Sprite->runAction(animate({"IG_MG_2_Char_2.png", "IG_MG_2_Char_3.png", "IG_MG_2_Char_3.png",
                                    "IG_MG_2_Char_3.png", "IG_MG_2_Char_1.png"},
                                   0.1));
    Vec2 at = Char_Sprite->getPosition();
    float targetX = at.x;
    if (direction == kLeft) {
        Char_Facing = "Left";
        Char_Step -= 1;
        Char_Sprite->setScaleX(-fx());
        targetX -= kHop;
    } else {
        Char_Facing = "Right";
        Char_Step += 1;
        Char_Sprite->setScaleX(fx());
        targetX += kHop;
    }
    // Input returns 0.1 s after the jump, when ReturnTo_Top has judged the landing at 0.5 s.
    Char_Sprite->runAction(sequence({jumpTo(0.5, {targetX, at.y}, 50, 1), callFunc([this] { Character_JumpSnd(); }),
                                     delayTime(0.1), callFunc([] { Touch_Enable(); })}));
    Change_CloudPOS();
}

void Mini_Game_RunJump_2::Character_JumpSnd() { Play_Effect("Jump_Character.mp3"); }

void Mini_Game_RunJump_2::Change_CloudPOS() {
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= Columns(r); ++c) {
            Vec2 at = Cloud[r][c]->getPosition();
            // The target is reckoned from the present height, so the rows must be at rest when a
            // hop begins or they lose their spacing.
            Cloud[r][c]->runAction(easeBackOut(moveTo(0.5, {at.x, at.y - kRowHeight * fy()})));
        }
    }
    scheduleOnce([this](float) { ReturnTo_Top(); }, 0.5f, "ReturnTo_Top");
}

void Mini_Game_RunJump_2::ReturnTo_Top() {
    const int r = Bottom_Row;
    for (int c = 1; c <= Columns(r); ++c) {
        // A scroll still finishing would pull the row down again.
        Cloud[r][c]->stopAllActions();
        Cloud[r][c]->setPosition(Cloud[r][c]->getPositionX(), kTopRowY * fy());
    }
    // The order matters: the row takes its stone from the row so far on top, then Bottom_Row moves
    // on, after 4 back to 1, and only then is the landing tested against the row under the
    // character.
    Stone_Set(r);
    Bottom_Row = Bottom_Row == kRows ? 1 : Bottom_Row + 1;
    Character_On_Stone();

    const bool odd = Bottom_Row % 2 == 1;
    // The outermost columns are steps 0 and 4 on an odd row, -1 and 5 on an even one. A right hop
    // from step 5 gives 6 on an odd row, past its limit; a left hop from -1 gives -2.
    if (odd ? Char_Step >= 5 : Char_Step >= 6)
        Fall_Towards(true);
    else if (odd ? Char_Step < 0 : Char_Step <= -2)
        Fall_Towards(false);
}

void Mini_Game_RunJump_2::Stone_Set(int r) {
    // The three columns of an odd row sit between the four of an even one. From column 2 of an
    // even row the stone goes to 1 or 2, but the outer columns 1 and 4 lead just to 1 and 3. From
    // column 3 of an odd row it goes to 3 or 4.
    const int p = Stone_Col[Previous_Top_Row(r)];
    int n;
    if (r % 2 == 1)
        n = p == 1 ? 1 : p == 4 ? 3 : p - 1 + static_cast<int>(randomBelow(2));
    else
        n = p + static_cast<int>(randomBelow(2));
    Show_Stone(r, n);

    Sprite* bonus = Earn_Obj[r][n];
    // Seven of the 70 values, the tens, give a coin. A clock is left with 15 and 45, as 30 and 60
    // pass the coin test first.
    const uint32_t v = randomBelow(70) + 1;
    if (v % 10 == 0) {
        bonus->setTexture("IG_MG_2_Earn_Obj_1.png");
        bonus->setVisible(true);
        Bonus_Type[r][n] = Coin;
    } else if (v % 15 == 0) {
        bonus->setTexture("IG_MG_2_Earn_Obj_2.png");
        bonus->setVisible(true);
        Bonus_Type[r][n] = Time;
    } else {
        bonus->setVisible(false);
        Bonus_Type[r][n] = None;
    }
}

void Mini_Game_RunJump_2::Character_On_Stone() {
    const int b = Bottom_Row;
    Sprite* stone = Cloud[b][Stone_Col[b]];
    // Any overlap of the two boxes is a landing, so the character need not stand on the stone's
    // middle.
    if (!Char_Sprite->getBoundingBox().intersectsRect(stone->getBoundingBox())) {
        Timer_Bar->stopAllActions();
        Fall_Towards(Char_Facing != "Left");
        return;
    }
    // A coin taken after the end would show in the count but never be credited.
    Sprite* bonus = Earn_Obj[b][Stone_Col[b]];
    if (!bonus->isVisible() || Game_Ended) return;
    Play_Effect("Reward_Collect.mp3");
    bonus->setVisible(false);
    int& type = Bonus_Type[b][Stone_Col[b]];
    const int kind = type;
    type = None;
    // A visible bonus has its type set wherever it is shown, so what is not a coin here is a
    // clock.
    if (kind == Coin) {
        Rising_Text({.Text = "+1", .Size = 50, .At = stone->getPosition(), .Z = 10, .By = {-100, 100}, .Seconds = 0.2f});
        Coins_Won += 1;
        Coin_Label->setString(Format("%d", Coins_Won));
    } else {
        _Progress_Increase();
        Rising_Text(
            {.Text = tr("+2 Sec"), .Size = 40, .At = stone->getPosition(), .Z = 10, .By = {-100, 100}, .Seconds = 0.5f});
    }
}

// A landing can miss the stone and leave the tower at once: the first of the two falls is the one.
void Mini_Game_RunJump_2::Fall_Towards(bool right) {
    if (Falling) return;
    Falling = true;
    Play_Effect("Character_Fall.mp3");
    Char_Sprite->runAction(sequence({jumpBy(0.5, {(right ? 50 : -50) * fx(), -500}, 50, 1),
                                     callFunc([this] { Character_Fall(); })}));
}

void Mini_Game_RunJump_2::Character_Fall() { Obtain_Popoup_Come(); }

void Mini_Game_RunJump_2::_Progress_Increase() {
    // The old drain must stop before the bar is raised, or it would overwrite the gain and end the
    // game at its own time.
    Timer_Bar->stopAllActions();
    Timer_Bar->setPercentage(std::min(Timer_Bar->getPercentage() + 2, 100.0f));
    _Progress_AgainStart();
}

// The bar drains faster the emptier it is: a quarter of the game for each quarter left.
void Mini_Game_RunJump_2::_Progress_AgainStart() {
    const float p = Timer_Bar->getPercentage();
    // At 42 percent two quarters count, so the bar takes 30 of the 60 seconds to empty; at exactly
    // 75 it is three, 45 seconds.
    const int quarters = p > 75 ? 4 : p > 50 ? 3 : p > 25 ? 2 : 1;
    Timer_Bar->runAction(
        sequence({progressFromTo(Game_Time / 4 * quarters, p, 0), callFunc([this] { Obtain_Popoup_Come(); })}));
}

// The end rests the character too, as its popup says, and both reach the disk together.
void Mini_Game_RunJump_2::Obtain_Popoup_Come(float delay) {
    if (Game_Ended) return;
    Game_Ended = true;
    Btn_Done->runAction(moveTo(1.0, Design(1500, 712)));
    Change_Coins(Coins_Won);
    MPRemainLifeINT[Meter::Rest] = kFullMeter;
    Save_Global(MPRemainLifeINT[Meter::Rest]);
    // Named by its class, since a plain call would come back here and stop at the guard, and no
    // popup would come.
    Task_Screen::Obtain_Popoup_Come(delay);
}

void Mini_Game_RunJump_2::Back_Action() {
    Game_Ended = true;
    Task_Screen::Back_Action();
}
