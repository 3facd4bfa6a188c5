// The help board: opened from the lobby, read by scrolling, closed with its return button; and its long page, which
// must read the same, element for element, in both scripts.
#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Popups.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "help/LandlordHelpBoard.h"
#include "support/ScenarioTest.h"

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr char kPage[] = "LevelScrollView";

std::string ElementText(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    if (const auto* text = dynamic_cast<const engine::RichText*>(node)) return text->getText();
    return {};
}

/// The page's elements as a script builds them, on a node of their own, which the page keeps.
struct Page {
    engine::Ref<engine::Node> node;
    std::vector<engine::Node*> elements;
};

Page BuildPage(bool traditional) {
    engine::Ref<CLandlordHelpBoard> board(CLandlordHelpBoard::create());
    Page page{engine::Ref<engine::Node>(engine::Node::create()), {}};
    if (traditional) {
        board->AddHelpDetailFan(CLandlordHelpBoard::kPageHeight, page.node);
    } else {
        board->AddHelpDetail(CLandlordHelpBoard::kPageHeight, page.node);
    }
    page.elements = page.node->getChildren();
    return page;
}

/// The top and the bottom edges of an element's box, on the page.
struct Extent {
    const engine::Node* node;
    float top;
    float bottom;
};

Extent ExtentOf(const engine::Node* node) {
    const float y = node->getPositionY();
    float height = node->getContentSize().height;
    if (const auto* text = dynamic_cast<const engine::RichText*>(node))
        height = std::max(height, text->getTextSize().height);
    const float anchor = node->getAnchorPoint().y;
    return {node, y + (1 - anchor) * height, y - anchor * height};
}

/// The page as it is read down: lines on its left edge, pictures on its middle, and nothing else.
std::vector<Extent> ReadingColumn(const std::vector<engine::Node*>& page) {
    std::vector<Extent> column;
    for (const engine::Node* node : page) {
        const float x = node->getPositionX();
        EXPECT_TRUE(x == 0 || x == CLandlordHelpBoard::kPageWidth / 2.0F) << ElementText(node);
        column.push_back(ExtentOf(node));
    }
    std::ranges::stable_sort(column, std::ranges::greater{}, &Extent::top);
    return column;
}

}  // namespace

using HelpBoard = ScenarioTest;

TEST_F(HelpBoard, OpensFromTheLobbyAtItsTopScrollsAndCloses) {
    Device device;
    device.values.website = "play.example.org";
    device.values.contactQq = "12345678";
    device.values.contactEmail = "help@example.org";
    LogIn(device);
    const engine::Vec2 helpButton = CenterOf("HelpBtn");
    Tap("HelpBtn");
    auto* page = dynamic_cast<engine::ScrollView*>(WaitFor(kPage));
    ASSERT_NE(page, nullptr);
    Wait(0.5s);
    ForgetHistory();

    EXPECT_EQ(page->getScrollOffset().y, 0);
    EXPECT_EQ(TextOf("txtWanfa"), "游戏玩法：");
    EXPECT_EQ(TextOf("txtAbout3"), "斗地主官方QQ：12345678");
    EXPECT_EQ(TextOf("txtAbout4"), "官方网站：play.example.org");
    EXPECT_EQ(TextOf("txtAbout5"), "联系邮箱：help@example.org");
    EXPECT_THAT(TextOf("txtYiJian"), testing::HasSubstr("play.example.org"));

    const engine::Vec2 middle = CenterOf(kPage);
    Drag(middle, middle + engine::Vec2(0, 250));
    Wait(2s);
    EXPECT_GT(page->getScrollOffset().y, 200);
    // The lobby under the board takes no touch.
    Tap(helpButton);
    EXPECT_FALSE(Heard("Special_menu"));
    EXPECT_THAT(FindAll(kPage), SizeIs(1));

    Tap("ReturnBtn");
    EXPECT_TRUE(Heard("Special_menu"));
    WaitUntilGone(kPage);
    EXPECT_TRUE(IsShown("HelpBtn"));
}

TEST_F(HelpBoard, ReadsInTraditionalCharactersElsewhere) {
    LogIn({.locale = "zh_TW"});
    Tap("HelpBtn");
    WaitFor(kPage);
    EXPECT_EQ(TextOf("txtWanfa"), "遊戲玩法：");
    EXPECT_EQ(TextOf("txtLevel4"), "佃戶 847 ");
}

TEST_F(HelpBoard, BothScriptsHoldTheSameElementsWhereTheyFit) {
    LogIn();
    const Page simplifiedPage = BuildPage(false);
    const Page traditionalPage = BuildPage(true);
    const std::vector<engine::Node*>& simplified = simplifiedPage.elements;
    const std::vector<engine::Node*>& traditional = traditionalPage.elements;
    ASSERT_EQ(simplified.size(), traditional.size());
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        const engine::Node& one = *simplified[i];
        const engine::Node& other = *traditional[i];
        SCOPED_TRACE(one.getName() + " " + ElementText(&one));
        EXPECT_EQ(typeid(one), typeid(other));
        EXPECT_EQ(one.getName(), other.getName());
        EXPECT_EQ(one.getPosition(), other.getPosition());
        EXPECT_EQ(one.getColor(), other.getColor());
    }

    const auto named = [&](const std::vector<engine::Node*>& page, const std::string& name) {
        std::vector<std::string> texts;
        for (const engine::Node* node : page) {
            if (node->getName() == name) texts.push_back(ElementText(node));
        }
        return texts;
    };
    // Fixed texts that read the same in both scripts, and some that do not.
    for (const char* name : {"txtTalkOper", "txtLevel1", "txtLeve12", "txtLeve23", "paixingBijiaore7"}) {
        EXPECT_EQ(named(simplified, name), named(traditional, name)) << name;
    }
    EXPECT_THAT(named(simplified, "paixingDanShunre3"), SizeIs(4));
    EXPECT_THAT(named(traditional, "txtShengfu"), ElementsAre("7 、勝負判定"));
    EXPECT_THAT(named(traditional, "txtTuoGuanOper"), Contains("託管"));
    EXPECT_THAT(named(simplified, "txtLeve23"), ElementsAre("帝王 10000000"));

    // Read down the page: each element ends before the next begins, and no line runs past the page's edge.
    for (const std::vector<engine::Node*>* page : {&simplified, &traditional}) {
        const std::vector<Extent> column = ReadingColumn(*page);
        ASSERT_THAT(column, SizeIs(117));
        EXPECT_EQ(column.front().node->getPositionY(), CLandlordHelpBoard::kPageHeight - 20);
        EXPECT_EQ(column.back().top, 90);
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            SCOPED_TRACE(ElementText(column[i].node) + " | " + ElementText(column[i + 1].node));
            EXPECT_GE(column[i].bottom, column[i + 1].top);
        }
        for (const engine::Node* node : *page) {
            if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
                EXPECT_LE(label->getPositionX() + label->getContentSize().width, CLandlordHelpBoard::kPageWidth)
                    << label->getString();
            }
        }
    }
}

TEST_F(HelpBoard, AFailedCaptureStillBuildsThePageOverAPlainBackdrop) {
    LogIn();
    // Of two boards opened in one frame only the first gets the picture of the screen.
    OpenOnLadder(CLandlordHelpBoard::create(), popups::kHelp);
    OpenOnLadder(CLandlordHelpBoard::create(), popups::kHelp);
    Wait(1s);
    ASSERT_THAT(FindAll(kPage), SizeIs(2));
    EXPECT_NE(dynamic_cast<engine::ColorLayer*>(Find("Backdrop")), nullptr);
    EXPECT_EQ(TextOf("txtWanfa"), "游戏玩法：");

    Tap("ReturnBtn");
    Wait(1s);
    EXPECT_THAT(FindAll(kPage), SizeIs(1));
    EXPECT_NE(dynamic_cast<engine::Sprite*>(Find("Backdrop")), nullptr);
}
