/*
 * Carries a screen layer from its build to its exit. Build reads the style once and lets it steer
 * the squeeze, the guide hand and the input delays; touches then leave their place in Touch_Pos
 * for Hit to test. Input is switched in the dispatcher that the whole game shares, so a lock taken
 * by one layer holds for the others too. Left guards the way out, while Loops and the guide-hand
 * pointer record what onExit has to undo.
 */
#include "game/screen.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/audio.h"
#include "engine/director.h"
#include "game/globals.h"
#include "game/hand_indication.h"

using namespace engine;

std::string Class_Name_Of(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. When it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

float Screen_Layer::W() { return Director::shared().getWinSize().width; }
float Screen_Layer::H() { return Director::shared().getWinSize().height; }
// The design frame is 1024 x 768 in landscape and 768 x 1024 in portrait: a 2048 x 1536 window
// gives 2 for both factors. In a square window both comparisons fail, so fx and fy both divide by
// 1024.
float Screen_Layer::fx() { return W() < H() ? W() / 768 : W() / 1024; }
float Screen_Layer::fy() { return W() > H() ? H() / 768 : H() / 1024; }

void Screen_Layer::Window_Scaled(Node* node) { node->setScale(fx(), fy()); }
// Scale_XY applies across only. Press_Animation ends on this same scale, so the two must change
// together.
void Screen_Layer::Button_Scaled(Node* node) { node->setScale(Scale_XY * fx(), fy()); }

// The guide hand exists before init, so init may use Guide_Hand. The input delays are set up only
// after the content is built, and init's result is not looked at.
void Screen_Layer::Build() {
    const Screen_Style style = Style();
    if (style.Squeezed) Layer_Prologue();
    if (style.Guide_Hand) Add_Guide_Hand(*style.Guide_Hand, style.Energy_Countdown);
    init();
    Wire_Input(style);
}

// The squeeze keeps the strip it frees at the bottom, where the backgrounds bleed; the raise of
// H * (1 - 0.88) / 2 puts the top of the design frame on the top of the window, so nothing placed
// near the top is cut off.
void Screen_Layer::Layer_Prologue() {
    setScaleY(getScaleY() * 0.88f);
    // In a 768-high window the raise is 46, from 768 * 0.12 / 2 = 46.08. Scale and position build
    // on their present values, so a second call would squeeze the layer again.
    setPositionY(getPositionY() + 46 * fy());
}

void Screen_Layer::Add_Guide_Hand(Hand_Indication*& global, bool energyCountdown) {
    auto hand = Build_Layer<Hand_Indication>();
    global = hand.get();
    // The address of the global is kept, not just the hand, so that onExit can see whether it
    // still points here.
    Guide_Hand_Global = &global;
    Guide_Hand = hand.get();
    // The global and Guide_Hand are plain pointers; being a child is what keeps the hand alive
    // after the local reference goes.
    addChild(hand.get(), 100);
    if (energyCountdown) Guide_Hand->Energyshedul_hnd();
}

void Screen_Layer::Register_Touch_Listener() {
    auto listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& t) {
        Update_Touch_Pos(t);
        return onTouchesBegan(t);
    };
    listener->onTouchMoved = [this](const Touch& t) {
        Update_Touch_Pos(t);
        onTouchesMoved(t);
    };
    listener->onTouchEnded = [this](const Touch& t) {
        Update_Touch_Pos(t);
        onTouchesEnded(t);
    };
    listener->onTouchCancelled = [this](const Touch& t) {
        Update_Touch_Pos(t);
        onTouchesCancelled(t);
    };
    addTouchListener(listener);
}

// A negative delay, such as kNever, means this wiring does not turn that input on. For touch it
// also leaves the dispatcher off until something else enables it.
void Screen_Layer::Wire_Input(const Screen_Style& style) {
    Register_Touch_Listener();
    if (style.Key_Delay >= 0) scheduleOnce([this](float) { KeyBackOn(); }, style.Key_Delay, "KeyBackOn");
    if (style.Touch_Delay >= 0)
        Lock_Input(style.Touch_Delay);
    else
        Touch_Disable();
}

void Screen_Layer::KeyBackOn() {
    // A second call must not add another listener, or one key release would be handled twice.
    if (Key_Listener) return;
    Key_Listener = KeyListener::create();
    Key_Listener->onKeyReleased = [this](int code) { onKeyReleased(code); };
    addKeyListener(Key_Listener);
}

void Screen_Layer::KeyBackOff() {
    if (!Key_Listener) return;
    removeKeyListener(Key_Listener.get());
    Key_Listener = nullptr;
}

void Screen_Layer::Touch_Enable() { Director::shared().getEventDispatcher().setEnabled(true); }
void Screen_Layer::Touch_Disable() { Director::shared().getEventDispatcher().setEnabled(false); }

void Screen_Layer::Lock_Input(float seconds) {
    Touch_Disable();
    // The timer belongs to this layer and may go with it; onExit looks it up by this name to turn
    // input back on.
    scheduleOnce([](float) { Touch_Enable(); }, seconds, "Touch_Enable");
}

// Nothing a screen started may outlive it: its loops stop, however it is left, and its guide-hand
// global no longer points at its hand (unless a newer screen of the same kind already took it).
// And a layer taken off a running screen while it holds input off would leave the whole game deaf;
// when its whole scene goes, the next screen's own wiring decides instead.
void Screen_Layer::onExit() {
    for (unsigned loop : Loops) Audio::shared().stopEffect(loop);
    Loops.clear();
    if (Guide_Hand_Global && *Guide_Hand_Global == Guide_Hand) *Guide_Hand_Global = nullptr;
    bool removedAlone = getParent() && getParent()->isRunning();
    if (removedAlone && isScheduled("Touch_Enable")) Touch_Enable();
    Layer::onExit();
}

unsigned Screen_Layer::Play_Loop(const std::string& effect) {
    unsigned id = Audio::shared().playEffect(effect, true, 1.0f, 0.0f, 1.0f);
    // An id of 0 is returned but not recorded, so there is nothing to stop for it later.
    if (id) Loops.push_back(id);
    return id;
}

// The bounding box is in the parent's coordinates and Touch_Pos in this layer's. They agree for a
// direct child; for a deeper node the point goes through world space into the parent's space. The
// node must not be null.
bool Screen_Layer::Hit(const Node* node) const {
    const Node* parent = node->getParent();
    Vec2 at = !parent || parent == this ? Touch_Pos : parent->convertToNodeSpace(convertToWorldSpace(Touch_Pos));
    return node->getBoundingBox().containsPoint(at);
}

bool Screen_Layer::Leave(Screen_Id next, float fadeSeconds) {
    if (Left) return false;
    // Set before the replacement starts, so a call made during it is already refused.
    Left = true;
    Replace_Screen(next, fadeSeconds);
    return true;
}

void Screen_Layer::Play_Effect(const std::string& effect) {
    Audio::shared().playEffect(effect, false, 1.0f, 0.0f, 1.0f);
}

void Screen_Layer::Tap_Sound() { Play_Effect("tap button.mp3"); }

void Screen_Layer::onKeyReleased(int keyCode) {
    if (keyCode != kKeyBack || Left) return;
    // Back_Action may drop the last other reference to this layer, and KeyBackOff still needs its
    // members afterwards.
    Ref<Screen_Layer> self(this);
    Back_Action();
    // This runs last, so a KeyBackOn called directly inside Back_Action does not keep the key on;
    // it has to come later.
    KeyBackOff();
}

namespace {

// The squeeze that a press runs, so that a button knows it is still answering one.
constexpr int kPressTag = 0x5052;  // "PR"

// Narrows, flattens, then returns to exactly sx, sy. The targets are absolute, so they must match
// the node's resting scale. With d = 0.05 the call-back comes after 0.15 seconds.
Ref<Action> Press_Steps(float sx, float sy, float d, std::function<void()> then) {
    std::vector<Ref<Action>> steps{scaleTo(d, 0.9f * sx, sy), scaleTo(d, sx, 0.9f * sy), scaleTo(d, sx, sy)};
    if (then) steps.push_back(callFunc(std::move(then)));
    return sequence(std::move(steps));
}

}  // namespace

bool Screen_Layer::Press(Node* button, Ref<Action> squeeze, Press_Sound sound) {
    if (Pressed(button)) return false;
    if (sound == Press_Sound::Tap) Tap_Sound();
    // Pressed finds the squeeze by this tag, so an animation started without Press does not block
    // the button.
    squeeze->setTag(kPressTag);
    button->runAction(std::move(squeeze));
    return true;
}

bool Screen_Layer::Pressed(const Node* button) { return !button->getActionByTag(kPressTag).isDone(); }

Ref<Action> Screen_Layer::Press_Animation(float d, std::function<void()> then) {
    return Press_Steps(Scale_XY * fx(), fy(), d, std::move(then));
}

Ref<Action> Screen_Layer::Press_Animation_Window_Scaled(float d, std::function<void()> then) {
    return Press_Steps(fx(), fy(), d, std::move(then));
}

Label* Screen_Layer::Rising_Text(const Rising_Text_Options& options) {
    Label* label = Add(Label::create(options.Text, options.Font, options.Size), "Rising_Text", options.Z);
    label->setPosition(options.At);
    label->setColor(options.Colour);
    // The label removes itself at the end, so the returned pointer is good only until then.
    label->runAction(sequence({moveBy(options.Seconds, options.By), removeSelf()}));
    return label;
}

Sprite* Screen_Layer::Add_Rain(int z) {
    Sprite* rain = Add(Sprite::create("MP_Rain_1.png"), "Rain_Sprite", z);
    rain->setPosition(Centre());
    Window_Scaled(rain);
    rain->setVisible(false);
    rain->runAction(repeatForever(animate({"MP_Rain_2.png", "MP_Rain_1.png"}, 0.1)));
    return rain;
}

Sprite* Screen_Layer::Add_Night_Overlay(int z) {
    Sprite* night = Add(Sprite::create("blackBg.png"), "Night_Overlay", z);
    night->setPosition(Design(512, 384));
    Window_Scaled(night);
    night->setOpacity(180);
    night->setVisible(false);
    return night;
}

// Only shows and never hides, so both sprites are expected to start hidden. Each call while it
// rains starts another loop.
void Screen_Layer::Show_Weather(Sprite* rain, Sprite* night) {
    if (isNight) night->setVisible(true);
    if (!isRain) return;
    Play_Loop("rain_Snd.mp3");
    rain->setVisible(true);
}

// A round takes 8 seconds and ends at 0 degrees, so the next one joins without a jump.
Ref<Action> Screen_Layer::Sway_Forever() {
    return repeatForever(sequence({rotateTo(2, 5), rotateTo(2, 0), rotateTo(2, -5), rotateTo(2, 0)}));
}

namespace {
template <typename T>
std::string Format_Number(const char* pattern, T value) {
    // Text longer than 255 characters is cut off.
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}
}  // namespace

std::string Format(const char* pattern, int value) { return Format_Number(pattern, value); }
// Formats only the number on its own, swaps its point and joins the words back on. With a comma as
// separator, "%.1f Liters" and 2.5 give "2,5" and then " Liters".
std::string Format(const char* pattern, double value) {
    // TRANSLATORS: the decimal separator of the numbers shown ("2.5 Liters").
    const char* point = trc("number", ".");
    if (std::strcmp(point, ".") == 0) return Format_Number(pattern, value);
    // Only the number's own point changes: the words around it keep theirs.
    std::string_view text(pattern);
    // Looks for the first % that opens a number, stepping over each "%%" pair. A pattern without
    // one goes to the plain formatting.
    size_t start = 0;
    while ((start = text.find('%', start)) != std::string_view::npos && text.substr(start, 2) == "%%") start += 2;
    if (start == std::string_view::npos) return Format_Number(pattern, value);
    size_t end = text.find_first_of("aAeEfFgG", start);
    if (end == std::string_view::npos) return Format_Number(pattern, value);
    std::string number = Format_Number(std::string(text.substr(start, end - start + 1)).c_str(), value);
    if (size_t at = number.find('.'); at != std::string::npos) number.replace(at, 1, point);
    // These parts do not pass through snprintf, so "%%" is reduced to "%" by hand. Searching on
    // from at + 1 skips the sign just kept, so "%%%%" becomes "%%" and not "%".
    auto words = [](std::string_view part) {
        std::string out(part);
        for (size_t at = out.find("%%"); at != std::string::npos; at = out.find("%%", at + 1)) out.erase(at, 1);
        return out;
    };
    return words(text.substr(0, start)) + number + words(text.substr(end + 1));
}
