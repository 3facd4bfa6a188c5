package org.vantax.lib;

/** Stands in for the engine's helper, which knows the device's locale. */
public class EngineHelper {
    public static String getCountryCode() { return "HKG"; }
    public static String getCurrentLanguage() { return "zh"; }
}
