/*
 * Turns each dragged part into one saved stage of the raft. A touch picks up the part at rest in
 * the tray, moves carry it, and the release either sends it back or lets Drop_On_Raft raise the
 * stage, charge a log and choose what follows: another part, the request for logs or the finished
 * raft. Is_Dragging links the touch handlers, and Raft_Stage decides the picture, the counter and
 * the next part.
 */
#include "game/tasks/raft_making_view.h"

#include "engine/actions.h"
#include "game/hand_indication.h"

using namespace engine;

namespace {

constexpr float kOut = Hand_Indication::kOutOfSight;
constexpr int kFinished = kRaftStages;

// The part that the next drop adds, by the stage shown.
const char* Part_For(int stage) {
    // Stage 14 is the raft before the drop that makes 15, and stage 15 before the last one, to 16.
    if (stage == 14) return "IG_RM_Option_2.png";
    if (stage == 15) return "IG_RM_Option_3.png";
    return "IG_RM_Option_1.png";
}

// Parts up to the thirteenth stage are logs from the stock; the last three cost nothing.
bool Needs_Log(int stage) { return stage <= RaftMaking_View::kLastLogStage; }

}  // namespace

bool RaftMaking_View::init() {
    // Read first, as the part, the raft picture and the counter are made from it; Offer_Part comes
    // last because it may hide the part and open a popup.
    Raft_Stage = Read_Key(Key::RaftStatus);
    Add_Scenery();
    Add_Raft();
    Add_Counter();
    Add_Popups();
    Offer_Part();
    return true;
}

void RaftMaking_View::Add_Scenery() {
    Bg_Sprite1 = Add(Sprite::create("IG_RM_BG1.png"), "Bg_Sprite1");
    Bg_Sprite2 = Add(Sprite::create("IG_RM_BG2.png"), "Bg_Sprite2");
    Bg_Sprite3 = Add(Sprite::create("IG_RM_BG3.png"), "Bg_Sprite3");
    for (Sprite* bg : {Bg_Sprite1, Bg_Sprite2, Bg_Sprite3}) {
        bg->setPosition(Centre());
        Window_Scaled(bg);
    }
    Raft_Piece = Add(Sprite::create(Part_For(Raft_Stage)), "Raft_Piece", 10);
    Window_Scaled(Raft_Piece);
    Piece_Flies_In();
}

void RaftMaking_View::Add_Raft() {
    // The finished raft as a dark, see-through shape at the raft's own spot, showing what is still
    // to be built.
    Raft_Ghost = Add(Sprite::create("IG_RM_Raft_16.png"), "Raft_Ghost");
    Raft_Ghost->setPosition(Design(683, 423));
    Window_Scaled(Raft_Ghost);
    Raft_Ghost->setColor(kBlack);
    Raft_Ghost->setOpacity(100);

    Raft_Sprite = Add(Sprite::create(Format("IG_RM_Raft_%d.png", Raft_Stage)), "Raft_Sprite");
    Raft_Sprite->setPosition(Design(683, 423));
    Window_Scaled(Raft_Sprite);

    Btn_Done = Add(Sprite::create("Btn_done.png"), "Btn_Done");
    Btn_Done->setPosition(Design(960, 712));
    Window_Scaled(Btn_Done);
}

void RaftMaking_View::Add_Counter() {
    Log_Counter = Add(Sprite::create("IG_RM_log_counter.png"), "Log_Counter");
    Log_Counter->setPosition(Design(507, 726));
    Window_Scaled(Log_Counter);
    Counter_Label = Add(Label::create(Format(tr("%d Out of 16"), Raft_Stage), "BradBunR.ttf", 35), "Counter_Label", 0,
                        Log_Counter);
    Size plate = Log_Counter->getContentSize();
    Counter_Label->setPosition(plate.width * 0.5f, plate.height * 0.5f);
    Counter_Label->setAlignment(TextAlign::Center);
    Counter_Label->setColor(kBlack);
}

void RaftMaking_View::Add_Popups() {
    Add_Obtain_Popup(1, 2, tr("Collect More Logs!"), 40);
    Done_Popup = Add(Sprite::create("IG_DP_Deth_PopUp_7.png"), "Done_Popup", 2);
    Done_Label = Add(Label::create(tr("Wonderful! You\u2019ve successfully made a raft and a way to escape.Well done."),
                                   "BradBunR.ttf", 30),
                     "Done_Label", 0, Done_Popup);
    Done_Label->setPosition(395, 69);
    Done_Label->setDimensions(580, 0);
    Done_Label->setAlignment(TextAlign::Center);
    Done().Setup();
}

// A log part needs a log in stock; a finished raft takes no more parts.
void RaftMaking_View::Offer_Part() {
    // Without this a finished raft could be given one more part on the next visit, and a stage 17.
    if (Raft_Stage >= kFinished) return Piece_Away();
    if (Needs_Log(Raft_Stage) && MPRemainLifeINT[Meter::Logs] < 1) {
        Piece_Away();
        Obtain_Popoup_Come();
    }
}

void RaftMaking_View::Piece_Flies_In() {
    Raft_Piece->stopAllActions();
    Raft_Piece->setPosition(Design(-10, 788));
    Raft_Piece->runAction(moveTo(1.0, Design(195, 660)));
}

// Out of sight and out of every touch test.
void RaftMaking_View::Piece_Away() {
    // A move still running would carry the part back into view.
    Raft_Piece->stopAllActions();
    Raft_Piece->setPosition(kOut, kOut);
}

void RaftMaking_View::Show_Stage() {
    Raft_Sprite->setTexture(Format("IG_RM_Raft_%d.png", Raft_Stage));
    Counter_Label->setString(Format(tr("%d Out of 16"), Raft_Stage));
    Raft_Piece->setTexture(Part_For(Raft_Stage));
}

void RaftMaking_View::Obtain_Popoup_Come2() { Done().Come(1.0f); }

bool RaftMaking_View::onTouchesBegan(const Touch&) {
    // A part still flying in cannot be taken.
    if (!Is_Dragging && Hit(Raft_Piece) && Raft_Piece->getNumberOfRunningActions() == 0) Is_Dragging = true;
    // A popup on show takes the tap wherever it lands, so the done button answers only when
    // neither is up.
    if (Obtain_Popup_Shown()) {
        Close_Logs_Popup();
    } else if (Done().Shown()) {
        Close_Done_Popup();
    } else if (Hit(Btn_Done)) {
        Done_Tapped();
    }
    return true;
}

// The player stays to leave with the done button; the countdown has stopped.
void RaftMaking_View::Close_Logs_Popup() {
    EnergyUnshedul();
    Tap_Sound();
    Obtain_Popoup_Out();
    Touch_Enable();
}

// The countdown runs on until the done button.
void RaftMaking_View::Close_Done_Popup() {
    Tap_Sound();
    Done().Go();
    Touch_Enable();
}

// The done button is the workshop's one silent button.
void RaftMaking_View::Done_Tapped() {
    if (!Press(Btn_Done, Press_Animation_Window_Scaled(0.1f, [this] { Replace_MainPA(); }), Press_Sound::Silent)) return;
    EnergyUnshedul();
}

void RaftMaking_View::onTouchesMoved(const Touch&) {
    if (Is_Dragging) Raft_Piece->setPosition(Touch_Pos.x, Touch_Pos.y + 30 * fy());
}

void RaftMaking_View::onTouchesEnded(const Touch&) { Drop_Piece(true); }
void RaftMaking_View::onTouchesCancelled(const Touch&) { Drop_Piece(false); }

void RaftMaking_View::Drop_Piece(bool released) {
    if (!Is_Dragging) return;
    Is_Dragging = false;
    // Any overlap with the raft's box is enough.
    if (!released || !Raft_Piece->getBoundingBox().intersectsRect(Raft_Sprite->getBoundingBox())) {
        Raft_Piece->runAction(moveTo(0.2, Design(195, 660)));
        return;
    }
    Drop_On_Raft();
}

void RaftMaking_View::Drop_On_Raft() {
    Raft_Stage = Read_Key(Key::RaftStatus) + 1;
    Save_Key(Key::RaftStatus, Raft_Stage, Flush::No);
    Show_Stage();
    // The new stage sets the price: the drop from 12 to 13 is the last to cost a log, and 13 to 14
    // is free.
    if (Needs_Log(Raft_Stage)) {
        MPRemainLifeINT[Meter::Logs] = std::max(MPRemainLifeINT[Meter::Logs] - 1, 0);
        Save_Global(MPRemainLifeINT[Meter::Logs]);
    }
    // With one log left at stage 5, the drop makes 6, the stock falls to 0, and the popup comes
    // instead of a part.
    if (Needs_Log(Raft_Stage) && MPRemainLifeINT[Meter::Logs] < 1) {
        Piece_Away();
        Obtain_Popoup_Come();
    } else {
        Piece_Flies_In();
    }
    // Comes last: at stage 16 the branch above has just sent a new part in, and Raft_Finished
    // takes it away again.
    if (Raft_Stage >= kFinished) Raft_Finished();
}

// Runs once for a raft: at stage 16 no part is offered, so no later drop can pass the day again.
void RaftMaking_View::Raft_Finished() {
    Advance_Day();
    Piece_Away();
    Obtain_Popoup_Come2();
    Save_Key(Key::RaftDone, true);
}
