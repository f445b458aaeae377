package scrubtest;

// The game as the test reaches it: natives of the test-support part of the
// loaded library (tests/jvm/jvm_support.cpp).
final class GameSide {
    private GameSide() {}

    // Calls the AdmobHelper function of this name; false when there is none.
    static native boolean callHelper(String function);
    static native float scaleView();
    static native void setScaleView(float value);
    static native boolean isAdShowing();
    static native void setAdShowing(boolean value);
    static native boolean keyBackClicked();
    static native boolean appRated();
    static native void clearFlags();
    // The class path AdmobHelper calls from now on; null goes back to the built-in one.
    static native void useHostClass(String classPath);
    static native String hostClass();
    // Engine log lines since the last call, one per line.
    static native String takeLog();
}
