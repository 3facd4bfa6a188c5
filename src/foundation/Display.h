// The screen's metrics, measured once at start-up. The screens are designed for 1280 x 720; on a screen of another
// proportion one side of the world grows, and layouts stretch by these factors.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

/// Everything is in the world's units, the "pixel" sizes included.
struct DisplayMetrics {
    engine::Size visibleSize;
    engine::Size winSize;
    float pixelWidth = 0;
    float pixelHeight = 0;

    int centerX = 0;
    int centerY = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// The edges, counted from the centre.
    int halfLeft = 0;
    int halfRight = 0;
    int halfTop = 0;
    int halfBottom = 0;

    /// The world's size over the design's: one of the two is 1 and the other at least 1.
    float scaleY = 0;
    float scaleX = 0;
    float scaleMax = 0;

    /// Bands of width over height, ends excluded.
    bool isRatioBelow14 = false;
    bool isRatio14to152 = false;
    bool isRatio21to22 = false;

    engine::Color3 colorWhite = engine::color::kWhite;
    engine::Color3 colorBlack = engine::color::kBlack;
    engine::Color3 colorRed = engine::color::kRed;
    engine::Color3 colorGreen = engine::color::kGreen;
    engine::Color3 colorBlue = engine::color::kBlue;
};

inline constexpr engine::Size kDesignSize{1280, 720};

/// All measures are 0 until `InitDisplay` has run.
inline DisplayMetrics g_display;
inline engine::Size g_designResolution = kDesignSize;

/// Fits the design to the view so that all of it shows, and fills `g_display`.
void InitDisplay(const engine::Size& design);
