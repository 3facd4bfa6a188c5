// Fixtures for the engine's tests: a running scene with a private resource folder, without a window or with one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "engine/Sprite.h"
#include "support/TempFolder.h"

namespace engine {

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

inline void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

/// Every test also checks that shutting down frees each node and texture.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 30;

    void SetUp() override {
        FileUtils::getInstance()->setResourceRoot(m_folder.path());
        takeMisses();
        director().runScene(Scene::create());
    }

    void TearDown() override {
        director().shutdown();
        imageCallBackPak = nullptr;
        EXPECT_EQ(Node::liveCount(), 0);
        EXPECT_EQ(Texture::liveCount(), 0);
    }

    static Scene* scene() { return director().getRunningScene(); }

    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) director().step(kFrame);
    }

    /// Puts a node into the scene, or under another node.
    template <typename T>
    static T* add(T* node, Vec2 position = {}, Node* parent = scene()) {
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }

    static Sprite* solidSprite(int width, int height, Color4 color) {
        return Sprite::createFromTexture(Texture::create(Image(width, height, color)));
    }

    std::string pathOf(const std::string& name) const { return m_folder.path() + name; }
    void writeFile(const std::string& name, std::string_view content) const {
        ASSERT_TRUE(FileUtils::writeFile(pathOf(name), content));
    }
    void writePicture(const std::string& name, const Image& image) const { ASSERT_TRUE(image.savePng(pathOf(name))); }

private:
    TempFolder m_folder;
};

/// With an invisible window of 200 x 100 pixels, one to the point.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        openWindow({200, 100});
        EngineTest::SetUp();
    }

    static void openWindow(Size size) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        view().close();
        view().configure(size);
        ASSERT_TRUE(view().open("test")) << view().getError();
    }

    /// Counted as the world is, from the bottom left.
    static Color4 pixel(const Image& frame, int x, int y) { return frame.getPixel(x, frame.getHeight() - 1 - y); }
};

}  // namespace engine
