#include "foundation/Display.h"

#include <algorithm>

#include "engine/View.h"

void InitDisplay(const engine::Size& design) {
    g_designResolution = design;

    const engine::Size frame = engine::view().getFrameSize();
    const bool tallerThanDesign = frame.width / design.width < frame.height / design.height;
    engine::view().setDesignResolution(
        design, tallerThanDesign ? engine::ResolutionPolicy::kFixedWidth : engine::ResolutionPolicy::kFixedHeight);

    const engine::Size world = engine::visibleSize();
    const int halfWidth = static_cast<int>(world.width / 2);
    const int halfHeight = static_cast<int>(world.height / 2);
    const float scaleX = world.width / design.width;
    const float scaleY = world.height / design.height;
    const float ratio = world.width / world.height;
    g_display = {
        .visibleSize = world,
        .winSize = world,
        .pixelWidth = world.width,
        .pixelHeight = world.height,
        .centerX = halfWidth,
        .centerY = halfHeight,
        .right = static_cast<int>(world.width),
        .top = static_cast<int>(world.height),
        .halfLeft = -halfWidth,
        .halfRight = halfWidth,
        .halfTop = halfHeight,
        .halfBottom = -halfHeight,
        .scaleY = scaleY,
        .scaleX = scaleX,
        .scaleMax = std::max(scaleX, scaleY),
        .isRatioBelow14 =
            ratio<1.4F, .isRatio14to152 = ratio> 1.4F && ratio<1.52F, .isRatio21to22 = ratio> 2.1F && ratio < 2.2F,
    };
}
