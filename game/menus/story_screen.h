// What the four story screens share: the caption typewriter, the skip button and the scenery.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/screen.h"
#include "game/screen_map.h"

// A screen's caption: its text and look, and the screen the story moves on to once it is told.
struct Story_Caption {
    const char* Text;
    float Size;
    engine::Vec2 At;  // design point
    float Width;
    Screen_Id Next;
};

class Story_Screen : public Screen_Layer {
public:
    int Letter_Index = 0;
    engine::Label* Story_Label = nullptr;
    engine::Sprite* Skip_Button = nullptr;
    engine::Label* Skip_Label = nullptr;

    engine::Sprite* Sky_BG = nullptr;
    engine::Sprite* Bird_1 = nullptr;
    engine::Sprite* Bird_2 = nullptr;
    engine::Sprite* Sun_Sprite = nullptr;
    engine::Sprite* Mountains_Sprite = nullptr;
    engine::Sprite* Sea_Sprite = nullptr;
    engine::Sprite* Jump_Fish = nullptr;
    engine::Sprite* Cloud_1 = nullptr;
    engine::Sprite* Cloud_2 = nullptr;
    engine::Sprite* Ship_Sprite = nullptr;
    // Numbered 1..4 from the biggest puff to the smallest, like the game's other arrays.
    engine::Sprite* Ship_Smoke[5] = {};
    engine::Sprite* Ship_Flag = nullptr;
    engine::Sprite* Char_Sprite = nullptr;
    engine::Sprite* Char_Blink = nullptr;
    engine::Sprite* Char_Bubble = nullptr;

    // One caption character per call; once the caption is complete, the closing beat.
    void Type_Char();
    // Moves on to the next screen, once only.
    virtual void Replace_Scene();
    // A tap on the shown skip button goes straight to the main menu.
    void onTouchesEnded(const engine::Touch& touch) override;

protected:
    // After the scenery: the caption, the skip button and the typewriter.
    void Begin_Story(const Story_Caption& caption);
    // What the screen plays once its caption is complete; it ends by calling Replace_Scene.
    virtual void Closing_Beat() = 0;
    void Replace_Scene_After(float wait);
    void Pop_Char_Bubble();

    static float Avg() { return (fx() + fy()) * 0.5f; }

    void Add_Sky_BG();
    // Birds, sun, mountains, sea, the jumping fish and clouds, in that order.
    void Add_Landscape(engine::Vec2 sunAt);
    void Add_Sea(const char* framePattern);
    engine::Sprite* Add_Jumping_Fish(const char* picture, const std::string& name, engine::Vec2 at, float wait);
    void Add_Ship(const char* framePattern, engine::Vec2 at);
    // The cruise ship with the character, the bubble, the smoke and the flag on board.
    void Add_Cruise_Ship(const char* charPicture, engine::Vec2 charAt, const char* blinkPicture,
                         const char* bubblePicture);
    void Add_Ship_Flag(const char* framePattern, engine::Vec2 at);
    void Add_Char_Bubble(const char* picture, engine::Vec2 at, engine::Node* parent);

private:
    engine::Sprite* Add_Drifter(const char* picture, const std::string& name, float y, float startWait,
                                float travel, float endWait);
    void Add_Char(const char* picture, engine::Vec2 at, const char* blinkPicture);
    void Add_Ship_Smoke();

    Story_Caption Caption{};
};
