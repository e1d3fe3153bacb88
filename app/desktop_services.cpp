#include "app/desktop_services.h"

#include <thread>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/progress_bar.h"
#include "engine/translation.h"

namespace app {

namespace {

// The game's own label face, so the host's dialogs read as part of it.
constexpr const char* kFont = "BradBunR.ttf";
constexpr engine::Color3B kText{58, 42, 26};

engine::Scene* overlay() {
    auto& director = engine::Director::shared();
    if (!director.getOverlay()) director.setOverlay(engine::Scene::create());
    return director.getOverlay();
}

engine::Ref<engine::Label> text(const char* s, float size, engine::Vec2 at) {
    auto label = engine::Label::create(s, kFont, size);
    label->setColor(kText);
    label->setAlignment(engine::TextAlign::Center);
    label->setPosition(at);
    return label;
}

engine::Ref<engine::MenuItemImage> button(const char* picture, const char* name, const char* caption,
                                          engine::Vec2 at, engine::MenuItemImage::Callback action) {
    auto item = engine::MenuItemImage::create(picture, picture, std::move(action));
    item->setName(name);
    item->setPosition(at);
    engine::Size s = item->getContentSize();
    auto label = text(caption, 30, {s.width * 0.5f, s.height * 0.5f});
    label->setColor(engine::kWhite);
    label->setOutline(kText, 2);
    item->addChild(label.get());
    return item;
}

}  // namespace

DesktopServices::DesktopServices(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

// A dimmed backdrop that takes every touch, and the panel with its title.
engine::Ref<engine::Node> DesktopServices::dialogBase(const char* title, const char* subtitle) {
    closeDialog();
    auto root = engine::Node::create();
    root->setName("Host_Dialog");
    auto dim = engine::MenuItemImage::create("host_dim.png");
    dim->setPosition(512, 384);
    dim->setOpacity(170);
    auto dimMenu = engine::Menu::create({dim.get()});
    root->addChild(dimMenu.get());
    auto panel = engine::Sprite::create("host_panel.png");
    panel->setName("Host_Panel");
    panel->setPosition(512, 384);
    root->addChild(panel.get());
    // The words lie on the panel, where they stay in every language.
    engine::Size size = panel->getContentSize();
    panel->addChild(text(title, 36, {size.width * 0.5f, size.height * 0.5f + 86}).get());
    panel->addChild(text(subtitle, 22, {size.width * 0.5f, size.height * 0.5f + 36}).get());
    overlay()->addChild(root.get());
    return root;
}

void DesktopServices::closeDialog() {
    if (auto* o = engine::Director::shared().getOverlay()) o->removeAllChildren();
}

void DesktopServices::showReward() {
    auto root = dialogBase(engine::tr("Rewarded video"), engine::tr("Watch it to the end for your reward"));
    auto back = engine::Sprite::create("host_bar_back.png");
    back->setPosition(512, 360);
    root->addChild(back.get());
    auto bar = engine::ProgressBar::create("host_bar.png");
    bar->setName("Host_Video_Progress");
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(512, 360);
    root->addChild(bar.get());
    bar->runAction(engine::sequence({engine::progressFromTo(kVideoSeconds, 0, 100),
                                     engine::callFunc([this] { finishVideo(); })}));
    auto close = button("host_button.png", "Host_Video_Close", engine::tr("Close"), {512, 290},
                        [this](auto*) { closeDialog(); });
    root->addChild(engine::Menu::create({close.get()}).get());
}

// Watched to the end: the reward arrives from a thread of the host's own, as on the phone. The
// video is timed on the game's clock and the thread is joined in the frame it ends, so a scripted
// run pays at the same moment every time.
void DesktopServices::finishVideo() {
    closeDialog();
    engine::Audio::shared().playEffect("Reward_Collect.mp3");
    std::thread([] { AfterWatchAdsReward2(); }).join();
}

void DesktopServices::exitPopup() {
    auto root = dialogBase(engine::tr("Leave the game?"), engine::tr("Your progress is saved"));
    auto yes = button("host_button_quit.png", "Host_Exit_Yes", engine::tr("Quit"), {420, 320}, [this](auto*) {
        closeDialog();
        if (onQuit_) onQuit_();
    });
    auto no = button("host_button_stay.png", "Host_Exit_No", engine::tr("Stay"), {604, 320},
                     [this](auto*) { closeDialog(); });
    root->addChild(engine::Menu::create({yes.get(), no.get()}).get());
}

}  // namespace app
