/*
 * Builds nodes, sprites, buttons and lists from JSON layouts and checks their place, size, picture
 * and text, along with the display measures they depend on. Layout files are read into a map by
 * node name, from which the builders and the lookup functions take their data. What cannot be
 * found is noted as a miss, and taking the misses also empties the list. Component files are
 * loaded by name first, and nodes are then created from them.
 */
#include "engine/Label.h"
#include "engine/NinePatch.h"
#include "engine/ui/ListView.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/FoundationTest.h"
#include "foundation/IrregularButton.h"
#include "foundation/JsonFields.h"
#include "foundation/Pak.h"

using namespace engine;
using testing::ElementsAre;

class Layout : public FoundationTest {
protected:
    // Wraps the nodes in the nesting in which the loader looks for a layout's children.
    static std::string Document(const std::string& nodes) {
        return R"({"Content": {"Content": {"ObjectData": {"Children": [)" + nodes + "]}}}}";
    }

    /// A node at (100, 100), 20 x 10 and of scale 1, with further members.
    static Json::Value NodeWith(const std::string& members) {
        return Described(R"({"Name": "N", "Position": {"X": 100, "Y": 100}, "Size": {"X": 20, "Y": 10},
                             "Scale": {"ScaleX": 1, "ScaleY": 1}, )" +
                         members + "}");
    }
};

TEST_F(Layout, TheDisplayKeepsTheWholeDesignInView) {
    const struct {
        Size screen, world;
        // The flags follow from width by height: 1024 / 768 is 1.33, 1600 / 1080 is 1.48 and 2340
        // / 1080 is 2.17, while 2400 / 1080 is 2.22 and sets none.
        bool below14, to152, to22;
    } cases[] = {{{1920, 1080}, {1280, 720}, false, false, false},
                 {{2400, 1080}, {1600, 720}, false, false, false},
                 {{2340, 1080}, {1560, 720}, false, false, true},
                 {{1024, 768}, {1280, 960}, true, false, false},
                 {{1600, 1080}, {1280, 864}, false, true, false}};
    for (const auto& c : cases) {
        UseScreen(c.screen);
        SCOPED_TRACE(testing::PrintToString(c.screen));
        EXPECT_EQ(g_display.winSize, c.world);
        EXPECT_EQ(g_display.halfLeft, -c.world.width / 2);
        // The product works as the larger stretch because one of its factors is 1 in each case.
        EXPECT_FLOAT_EQ(g_display.scaleMax, c.world.width / 1280 * c.world.height / 720);
        EXPECT_EQ(std::tie(g_display.isRatioBelow14, g_display.isRatio14to152, g_display.isRatio21to22),
                  std::tie(c.below14, c.to152, c.to22));
    }
}

TEST_F(Layout, TheFirstNodeOfANameInPreOrderStays) {
    writeFile("a.json", Document(R"({"Name": "Box", "Tag": 1, "Children": [{"Name": "OK", "Tag": 2}, {"Name": "Box"}]},
                                    {"Name": "OK", "Tag": 3})"));
    LayoutNodeMap map;
    LoadJsonFileToMap("a.json", map);
    // In pre-order come the outer Box, its OK, its inner Box and then the second OK. Whatever
    // bears a name already taken is dropped, so the tags 1 and 2 stay.
    EXPECT_EQ(FindJsonFromMap("Box", map)["Tag"], 1);
    EXPECT_EQ(FindJsonFromMap("OK", map)["Tag"], 2);
    EXPECT_EQ(FindConfigFromJsonPos(std::string("a.json"), "OK")["Tag"], 2);

    // An unknown name gives a zero position instead of failing, and leaves exactly one miss.
    EXPECT_EQ(GetSpritePos("Nobody", map), Vec2());
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kLayoutNode, "Nobody"}));
}

TEST_F(Layout, DamagedFilesAddNothingAndAreNoted) {
    // Empty, broken off, and nested 5000 deep: the last must end as a parse error and not exhaust
    // the stack.
    for (const std::string& content : {std::string(), std::string("{\"Content\":"), std::string(5000, '[')}) {
        writeFile("bad.json", content);
        LayoutNodeMap map;
        LoadJsonFileToMap("bad.json", map);
        EXPECT_TRUE(map.empty());
        EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kLayout, "bad.json"}));
    }
}

TEST_F(Layout, MembersOfTheWrongKindReadAsZero) {
    const Node* node = AddNodeByJson(
        Described(R"({"Name": 5, "Position": [1], "AnchorPoint": {"ScaleX": "half"}, "UserData": {}})"), nullptr);
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(node->getAnchorPoint(), Vec2());
    // A scale that is absent altogether also reads as 0, not as 1.
    EXPECT_EQ(node->getScaleX(), 0);
}

TEST_F(Layout, TokensStretchANodeOntoTheScreen) {
    // Two different factors show which one was applied: 100 becomes 150 across and 125 upwards.
    g_display.scaleX = g_display.scaleMax = 1.5F;
    g_display.scaleY = 1.25F;
    const struct {
        std::string tokens;
        Vec2 position, scale;
        float width, fontSize;
    } cases[] = {{"", {100, 100}, {1, 1}, 20, 25},
                 {"AutoLayout", {100, 100}, {1, 1}, 20, 25},
                 {"; autoLayout ;autoLayoutX", {150, 125}, {1, 1}, 25, 25},
                 {"autoLayoutY;autoLayout", {100, 125}, {1, 1}, 25, 25},
                 {"autoScale", {100, 100}, {1, 1}, 20, 37},
                 {"autoScaleY;autoLayoutX", {150, 100}, {1, 1.5}, 20, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        const LayoutNodeMap map{{"N", NodeWith(R"("FontSize": 25, "UserData": ")" + c.tokens + '"')}};
        const Node* node = AddNodeByJson(map.at("N"), nullptr);
        EXPECT_EQ(node->getPosition(), c.position);
        EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), c.scale);
        // The lookups read the description, not the built node, and have to agree with it about
        // the position.
        EXPECT_EQ(GetSpritePos("N", map), c.position);
        EXPECT_EQ(GetSpriteSize("N", map).width, c.width);

        const Label* label = AddLableByJson(map.at("N"), nullptr);
        EXPECT_EQ(label->getFontSize(), c.fontSize);
        // A label grows through its font size alone; scaling it as well would enlarge it twice.
        EXPECT_EQ(label->getScaleY(), 1);
    }
}

TEST_F(Layout, APictureIsAFrameByPathThenByFileNameThenAFileThenThePlaceholder) {
    const Json::Value node = NodeWith(R"("FileData": {"Path": "UI/a.png"}, "NormalFileData": {"Path": "UI/a.png"})");
    // Sprite and button must resolve the same path alike. Each source has its own width, so the
    // pair of widths names the source.
    const auto widths = [&] {
        return std::pair(AddSpriteByJson(node, nullptr)->getContentSize().width,
                         AddButtonByJson(node, {}, nullptr)->getNormalPicture().size.width);
    };
    FileUtils::createDirectory(pathOf("Default"));
    FileUtils::createDirectory(pathOf("UI"));
    // The sources are added from the weakest to the strongest and none is removed, so each new
    // width shows that the newcomer takes precedence.
    writePicture(g_defaultImage, Image(1, 1));
    EXPECT_EQ(widths(), std::pair(1.0F, 1.0F));
    // Both the sprite and the button failed to find the picture, yet it is noted once.
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kPicture, "UI/a.png"}));

    writePicture("UI/a.png", Image(2, 2));
    EXPECT_EQ(widths(), std::pair(2.0F, 2.0F));
    AddFrame("a.png", 3, 3);
    EXPECT_EQ(widths(), std::pair(3.0F, 3.0F));
    AddFrame("UI/a.png", 4, 4);
    EXPECT_EQ(widths(), std::pair(4.0F, 4.0F));
}

TEST_F(Layout, AButtonTakesItsSizeInsetsAndTitle) {
    AddFrame("b.png", 64, 64);
    const std::string picture = R"("NormalFileData": {"Path": "b.png"}, "ButtonText": "好", "FontSize": 20, )";
    // A colour with just its red member is incomplete, and the title keeps the default colour.
    const Button* plain = AddButtonByJson(NodeWith(picture + R"("TextColor": {"R": 255})"), {}, scene());
    EXPECT_EQ(plain->getContentSize(), Size(20, 10));
    EXPECT_FALSE(plain->isScale9Enabled());
    // What shows is the text colour multiplied by the node's colour, so neither alone would tell.
    EXPECT_EQ((plain->getTitleLabel()->getTextColor() * Color4(plain->getTitleLabel()->getColor())).rgb(),
              g_defalutColor);

    // The flag may be a JSON boolean or the text "true".
    for (const std::string enabled : {"true", "\"true\""}) {
        const Button* sliced = AddButtonByJson(
            NodeWith(picture + R"("Scale9OriginX": 4, "Scale9Width": 8, "Scale9Enable": )" + enabled), {}, scene());
        EXPECT_TRUE(sliced->isScale9Enabled());
        // The insets that are not given, the vertical ones, read as zero.
        EXPECT_EQ(sliced->getCapInsets(), Rect(4, 0, 8, 0));
        EXPECT_EQ(sliced->getContentSize(), Size(20, 10));
    }
}

TEST_F(Layout, TheKindsThatPlaceThemselvesDifferently) {
    AddFrame("bg.png", 50, 50);
    const Json::Value node = NodeWith(R"("FileData": {"Path": "bg.png"}, "UserData": "scale9BG")");
    const Sprite* background = AddSpriteByJson(node, scene());
    EXPECT_EQ(background->getName(), "Scale9BG");
    // The token overrides the node's own place and size, and the sprite covers the whole design
    // area.
    EXPECT_EQ(background->getBoundingBox(), Rect({}, kDesignSize));

    // The same node is described at (100, 100), which a layout ignores.
    EXPECT_EQ(AddLayoutByJson(node, scene())->getPosition(), Vec2());
    EXPECT_EQ(AddListViewByJson(NodeWith(R"("Tag": 0)"), scene())->getDirection(), ScrollView::Direction::kHorizontal);
}

TEST_F(Layout, AnIrregularButtonAnswersOnlyOnItsShape) {
    Image picture = Disc(40, color::kRed);
    // Two faint marks in corners off the disc find the limit: alpha 2 counts as part of the shape,
    // alpha 1 does not. Row 0 is the top of the picture, so the first mark is touched near y 40.
    picture.setPixel(0, 0, {255, 0, 0, 2});
    picture.setPixel(0, 39, {255, 0, 0, 1});
    writePicture("disc.png", picture);
    const auto* button = add(IrregularButton::create("disc.png", "", "", PictureKind::kFile), {20, 20});
    EXPECT_TRUE(button->hitTest({20, 20}));
    // This point lies one column beside the mark and still hits, so the shape is coarser than
    // single pixels.
    EXPECT_TRUE(button->hitTest({1.5, 39.5}));
    EXPECT_FALSE(button->hitTest({0.5, 0}));
    EXPECT_FALSE(button->hitTest({39, 39}));
    EXPECT_FALSE(button->hitTest({41, 20}));

    AddFrame("frame.png", 40, 40);
    EXPECT_TRUE(add(IrregularButton::create("frame.png", "", "", PictureKind::kFrame), {20, 20})->hitTest({39, 39}));
}

TEST_F(Layout, AComponentsFileIsTriedOnce) {
    const std::string document = Document(R"({"Name": "N"}, {"Name": "Rain", "FileData": {"Path": "none.plist"}})");
    // The file does not exist yet. The failed attempt is remembered, so the load after writing it
    // brings nothing.
    LoadJsonMapFile("late.json");
    writeFile("late.json", document);
    LoadJsonMapFile("late.json");
    EXPECT_EQ(NewNodeCom("late.json", "N", scene()), nullptr);

    writeFile("folder/early.json", document);
    // The prefix applies to loading, while the nodes are still asked for by the bare name.
    SetJsonPrePath("folder/");
    LoadJsonMapFile("early.json");
    EXPECT_NE(NewNodeCom("early.json", "N", scene()), nullptr);
    EXPECT_EQ(NewParticleCom("early.json", "Rain", scene()), nullptr);
    // A particle node whose file is missing must not stay in the scene half made; N is the one
    // child.
    EXPECT_EQ(scene()->getChildren().size(), 1U);
}

TEST_F(Layout, PlainAndPackedFilesDrawTheSamePixels) {
    OpenWindow();
    // The hook unpacks pictures as they are read. It has to be in place before the first packed
    // one is drawn.
    imageCallBackPak = GetPakData;
    writePicture("disc.png", Disc(40, color::kRed));
    const Bytes picture = *FileUtils::getInstance()->readFile("disc.png");

    // Ships both the picture and the layout through the given packing. Each round uses file names
    // of its own, because a component file is loaded once and would otherwise answer from the
    // round before.
    const auto draw = [&](const std::string& name, const std::function<Bytes(std::span<const std::uint8_t>)>& ship) {
        writeFile(name + ".png", asText(ship(picture)));
        const std::string file = R"("FileData": {"Path": ")" + name + R"(.png"})";
        writeFile(name + ".json", asText(ship(asBytes(Document(NodeWith(file).toStyledString())))));
        // Clears the last round's sprite, which would hide a failure to draw this one.
        scene()->removeAllChildren();
        LoadJsonMapFile(name + ".json");
        NewSpriteCom(name + ".json", "N", scene());
        return director().capture();
    };
    const Image plain = draw("plain", [](auto bytes) { return Bytes(bytes.begin(), bytes.end()); });
    const Image huffman = draw("huffman", [](auto bytes) { return MakePak(bytes, PakMethod::kHuffman, 16); });
    const Image gzip = draw("gzip", [](auto bytes) { return MakePak(bytes, PakMethod::kGzip); });
    // Without this check, three equally empty frames would pass. The disc is 40 wide and starts at
    // (100, 100), so its centre is here.
    EXPECT_EQ(pixel(plain, 120, 120), Color4(color::kRed));
    EXPECT_TRUE(std::ranges::equal(plain.getPixels(), huffman.getPixels()));
    EXPECT_TRUE(std::ranges::equal(plain.getPixels(), gzip.getPixels()));
}

// A number counts only when written whole and within an int: 3.0 and 3000000000 give -1. A text is
// read up to the first character that is no digit, after leading spaces, so " 12ab" gives 12 and
// "ab" gives 0.
TEST(JsonFields, ReadWholeNumbersAndTextsOnly) {
    const struct {
        std::string value;
        int number;
        const char* text;
    } cases[] = {{"-42", -42, "-42"}, {"\" 12ab\"", 12, " 12ab"}, {"\"ab\"", 0, "ab"}, {"3.5", -1, ""},
                 {"3.0", -1, ""},     {"3000000000", -1, ""},     {"true", -1, ""},    {"[1]", -1, ""}};
    for (const auto& c : cases) {
        const Json::Value object = json::parse("{\"key\": " + c.value + "}");
        EXPECT_EQ(JsonToInt(object, "key"), c.number) << c.value;
        EXPECT_EQ(JsonToString(object, "key"), c.text) << c.value;
    }
    // Asking for a member of something that is not an object gives -1 as well.
    EXPECT_EQ(JsonToInt(json::parse("[1]"), "key"), -1);
}
