// Shared pieces of the engine tests: a freshly reset director running an empty scene, frame
// stepping on the virtual clock, an asset folder of the test's own, a renderer that records what
// it draws, and nodes that count their lifecycle.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/render.h"

namespace engine::test {

inline constexpr double kFrame = kFrameInterval;

inline void stepFrames(int n) {
    for (int i = 0; i < n; ++i) Director::shared().step(kFrame);
}

// How often a tracked node was entered and whether it was destroyed.
struct Life {
    int entered = 0;
    int destroyed = 0;
};

template <typename Base>
class Tracked : public Base {
public:
    explicit Tracked(Life& life) : life_(life) {}
    ~Tracked() override { ++life_.destroyed; }
    static Ref<Tracked> create(Life& life) { return make<Tracked>(life); }
    void onEnter() override {
        Base::onEnter();
        ++life_.entered;
    }

private:
    Life& life_;
};

// Every test starts from a clean director with an empty running scene and leaves none behind.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        scene_ = nullptr;
        Director::shared().reset();
    }

    static Director& director() { return Director::shared(); }

    // Drops everything and runs a new empty scene on a clock back at zero.
    void restart() {
        Director::shared().reset();
        scene_ = Scene::create();
        Director::shared().runWithScene(scene_);
    }

    Ref<Node> addNode(Node* parent = nullptr) {
        auto node = Node::create();
        (parent ? parent : scene_.get())->addChild(node.get());
        return node;
    }

    // Kept by the fixture, so that nodes still alive when the test body ends have somewhere to
    // count their destruction when TearDown releases them.
    Life& newLife() { return lives_.emplace_back(); }

    Ref<Scene> scene_;
    std::deque<Life> lives_;
};

// Points the engine at a temporary asset folder for the test's lifetime.
class TempAssets {
public:
    TempAssets() : oldRoot_(Assets::root()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("engine_test_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::create_directories(root_ / "pictures");
        Assets::setRoot(root_);
    }
    ~TempAssets() {
        Assets::setRoot(oldRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // pictures/STEM.svg of the given size.
    void svg(const std::string& stem, int width, int height) const {
        write("pictures/" + stem + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                               "\" height=\"" + std::to_string(height) + "\"></svg>\n");
    }

private:
    std::filesystem::path oldRoot_;
    std::filesystem::path root_;
};

// Listeners that log what reaches them: "began NAME", "moved NAME", "ended NAME", "key NAME".
class InputLog {
public:
    Ref<TouchListener> touch(const std::string& name, bool claims, bool swallows = false) {
        auto l = TouchListener::create();
        l->swallowTouches = swallows;
        l->onTouchBegan = [this, name, claims](const Touch&) {
            lines_.push_back("began " + name);
            return claims;
        };
        l->onTouchMoved = [this, name](const Touch&) { lines_.push_back("moved " + name); };
        l->onTouchEnded = [this, name](const Touch&) { lines_.push_back("ended " + name); };
        l->onTouchCancelled = [this, name](const Touch& t) {
            lines_.push_back("cancelled " + name + " at " + std::to_string(int(t.location.x)) + "," +
                             std::to_string(int(t.location.y)));
        };
        return l;
    }
    Ref<KeyListener> key(const std::string& name) {
        auto l = KeyListener::create();
        l->onKeyReleased = [this, name](int) { lines_.push_back("key " + name); };
        return l;
    }
    void add(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// A touch that begins, moves and ends.
inline void tap() {
    auto& director = Director::shared();
    director.touchBegan({5, 5});
    director.touchMoved({6, 6});
    director.touchEnded({6, 6});
}

// Keeps each draw of the last frame: the picture's file stem, or "fill" for a filled rectangle.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        std::string picture;
        Quad quad;
        uint8_t opacity = 0;
    };
    void beginFrame() override { draws.clear(); }
    void drawImage(Image& image, const Quad& quad, Color3B, uint8_t opacity, bool) override {
        draws.push_back({image.path().stem().string(), quad, opacity});
    }
    void fillRect(const Rect&, Color3B, uint8_t opacity) override { draws.push_back({"fill", {}, opacity}); }
    void endFrame() override {}
    bool saveScreenshot(const std::filesystem::path&) override { return false; }

    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (const auto& d : draws) out.push_back(d.picture);
        return out;
    }

    std::vector<Draw> draws;
};

}  // namespace engine::test
