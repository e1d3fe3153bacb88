package org.islandgame;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

// Loads the phone's host bridge into a real JVM and drives it from both sides: the game calling
// the host activity, and the activity granting rewards from its own threads.
public final class JniHostTest {
    private static final String HOST_CLASS = "org/islandgame/AppActivity";

    private static int cases = 0;
    private static int failedCases = 0;
    private static List<String> problems;

    public static void main(String[] args) {
        try {
            System.loadLibrary("island_jni");
            System.loadLibrary("island_jni_testhooks");
            Path dir = Files.createTempDirectory("island-jni-test");
            GameHooks.openStore(dir.resolve("settings").toString());
            try {
                hostCalls();
                hostCallsInOneNativeFrame();
                rewards();
                hostsWithoutTheMethods();
            } finally {
                GameHooks.closeStore();
                deleteTree(dir);
            }
        } catch (Throwable t) {
            System.out.println("FAIL: host bridge test aborted: " + t);
            System.exit(1);
        }
        if (failedCases == 0) {
            System.out.println("PASS: host bridge, " + cases + " cases");
        } else {
            System.out.println("FAIL: host bridge, " + failedCases + " of " + cases + " cases failed");
        }
        System.exit(failedCases == 0 ? 0 : 1);
    }

    record HostCall(String name, AppActivity.Mode mode, Runnable call, int showReward, int exitpopup,
                    int coins) {}

    static void hostCalls() {
        HostCall[] table = {
            new HostCall("rewardAd calls showReward", AppActivity.Mode.RECORD, GameHooks::rewardAd, 1, 0, 0),
            new HostCall("exitGame calls exitpopup", AppActivity.Mode.RECORD, GameHooks::exitGame, 0, 1, 0),
            new HostCall("reward granted on a Java thread adds 70 and stores it", AppActivity.Mode.REWARD,
                         GameHooks::rewardAd, 1, 0, 70),
            new HostCall("showReward that throws leaves nothing pending", AppActivity.Mode.THROW,
                         GameHooks::rewardAd, 1, 0, 0),
        };
        for (HostCall c : table) {
            runCase(c.name(), () -> {
                AppActivity.mode = c.mode();
                int before = GameHooks.totalCoin();
                c.call().run();
                expectEqual(c.showReward(), AppActivity.showRewardCalls.get(), "showReward calls");
                expectEqual(c.exitpopup(), AppActivity.exitpopupCalls.get(), "exitpopup calls");
                expectEqual(before + c.coins(), GameHooks.totalCoin(), "isTotalCoin");
                expectEqual(before + c.coins(), GameHooks.storedCoin(), "stored ILG_isTotalCoin");
            });
        }
        runCase("rewardAd from a thread the JVM never saw attaches it for the call only", () -> {
            AppActivity.mode = AppActivity.Mode.REWARD;
            int before = GameHooks.totalCoin();
            GameHooks.rewardAdFromNativeThread();
            expectEqual(1, AppActivity.showRewardCalls.get(), "showReward calls");
            expectEqual(before + 70, GameHooks.totalCoin(), "isTotalCoin");
            Thread host = AppActivity.showRewardThread;
            expect(host != null && host != Thread.currentThread(), "showReward ran on the native thread");
            expect(host != null && !host.isAlive(), "the native thread is still attached to the JVM");
        });
    }

    static void hostCallsInOneNativeFrame() {
        // A leaked class reference per call would overflow the frame's local references, which
        // -Xcheck:jni reports.
        runCase("calls within one native frame release their class references", () -> {
            GameHooks.rewardAdRepeatedly(100);
            expectEqual(100, AppActivity.showRewardCalls.get(), "showReward calls");
        });
    }

    static void rewards() {
        runCase("two rewards from two Java threads at once add 140", () -> {
            int before = GameHooks.totalCoin();
            Thread first = AppActivity.startRewardThread();
            Thread second = AppActivity.startRewardThread();
            AppActivity.joinUninterruptibly(first);
            AppActivity.joinUninterruptibly(second);
            expectEqual(before + 140, GameHooks.totalCoin(), "isTotalCoin");
            expectEqual(before + 140, GameHooks.storedCoin(), "stored ILG_isTotalCoin");
        });
        runCase("a reward reaches the file", () -> {
            int before = GameHooks.totalCoin();
            Thread reward = AppActivity.startRewardThread();
            AppActivity.joinUninterruptibly(reward);
            GameHooks.reopenStore();
            expectEqual(before + 70, GameHooks.storedCoin(), "ILG_isTotalCoin read back from disk");
        });
    }

    static void hostsWithoutTheMethods() {
        String[][] table = {
            {"host class without the methods", "org/islandgame/BareActivity"},
            {"host class that does not exist", "org/islandgame/NoSuchActivity"},
        };
        for (String[] c : table) {
            runCase(c[0], () -> {
                int before = GameHooks.totalCoin();
                GameHooks.setHostClass(c[1]);
                try {
                    // A Java exception left pending by the bridge would surface from these calls.
                    GameHooks.rewardAd();
                    GameHooks.exitGame();
                } finally {
                    GameHooks.setHostClass(HOST_CLASS);
                }
                expectEqual(0, AppActivity.showRewardCalls.get(), "showReward calls");
                expectEqual(0, AppActivity.exitpopupCalls.get(), "exitpopup calls");
                expectEqual(before, GameHooks.totalCoin(), "isTotalCoin");
                GameHooks.rewardAd();
                expectEqual(1, AppActivity.showRewardCalls.get(), "showReward calls once the host is back");
            });
        }
    }

    static void runCase(String name, Runnable body) {
        ++cases;
        problems = new ArrayList<>();
        AppActivity.reset();
        try {
            body.run();
        } catch (Throwable t) {
            problems.add("threw " + t);
        }
        if (problems.isEmpty()) {
            System.out.println("ok    " + name);
            return;
        }
        ++failedCases;
        System.out.println("FAIL  " + name);
        for (String p : problems) System.out.println("        " + p);
    }

    static void expect(boolean ok, String what) {
        if (!ok) problems.add(what);
    }

    static void expectEqual(long expected, long actual, String what) {
        if (expected != actual) problems.add(what + ": expected " + expected + ", got " + actual);
    }

    static void deleteTree(Path dir) throws IOException {
        try (Stream<Path> paths = Files.walk(dir)) {
            for (Path p : paths.sorted(Comparator.reverseOrder()).toList()) Files.delete(p);
        }
    }
}
