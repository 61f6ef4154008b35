package org.morva;

/**
 * The game's native library as the app's Java side sees it. On Android the renderer calls
 * onSurfaceCreated and onDrawFrame on its GL thread; on a desktop, openHeadlessSurface stands in
 * for the app's GL surface (an offscreen window with a GLES2 context).
 */
public final class MorvaNative {
    public static final int TOUCH_BEGIN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_END = 2;

    static {
        System.loadLibrary("morva_native");
    }

    private MorvaNative() {}

    /** The interface version the library reported when it was loaded. */
    public static native int loadedVersion();

    /** Whether the library kept the VM handle it was loaded with. */
    public static native boolean hasJavaVm();

    /**
     * Desktop stand-in for the app's surface: an offscreen window with a GL context, the game's
     * files at assetsDir and its saves in dataDir, sound and message boxes recorded.
     * Returns null on success, else what went wrong.
     */
    public static native String openHeadlessSurface(int width, int height, String assetsDir,
                                                    String dataDir);

    public static native void closeSurface();

    public static native void onSurfaceCreated(int width, int height);

    /** One frame of 1/60 s. */
    public static native void onDrawFrame();

    public static native void onTouch(int action, float x, float y);

    public static native void onBackPressed();

    public static native void onPause();

    public static native void onResume();

    public static native int sceneState();

    public static native boolean hasEnded();

    public static native int drawCallsLastFrame();

    /** The last asset the engine could not load, or an empty string. */
    public static native String lastAssetError();
}
