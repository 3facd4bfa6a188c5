#include "engine/Label.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/BitmapLabel.h"
#include "engine/EngineTest.h"
#include "engine/FontFace.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

/// The box, from the bottom left, around the pixels of that colour.
Rect areaOf(const Image& frame, Color4 color) {
    std::optional<Rect> area;
    for (int row = 0; row < frame.getHeight(); ++row) {
        for (int column = 0; column < frame.getWidth(); ++column) {
            // Images count rows from the top, the scene from the bottom: in a frame 100 high, row
            // 0 becomes y 99.
            const Rect pixel(column, frame.getHeight() - 1 - row, 1, 1);
            if (frame.getPixel(column, row) == color) area = area.value_or(pixel).united(pixel);
        }
    }
    return area.value_or(Rect());
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aé斗🂡"), U"aé斗🂡");
    EXPECT_EQ(encodeUtf8(U"aé斗🂡"), "aé斗🂡");
    // Each malformed byte gives a replacement of its own: E6 96 lacks its third byte and gives
    // two, and the "!" that cuts it short is kept. C0 80, an overlong zero, gives two more and FF
    // the last.
    EXPECT_EQ(decodeUtf8("\xE6\x96!\xC0\x80\xFF"), U"\uFFFD\uFFFD!\uFFFD\uFFFD\uFFFD");
}

TEST_F(LabelTest, IsMeasuredAtOnceWithoutAWindow) {
    Label* label = Label::create("斗地主鬥", 20);
    EXPECT_EQ(label->getContentSize(), Size(80, 25));
    // Three lines of 25 make 75, the empty one included, and the widest, of two characters, makes
    // 40. An empty string has no line at all and measures zero.
    label->setString("一\n\n二三");
    EXPECT_EQ(label->getContentSize(), Size(40, 75));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(LabelTest, WrapsAtItsBox) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // At 60 three characters fit, at 59 only two, and a box of 1 still takes one a line. The comma
    // may not begin a line, so it takes 三 along: 一二, 三，四, 五. Eight digits fit no line and are
    // split.
    for (const auto& [text, width, lines] : {Case{"一二三四五六", 60, 2},
                                             {"一二三四五六", 59, 3},
                                             {"一二", 1, 2},
                                             {"一二三，四五", 60, 3},
                                             {"一二8888三四", 60, 3},
                                             {"88888888", 60, 2}}) {
        Label* label = Label::create(text, 20);
        label->setDimensions({width, 0});
        EXPECT_EQ(label->getLineCount(), lines) << text << " in " << width;
        EXPECT_EQ(label->getContentSize(), Size(width, 25 * lines));
    }
}

// Each character is 20 wide, so a box of 100 holds five; a Latin letter or digit is narrower.
TEST_F(LabelTest, LinesBreakWhereAChineseReaderExpects) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // The space at a break belongs to neither line, but one inside a line is kept. In 一二三四五，六 five
    // characters would fill the 100 exactly, yet the comma would then begin the next line, so 五
    // moves down with it.
    for (const auto& [text, width, lines] : {
             // A figure stays with its unit, also across a space, and a number stays whole.
             Case{"消耗: 50积分", 100, {"消耗:", "50积分"}},
             {"一二三四 5 金币", 100, {"一二三四", "5 金币"}},
             {"一二三四5000积分", 100, {"一二三四", "5000积分"}},
             // A quotation stays whole where it fits, and closing punctuation never starts a line.
             {"叫牌时叫“3分”了", 100, {"叫牌时叫", "“3分”了"}},
             {"有人叫「不叫」了", 100, {"有人叫", "「不叫」了"}},
             {"一二三四五，六", 100, {"一二三四", "五，六"}},
             // Opening punctuation never ends one.
             {"一二三四（五）", 100, {"一二三四", "（五）"}},
             // What cannot keep its rules breaks where it overflows.
             {"“一二三四五六七”", 100, {"“一二三四", "五六七”"}},
         }) {
        Label* label = Label::create(text, 20);
        label->setDimensions({width, 0});
        EXPECT_EQ(label->getLines(), lines) << text;
    }
}

TEST_F(DrawingTest, TextIsAlignedInItsBoxAndOutlined) {
    Label* label = add(Label::create("國", {.size = 40, .bold = true}), {100, 50});
    label->setDimensions({200, 100});
    label->setColor(color::kRed);
    label->setAlignment(HAlign::kCenter, VAlign::kCenter);
    EXPECT_LE(areaOf(director().capture(), color::kRed).center().distance({100, 50}), 2);

    label->setAlignment(HAlign::kRight, VAlign::kBottom);
    label->setOutline(color::kBlue, 3);
    const Image frame = director().capture();
    const Rect fill = areaOf(frame, color::kRed);
    EXPECT_LE(fill.center().distance({180, 25}), 2);
    EXPECT_NEAR(areaOf(frame, color::kBlue).size.height, fill.size.height + 6, 1);
}

TEST_F(DrawingTest, TextIsRasterisedAtTheWindowsDensity) {
    Label* label = add(Label::create("牌", 60), {100, 50});
    const Image large = director().capture();
    // The window of 200 by 100 now shows 50 by 25 units, four pixels each, so size 15 covers the
    // same 60 pixels as before. A glyph rasterised at 15 and enlarged would be blurred.
    view().setDesignResolution({50, 25}, ResolutionPolicy::kFixedHeight);
    label->setFontSize(15);
    label->setPosition(25, 12.5);
    const Rect sharp = areaOf(large, color::kWhite);
    // Two empty boxes would be equal too, so the first must hold a glyph.
    EXPECT_GT(sharp.size.width, 45);
    EXPECT_EQ(areaOf(director().capture(), color::kWhite).size, sharp.size);
}

TEST_F(DrawingTest, TextAtItsOwnSizeShowsTheRasterisedPixelsExactly) {
    // Neighbours on the page come first, so that a glyph read from the wrong place shows them.
    add(Label::create("鬥贏", 40), {50, 20});
    director().draw();
    add(Label::create("國", 40), {150, 60});
    const Image frame = director().capture();
    const Image glyph = FontFace::of(Font{.size = 40}).rasterise(U'國', 40, 0).image;

    std::optional<Rect> drawn;
    for (int row = 0; row < frame.getHeight(); ++row) {
        // The first label spans columns 10 to 90, so starting at 100 leaves only 國 to be found.
        for (int column = 100; column < frame.getWidth(); ++column) {
            if (frame.getPixel(column, row).r == 0) continue;
            const Rect pixel(column, row, 1, 1);
            drawn = drawn.value_or(pixel).united(pixel);
        }
    }
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size, Size(glyph.getWidth(), glyph.getHeight()));
    int differing = 0;
    for (int row = 0; row < glyph.getHeight(); ++row) {
        for (int column = 0; column < glyph.getWidth(); ++column) {
            const int shown =
                frame.getPixel(static_cast<int>(drawn->minX()) + column, static_cast<int>(drawn->minY()) + row).r;
            differing += std::abs(shown - glyph.getPixel(column, row).a) > 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(DrawingTest, EachRegionsReadersSeeTheirOwnType) {
    // A full-width comma sits low at the left of its square on the mainland, and in its middle in Taiwan and Hong Kong.
    const struct {
        TypeRegion region;
        const char* face;
        float inkCentre;  // Across the character's square, from its left.
    } cases[] = {{TypeRegion::kMainland, "Noto Sans CJK SC", 0.25F},
                 {TypeRegion::kTaiwan, "Noto Sans CJK TC", 0.5F},
                 {TypeRegion::kHongKong, "Noto Sans CJK HK", 0.5F}};
    struct Restore {
        ~Restore() { setTypeRegion(TypeRegion::kMainland); }
    } restore;
    constexpr float kSize = 80;
    for (const auto& c : cases) {
        setTypeRegion(c.region);
        EXPECT_EQ(FontFace::of(Font{.size = kSize}).getName(), c.face);
        EXPECT_EQ(FontFace::of(Font{.bold = true, .family = FontFamily::kSerif}).getName(),
                  std::string(c.face).replace(5, 4, "Serif"));
        Label* comma = add(Label::create("，", kSize), {150, 50});
        const Rect ink = areaOf(director().capture(), color::kWhite);
        // The label is centred on 150 and 80 wide, so its square starts at 110; the mainland
        // comma's ink is then expected near 130.
        const float left = 150 - comma->getContentSize().width / 2;
        EXPECT_NEAR((ink.center().x - left) / kSize, c.inkCentre, 0.1F) << c.face;
        comma->removeFromParent();
        step();
    }
}

TEST_F(DrawingTest, TextSurvivesTheAtlasStartingAfresh) {
    add(Label::create("牌", 40), {100, 50});
    const Rect before = areaOf(director().capture(), color::kWhite);
    Label* huge = add(Label::create("國鬥贏輸"));
    for (int size = 500; size < 512; ++size) {
        huge->setFontSize(static_cast<float>(size));
        director().draw();
    }
    huge->removeFromParent();
    EXPECT_EQ(areaOf(director().capture(), color::kWhite), before);
    step();
    EXPECT_LE(Texture::liveCount(), 3);
}

TEST_F(DrawingTest, ABitmapFontSetsItsCharactersAndReportsWhatItLacks) {
    writePicture("digits.png", Image(20, 10, color::kRed));
    writeFile("digits.fnt",
              "common lineHeight=14 base=12\npage id=0 file=\"digits.png\"\n"
              "char id=49 x=0 y=0 width=6 height=10 xoffset=1 yoffset=3 xadvance=8\n"
              "kerning first=49 second=49 amount=-1\n");
    BitmapLabel* label = add(BitmapLabel::create("digits.fnt", "11?"));
    label->setAnchorPoint(anchor::kBottomLeft);
    // Two advances of 8 less 1 of kerning give 15; the "?", which the font lacks, adds no width.
    EXPECT_EQ(label->getContentSize(), Size(15, 14));
    // The first digit covers x 1 to 7; the second starts at 8 - 1 + 1 = 8 and ends at 14. With 3
    // free above 10 rows in a line of 14, the bottom is at 1.
    EXPECT_EQ(areaOf(director().capture(), color::kRed), Rect(1, 1, 13, 10));
    EXPECT_EQ(takeMisses().size(), 1);

    writeFile("damaged.fnt", "common lineHeight=x\npage file=\"\nchar id=");
    EXPECT_EQ(BitmapLabel::create("damaged.fnt"), nullptr);
    EXPECT_EQ(BitmapLabel::create("none.fnt"), nullptr);
}

}  // namespace
}  // namespace engine
