#include "bench/full_game.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bench/game_run.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/render.h"
#include "game/globals.h"
#include "game/screen_map.h"

namespace bench {

namespace {

// The game played as a player plays it, frame by frame, drawn when asked; it notes every screen
// that ran and whether each one it waited for came.
class Player {
public:
    Player(engine::Renderer* renderer, int drawEvery) : renderer_(renderer), drawEvery_(drawEvery > 0 ? drawEvery : 1) {}

    void play(double seconds) {
        auto& director = engine::Director::shared();
        for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i) frame(director);
    }
    // Plays until that screen runs, at most for the given seconds; false when it did not come.
    bool reached(const std::string& screen, double within) {
        auto& director = engine::Director::shared();
        for (int i = static_cast<int>(within * 60 + 0.5); i > 0 && !running(screen); --i) frame(director);
        return running(screen);
    }
    void until(const std::string& screen, double within) {
        if (!reached(screen, within)) fail(screen + " did not come within " + std::to_string(within) + " s");
    }
    void tap(const std::string& node) {
        if (!GameRun::tap(node)) fail("no " + node + " to tap");
    }
    void tapAt(engine::Vec2 point) { GameRun::tapAt(point); }
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
        auto& director = engine::Director::shared();
        director.touchBegan(from);
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            director.touchMoved(from + (to - from) * t);
            frame(director);
        }
        director.touchEnded(to);
    }
    void back() { engine::Director::shared().keyReleased(engine::kKeyBack); }
    // Puts the island on at once, as a new morning.
    void island() {
        GameRun::show(Screen_Id::Play_Area);
        note();
    }

    // The first thing that went wrong, else the screens that never showed; empty when all went well.
    std::string failure() const {
        if (!failure_.empty()) return failure_;
        std::string unseen;
        for (Screen_Id screen : kScreens)
            if (!seen_.count(Screen_Name(screen))) unseen += std::string(unseen.empty() ? "" : ", ") + Screen_Name(screen);
        return unseen.empty() ? unseen : "never shown: " + unseen;
    }

private:
    // Notes the first thing that went wrong, and where; the rest of the run goes on regardless.
    void fail(const std::string& what) {
        if (!failure_.empty()) return;
        auto* scene = engine::Director::shared().getRunningScene();
        failure_ = what + " (on " + (scene ? scene->getName() : std::string("no screen")) + ", after " +
                   std::to_string(engine::Director::shared().getTime()) + " s)";
    }
    static bool running(const std::string& screen) {
        auto* scene = engine::Director::shared().getRunningScene();
        return scene && scene->getName() == screen;
    }
    void frame(engine::Director& director) {
        director.step(engine::kFrameInterval);
        if (renderer_ && ++frames_ % drawEvery_ == 0) director.render(*renderer_);
        note();
    }
    void note() {
        if (auto* scene = engine::Director::shared().getRunningScene()) seen_.insert(scene->getName());
    }

    engine::Renderer* renderer_;
    int drawEvery_;
    long frames_ = 0;
    std::string failure_;
    std::set<std::string> seen_;
};

void TopUpStocks() {
    MPRemainLifeINT[Meter::Logs] = 3;
    MPRemainLifeINT[Meter::Bottles] = 2;
    MPRemainLifeINT[Meter::Fire] = 8;
    MPRemainLifeINT[Meter::Rest] = kFullMeter;
    MPRemainLifeFLT[Meter::Water] = kFullMeter;
    MPRemainLifeFLT[Meter::Fish] = kFullMeter;
    FishSpear[Tool::Spear] = 3;
    isFireWoodCNT = 0;
    Save_Global(MPRemainLifeINT[Meter::Logs], Flush::No);
    Save_Global(MPRemainLifeINT[Meter::Bottles], Flush::No);
    Save_Global(MPRemainLifeINT[Meter::Fire], Flush::No);
    Save_Global(MPRemainLifeINT[Meter::Rest], Flush::No);
    Save_Global(MPRemainLifeFLT[Meter::Water], Flush::No);
    Save_Global(MPRemainLifeFLT[Meter::Fish], Flush::No);
    Save_Global(isFireWoodCNT, Flush::No);
    Save_Global(FishSpear[Tool::Spear]);
}

// Back to the island with the back key, or, where a result's popup has taken the key, a tap on it.
void Leave(Player& p) {
    p.back();
    if (p.reached("Play_Area", 2)) return;
    p.tapAt({512, 400});
    p.until("Play_Area", 3);
}

// A task played for a while without a touch, then left.
std::function<void(Player&)> Visit(std::string meter, std::string screen) {
    return [meter, screen](Player& p) {
        p.tap(meter);
        p.until(screen, 2);
        p.play(10);
        Leave(p);
    };
}

// The eight tasks, one a day in turn.
const std::vector<std::function<void(Player&)>>& Tasks() {
    static const std::vector<std::function<void(Player&)>> tasks = {
        Visit("Life_Icon[1]", "Log_Collect_View"),
        Visit("Life_Icon[3]", "Water_View"),
        Visit("Life_Icon[4]", "FishCollect_View"),
        Visit("Life_Icon[5]", "Fire_View"),
        Visit("Life_Icon[6]", "Sleep_View"),
        // A message written, sealed, thrown and read.
        [](Player& p) {
            p.tap("Life_Icon[2]");
            p.until("BottleSend_View", 2);
            p.play(1.2);
            p.drag({510, 490}, {270, 432}, 0.5);
            p.play(1.3);
            p.tap("Btn_Done");
            p.until("BottleThrou_View", 3);
            p.play(5);
            p.tapAt({512, 300});
            p.play(1.3);
            p.tapAt({512, 400});
            p.until("Play_Area", 2);
        },
        // The stepping stones, reached from the rest screen, a few hops and back.
        [](Player& p) {
            p.tap("Life_Icon[6]");
            p.until("Sleep_View", 2);
            p.play(1.2);
            p.tap("Btn_Game");
            p.until("Mini_Game_RunJump_2", 2);
            p.play(2.2);
            for (int hop = 0; hop < 4; ++hop) {
                p.tapAt({800, 400});
                p.play(0.7);
            }
            p.play(5);
            Leave(p);
        },
        // A log put on the raft.
        [](Player& p) {
            p.tap("Raft_Btn");
            p.until("RaftMaking_View", 2);
            p.play(1.2);
            p.drag({195, 673}, {683, 464}, 0.5);
            p.play(1.5);
            p.tap("Obtain_Popup");
            p.play(0.5);
            p.tap("Btn_Done");
            p.until("Play_Area", 2);
        },
    };
    return tasks;
}

}  // namespace

FullGame PlayFullGame(uint32_t seed, int days, engine::Renderer* renderer, int drawEvery) {
    GameRun run(seed);
    Player p(renderer, drawEvery);
    auto& director = engine::Director::shared();
    const double start = director.getTime();
    // A first launch: the splash and the story play themselves; then the menu's shop.
    p.until("Main_Screen", 90);
    p.play(4);
    p.tap("Shop_Button");
    p.play(1.5);
    p.tap("Item_Tab");
    p.play(1);
    p.tap("Close_Item");
    p.play(1);
    // The island's first visit shows its instructions.
    p.tap("Play_Button");
    p.until("Play_Area", 3);
    p.play(1.5);
    p.tap("Info_Close");
    p.play(2);
    Save_Key(Key::MiniGame, true);
    for (int day = 1; day <= std::min(days, kFullGameDays); ++day) {
        DayCNT = day;
        Save_Global(DayCNT, Flush::No);
        TopUpStocks();
        p.island();
        p.play(4);
        Tasks()[static_cast<size_t>(day) % Tasks().size()](p);
        p.play(2);
    }
    // The island's shop and its quit question, kept.
    p.island();
    p.play(3);
    p.tap("Coin_Btn");
    p.play(1.5);
    p.tap("Close_Item");
    p.play(1);
    p.tap("Setting_Btn");
    p.play(1);
    p.tap("Home_Btn");
    p.play(1.5);
    p.tap("Cancel_Item");
    p.play(1);
    // The fish run out on an ordinary day: death, results, and the menu again.
    DayCNT = 20;
    MPRemainLifeFLT[Meter::Fish] = 0.5f;
    Save_Global(DayCNT, Flush::No);
    Save_Global(MPRemainLifeFLT[Meter::Fish]);
    p.island();
    p.until("Deth_View", 45);
    p.play(1.5);
    p.tapAt({512, 400});
    p.until("Congratulation_View", 2);
    p.play(1.5);
    p.tap("Home_Button");
    p.until("Main_Screen", 2);
    p.play(2);
    return {director.getTime() - start, p.failure()};
}

}  // namespace bench
