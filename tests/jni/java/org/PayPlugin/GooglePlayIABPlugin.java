package org.PayPlugin;

import test.Calls;

/** Stands in for the store-billing plugin. */
public class GooglePlayIABPlugin {
    public static void ReqItemInfo(String productIds) { Calls.record("ReqItemInfo", productIds); }
    public static void PayStart(String productId, String payload) { Calls.record("PayStart", productId, payload); }
    public static void PayEnd(String productId) { Calls.record("PayEnd", productId); }
}
