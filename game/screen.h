// What every screen shares: how it is built (named after its class, the layer prologue, its own
// parts, the input wiring last), layout arithmetic, the hit test, the back key acting once, the tap
// sound, the press animation, rising texts, rain and night, and loops that end with the screen.
// A screen that overrides onExit calls Screen_Layer::onExit, which stops its loops.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/actions.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "game/screen_map.h"

class Hand_Indication;

// What a screen asks of its build; a screen says it once, in its Style().
struct Screen_Style {
    // Input that the screen never turns on itself: the next screen does.
    static constexpr float kNever = -1;

    // The layer prologue: squeezed to 88 % of its height about the middle, top edge on the window's.
    bool Squeezed = false;
    // The global that keeps the screen's guide-hand layer; none when null.
    Hand_Indication** Guide_Hand = nullptr;
    // The task energy countdown on the guide-hand layer runs from the start.
    bool Energy_Countdown = false;
    float Touch_Delay = 1.0f;
    float Key_Delay = 2.0f;
};

class Screen_Layer : public engine::Layer {
public:
    // The location of the touch being handled, in this layer's coordinates.
    engine::Vec2 Touch_Pos;

    // Builds the screen's own content; the build has already run the prologue and added the
    // guide hand, and wires input right after.
    virtual bool init() = 0;
    virtual Screen_Style Style() const { return {}; }

    // Layout: the window size W x H, its factors, design points and the common scalings.
    static float W();
    static float H();
    static float fx();
    static float fy();
    static engine::Vec2 Design(float x, float y) { return {x * fx(), y * fy()}; }
    static engine::Vec2 Centre() { return {W() * 0.5f, H() * 0.5f}; }
    static void Window_Scaled(engine::Node* node);
    static void Button_Scaled(engine::Node* node);

    void KeyBackOn();
    void KeyBackOff();
    static void Touch_Enable();
    static void Touch_Disable();
    // Input off now and back on after seconds, also if this layer is taken away before then.
    void Lock_Input(float seconds);
    // A sound effect played once (no loop, pitch 1, pan 0, gain 1): every screen's effects go
    // through it, the tap sound among them.
    static void Play_Effect(const std::string& effect);
    static void Tap_Sound();
    // A looping effect (no pitch, pan or gain change) that ends with this screen however the
    // screen is left, unless something stops it first.
    unsigned Play_Loop(const std::string& effect);

    // The way a screen moves on: a new scene of that screen replaces this one through a fade of
    // that many seconds. Only the first call counts: a later one (a second button, a call-back
    // that fires while this screen fades out) does nothing and returns false.
    bool Leave(Screen_Id next, float fadeSeconds);
    bool Has_Left() const { return Left; }

    // Touch_Pos lies inside the node's bounding box; the node may sit in a popup or deeper.
    bool Hit(const engine::Node* node) const;

    // Touch_Pos is already updated when these run.
    virtual bool onTouchesBegan(const engine::Touch&) { return true; }
    virtual void onTouchesMoved(const engine::Touch&) {}
    virtual void onTouchesEnded(const engine::Touch&) {}
    // The touch was cut short (the app went to the background, the host took it away, a new touch
    // began): nothing a release would do happens. A screen that drags puts the piece back as a
    // release that misses does.
    virtual void onTouchesCancelled(const engine::Touch&) {}
    // The back key runs Back_Action once, then turns itself off until KeyBackOn runs again; once
    // the screen has left it does nothing.
    virtual void onKeyReleased(int keyCode);
    virtual void Back_Action() {}

    // A button's press: the tap sound (unless the button is a silent one), then its squeeze, an
    // action such as Press_Animation whose last step may answer the press. A press is answered
    // once: while the squeeze of an earlier one still runs, the button is Pressed and Press does
    // nothing but return false.
    enum class Press_Sound { Tap, Silent };
    static bool Press(engine::Node* button, engine::Ref<engine::Action> squeeze, Press_Sound sound = Press_Sound::Tap);
    static bool Pressed(const engine::Node* button);

    // Three scale steps of d seconds each, then the optional call-back.
    static engine::Ref<engine::Action> Press_Animation(float d = 0.05f, std::function<void()> then = nullptr);
    // The same about a window-scaled node (no Scale_XY across), as some task buttons are.
    static engine::Ref<engine::Action> Press_Animation_Window_Scaled(float d, std::function<void()> then = nullptr);

    // A short text ("+1", "+2 Sec") shown at a point of this layer that moves by `By` over
    // `Seconds` and goes.
    struct Rising_Text_Options {
        std::string Text;
        const char* Font = "BradBunR.ttf";
        float Size = 0;
        engine::Vec2 At;
        int Z = 0;
        engine::Vec2 By;
        float Seconds = 0;
        engine::Color3B Colour = engine::kBlack;
    };
    engine::Label* Rising_Text(const Rising_Text_Options& options);

    // Rain and night, as the hub and the water and rest tasks show them: the rain animation at the
    // window centre and the darkening overlay, both window-scaled and hidden. Show_Weather shows
    // what isNight and isRain say, the rain with its loop.
    engine::Sprite* Add_Rain(int z);
    engine::Sprite* Add_Night_Overlay(int z);
    void Show_Weather(engine::Sprite* rain, engine::Sprite* night);

    // A palm crown's endless sway: to 5 degrees, back, to -5, back, two seconds each.
    static engine::Ref<engine::Action> Sway_Forever();

    // The guide-hand layer: kept in its global while the screen runs and added on top at z 100.
    Hand_Indication* Guide_Hand = nullptr;

    // Adds a node as a child, named after the member that keeps it, and returns it.
    template <typename T>
    T* Add(engine::Ref<T> node, const std::string& name, int z = 0, engine::Node* parent = nullptr) {
        node->setName(name);
        (parent ? parent : this)->addChild(node.get(), z);
        return node.get();
    }
    // The same for a sprite of that picture.
    engine::Sprite* Add_Sprite(const std::string& picture, const std::string& name, int z = 0,
                               engine::Node* parent = nullptr) {
        return Add(engine::Sprite::create(picture), name, z, parent);
    }

    void onExit() override;

protected:
    void Update_Touch_Pos(const engine::Touch& touch) { Touch_Pos = convertToNodeSpace(touch.getLocation()); }

private:
    template <typename T>
    friend engine::Ref<T> Build_Layer();

    void Build();
    void Layer_Prologue();
    void Add_Guide_Hand(Hand_Indication*& global, bool energyCountdown);
    void Register_Touch_Listener();
    void Wire_Input(const Screen_Style& style);

    engine::Ref<engine::KeyListener> Key_Listener;
    // The global that points at Guide_Hand, set back to null when the screen goes.
    Hand_Indication** Guide_Hand_Global = nullptr;
    std::vector<unsigned> Loops;
    bool Left = false;
};

// The unqualified name of a class, as scenes, traces and scripts call its screen.
std::string Class_Name_Of(const std::type_info& type);
template <typename T>
const std::string& Class_Name() {
    static const std::string name = Class_Name_Of(typeid(T));
    return name;
}

// A new layer of class T named after it and built: for a screen the prologue, the guide hand,
// its init and the input wiring, in that order; for any other layer its init.
template <typename T>
engine::Ref<T> Build_Layer() {
    auto layer = engine::make<T>();
    layer->setName(Class_Name<T>());
    if constexpr (std::is_base_of_v<Screen_Layer, T>)
        static_cast<Screen_Layer*>(layer.get())->Build();
    else
        layer->init();
    return layer;
}

// A new scene named after T holding a built T as its only child.
template <typename T>
engine::Ref<engine::Scene> Build_Scene() {
    auto scene = engine::Scene::create();
    scene->setName(Class_Name<T>());
    scene->addChild(Build_Layer<T>().get());
    return scene;
}

// The one way a screen class gets its createScene (its own scene) and create (the layer alone,
// for adding over a running screen): `class Water_View : public Screen<Water_View, Task_Screen>`.
template <typename Self, typename Base = Screen_Layer>
class Screen : public Base {
public:
    static engine::Ref<engine::Scene> createScene() { return Build_Scene<Self>(); }
    static engine::Ref<Self> create() { return Build_Layer<Self>(); }
};

// "%d"-style formatting of one number into a name or text.
std::string Format(const char* pattern, int value);
// "%.1f"-style formatting of one number (kilograms, litres), with the decimal separator of the
// player's language.
std::string Format(const char* pattern, double value);
