package org.islandgame;

import java.util.concurrent.atomic.AtomicInteger;

// Stands in for the phone's activity: records the game's calls, and in REWARD mode grants the
// reward from a thread of its own, as a video player's completion callback would.
public final class AppActivity {
    enum Mode { RECORD, REWARD, THROW }

    static volatile Mode mode = Mode.RECORD;
    static final AtomicInteger showRewardCalls = new AtomicInteger();
    static final AtomicInteger exitpopupCalls = new AtomicInteger();
    static volatile Thread showRewardThread;

    static native void AfterWatchAdsReward2();

    static void showReward() {
        showRewardCalls.incrementAndGet();
        showRewardThread = Thread.currentThread();
        switch (mode) {
            case RECORD -> { }
            case REWARD -> joinUninterruptibly(startRewardThread());
            case THROW -> throw new IllegalStateException("no video available");
        }
    }

    static void exitpopup() {
        exitpopupCalls.incrementAndGet();
    }

    static Thread startRewardThread() {
        Thread t = new Thread(AppActivity::AfterWatchAdsReward2, "reward-callback");
        t.start();
        return t;
    }

    static void joinUninterruptibly(Thread t) {
        while (true) {
            try {
                t.join();
                return;
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    static void reset() {
        mode = Mode.RECORD;
        showRewardCalls.set(0);
        exitpopupCalls.set(0);
        showRewardThread = null;
    }
}
