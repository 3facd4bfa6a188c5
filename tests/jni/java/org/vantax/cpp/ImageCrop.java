package org.vantax.cpp;

import test.Calls;

/** Stands in for the camera and album picker. */
public class ImageCrop {
    static native void onImageSaved(String path);

    public static void openCamera() { Calls.record("openCamera"); }
    public static void openPhoto() { Calls.record("openPhoto"); }
}
