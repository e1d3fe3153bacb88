/*
 * Runs the shared course of a story screen and builds its scenery. A derived screen adds its
 * scenery and calls Begin_Story, which starts a timer that uncovers the caption letter by letter.
 * When the caption is complete, Closing_Beat takes over and leads to Replace_Scene, while a tap on
 * skip goes to the main menu instead. Both exits share the skip button's opacity as a flag: 255
 * means still here, 253 means already leaving, so only the first one counts.
 */
#include "game/menus/story_screen.h"

#include "engine/actions.h"
#include "game/globals.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.2f;

Ref<Action> Play_Forever(const char* framePattern, int last) {
    return repeatForever(animate(frameNames(framePattern, 1, last), kFrameSeconds));
}

}  // namespace

// The caption is laid out whole and made transparent, so letters appear in their final places and
// lines do not shift while typing. It is also kept in the member, because Replace_Scene needs its
// Next long after this call. The skip button is created even when it stays hidden, since
// Replace_Scene reads its opacity.
void Story_Screen::Begin_Story(const Story_Caption& caption) {
    Caption = caption;
    auto label = Label::create(tr(caption.Text), "OptimusPrinceps.ttf", caption.Size);
    label->setPosition(Design(caption.At.x, caption.At.y));
    label->setDimensions(caption.Width, 0);
    label->setAlignment(TextAlign::Center);
    label->setColor(kBlack);
    Story_Label = Add(label, "Story_Label");
    Story_Label->setOpacity(0);

    Skip_Button = Add(Sprite::create("MP_days.png"), "Skip_Button");
    Skip_Button->setPosition(Design(941, 160));
    Button_Scaled(Skip_Button);
    Size size = Skip_Button->getContentSize();
    Skip_Label = Add(Label::create(tr("Skip"), "BradBunR.ttf", 50), "Skip_Label", 0, Skip_Button);
    Skip_Label->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Skipping is only offered once the whole story has been seen.
    Skip_Button->setVisible(Read_Key(Key::Story));

    schedule([this](float) { Type_Char(); }, "Type_Char", 0.1f);
}

// A caption of 3 characters takes four calls: three uncover a letter each and the fourth starts
// the closing beat. An empty caption goes to the closing beat on the first call.
void Story_Screen::Type_Char() {
    if (Letter_Index < static_cast<int>(Story_Label->getStringLength())) {
        if (auto* letter = Story_Label->getLetter(static_cast<size_t>(Letter_Index))) {
            letter->setColor(kBlack);
            letter->setOpacity(255);
        }
        // The index advances even when getLetter gives null, otherwise the typewriter would stay
        // on that character forever.
        ++Letter_Index;
        return;
    }
    // The timer must be stopped here: with the index back at 0, another tick would start typing
    // again and later play the closing beat twice.
    Letter_Index = 0;
    unschedule("Type_Char");
    Closing_Beat();
}

// Does nothing once the screen is leaving. Begin_Story must have run, as it creates the button
// tested here and sets Next.
void Story_Screen::Replace_Scene() {
    if (Skip_Button->getOpacity() != 255) return;
    Replace_Screen(Caption.Next, 0.5f);
    Skip_Button->setOpacity(253);
}

// The leaving flag is checked when the wait is over, not now, so a skip tapped in the meantime
// still wins.
void Story_Screen::Replace_Scene_After(float wait) {
    scheduleOnce([this](float) { Replace_Scene(); }, wait, "Replace_Scene");
}

// Needs Char_Bubble to exist. It grows from whatever scale the bubble has at that moment;
// Add_Char_Bubble sets none.
void Story_Screen::Pop_Char_Bubble() { Char_Bubble->runAction(scaleTo(0.5, fx(), fy())); }

// Visibility is tested separately, so that a tap on the spot of a hidden button does not skip the
// story.
void Story_Screen::onTouchesEnded(const Touch&) {
    if (!Hit(Skip_Button) || Skip_Button->getOpacity() != 255 ||
        !Skip_Button->isVisible())
        return;
    Touch_Disable();
    Press(Skip_Button, Press_Animation(0.1f));
    Replace_Screen(Screen_Id::Main_Screen, 0.5f);
    // This screen keeps running through the fade; its own move-on must not override the skip.
    Skip_Button->setOpacity(253);
}

void Story_Screen::Add_Sky_BG() {
    Sky_BG = Add(Sprite::create("IG_SV_bg.png"), "Sky_BG");
    Sky_BG->setPosition(Centre());
    Window_Scaled(Sky_BG);
}

// Later sprites cover earlier ones, so the birds pass behind the sun and mountains, and the clouds
// drift in front of everything added here.
void Story_Screen::Add_Landscape(Vec2 sunAt) {
    Bird_1 = Add_Drifter("IG_SV_Bird_1.png", "Bird_1", 607, 1, 20, 1);
    Bird_1->runAction(Play_Forever("IG_SV_Bird_%d.png", 2));
    Bird_2 = Add_Drifter("IG_SV_Bird_1.png", "Bird_2", 500, 3, 20, 2);
    Bird_2->runAction(Play_Forever("IG_SV_Bird_%d.png", 2));

    Sun_Sprite = Add(Sprite::create("IG_SV_sun.png"), "Sun_Sprite");
    Sun_Sprite->setPosition(Design(sunAt.x, sunAt.y));
    Window_Scaled(Sun_Sprite);

    Mountains_Sprite = Add(Sprite::create("IG_SV_mountains.png"), "Mountains_Sprite");
    Mountains_Sprite->setPosition(Design(512, 384));
    Window_Scaled(Mountains_Sprite);

    Add_Sea("IG_SV_Water_%d.png");
    Jump_Fish = Add_Jumping_Fish("IG_SV_Fish_1.png", "Jump_Fish", Design(73, 159), 1);

    Cloud_1 = Add_Drifter("IG_SV_cloud_1.png", "Cloud_1", 604, 1, 25, 1);
    Cloud_2 = Add_Drifter("IG_SV_cloud_2.png", "Cloud_2", 414, 3, 25, 2);
}

// Enters from beyond the right edge, crosses the sky and starts over, pulsing all the while.
Sprite* Story_Screen::Add_Drifter(const char* picture, const std::string& name, float y, float startWait,
                                  float travel, float endWait) {
    // Two endless actions run side by side: a 10 s pulse and the crossing. Bird_1 takes 1 + 20 + 1
    // = 22 s per crossing, Bird_2 3 + 20 + 2 = 25 s, so the two drift out of step. The sprite is
    // put back at the start before endWait, which it therefore spends out of sight on the right.
    auto* sprite = Add(Sprite::create(picture), name);
    Vec2 start = Design(1500, y);
    sprite->setPosition(start);
    sprite->setScale(Avg());
    sprite->runAction(repeatForever(sequence({scaleTo(5, 0.9f * Avg()), scaleTo(5, Avg())})));
    sprite->runAction(repeatForever(
        sequence({delayTime(startWait), moveTo(travel, Design(-500, y)), place(start), delayTime(endWait)})));
    return sprite;
}

void Story_Screen::Add_Sea(const char* framePattern) {
    Sea_Sprite = Add(Sprite::create(Format(framePattern, 1)), "Sea_Sprite");
    Sea_Sprite->setPosition(Centre());
    Window_Scaled(Sea_Sprite);
    Sea_Sprite->runAction(Play_Forever(framePattern, 9));
}

// The picture is just the first image shown; the frames come from the fixed fish pattern. With a
// wait of 1 s a cycle lasts 1 + 5 * 0.2 = 2 s. The position is used as given, so the caller
// converts it with Design.
Sprite* Story_Screen::Add_Jumping_Fish(const char* picture, const std::string& name, Vec2 at, float wait) {
    auto* fish = Add(Sprite::create(picture), name);
    fish->setPosition(at);
    Window_Scaled(fish);
    fish->runAction(
        repeatForever(sequence({delayTime(wait), animate(frameNames("IG_SV_Fish_%d.png", 1, 5), kFrameSeconds)})));
    return fish;
}

void Story_Screen::Add_Ship(const char* framePattern, Vec2 at) {
    Ship_Sprite = Add(Sprite::create(Format(framePattern, 1)), "Ship_Sprite");
    Ship_Sprite->setPosition(at);
    Window_Scaled(Ship_Sprite);
    Ship_Sprite->runAction(Play_Forever(framePattern, 9));
}

void Story_Screen::Add_Cruise_Ship(const char* charPicture, Vec2 charAt, const char* blinkPicture,
                                   const char* bubblePicture) {
    // The ship comes first because the other parts become its children. Their positions are in the
    // ship picture's own units, and they follow its scale.
    Add_Ship("IG_SV_Ship_%d.png", Design(512, 384));
    Add_Char(charPicture, charAt, blinkPicture);
    Add_Char_Bubble(bubblePicture, {796, 463}, Ship_Sprite);
    Add_Ship_Smoke();
    Add_Ship_Flag("IG_SV_ShipFlag_%d.png", {666, 629});
}

void Story_Screen::Add_Char(const char* picture, Vec2 at, const char* blinkPicture) {
    Char_Sprite = Add(Sprite::create(picture), "Char_Sprite", 0, Ship_Sprite);
    Char_Sprite->setPosition(at);
    Size size = Char_Sprite->getContentSize();
    Char_Blink = Add(Sprite::create(blinkPicture), "Char_Blink", 0, Char_Sprite);
    Char_Blink->setPosition(size.width * 0.5f, size.height * 0.5f);
    Char_Blink->setVisible(false);
    // The closed-eye picture shows for 0.2 s in each 4.2 s cycle; the waits at both ends add up to
    // 4 s between blinks.
    Char_Blink->runAction(repeatForever(sequence({delayTime(2), show(), delayTime(0.2), hide(), delayTime(2)})));
}

void Story_Screen::Add_Char_Bubble(const char* picture, Vec2 at, Node* parent) {
    Char_Bubble = Add(Sprite::create(picture), "Char_Bubble", 0, parent);
    Char_Bubble->setPosition(at);
    // The bubble scales from a point on its bottom edge, 40 % across, so that point stays put
    // while it pops up.
    Char_Bubble->setAnchorPoint({0.4f, 0});
}

void Story_Screen::Add_Ship_Smoke() {
    struct Puff {
        Vec2 at;
        float scale;
    };
    constexpr Puff puffs[] = {{{518, 408}, 1}, {{437, 370}, 0.7f}, {{382, 333}, 0.5f}, {{336, 315}, 0.3f}};
    // Counting from 1 leaves slot 0 of Ship_Smoke null, so code that walks the array must start at
    // 1.
    for (int i = 1; i <= 4; ++i) {
        const Puff& puff = puffs[i - 1];
        auto* smoke = Add(Sprite::create("IG_SV_ShipSmok_1.png"), Format("Ship_Smoke[%d]", i), 0, Ship_Sprite);
        smoke->setAnchorPoint({1, 0});
        smoke->setPosition(puff.at);
        smoke->setScale(puff.scale);
        smoke->runAction(Play_Forever("IG_SV_ShipSmok_%d.png", 9));
        Ship_Smoke[i] = smoke;
    }
}

// Call it after Add_Ship, whose sprite is the parent; the position is in that sprite's units.
void Story_Screen::Add_Ship_Flag(const char* framePattern, Vec2 at) {
    Ship_Flag = Add(Sprite::create(Format(framePattern, 1)), "Ship_Flag", 0, Ship_Sprite);
    Ship_Flag->setPosition(at);
    Ship_Flag->runAction(Play_Forever(framePattern, 4));
}
