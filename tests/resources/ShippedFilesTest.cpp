// Reads every file that the resource build wrote with the game's own loaders, so that the two cannot drift apart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BitmapLabel.h"
#include "engine/EngineTest.h"
#include "engine/FrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ArmatureFactory.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/Pak.h"
#include "foundation/Resources.h"
#include "foundation/SpriteHelpers.h"

namespace {

// Mounts the resource tree for the engine and, after each test, requires that the engine has
// recorded no miss. A test can therefore fail in TearDown although its own body expects nothing,
// as with the sounds.
class ShippedFiles : public engine::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The last argument 0 keeps a driver that the environment already names, so a developer
        // can still listen.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::imageCallBackPak = GetPakData;
        engine::FileUtils::getInstance()->setSearchPaths({LANDLORD_RESOURCE_ROOT "/res_land/Assert/UI/UISmall"});
    }

    void TearDown() override {
        EXPECT_THAT(engine::takeMisses(), testing::IsEmpty());
        engine::Audio::getInstance()->shutdown();
        DrawingTest::TearDown();
    }

    // Searches the whole resource tree. The folder is matched as a substring of the full path, and
    // the empty default is found in every path, so it filters nothing.
    static std::vector<std::string> filesEndingIn(std::string_view suffix, const std::string& folder = "") {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(LANDLORD_RESOURCE_ROOT "/res_land")) {
            const std::string path = entry.path();
            if (path.ends_with(suffix) && path.find(folder) != std::string::npos) files.push_back(path);
        }
        return files;
    }
};

TEST_F(ShippedFiles, SheetsParticlesAndFontsLoad) {
    for (const std::string& file : filesEndingIn(".plist")) {
        // Sheets and particles share the .plist suffix, so the content decides: a file with a
        // frames key goes to the frame cache, and one without it must load as a particle.
        const bool isSheet = ReadResourceText(file)->find("<key>frames</key>") != std::string::npos;
        EXPECT_TRUE(isSheet ? engine::frameCache().addFramesFromFile(file) : CreateParticle(file, 1) != nullptr)
            << file;
    }
    for (const std::string& file : filesEndingIn(".fnt")) EXPECT_NE(engine::BitmapLabel::create(file), nullptr) << file;
}

TEST_F(ShippedFiles, LayoutsHoldNodes) {
    for (const std::string& file : filesEndingIn(".json", "/ZConfig/")) {
        LayoutNodeMap nodes;
        LoadJsonFileToMap(file, nodes);
        EXPECT_FALSE(nodes.empty()) << file;
    }
}

TEST_F(ShippedFiles, HuffmanPacksAreWhatTheGamesEncoderWrites) {
    for (const std::string& file : filesEndingIn(".plist", "/particles/")) {
        const engine::Bytes shipped = *engine::FileUtils::getInstance()->readFile(file);
        // A round trip: the shipped bytes are decoded and packed again, and must come out
        // identical byte for byte, not merely decode to the same content.
        EXPECT_EQ(MakePak(PakItem_Decode(shipped), PakMethod::kHuffman), shipped) << file;
    }
}

TEST_F(ShippedFiles, EveryArmatureHasItsPicturesAndOneAnimation) {
    constexpr std::string_view kSuffix = "_ske.json";
    for (const std::string& file : filesEndingIn(kSuffix)) {
        engine::ArmatureFactory factory;
        ASSERT_TRUE(factory.loadSkeleton(file));
        // The atlas is found by name alone: "x_ske.json" loses its nine-letter suffix and becomes
        // "x_tex.json", so the two files must lie side by side and share their stem.
        ASSERT_TRUE(factory.loadAtlas(file.substr(0, file.size() - kSuffix.size()) + "_tex.json"));
        for (const std::string& name : factory.getArmatureNames()) {
            const engine::ArmatureDisplay* display = factory.buildDisplay(name);
            ASSERT_NE(display, nullptr) << name;
            // The game starts all of an armature's animations at once, and only the last would show.
            EXPECT_THAT(display->getAnimationNames(), testing::SizeIs(1)) << name;
        }
    }
}

TEST_F(ShippedFiles, SoundsDecode) {
    engine::Audio* audio = engine::Audio::getInstance();
    for (const std::string& file : filesEndingIn(".ogg")) audio->preloadEffect(file);
    for (const std::string& file : filesEndingIn(".mp3")) {
        // Among the .mp3 files, only those under musicex are background tracks. The others are
        // loaded as effects, like the .ogg files.
        if (file.find("/musicex/") == std::string::npos) {
            audio->preloadEffect(file);
        } else {
            audio->playMusic(file);
        }
    }
}

TEST_F(ShippedFiles, TheGreyShaderDrawsGrey) {
    spriteAddGray(add(solidSprite(20, 20, {255, 0, 0, 255}), {50, 50}));
    // The sample is taken at the sprite's position. Three equal channels show that the red is
    // gone, and alpha 255 that the shader leaves the opacity alone.
    EXPECT_EQ(pixel(engine::director().capture(), 50, 50), (engine::Color4{76, 76, 76, 255}));
}

}  // namespace
