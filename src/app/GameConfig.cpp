#include "app/GameConfig.h"

#include <utility>

#include "base/Clock.h"
#include "foundation/UserDefault.h"
#include "room/overlays/LandlordAudioMusic.h"

void LoadGameConfig() {
    if (!TQUserDefault::isXMLFileExist()) {
        TQUserDefault::createXMLFile();
        const int now = static_cast<int>(base::WallSeconds());
        const std::pair<const char*, int> firstValues[] = {
            {setting::kMusicVolume, 1},
            {setting::kEffectVolume, 1},
            {setting::kIsFirstLogin, 1},
            {setting::kLoginType, 0},
            {setting::kTableColor, 1},
            {setting::kRememberPassword, 1},
            {setting::kSceneBackground, 0},
            {setting::kNewUserTip, 1},
            {setting::kResultBoard, 1},
            {setting::kShowStory, 1},
            {setting::kImageCachePurgeTime, now},
            {setting::kLastLoginTime, now},
        };
        for (const auto& [key, value] : firstValues) TQUserDefault::getInstance()->setIntegerForKey(key, value);
    }
    SaveGameConfig();
}

void SaveGameConfig() {
    TQUserDefault::getInstance()->flush();
}

void InitSound() {
    TQUserDefault* settings = TQUserDefault::getInstance();
    CLandlordAudioMusic::instance()->SetBGVolume(settings->getFloatForKey(setting::kMusicVolume));
    CLandlordAudioMusic::instance()->SetEffectVolume(settings->getFloatForKey(setting::kEffectVolume));
}
