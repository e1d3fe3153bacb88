// The shared game state: plain globals that every screen reads and writes, and the store keys
// they persist under.
#pragma once

#include <atomic>
#include <string>

class Hand_Indication;

extern int DayCNT;
// The coin balance is also credited by the rewarded-video callback on the host's thread, so it
// is atomic and every change goes through Change_Coins below.
extern std::atomic<int> isTotalCoin;
extern int MPRemainLifeINT[10];
extern float MPRemainLifeFLT[10];
extern int FishSpear[10];
extern int isFireWoodCNT;
extern int isSelectedLevel;
extern int isMusic;
extern int isVocal;
extern float Scale_XY;
extern bool isIphon;
extern bool isIphon5;
extern int EnergyTime;
extern bool isDayChange;
extern int PreDayCNT;
extern int isCoinGiveCNT;
extern bool isNight;
extern bool isRain;
extern bool isShop_OpenIN;
extern int DethReasone;
extern int WhichTypeDeth;

extern Hand_Indication* hnd_BSV;
extern Hand_Indication* hnd_BTV;
extern Hand_Indication* hnd_FV;
extern Hand_Indication* hnd_FCV;
extern Hand_Indication* hnd_CLV;
extern Hand_Indication* hnd_PA;
extern Hand_Indication* hnd_RaftMake;
extern Hand_Indication* hnd_SV;
extern Hand_Indication* hnd_WV;

// Store keys of array slots: "ILG_MPRemainLifeINT%d" with slot 5 is "ILG_MPRemainLifeINT5".
std::string Slot_Key(const char* prefix, int slot);

// A store write followed by a flush request, as every persisted change is made.
void Store_Bool_And_Flush(const std::string& key, bool v);
void Store_Int_And_Flush(const std::string& key, int v);
void Store_Float_And_Flush(const std::string& key, float v);

// The stocks of a new game (water, fish, the meters and the fishing tools), written to the store.
void Write_Starting_Stocks();

// Writes the first-launch defaults if they were never written, then loads the saved state.
void Load_Game_State();

// Adds delta to the coin balance and stores the new balance, as one step that a reward on
// another thread cannot interleave with. Returns the new balance.
int Change_Coins(int delta);
// Takes price coins if the balance covers them; false (and nothing changes) otherwise.
bool Spend_Coins(int price);

// Puts every global back to its value at library load (tests boot the game many times).
void Reset_Globals_For_Launch();

// "global NAME VALUE" lines for the dump.
std::string Dump_Globals();
