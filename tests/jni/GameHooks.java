package org.islandgame;

// The game side of the test, driven through libisland_jni_testhooks.
final class GameHooks {
    static native void openStore(String path);
    // Closes the store (writing it out) and opens the same file again, so reads come from disk.
    static native void reopenStore();
    static native void closeStore();
    static native void setHostClass(String jniClassName);
    static native void rewardAd();
    // Many calls within one native frame, as an engine loop that never returns to Java makes them.
    static native void rewardAdRepeatedly(int times);
    static native void exitGame();
    // ObjClass::rewardAd from a fresh native thread that the JVM has never seen.
    static native void rewardAdFromNativeThread();
    static native int totalCoin();
    static native int storedCoin();
}
