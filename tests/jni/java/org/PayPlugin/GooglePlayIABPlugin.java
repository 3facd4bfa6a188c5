package org.PayPlugin;

import test.Calls;

/** Stands in for the store-billing plugin. */
public class GooglePlayIABPlugin {
    static native void nativeOnReceiveItemInfo(String descriptions);
    static native void nativeOnPurchased(String purchase, String signature);
    static native void nativeOnRestore(String purchase, String signature);
    static native void nativeOnFailed(String productId, String message);
    static native void nativeOnVerify(String purchaseData);

    public static void ReqItemInfo(String productIds) { Calls.record("ReqItemInfo", productIds); }
    public static void PayStart(String productId, String payload) { Calls.record("PayStart", productId, payload); }
    public static void PayEnd(String productId) { Calls.record("PayEnd", productId); }

    /** Answers as the store does, on a thread of its own: one purchase, a restored one and a failed one. */
    public static void reportPurchases() throws InterruptedException {
        Calls.onAnotherThread(() -> {
            nativeOnReceiveItemInfo("[{\"productId\":\"coins.1\",\"title\":\"30,000 金币 (斗地主)\","
                    + "\"description\":\"一袋金币\",\"price\":\"¥6.00\"}]");
            nativeOnPurchased("{\"productId\":\"coins.1\",\"orderId\":\"GPA.1\"}", "c2lnbmVk");
            nativeOnVerify("{\"sku\":\"coins.1\",\"purchaseState\":0,\"purchaseTime\":1767225600000}");
            nativeOnRestore("{\"productId\":\"coins.3\"}", null);
            nativeOnFailed("coins.4", null);
        });
    }

    /** What a broken plugin might send. */
    public static void reportNonsense() throws InterruptedException {
        Calls.onAnotherThread(() -> {
            nativeOnReceiveItemInfo(null);
            nativeOnReceiveItemInfo("{\"productId\":\"coins.5\"}");
            nativeOnPurchased(null, "c2lnbmVk");
            nativeOnPurchased("coins.5", "c2lnbmVk");
            nativeOnRestore(null, null);
            nativeOnFailed(null, "no store");
            nativeOnVerify(null);
        });
    }
}
