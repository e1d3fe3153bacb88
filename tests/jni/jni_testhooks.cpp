// Test-only natives of org.islandgame.GameHooks. Linked against libisland_jni.so, so they work on
// the very game state the bridge does.
#include <jni.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/store.h"
#include "game/globals.h"
#include "game/host/obj_class.h"

namespace {

// Copies the characters so the JVM's buffer can be released before returning. GetStringUTFChars
// gives null on failure, which becomes an empty string with nothing to release.
std::string toString(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_openStore(JNIEnv* env, jclass, jstring path) {
    engine::SettingsStore::install(std::make_unique<engine::SettingsStore>(toString(env, path)));
}

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_reopenStore(JNIEnv*, jclass) {
    // Held as a copy, because the store it came from is uninstalled on the next line.
    const auto path = engine::SettingsStore::shared().path();
    // Uninstalls the old store first. Otherwise the new one, built as the argument of install(),
    // would open the file while the old one was still installed.
    engine::SettingsStore::install(nullptr);
    engine::SettingsStore::install(std::make_unique<engine::SettingsStore>(path));
}

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_closeStore(JNIEnv*, jclass) {
    engine::SettingsStore::install(nullptr);
}

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_setHostClass(JNIEnv* env, jclass, jstring name) {
    AppActivityClassName = toString(env, name);
}

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_rewardAd(JNIEnv*, jclass) { ObjClass::rewardAd(); }

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_rewardAdRepeatedly(JNIEnv*, jclass, jint times) {
    // All the calls come from the calling Java thread, one after another. Zero or a negative count
    // makes none.
    for (jint i = 0; i < times; ++i) ObjClass::rewardAd();
}

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_exitGame(JNIEnv*, jclass) { ObjClass::exitGame(); }

JNIEXPORT void JNICALL Java_org_islandgame_GameHooks_rewardAdFromNativeThread(JNIEnv*, jclass) {
    // A fresh std::thread is not attached to the JVM, unlike the Java thread that called in. The
    // join means the reward call has returned before Java continues.
    std::thread caller([] { ObjClass::rewardAd(); });
    caller.join();
}

JNIEXPORT jint JNICALL Java_org_islandgame_GameHooks_totalCoin(JNIEnv*, jclass) { return isTotalCoin.load(); }

// Reads the balance from the store, where totalCoin reads the global, so a Java test can compare
// the two.
JNIEXPORT jint JNICALL Java_org_islandgame_GameHooks_storedCoin(JNIEnv*, jclass) {
    return engine::SettingsStore::shared().getInt("ILG_isTotalCoin");
}

}  // extern "C"
