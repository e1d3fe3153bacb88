// Writing a message in a bottle: the player drags one of four message cards into the empty bottle,
// then the done button sends it spinning off to the sea, using up one bottle and counting the
// throw. The back button or key returns to the island without counting anything.
#pragma once

#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class BottleSend_View : public Screen<BottleSend_View, Task_Screen> {
public:
    static constexpr int kCards = 4;

    Screen_Style Style() const override { return Task_Style(&hnd_BSV); }
    bool init() override;

    void Replace_Back();
    void Replace_GoBottle();

    bool onTouchesBegan(const engine::Touch&) override;
    void onTouchesMoved(const engine::Touch&) override;
    void onTouchesEnded(const engine::Touch&) override;
    void onTouchesCancelled(const engine::Touch&) override;

    engine::Sprite* Bg_Sprite = nullptr;
    engine::Sprite* Bottle_Sprite = nullptr;
    // Numbered from 1, like the pictures.
    engine::Sprite* Msg_Card[kCards + 1] = {};
    engine::Sprite* Drag_Msg = nullptr;
    int Chosen_Msg = 0;
    engine::Sprite* Btn_Done = nullptr;
    engine::Sprite* Btn_Back = nullptr;
    bool Is_Dragging = false;

private:
    void Add_Cards();
    void Add_Buttons();
    // A button answers only once it has stopped sliding.
    bool Pressable(engine::Sprite* button) const;
    void Back_Tapped();
    void Send_Bottle();
    void Pick_Card(int n);
    void Slide_Buttons(bool messageIn);
    void Message_In();
    // Released over the bottle the message goes in; a miss or a touch cut short sends it back.
    void Drop_Message(bool released);
    void Message_Returns();
};
