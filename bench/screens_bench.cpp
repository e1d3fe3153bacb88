// What a frame of each screen costs in its busiest state: the game's update and draw with SDL's
// software renderer, against a plain SDL program drawing the very sprites the game drew in those
// frames. Every screen of the game is measured: in the busiest states of the table below, or a
// second after it is shown when it has none there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/figures.h"
#include "bench/game_run.h"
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

// What the game drew: a picture at a quad, or a filled rectangle.
struct Drawn {
    engine::Ref<engine::Image> image;
    engine::Quad quad;
    engine::Rect rect;
    engine::Color3B colour;
    uint8_t opacity;
    bool additive;
};

class RecordingRenderer : public engine::Renderer {
public:
    void beginFrame() override { frames.emplace_back(); }
    void drawImage(engine::Image& image, const engine::Quad& quad, engine::Color3B tint, uint8_t opacity,
                   bool additive) override {
        frames.back().push_back({engine::Ref<engine::Image>(&image), quad, {}, tint, opacity, additive});
    }
    void fillRect(const engine::Rect& rect, engine::Color3B colour, uint8_t opacity) override {
        frames.back().push_back({nullptr, {}, rect, colour, opacity, false});
    }
    void endFrame() override {}
    bool saveScreenshot(const std::filesystem::path&) override { return false; }

    std::vector<std::vector<Drawn>> frames;
};

// A plain program's sprite drawing: a texture per picture, each sprite a rectangle copied turned
// about its middle.
class PlainDrawing {
public:
    PlainDrawing(SDL_Renderer* renderer, engine::Size design)
        : renderer_(renderer), sx_(bench::kTargetWidth / design.width), sy_(bench::kTargetHeight / design.height),
          height_(design.height) {}
    ~PlainDrawing() {
        for (auto& [image, texture] : textures_) SDL_DestroyTexture(texture);
    }
    PlainDrawing(const PlainDrawing&) = delete;
    PlainDrawing& operator=(const PlainDrawing&) = delete;

    void upload(engine::Image& image) {
        if (textures_.count(&image)) return;
        const auto& px = image.pixels();
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width(), image.height());
        if (tex && !px.empty()) SDL_UpdateTexture(tex, nullptr, px.data(), image.width() * 4);
        textures_[&image] = tex;
    }

    void draw(const std::vector<Drawn>& frame) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Drawn& d : frame) d.image ? sprite(d) : fill(d);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_FPoint pixel(engine::Vec2 p) const { return {p.x * sx_, (height_ - p.y) * sy_}; }

    // A rectangle (turned, mirrored or not) is copied; a sheared one, a sprite turned inside the
    // squeezed layer of a task screen, needs its two triangles to look the same.
    void sprite(const Drawn& d) {
        SDL_Texture* tex = textures_[d.image.get()];
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_FPoint p0 = pixel(d.quad.corners[0]), p1 = pixel(d.quad.corners[1]), p3 = pixel(d.quad.corners[3]);
        float ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
        float w = std::hypot(ax, ay), h = std::hypot(bx, by);
        if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return triangles(tex, d);
        bool mirrored = ax * by - ay * bx > 0;
        float cx = (p1.x + p3.x) * 0.5f, cy = (p1.y + p3.y) * 0.5f;
        SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
        int iw = d.image->width(), ih = d.image->height();
        float lo = std::min(d.quad.u0, d.quad.u1), hi = std::max(d.quad.u0, d.quad.u1);
        SDL_Rect src{static_cast<int>(lo * iw), static_cast<int>(d.quad.v0 * ih), static_cast<int>((hi - lo) * iw),
                     static_cast<int>((d.quad.v1 - d.quad.v0) * ih)};
        double angle = (mirrored ? std::atan2(-ay, -ax) : std::atan2(ay, ax)) * 180.0 / M_PI;
        bool flip = (d.quad.u0 > d.quad.u1) != mirrored;
        SDL_SetTextureColorMod(tex, d.colour.r, d.colour.g, d.colour.b);
        SDL_SetTextureAlphaMod(tex, d.opacity);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    void triangles(SDL_Texture* tex, const Drawn& d) {
        const float us[4] = {d.quad.u0, d.quad.u1, d.quad.u1, d.quad.u0};
        const float vs[4] = {d.quad.v1, d.quad.v1, d.quad.v0, d.quad.v0};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {pixel(d.quad.corners[i]), {d.colour.r, d.colour.g, d.colour.b, d.opacity}, {us[i], vs[i]}};
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
    }

    void fill(const Drawn& d) {
        SDL_FPoint a = pixel({d.rect.minX(), d.rect.maxY()}), b = pixel({d.rect.maxX(), d.rect.minY()});
        SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, d.colour.r, d.colour.g, d.colour.b, d.opacity);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    SDL_Renderer* renderer_;
    float sx_, sy_, height_;
    std::unordered_map<engine::Image*, SDL_Texture*> textures_;
};

// The frames of the row's screen from its busiest state on, as drawn; each picture they draw is
// handed to upload while the game that drew it still runs (glyphs come from its fonts).
std::vector<std::vector<Drawn>> RecordBusy(const ScreenRow& row, const std::function<void(engine::Image&)>& upload) {
    RecordingRenderer recorded;
    auto run = ShowBusy(row);
    auto& director = engine::Director::shared();
    for (int i = 0; i < kFrames; ++i) {
        director.step(engine::kFrameInterval);
        director.render(recorded);
    }
    for (const auto& frame : recorded.frames)
        for (const Drawn& d : frame)
            if (d.image) upload(*d.image);
    return std::move(recorded.frames);
}

void BM_ScreenEngine(benchmark::State& state, const ScreenRow& row) {
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    auto& director = engine::Director::shared();
    auto renderer = engine::createSdlRenderer(target.renderer(), director.getWinSize());
    // Every picture the measured frames draw is a texture before the clock starts, as a plain
    // program loads its textures first: the figure is the steady cost of a frame.
    // A launch starts a fresh picture cache, so the pictures are named in one run and made
    // textures in the measured one; glyphs, small, are made as they come.
    std::set<std::string> pictures;
    RecordBusy(row, [&pictures](engine::Image& image) {
        if (!image.path().empty()) pictures.insert(image.path().stem().string() + ".png");
    });
    auto run = ShowBusy(row);
    if (!row.busy()) return state.SkipWithError("the screen never reached its busiest state");
    director.render(*renderer);  // the screen change is behind, and what it holds a texture
    renderer->beginFrame();
    for (const std::string& name : pictures)
        if (auto image = engine::Assets::picture(name)) renderer->drawImage(*image, {}, engine::kWhite, 0, false);
    renderer->endFrame();
    for (auto _ : state) {
        director.step(engine::kFrameInterval);
        director.render(*renderer);
        SDL_RenderPresent(target.renderer());
    }
}

void BM_ScreenPlainSdl(benchmark::State& state, const ScreenRow& row) {
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    PlainDrawing plain(target.renderer(), engine::Director::shared().getWinSize());
    auto frames = RecordBusy(row, [&plain](engine::Image& image) { plain.upload(image); });
    size_t frame = 0;
    for (auto _ : state) plain.draw(frames[frame++ % frames.size()]);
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
            {"screen_" + row.name + "_ms", bench::atMost(2), bench::medianMilliseconds(EngineName(row))},
        };
    }
    return true;
}();

}  // namespace
