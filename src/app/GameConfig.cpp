#include "app/GameConfig.h"

#include <utility>

#include "base/Clock.h"
#include "engine/Log.h"
#include "foundation/UserDefault.h"
#include "room/overlays/LandlordAudioMusic.h"

void LoadGameConfig() {
    if (!TQUserDefault::isXMLFileExist()) {
        if (TQUserDefault::isXMLFileUnreadable()) {
            // Writing the first values over it would lose the account and its password for good.
            engine::logWarning("cannot read the settings file ", TQUserDefault::getXMLFilePath(),
                               ": the game keeps it as it is and runs on first-run settings that it does not save");
            TQUserDefault::keepInMemory();
        } else {
            TQUserDefault::createXMLFile();
        }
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
