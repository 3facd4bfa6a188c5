/*
 * Checks image decoding, the texture and frame caches, and what sprites and textures show and
 * report. Two helpers build input in memory: compressedPvr a compressed picture whose claimed
 * width may not match its data, and frameList a sheet description with the one frame coin.png. The
 * tests write such input to files or hand it straight to the decoder or cache, then look at
 * pixels, at which textures are still alive and at the misses reported.
 */
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/EngineTest.h"
#include "engine/FrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using CacheTest = EngineTest;
using ImageTest = EngineTest;

/// A ".pvr.ccz" file that claims to be `width` pixels wide and holds two.
std::string compressedPvr(char width) {
    // The suffix s keeps the zero bytes in the string. The header takes 16 + 36 = 52 bytes and two
    // pixels of four bytes follow, 60 in all.
    std::string pvr = "PVR\3\0\0\0\0rgba\b\b\b\b"s + std::string(36, '\0') + "\1\2\3\4\5\6\7\10";
    pvr[24] = 1;
    pvr[28] = width;
    Bytes stream(compressBound(pvr.size()));
    uLongf length = stream.size();
    compress(stream.data(), &length, asBytes(pvr).data(), pvr.size());
    std::string file = "CCZ!\0\0\0\2"s;
    file.resize(16);
    // The size before compression is stored with its highest byte first, so 60 fits in the last of
    // the 16 header bytes alone.
    file.back() = static_cast<char>(pvr.size());
    return file.append(asText(stream).substr(0, length));
}

// rect goes in as it stands, so a test can pass a broken one; more adds keys to the same frame.
std::string frameList(const std::string& rect, const std::string& more = {}) {
    return "<plist><dict><key>frames</key><dict><key>coin.png</key><dict><key>frame</key><string>" + rect +
           "</string>" + more +
           "</dict></dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>"
           "</dict></plist>";
}

TEST_F(ImageTest, DecodesCompressedPvrThroughThePackHook) {
    // The hook gets the file's bytes before they are decoded, and drops the "#" written in front
    // of them.
    imageCallBackPak = [](Bytes& bytes) { bytes.erase(bytes.begin()); };
    writeFile("sheet.pvr.ccz", "#" + compressedPvr(2));
    const auto image = Image::load("sheet.pvr.ccz");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getPixel(1, 0), Color4(5, 6, 7, 8));
    EXPECT_FALSE(image->isPremultiplied());
}

TEST_F(ImageTest, DecodesAJpegWhateverItsName) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 7, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 0, 0));
    IMG_SaveJPG(surface, pathOf("photo.png").c_str(), 90);
    SDL_FreeSurface(surface);

    const auto image = Image::load("photo.png");
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->getPixel(299, 6).r, 200, 3);
    EXPECT_TRUE(image->isOpaque());
}

TEST_F(ImageTest, RefusesDamagedAndOversizedFiles) {
    writePicture("good.png", Image(4, 4, Color4(1, 2, 3, 4)));
    // Holding the colour multiplied by its alpha would lose it: 3 * 4 / 255 rounds to 0.
    EXPECT_EQ(Image::load("good.png")->getPixel(3, 3), Color4(1, 2, 3, 4));
    writePicture("wide.png", Image(Image::kMaxSide + 1, 1));
    EXPECT_FALSE(Image::load("wide.png"));
    EXPECT_FALSE(Image::decode(asBytes(compressedPvr(3))));
    EXPECT_FALSE(Image::decode(asBytes("\xFF\xD8\xFF\xC0\0\x11\x08\0\1\0\1 and no more"s)));

    const std::string png = FileUtils::getInstance()->getStringFromFile("good.png");
    // The PNG is cut four bytes into its pixel data, and every shorter beginning of either string
    // must be refused, down to no bytes at all.
    for (const std::string& file : {png.substr(0, png.find("IDAT") + 8), compressedPvr(2)}) {
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_FALSE(Image::decode(asBytes(file).first(length))) << length;
        }
    }
}

TEST_F(CacheTest, ASpriteKeepsItsPictureAfterTheCachesLetGo) {
    writePicture("sheet.png", Image(16, 16));
    writePicture("unused.png", Image(1, 1));
    writeFile("sheet.plist", frameList("{{2,2},{4,6}}"));
    ASSERT_TRUE(frameCache().addFramesFromFile("sheet.plist"));
    Sprite* sprite = add(Sprite::createFromFrame("coin.png"));
    EXPECT_EQ(sprite->getTexture(), textureCache().addImage("sheet.png"));

    textureCache().addImage("unused.png");
    // Removal goes by name: coin.png is dropped though its rectangle here is not the one that was
    // loaded.
    frameCache().removeFrames(frameList(""));
    textureCache().removeUnused();
    EXPECT_FALSE(frameCache().contains("coin.png"));
    EXPECT_EQ(textureCache().find("unused.png"), nullptr);
    // The sprite still uses the sheet, so removeUnused keeps it; clear drops it from the cache
    // too, and then the sprite alone keeps it alive.
    EXPECT_NE(textureCache().find("sheet.png"), nullptr);
    textureCache().clear();
    step();
    EXPECT_EQ(Texture::liveCount(), 1);

    EXPECT_FALSE(sprite->setSpriteFrame("coin.png"));
    EXPECT_FALSE(sprite->setTexture("none.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
    EXPECT_EQ(Sprite::createFromFrame("coin.png"), nullptr);
    // coin.png was asked for twice and is reported once.
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kFrame, "coin.png"}, Miss{MissKind::kPicture, "none.png"}));

    sprite->setTexture("sheet.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 16, 16));
}

TEST_F(CacheTest, ADamagedFrameListAddsNothing) {
    Texture* sheet = Texture::create(Image(16, 16));
    // The fifth reaches 10 + 7 = 17 in a sheet 16 wide; the last is cut off five characters into
    // its rectangle.
    for (const std::string& list :
         {""s, "<plist><dict/></plist>"s, frameList("{{1,1},{4"), frameList("{{0,0},{nan,1}}"),
          frameList("{{10,0},{7,1}}"), frameList("{{0,0},{4,4}}").substr(0, 90)}) {
        EXPECT_FALSE(frameCache().addFrames(list, sheet)) << list;
        EXPECT_FALSE(frameCache().contains("coin.png"));
        EXPECT_EQ(takeMisses().size(), 1);
    }
}

TEST_F(CacheTest, BackgroundLoadsCallBackInOrderOnALaterStep) {
    writePicture("large.png", Image(512, 512));
    writePicture("cached.png", Image(2, 2));
    writeFile("damaged.png", FileUtils::getInstance()->getStringFromFile("cached.png").substr(0, 40));
    textureCache().addImage("cached.png");
    std::vector<float> widths;
    for (const char* file : {"large.png", "damaged.png", "cancelled.png", "cached.png"}) {
        textureCache().addImageAsync(
            file, [&](Texture* texture) { widths.push_back(texture ? texture->getSize().width : 0); });
    }
    textureCache().cancelCallbacks("cancelled.png");
    textureCache().waitForBackgroundLoads();
    // The loads are done, but their callbacks wait for a step.
    EXPECT_THAT(widths, ElementsAre());
    step();
    // In the order asked, though the cached picture was there from the start; 0 stands for the
    // null texture of the damaged one.
    EXPECT_THAT(widths, ElementsAre(512, 0, 2));
    EXPECT_NE(textureCache().find("large.png"), nullptr);
}

TEST_F(DrawingTest, TrimmedAndRotatedFramesLandWhereTheWholePictureWouldBe) {
    Image sheet(16, 16, color::kRed);
    sheet.setPixel(5, 2, color::kBlue);  // The top right of what is stored, so the top left of the picture.
    const std::string more =
        "<key>rotated</key><true/><key>offset</key><string>{3,-1}</string><key>sourceSize</key><string>{20,10}</"
        "string>";
    ASSERT_TRUE(frameCache().addFrames(frameList("{{2,2},{6,4}}", more), Texture::create(sheet)));
    add(Sprite::createFromFrame("coin.png"))->setAnchorPoint(anchor::kBottomLeft);

    // The trimmed part is centred at (10 + 3, 5 - 1) = (13, 4) of the 20 by 10 picture, so it
    // covers x 10 to 16 and y 2 to 6. The black pixels are just left of it and just above.
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 10, 5), color::kBlue);
    EXPECT_EQ(pixel(frame, 15, 2), color::kRed);
    EXPECT_EQ(pixel(frame, 9, 5), color::kBlack);
    EXPECT_EQ(pixel(frame, 10, 6), color::kBlack);
}

/// Clear but for a bar near its top left and one pixel near its bottom right, as the texture stores them.
Image twoMarks() {
    Image image(40, 24);
    for (int x = 10; x < 14; ++x) image.setPixel(x, 8, Color4(200, 0, 0, 128)), image.setPixel(x, 9, color::kRed);
    // An alpha of 1 is enough to count as painted.
    image.setPixel(37, 22, Color4(0, 0, 255, 1));
    return image;
}

TEST_F(DrawingTest, ATextureTellsWhereItIsPaintedInBlocksAndOnlyWhileThatIsKnown) {
    const Ref<Texture> marks = Texture::create(twoMarks());
    // Told in blocks of four pixels, and kept within what was asked.
    const struct {
        Rect asked;
        Rect painted;
    } kCases[] = {
        {{0, 0, 40, 24}, {8, 8, 32, 16}},    // Both marks.
        {{0, 0, 8, 8}, {}},                  // A clear corner.
        {{12, 0, 10, 10}, {12, 8, 4, 2}},    // The end of the bar, cut where the question ends.
        {{30, 16, 30, 30}, {36, 20, 4, 4}},  // The pixel, with a question beyond the texture.
        {{-5, -5, 3, 3}, {}},                // Outside it.
    };
    for (const auto& [asked, painted] : kCases) {
        EXPECT_EQ(marks->paintedWithin(asked), painted) << asked.minX() << ", " << asked.minY();
        EXPECT_EQ(marks->paintedWithin(asked), painted) << "asked again";
    }
    // What is written later adds to it.
    marks->write(0, 0, Image(2, 2, color::kWhite));
    // This corner was clear when asked above, so an answer kept from then would be wrong now.
    EXPECT_EQ(marks->paintedWithin({0, 0, 8, 8}), Rect(0, 0, 4, 4));

    // An opaque texture is painted everywhere.
    const Ref<Texture> opaque = Texture::create(Image(10, 10, color::kBlue));
    // Cut at the texture's edge, 10, and not widened to blocks.
    EXPECT_EQ(opaque->paintedWithin({5, 5, 10, 10}), Rect(5, 5, 5, 5));

    // Not known of a texture filled a part at a time, nor of one drawn into, nor of a mipmapped one.
    Image stored = twoMarks();
    stored.premultiply();
    const Ref<Texture> filled = Texture::createUnfilled(40, 24);
    filled->write(0, 0, stored);
    // No value means unknown, unlike the empty box of a clear area; that a single write filled the
    // whole texture does not change it.
    EXPECT_EQ(filled->paintedWithin({0, 0, 40, 24}), std::nullopt);
    const Ref<Texture> drawnInto = Texture::create(twoMarks());
    drawnInto->markDrawnInto();
    EXPECT_EQ(drawnInto->paintedWithin({0, 0, 40, 24}), std::nullopt);
    const Ref<Texture> mipmapped = Texture::create(twoMarks());
    mipmapped->enableMipmaps();
    EXPECT_EQ(mipmapped->paintedWithin({0, 0, 40, 24}), std::nullopt);
}

}  // namespace
}  // namespace engine
