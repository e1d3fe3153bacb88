// The stepping-stone game: a one-minute hop up a tower of four cloud rows, one stone in each row.
// A tap on the left or right half hops that way while the tower scrolls down a row; missing the
// stone or hopping off the tower is a fall. Stones carry coins and clocks. A fall, the empty time
// bar or the done button ends the game once: the coins are credited and the character is rested;
// closing the result passes the day.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "game/task_screen.h"

class Mini_Game_RunJump_2 : public Screen<Mini_Game_RunJump_2, Task_Screen> {
public:
    // Rows and columns are numbered from 1, as the tower is drawn.
    static constexpr int kRows = 4;
    static constexpr int kMaxColumns = 4;
    static constexpr float kRowHeight = 254;
    static constexpr float kTopRowY = 875;
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    enum Bonus { None = 0, Coin = 1, Time = 2 };

    static int Columns(int row) { return row % 2 == 1 ? 3 : 4; }

    Screen_Style Style() const override { return Task_Style(nullptr); }
    bool init() override;
    bool onTouchesBegan(const engine::Touch&) override;
    // Leaving early credits nothing, even what a fall or the clock would end during the fade.
    void Back_Action() override;

    void _Character_Jump(int direction);
    void Character_JumpSnd();
    void Change_CloudPOS();
    void ReturnTo_Top();
    void Stone_Set(int row);
    void Character_On_Stone();
    void Character_Fall();
    void _Progress_Increase();
    void _Progress_AgainStart();
    void Instruction_Close();
    // The one end of a game; reached again (the clock after the done button, two falls on one
    // landing) it does nothing.
    void Obtain_Popoup_Come(float delay = 1.0f) override;

    float Game_Time = 60.0f;
    int Bottom_Row = 1;
    int Coins_Won = 0;
    engine::Sprite* Cloud[kRows + 1][kMaxColumns + 1] = {};
    engine::Sprite* Earn_Obj[kRows + 1][kMaxColumns + 1] = {};
    int Stone_Col[kRows + 1] = {};
    int Bonus_Type[kRows + 1][kMaxColumns + 1] = {};
    engine::Sprite* Bg_Sprite = nullptr;
    engine::Sprite* Char_Sprite = nullptr;
    engine::Sprite* Char_Blink = nullptr;
    int Char_Step = 2;
    std::string Char_Facing = "Right";
    engine::Sprite* Timer_Bg = nullptr;
    engine::ProgressBar* Timer_Bar = nullptr;
    engine::Sprite* Timer_Icon = nullptr;
    bool Time_Started = false;
    engine::Sprite* Coin_Icon = nullptr;
    engine::Label* Coin_Label = nullptr;
    engine::Sprite* Btn_Done = nullptr;
    engine::Sprite* Help_Popup = nullptr;
    engine::Label* Help_Label = nullptr;
    engine::Sprite* Help_Close = nullptr;
    bool Game_Ended = false;
    // From a missed landing to the end of the game: no more hops, and one fall.
    bool Falling = false;

private:
    void Add_Top_Bar();
    void Add_Tower();
    void Add_Character();
    void Add_Instructions();
    // The done button, the instructions' close, or a hop.
    void Game_Tap();
    void Start_Clock();
    void Show_Stone(int row, int column);
    void Fall_Towards(bool right);
    // The row that was on top before row r came over it: r's new stone is one hop from its stone.
    static int Previous_Top_Row(int row) { return row == 1 ? kRows : row - 1; }
};
