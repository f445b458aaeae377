package scrubtest;

import java.util.ArrayList;
import java.util.List;

// A host that lacks the methods with side effects, or has them with another
// signature: the game must skip each of them without touching its flags.
public class PartialHost {
    public static final List<String> calls = new ArrayList<>();

    public static void keybackNativeAdDialog() { calls.add("keybackNativeAdDialog"); }
    public static void moreGames() { calls.add("moreGames"); }
    // Not "()F" and not "(J)V": the game must not find these.
    public static double getScaleLevel() { calls.add("getScaleLevel"); return 0.5; }
    public static void Submit_Score(int score) { calls.add("Submit_Score " + score); }
    // Not static: GetStaticMethodID must not find it.
    public void showAd() { calls.add("showAd"); }
}
