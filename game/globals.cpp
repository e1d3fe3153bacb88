#include "game/globals.h"

#include <cstdio>
#include <mutex>
#include <sstream>

#include "engine/store.h"

int DayCNT = 1;
std::atomic<int> isTotalCoin{0};
int MPRemainLifeINT[10] = {};
float MPRemainLifeFLT[10] = {};
int FishSpear[10] = {};
int isFireWoodCNT = 0;
int isSelectedLevel = 1;
int isMusic = 1;
int isVocal = 1;
float Scale_XY = 1.0f;
bool isIphon = false;
bool isIphon5 = false;
int EnergyTime = 40;
bool isDayChange = true;
int PreDayCNT = 0;
int isCoinGiveCNT = 1;
bool isNight = false;
bool isRain = false;
bool isShop_OpenIN = false;
int DethReasone = 0;
int WhichTypeDeth = 1;

Hand_Indication* hnd_BSV = nullptr;
Hand_Indication* hnd_BTV = nullptr;
Hand_Indication* hnd_FV = nullptr;
Hand_Indication* hnd_FCV = nullptr;
Hand_Indication* hnd_CLV = nullptr;
Hand_Indication* hnd_PA = nullptr;
Hand_Indication* hnd_RaftMake = nullptr;
Hand_Indication* hnd_SV = nullptr;
Hand_Indication* hnd_WV = nullptr;

namespace {

std::mutex coinMutex;

engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

void Write_First_Launch_Defaults() {
    Store_Bool_And_Flush("IG_FirstTimeLaunch", true);
    Store_Int_And_Flush("ILG_Day", 1);
    Store_Int_And_Flush("ILG_RaftStatus", 0);
    Store_Bool_And_Flush("ILG_RaftDone", false);
    Store_Bool_And_Flush("ILG_InstructionDone", false);
    Store_Bool_And_Flush("ILG_MiniGame", false);
    Store_Bool_And_Flush("ILG_Reset", false);
    Store_Int_And_Flush("ILG_isTotalCoin", 0);
    Store_Int_And_Flush("ILG_BottleThrueCNT", 0);
    Store_Bool_And_Flush("ILG_Story", false);
    Write_Starting_Stocks();
    Store_Int_And_Flush("ILG_isFireWoodCNT", 4);
}

}  // namespace

void Store_Bool_And_Flush(const std::string& key, bool v) {
    store().setBool(key, v);
    store().flush();
}

void Store_Int_And_Flush(const std::string& key, int v) {
    store().setInt(key, v);
    store().flush();
}

void Store_Float_And_Flush(const std::string& key, float v) {
    store().setFloat(key, v);
    store().flush();
}

void Write_Starting_Stocks() {
    Store_Float_And_Flush(Slot_Key("ILG_MPRemainLifeFLT", 3), 5.0f);
    Store_Float_And_Flush(Slot_Key("ILG_MPRemainLifeFLT", 4), 5.0f);
    const int lives[7] = {0, 0, 2, 0, 0, 8, 10};
    for (int i = 1; i <= 6; ++i) Store_Int_And_Flush(Slot_Key("ILG_MPRemainLifeINT", i), lives[i]);
    for (int i = 1; i <= 5; ++i) Store_Int_And_Flush(Slot_Key("ILG_FishSpear", i), 0);
    Store_Int_And_Flush(Slot_Key("ILG_FishSpear", 2), 1);
}

std::string Slot_Key(const char* prefix, int slot) { return std::string(prefix) + std::to_string(slot); }

void Load_Game_State() {
    if (!store().getBool("IG_FirstTimeLaunch")) Write_First_Launch_Defaults();
    DayCNT = store().getInt("ILG_Day");
    isFireWoodCNT = store().getInt("ILG_isFireWoodCNT");
    isTotalCoin = store().getInt("ILG_isTotalCoin");
    MPRemainLifeFLT[3] = store().getFloat(Slot_Key("ILG_MPRemainLifeFLT", 3));
    MPRemainLifeFLT[4] = store().getFloat(Slot_Key("ILG_MPRemainLifeFLT", 4));
    for (int i = 1; i <= 6; ++i) MPRemainLifeINT[i] = store().getInt(Slot_Key("ILG_MPRemainLifeINT", i));
    for (int i = 1; i <= 5; ++i) FishSpear[i] = store().getInt(Slot_Key("ILG_FishSpear", i));
}

int Change_Coins(int delta) {
    std::lock_guard lock(coinMutex);
    int balance = isTotalCoin.load() + delta;
    isTotalCoin = balance;
    store().setInt("ILG_isTotalCoin", balance);
    store().flush();
    return balance;
}

bool Spend_Coins(int price) {
    std::lock_guard lock(coinMutex);
    int balance = isTotalCoin.load();
    if (price > balance) return false;
    isTotalCoin = balance - price;
    store().setInt("ILG_isTotalCoin", balance - price);
    store().flush();
    return true;
}

void Reset_Globals_For_Launch() {
    DayCNT = 1;
    isTotalCoin = 0;
    for (int i = 0; i < 10; ++i) {
        MPRemainLifeINT[i] = 0;
        MPRemainLifeFLT[i] = 0;
        FishSpear[i] = 0;
    }
    isFireWoodCNT = 0;
    isSelectedLevel = 1;
    isMusic = 1;
    isVocal = 1;
    Scale_XY = 1.0f;
    isIphon = isIphon5 = false;
    EnergyTime = 40;
    isDayChange = true;
    PreDayCNT = 0;
    isCoinGiveCNT = 1;
    isNight = isRain = false;
    isShop_OpenIN = false;
    DethReasone = 0;
    WhichTypeDeth = 1;
    hnd_BSV = hnd_BTV = hnd_FV = hnd_FCV = hnd_CLV = hnd_PA = hnd_RaftMake = hnd_SV = hnd_WV = nullptr;
}

std::string Dump_Globals() {
    std::ostringstream out;
    auto line = [&](const std::string& name, const std::string& value) { out << "global " << name << ' ' << value << '\n'; };
    auto f = [](float v) { return engine::SettingsStore::formatValue(engine::SettingsStore::Value(v)); };
    line("DayCNT", std::to_string(DayCNT));
    line("isTotalCoin", std::to_string(isTotalCoin.load()));
    for (int i = 1; i <= 6; ++i) line("MPRemainLifeINT[" + std::to_string(i) + "]", std::to_string(MPRemainLifeINT[i]));
    for (int i = 3; i <= 4; ++i) line("MPRemainLifeFLT[" + std::to_string(i) + "]", f(MPRemainLifeFLT[i]));
    for (int i = 1; i <= 5; ++i) line("FishSpear[" + std::to_string(i) + "]", std::to_string(FishSpear[i]));
    line("isFireWoodCNT", std::to_string(isFireWoodCNT));
    line("isSelectedLevel", std::to_string(isSelectedLevel));
    line("isMusic", std::to_string(isMusic));
    line("isVocal", std::to_string(isVocal));
    line("Scale_XY", f(Scale_XY));
    line("isIphon", std::to_string(isIphon));
    line("isIphon5", std::to_string(isIphon5));
    line("EnergyTime", std::to_string(EnergyTime));
    line("isDayChange", std::to_string(isDayChange));
    line("PreDayCNT", std::to_string(PreDayCNT));
    line("isCoinGiveCNT", std::to_string(isCoinGiveCNT));
    line("isNight", std::to_string(isNight));
    line("isRain", std::to_string(isRain));
    line("isShop_OpenIN", std::to_string(isShop_OpenIN));
    line("DethReasone", std::to_string(DethReasone));
    line("WhichTypeDeth", std::to_string(WhichTypeDeth));
    return out.str();
}
