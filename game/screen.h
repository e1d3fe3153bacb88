// What every screen shares: layout arithmetic, the layer prologue, input wiring with its delays,
// the back key acting once, the tap sound, the press animation and the result popup.
#pragma once

#include <functional>
#include <string>

#include "engine/actions.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/sprite.h"

class Screen_Layer : public engine::Layer {
public:
    // The location of the touch being handled, in this layer's coordinates.
    engine::Vec2 Touch_Pos;

    // Layout: the window size W x H, its factors, design points and the common scalings.
    static float W();
    static float H();
    static float fx();
    static float fy();
    static engine::Vec2 Design(float x, float y) { return {x * fx(), y * fy()}; }
    static engine::Vec2 Centre() { return {W() * 0.5f, H() * 0.5f}; }
    static void Window_Scaled(engine::Node* node);
    static void Button_Scaled(engine::Node* node);

    // Squeezes the screen to 88 % of its height about its middle and raises it by 95 · fy.
    void Layer_Prologue();
    // The touch listener alone (the splash takes no input but still listens).
    void Register_Touch_Listener();
    // The listener, the back key after keyDelay and touches after touchDelay, input off until then.
    void Wire_Input(float touchDelay = 1.0f, float keyDelay = 2.0f);

    void KeyBackOn();
    void KeyBackOff();
    static void Touch_Enable();
    static void Touch_Disable();
    static void Tap_Sound();

    // Touch_Pos is already updated when these run.
    virtual bool onTouchesBegan(const engine::Touch&) { return true; }
    virtual void onTouchesMoved(const engine::Touch&) {}
    virtual void onTouchesEnded(const engine::Touch&) {}
    // The back key runs Back_Action once, then turns itself off until KeyBackOn runs again.
    virtual void onKeyReleased(int keyCode);
    virtual void Back_Action() {}

    // Three scale steps of d seconds each, then the optional call-back.
    static engine::Ref<engine::Action> Press_Animation(float d = 0.05f, std::function<void()> then = nullptr);

    // A palm crown's endless sway: to 5 degrees, back, to -5, back, two seconds each.
    static engine::Ref<engine::Action> Sway_Forever();

    // The result popup: placed below the centre, hidden and transparent until it comes in.
    void Popup_Setup(engine::Node* popup, engine::Node* label, engine::Node* close);
    void Popup_Come(engine::Node* popup, engine::Node* label, engine::Node* close, float delay);
    void Popup_Go(engine::Node* popup, engine::Node* label, engine::Node* close);

    // Adds a node as a child, named after the member that keeps it, and returns it.
    template <typename T>
    T* Add(engine::Ref<T> node, const std::string& name, int z = 0, engine::Node* parent = nullptr) {
        node->setName(name);
        (parent ? parent : this)->addChild(node.get(), z);
        return node.get();
    }

protected:
    void Update_Touch_Pos(const engine::Touch& touch) { Touch_Pos = convertToNodeSpace(touch.getLocation()); }

private:
    engine::Ref<engine::KeyListener> Key_Listener;
};

// Makes the scene of a screen: a new scene named after the class, holding one initialised layer.
template <typename T>
engine::Ref<engine::Scene> Make_Screen_Scene(const char* className) {
    auto scene = engine::Scene::create();
    scene->setName(className);
    auto layer = engine::make<T>();
    layer->setName(className);
    layer->init();
    scene->addChild(layer.get());
    return scene;
}

// "%d"-style formatting of one number into a name or text.
std::string Format(const char* pattern, int value);
