// The death screen: a picture of the death with a popup that says why; a tap leads on to the
// results. Building it marks the run as finished.
#pragma once

#include <string>

#include "engine/label.h"
#include "game/screen.h"

class Deth_View : public Screen<Deth_View> {
public:
    // Keeps type in WhichTypeDeth (it picks the background and, for 1-3, the reason) and builds the screen.
    static engine::Ref<engine::Scene> createScene(int type);
    Screen_Style Style() const override { return {.Squeezed = true}; }
    bool init() override;
    void Replace_MainPA();

    bool onTouchesBegan(const engine::Touch&) override;
    void Back_Action() override { Replace_MainPA(); }

    engine::Sprite* Bg_Sprite = nullptr;
    // Messages by DethReasone; only 3-6 and 8 have one (7 is no death: its popup picture is the
    // raft workshop's).
    std::string Deth_Texts[12];
    engine::Sprite* Obtain_Popup = nullptr;
    engine::Label* Obtain_Label = nullptr;

private:
    void Fill_Deth_Texts();
    void Settle_Reason();
    const std::string& Reason_Text() const;
    void Dismiss_Popup();
};
