/*
 * Sends a screenshot or an invitation through the social kit and turns the kit's answer into a
 * tip. The screenshot goes through a chain of callbacks: the capture writes a file, afterCapture
 * copies it to the public folder and opens the share board, and the platform picked there starts
 * the share. The invitation skips the board and goes straight to one platform.
 */
#include "widgets/Share.h"

#include "app/OperatorValues.h"
#include "app/VantaMain.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/platform/SocialKit.h"
#include "foundation/GameEngine.h"
#include "widgets/ScreenCapture.h"

using engine::FileUtils;
using engine::SocialKit;

namespace {

// The same name serves in the writable folder and in its public subfolder, so each new screenshot
// replaces the last.
constexpr char kScreenshotFile[] = "ShareScreenShot.png";
constexpr char kInvitationIcon[] = "assets/res/Assert/UI/UISmall/ShareIM/wechat400.png";
constexpr char kInvitationIconTraditional[] = "assets/res/Assert/UI/UISmall/ShareIM/wechat400_f.png";

// One text in both scripts, for ReaderText to choose from.
struct Scripted {
    const char* simplified;
    const char* traditional;
};

struct OutcomeTips {
    Scripted succeeded;
    Scripted cancelled;
    Scripted failed;

    // Whatever is neither success nor cancellation counts as failure. The callbacks therefore
    // return on kStatusStarted first, or a share that is just beginning would be announced as
    // failed.
    std::string For(int status) const {
        const Scripted& tip = status == SocialKit::kStatusSucceeded   ? succeeded
                              : status == SocialKit::kStatusCancelled ? cancelled
                                                                      : failed;
        return ReaderText(tip.simplified, tip.traditional);
    }
};

constexpr OutcomeTips kRecordTips{{"分享成功", "分享成功"}, {"分享取消", "分享取消"}, {"分享失败", "分享失敗"}};
constexpr OutcomeTips kInvitationTips{{"邀请成功", "邀請成功"}, {"邀请取消", "邀請取消"}, {"邀请失败", "邀請失敗"}};

/// The picture that the battle-record share sends.
std::string _shareImage;

void ShowTip(const std::string& text) {
    CLandVantaMain::instance()->AddTipMsg(text, kShortTipSeconds);
}

void shareImageCallback(int /*platform*/, int status, const std::string& /*message*/) {
    if (status == SocialKit::kStatusStarted) return;
    engine::logInfo("#### callback!!!!!!");
    ShowTip(kRecordTips.For(status));
}

void boardCallback(int platform) {
    // The picture's path is read when a platform is picked, so _shareImage has to be set before
    // the board opens.
    SocialKit::getInstance()->share({.platform = platform,
                                     .title = GetOperatorValues().shareTitle,
                                     .text = ReaderText("战绩", "戰績"),
                                     .imagePath = _shareImage},
                                    shareImageCallback);
}

void boardDismissCallback() {
    engine::logInfo("dismiss share");
}

void wxShareZhanJi() {
    SocialKit::getInstance()->setBoardDismissCallback(boardDismissCallback);
    SocialKit::getInstance()->openShareBoard({SocialKit::kFacebook}, boardCallback);
}

// The path handed over is not needed, since the capture wrote kScreenshotFile into the folder that
// copyFile reads from.
void afterCapture(bool succeeded, const std::string& /*outputPath*/) {
    if (!succeeded) return;
    // Going on without the copy would share the picture of an earlier game.
    if (!copyFile(kScreenshotFile)) return ShowTip(kRecordTips.For(SocialKit::kStatusFailed));
    // The share names the public copy, because other programs may read that folder.
    _shareImage = GetPublicStoragePath() + kScreenshotFile;
    wxShareZhanJi();
}

void shareCallback(int platform, int status, const std::string& /*message*/) {
    if (status == SocialKit::kStatusStarted) return;
    engine::logInfo("#### callback!!!!!! ", kInvitationTips.For(status), platform);
    engine::logInfo("platform num is : ", platform, ", ", status);
    ShowTip(kInvitationTips.For(status));
}

}  // namespace

void ShareShotScreen() {
    CaptureScreenToFile(kScreenshotFile, afterCapture);
}

void wxShareAddFriend(const kfSVar&) {
    SocialKit::getInstance()->share({.platform = SocialKit::kFacebook,
                                     .title = ReaderText("高手挑战", "高手挑戰"),
                                     .text = ReaderText("咪嗒斗地主", "咪嗒鬥地主"),
                                     .link = GetOperatorValues().downloadPageUrl,
                                     .imagePath = ReaderText(kInvitationIcon, kInvitationIconTraditional)},
                                    shareCallback);
}

std::string GetPublicStoragePath() {
    // The two parts are joined without a separator, so the writable path has to end in one itself.
    return FileUtils::getInstance()->getWritablePath() + "Public/";
}

bool copyFile(const std::string& fileName) {
    const auto bytes = FileUtils::getInstance()->readFile(FileUtils::getInstance()->getWritablePath() + fileName);
    // The tests run from left to right, so a missing or empty source never touches the copy
    // already there.
    return bytes && !bytes->empty() && FileUtils::writeFile(GetPublicStoragePath() + fileName, *bytes);
}
