// What a frame of each screen costs in its busiest state: the game's update and draw with SDL's
// software renderer, against the least work a plain SDL program does to draw the same frames
// (bench/plain_frames.h). Every screen of the game is measured: in the busiest states of the table
// below, or a second after it is shown when it has none there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/game_run.h"
#include "bench/plain_frames.h"
#include "bench/software_target.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "game/globals.h"

namespace {

using bench::GameRun;

// Two seconds of play measured in each repetition.
constexpr int kFrames = 120;

struct ScreenRow {
    std::string name;
    Screen_Id screen;
    // Sets the game up before the screen is built (day, weather, stocks).
    std::function<void()> before;
    // Plays the screen into the state measured, after it is shown.
    std::function<void()> play;
    // True once the screen is in its busiest state; other seeds are tried until it is.
    std::function<bool()> busy;
};

void Nothing() {}
bool Always() { return true; }

const std::vector<ScreenRow>& Busiest_States() {
    static const std::vector<ScreenRow> rows = {
        {"main_menu", Screen_Id::Main_Screen, Nothing, [] { GameRun::step(3.6); }, Always},
        {"shop", Screen_Id::Main_Screen, [] { Change_Coins(5000); },
         [] {
             GameRun::step(3.6);
             GameRun::tap("Shop_Button");
             GameRun::step(1.5);
         },
         [] { return GameRun::visible("Shop_Screen_1"); }},
        {"story_1", Screen_Id::Story_View_1, Nothing, [] { GameRun::step(0.5); }, Always},
        {"story_2", Screen_Id::Story_View_2, Nothing, [] { GameRun::step(0.5); }, Always},
        {"story_3", Screen_Id::Story_View_3, Nothing, [] { GameRun::step(0.5); }, Always},
        {"story_4", Screen_Id::Story_View_4, Nothing, [] { GameRun::step(0.5); }, Always},
        // Rain, and the day card turning over with the buttons flying in.
        {"hub", Screen_Id::Play_Area,
         [] {
             Save_Key(Key::InstructionDone, true);
             DayCNT = 5;
             PreDayCNT = 4;
             isDayChange = false;
         },
         Nothing, [] { return GameRun::visible("Rain_Sprite"); }},
        // All fifteen sharks out, with their markers, and the most logs.
        {"log_collection", Screen_Id::Log_Collect_View, [] { DayCNT = 20; }, [] { GameRun::step(1.0); },
         [] { return GameRun::exists("Shark_Sprite[15]"); }},
        {"water", Screen_Id::Water_View,
         [] {
             isRain = true;
             isNight = true;
         },
         [] { GameRun::step(0.5); }, Always},
        {"fire", Screen_Id::Fire_View, [] { isRain = true; }, [] { GameRun::step(0.5); }, Always},
        // Every fish in the water and a spear on its way down.
        {"fishing", Screen_Id::FishCollect_View, [] { EnergyTime = 600; },
         [] {
             GameRun::step(1.0);
             GameRun::tap("Spear_Btn");
             GameRun::step(49.5);
             GameRun::tapAt({512, 420});
         },
         [] {
             for (int k = 1; k <= 7; ++k)
                 if (!GameRun::visible("Fish_Sprite[" + std::to_string(k) + "]")) return false;
             return true;
         }},
        {"rest", Screen_Id::Sleep_View,
         [] {
             isRain = true;
             isNight = true;
         },
         [] { GameRun::step(1.0); }, Always},
        // The raft half built, logs in stock.
        {"raft", Screen_Id::RaftMaking_View,
         [] {
             Save_Key(Key::RaftStatus, 8);
             MPRemainLifeINT[Meter::Logs] = 5;
         },
         [] { GameRun::step(1.0); }, Always},
        // A message bottle sent off, spinning away.
        {"bottle_send", Screen_Id::BottleSend_View, [] { MPRemainLifeINT[Meter::Bottles] = 3; },
         [] {
             GameRun::step(1.0);
             GameRun::tap("Btn_Done");
         },
         Always},
        // The bottle afloat, sky and both wave layers moving.
        {"bottle_throw", Screen_Id::BottleThrou_View, Nothing, [] { GameRun::step(2.0); }, Always},
        // A hop under way, the instructions read on an earlier visit.
        {"hop_game", Screen_Id::Mini_Game_RunJump_2, [] { Save_Key(Key::MiniGame, true); },
         [] {
             GameRun::step(1.0);
             GameRun::tapAt({800, 300});
         },
         Always},
    };
    return rows;
}

// Each screen of the game with its busiest states, or named after its class and looked at a
// second after it is shown.
const std::vector<ScreenRow>& Rows() {
    static const std::vector<ScreenRow> rows = [] {
        std::vector<ScreenRow> all;
        for (Screen_Id screen : kScreens) {
            size_t before = all.size();
            for (const ScreenRow& row : Busiest_States())
                if (row.screen == screen) all.push_back(row);
            if (all.size() > before) continue;
            std::string name = Screen_Name(screen);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            all.push_back({name, screen, Nothing, [] { GameRun::step(1.0); }, Always});
        }
        return all;
    }();
    return rows;
}

// The row's screen in its busiest state, from the first seed that gets it there.
std::unique_ptr<GameRun> ShowBusy(const ScreenRow& row) {
    for (uint32_t seed = 1;; ++seed) {
        auto run = std::make_unique<GameRun>(seed);
        row.before();
        GameRun::show(row.screen);
        row.play();
        if (row.busy() || seed == 200) return run;
    }
}

// The frames of the row's screen from its busiest state on, as drawn.
std::vector<bench::DrawnFrame> RecordBusy(const ScreenRow& row) {
    bench::RecordingRenderer recorded;
    auto run = ShowBusy(row);
    auto& director = engine::Director::shared();
    for (int i = 0; i < kFrames; ++i) {
        director.step(engine::kFrameInterval);
        director.render(recorded);
    }
    return std::move(recorded.frames);
}

// One frame as the window draws it: a function of its own, so that callgrind can count the
// measured frames alone (--toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(engine::Renderer& renderer, SDL_Renderer* target) {
    auto& director = engine::Director::shared();
    director.step(engine::kFrameInterval);
    director.render(renderer);
    SDL_RenderPresent(target);
}

void BM_ScreenEngine(benchmark::State& state, const ScreenRow& row) {
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    auto& director = engine::Director::shared();
    auto renderer = target.engineRenderer();
    // Every picture the measured frames draw is a texture before the clock starts, as a plain
    // program loads its textures first: the figure is the steady cost of a frame. A launch starts
    // a fresh picture cache, so the pictures are named in one run (with a draw of each, in its
    // layer) and made textures in the measured one; glyphs, small, are made as they come.
    std::map<std::string, bench::Drawn> pictures;
    for (const auto& frame : RecordBusy(row))
        for (const bench::Drawn& d : frame)
            if (d.image && !d.image->path().empty()) pictures.emplace(d.image->path().stem().string() + ".png", d);
    auto run = ShowBusy(row);
    if (!row.busy()) return state.SkipWithError("the screen never reached its busiest state");
    director.render(*renderer);  // the screen change is behind, and what it holds a texture
    renderer->beginFrame();
    for (const auto& [name, d] : pictures) {
        auto image = engine::Assets::picture(name);
        if (!image) continue;
        renderer->setLayerScale(d.layerScale);
        renderer->drawImage(*image, d.quad, engine::kWhite, 0, false);
    }
    renderer->endFrame();
    // The frame after that one is drawn whole and the one after it composes the lead anew: as the
    // plain program composes its lead before the clock starts, these are played before it too.
    for (int i = 0; i < 2; ++i) MeasuredFrame(*renderer, target.renderer());
    for (auto _ : state) MeasuredFrame(*renderer, target.renderer());
}

void BM_ScreenPlainSdl(benchmark::State& state, const ScreenRow& row) {
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    bench::PlainFrames plain(target.renderer(), target.format(), engine::Director::shared().getWinSize(), RecordBusy(row));
    state.counters["composed_draws"] = static_cast<double>(plain.composed());
    for (auto _ : state) plain.drawNext();
}

std::string EngineName(const ScreenRow& row) { return "BM_ScreenEngine/" + row.name; }
std::string PlainName(const ScreenRow& row) { return "BM_ScreenPlainSdl/" + row.name; }

const bool registered = [] {
    for (const ScreenRow& row : Rows()) {
        for (auto* b : {benchmark::RegisterBenchmark(EngineName(row).c_str(), BM_ScreenEngine, row),
                        benchmark::RegisterBenchmark(PlainName(row).c_str(), BM_ScreenPlainSdl, row)})
            b->Apply(bench::repeated)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
        bench::AddFigures{
            {"screen_" + row.name + "_ratio", bench::atMost(1.3), bench::ratio(EngineName(row), PlainName(row))},
            {"screen_" + row.name + "_ms", bench::atMost(4), bench::medianMilliseconds(EngineName(row))},
        };
    }
    return true;
}();

}  // namespace
