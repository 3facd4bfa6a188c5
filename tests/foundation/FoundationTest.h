// Fixtures for the foundation's nodes: the engine's, with a writable folder and the display measured.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/EngineTest.h"
#include "engine/FrameCache.h"
#include "engine/Json.h"
#include "engine/http/HttpClient.h"
#include "foundation/Display.h"
#include "foundation/Foundation.h"

class FoundationTest : public engine::DrawingTest {
protected:
    void SetUp() override {
        // Names EngineTest's SetUp directly, so a test that looks at pixels has to call OpenWindow
        // itself.
        EngineTest::SetUp();
        // Files written by the code go to a subfolder, apart from the pictures that the tests lay
        // out.
        engine::FileUtils::getInstance()->setWritablePath(pathOf("data"));
        UseScreen(kDesignSize);
    }

    void TearDown() override {
        // The foundation goes first, while the HTTP client and the engine beneath it still run.
        ShutDownFoundation();
        engine::HttpClient::getInstance()->shutdown();
        EngineTest::TearDown();
    }

    static void UseScreen(engine::Size pixels) {
        // The display is measured last, because it depends on the view just configured.
        engine::view().close();
        engine::view().configure(pixels);
        InitDisplay(kDesignSize);
    }

    /// For the tests that look at pixels.
    static void OpenWindow() {
        openWindow(kDesignSize);
        InitDisplay(kDesignSize);
    }

    // Rounds up, so that at least the requested time passes.
    static void Wait(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrame))); }

    static Json::Value Described(std::string_view json) { return engine::json::parse(json); }

    static void AddFrame(const std::string& name, int width, int height) {
        engine::SpriteFrame frame(engine::Texture::create(engine::Image(width, height, engine::color::kWhite)));
        frame.name = name;
        engine::frameCache().addFrame(name, frame);
    }

    /// A disc of that colour on transparency.
    static engine::Image Disc(int diameter, engine::Color4 color) {
        engine::Image image(diameter, diameter);
        const float radius = diameter / 2.0F;
        for (int row = 0; row < diameter; ++row) {
            for (int column = 0; column < diameter; ++column) {
                // Measures from the pixel's centre, hence the halves. Pixels outside stay as the
                // new image left them: a disc of 40 leaves its corners out, since they lie about
                // 27.6 from the centre.
                if (std::hypot(column + 0.5F - radius, row + 0.5F - radius) < radius)
                    image.setPixel(column, row, color);
            }
        }
        return image;
    }
};
