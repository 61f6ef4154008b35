package org.morva;

/**
 * Loads the native library the way the app does, starts the game on a headless surface,
 * waits for the main menu and then loses the GL context once.
 * Arguments: assets directory, data directory. Exits non-zero on the first failed check.
 */
public final class MorvaNativeTest {
    private static final int JNI_VERSION_1_4 = 0x00010004;
    private static final int MAIN_MENU = 1;
    private static final int FRAME_LIMIT = 600;

    private static void check(boolean condition, String what) {
        if (!condition) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }

    private static int framesUntilMainMenu() {
        for (int frame = 1; frame <= FRAME_LIMIT; ++frame) {
            MorvaNative.onDrawFrame();
            if (MorvaNative.sceneState() == MAIN_MENU) return frame;
        }
        return -1;
    }

    public static void main(String[] args) {
        check(args.length == 2, "usage: MorvaNativeTest ASSETS_DIR DATA_DIR");

        check(MorvaNative.loadedVersion() == JNI_VERSION_1_4, "library reports JNI 1.4");
        check(MorvaNative.hasJavaVm(), "library kept the VM handle");

        String problem = MorvaNative.openHeadlessSurface(960, 540, args[0], args[1]);
        check(problem == null, "headless surface: " + problem);

        check(MorvaNative.sceneState() == 0, "start-up state before the first surface");
        MorvaNative.onSurfaceCreated(960, 540);
        int frames = framesUntilMainMenu();
        check(frames > 0, "main menu up within " + FRAME_LIMIT + " frames");
        check(MorvaNative.drawCallsLastFrame() > 0, "the main menu draws");
        System.out.println("main menu after " + frames + " frames");

        // The GL context is lost and made again: the second call rebuilds, it does not restart.
        MorvaNative.onSurfaceCreated(960, 540);
        for (int i = 0; i < 10; ++i) MorvaNative.onDrawFrame();
        check(MorvaNative.sceneState() == MAIN_MENU, "still the main menu after the lost context");
        check(MorvaNative.drawCallsLastFrame() > 0, "the main menu draws again");
        check(MorvaNative.lastAssetError().isEmpty(),
              "every picture loaded: " + MorvaNative.lastAssetError());

        MorvaNative.onPause();
        MorvaNative.onResume();
        check(!MorvaNative.hasEnded(), "background and back keep the game running");

        // The back key on the main menu ends the game and gives up the save object; the app
        // may still be sent to the background afterwards.
        MorvaNative.onBackPressed();
        for (int i = 0; i < 5 && !MorvaNative.hasEnded(); ++i) MorvaNative.onDrawFrame();
        check(MorvaNative.hasEnded(), "the back key on the main menu ends the game");
        MorvaNative.onPause();

        MorvaNative.closeSurface();
        System.out.println("ok");
    }
}
