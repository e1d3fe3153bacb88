#include "bench/full_game.h"

#include <string>

#include "bench/game_run.h"
#include "engine/director.h"
#include "engine/input.h"
#include "game/globals.h"

namespace bench {

namespace {

// The meters that lead to a task, played in turn: logs, water, fishing, fire, rest.
constexpr int kTaskMeters[] = {1, 3, 4, 5, 6};
constexpr int kDays = 30;

void TopUpStocks() {
    MPRemainLifeINT[Meter::Logs] = 3;
    MPRemainLifeINT[Meter::Fire] = 8;
    MPRemainLifeINT[Meter::Rest] = kFullMeter;
    MPRemainLifeFLT[Meter::Water] = kFullMeter;
    MPRemainLifeFLT[Meter::Fish] = kFullMeter;
    FishSpear[Tool::Spear] = 3;
    Save_Global(MPRemainLifeINT[Meter::Logs], Flush::No);
    Save_Global(MPRemainLifeINT[Meter::Fire], Flush::No);
    Save_Global(MPRemainLifeINT[Meter::Rest], Flush::No);
    Save_Global(MPRemainLifeFLT[Meter::Water], Flush::No);
    Save_Global(MPRemainLifeFLT[Meter::Fish], Flush::No);
    Save_Global(FishSpear[Tool::Spear]);
}

}  // namespace

double PlayFullGame(uint32_t seed) {
    GameRun run(seed);
    auto& director = engine::Director::shared();
    const double start = director.getTime();
    Save_Key(Key::InstructionDone, true);
    Save_Key(Key::MiniGame, true);
    for (int day = 1; day <= kDays; ++day) {
        DayCNT = day;
        Save_Global(DayCNT, Flush::No);
        TopUpStocks();
        GameRun::show(Screen_Id::Play_Area);
        GameRun::step(4);
        GameRun::tap("Life_Icon[" + std::to_string(kTaskMeters[day % std::size(kTaskMeters)]) + "]");
        GameRun::step(18);
        director.keyReleased(engine::kKeyBack);
        GameRun::step(3);
        // The hop game is reached from the rest screen; once is enough.
        if (day == 2) {
            GameRun::show(Screen_Id::Mini_Game_RunJump_2);
            GameRun::step(10);
        }
    }
    return director.getTime() - start;
}

}  // namespace bench
