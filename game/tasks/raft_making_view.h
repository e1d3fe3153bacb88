// The raft workshop: the player drags the offered part from the tray onto the raft, one stage per
// drop, sixteen stages in all. The first thirteen parts are logs from the stock; with none left the
// screen asks for more and offers nothing. The last part finishes the raft, passes the day and
// lets the island offer the escape. The player leaves with the done button.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class RaftMaking_View : public Screen<RaftMaking_View, Task_Screen> {
public:
    static constexpr int kLastLogStage = 13;

    Screen_Style Style() const override { return Task_Style(&hnd_RaftMake); }
    bool init() override;

    // The raft-finished popup; the logs popup is Task_Screen's Obtain_Popoup_Come.
    void Obtain_Popoup_Come2();

    bool onTouchesBegan(const engine::Touch&) override;
    void onTouchesMoved(const engine::Touch&) override;
    void onTouchesEnded(const engine::Touch&) override;
    void onTouchesCancelled(const engine::Touch&) override;
    // The back key does nothing here: the player leaves with the done button.
    void Back_Action() override {}

    engine::Sprite* Bg_Sprite1 = nullptr;
    engine::Sprite* Bg_Sprite2 = nullptr;
    engine::Sprite* Bg_Sprite3 = nullptr;
    engine::Sprite* Raft_Piece = nullptr;
    engine::Sprite* Raft_Ghost = nullptr;
    engine::Sprite* Raft_Sprite = nullptr;
    int Raft_Stage = 0;
    engine::Sprite* Btn_Done = nullptr;
    engine::Sprite* Log_Counter = nullptr;
    engine::Label* Counter_Label = nullptr;
    engine::Sprite* Done_Popup = nullptr;
    engine::Label* Done_Label = nullptr;
    Popup Done() const { return {Done_Popup, Done_Label}; }
    bool Is_Dragging = false;

private:
    void Add_Scenery();
    void Add_Raft();
    void Add_Counter();
    void Add_Popups();
    void Offer_Part();
    void Show_Stage();
    void Piece_Flies_In();
    void Piece_Away();
    // Released over the raft the part is built in; a miss or a touch cut short sends it to the tray.
    void Drop_Piece(bool released);
    void Drop_On_Raft();
    void Raft_Finished();
    void Close_Logs_Popup();
    void Close_Done_Popup();
    void Done_Tapped();
};
