package test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The calls that have reached the Java layer, for the tests to read back. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    public static synchronized void record(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
    }

    /** One line for each call since the last time. */
    public static synchronized String take() {
        String lines = String.join("\n", calls);
        calls.clear();
        return lines;
    }

    /** Runs the work on a new Java thread, and waits for it. */
    public static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    public static void load() {
        System.loadLibrary("landlord");
    }

    public static String fail() {
        throw new IllegalStateException("asked to fail");
    }

    public static String nothing() {
        return null;
    }

    public static int countCodePoints(String text) {
        return text.codePointCount(0, text.length());
    }
}
