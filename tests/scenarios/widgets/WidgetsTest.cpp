// The widgets that need the game's own pictures, sounds and tips.

#include "engine/FileUtils.h"
#include "engine/platform/SocialKit.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "foundation/SVar.h"
#include "support/ScenarioTest.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/Indicators.h"
#include "widgets/Share.h"

using namespace support;
using engine::FileUtils;
using engine::SocialKit;
using testing::ElementsAre;

class Widgets : public ScenarioTest {
protected:
    void SetUp() override {
        LogIn();
        ForgetHistory();
    }

    template <typename T>
    static T* OnTop(T* node) {
        node->setPosition(640, 360);
        node->setLocalZOrder(100000);
        PopuAddToRoot(node);
        return node;
    }
};

TEST_F(Widgets, AButtonTintsAndGrowsWhilePressedAndActsOnlyOnRelease) {
    int acted = 0;
    auto* button = OnTop(engine::Button::create("Common/close.png"));
    button->setTouchCallback([&](engine::Widget* sender, engine::TouchPhase phase) {
        if (ButtonReleased(sender, phase, Feedback::kGrey.Scaled(1.15F, 0.3F, 0.1F, 0.1F))) ++acted;
    });

    TouchDown({640, 360});
    Wait(0.4s);
    EXPECT_EQ(button->getColor(), engine::Color3(155, 155, 155));
    EXPECT_FLOAT_EQ(button->getScale(), 1.15F);
    TouchMove({100, 100});
    TouchUp();
    Wait(0.2s);
    EXPECT_EQ(button->getColor(), engine::color::kWhite);
    EXPECT_EQ(acted, 0);
    EXPECT_FALSE(Heard("Special_menu"));

    Tap(button);
    Wait(0.4s);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(button->getScale(), 1) << "a quick tap must not leave the button grown";
    EXPECT_TRUE(Heard("Special_menu"));
}

TEST_F(Widgets, TheBatteryShowsItsLevelAndBlinksWhenEmpty) {
    auto* battery = OnTop(CBatteryIndicator::create());
    const std::pair<int, float> widths[] = {{100, 26}, {50, 13}, {-40, 10}, {30, 8}, {0, 8}, {0, 8}};
    for (const auto& [percent, width] : widths) {
        battery->setSignalStrength(percent);
        EXPECT_EQ(Get("BattleSignalNo2")->getContentSize(), engine::Size(width, 10)) << percent;
        EXPECT_EQ(battery->getNumberOfRunningActions(), percent == 0 ? 1 : 0) << percent;
    }
    Wait(1s);
    EXPECT_FALSE(battery->isVisible());
    battery->setSignalStrength(1);
    EXPECT_TRUE(battery->isVisible());
}

TEST_F(Widgets, TheSignalFollowsTheKindOfNetwork) {
    auto* signal = OnTop(CSignalIndicator::create());
    g_pGameEngine->SetNetStatusType(kNetWifi);
    signal->setSignalStrength(1);
    EXPECT_TRUE(IsShown("WifiSignalNo2"));
    EXPECT_FALSE(IsShown("WifiSignalNo3") || IsShown("SignalNo1"));

    g_pGameEngine->SetNetStatusType(kNetMobile);
    signal->setSignalStrength(7);
    EXPECT_TRUE(IsShown("SignalNo4"));
    EXPECT_FALSE(IsShown("WifiSignalNo1"));
}

TEST_F(Widgets, SharesAPictureOfTheScreenAndNeverAnOldOne) {
    ShareShotScreen();
    Wait(0.5s);
    const std::string shared = SocialKit::getInstance()->getLastShare().value().imagePath;
    EXPECT_EQ(engine::Image::load(shared).value().getWidth(), 1280);

    FileUtils::removeFile(shared);
    FileUtils::createDirectory(shared);
    ShareShotScreen();
    Wait(0.5s);
    EXPECT_THAT(Tips(), ElementsAre("分享成功", "分享失败"));
}

TEST_F(Widgets, AnInvitationReportsItsOutcome) {
    for (int status : {SocialKit::kStatusCancelled, 404, SocialKit::kStatusSucceeded}) {
        SocialKit::getInstance()->setSimulation({.status = status});
        wxShareAddFriend(kfSVar());
        Wait(0.5s);
    }
    EXPECT_THAT(Tips(), ElementsAre("邀请取消", "邀请失败", "邀请成功"));
}
