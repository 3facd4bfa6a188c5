#include "app/GameConfig.h"

#include <string_view>
#include <utility>

#include "base/Clock.h"
#include "engine/Log.h"
#include "foundation/UserDefault.h"
#include "room/overlays/LandlordAudioMusic.h"

namespace {

/// A file that was read in part keeps what it held, and gets the first value of each setting that it lost. A lost
/// "IsFirstLogin" stays lost: the player has been here before, and must not face the first visitor's board again.
void WriteFirstValues(bool firstRun) {
    TQUserDefault* settings = TQUserDefault::getInstance();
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
    for (const auto& [key, value] : firstValues) {
        const bool kept = !settings->getStringForKey(key).empty();
        if (firstRun || (!kept && std::string_view(key) != setting::kIsFirstLogin)) {
            settings->setIntegerForKey(key, value);
        }
    }
}

}  // namespace

void LoadGameConfig() {
    if (!TQUserDefault::isXMLFileExist()) {
        bool firstRun = true;
        const std::string& path = TQUserDefault::getXMLFilePath();
        if (TQUserDefault::isXMLFileUnreadable()) {
            // Writing the first values over it would lose the account and its password for good.
            engine::logWarning("cannot read the settings file ", path,
                               ": the game keeps it as it is and runs on first-run settings that it does not save");
            TQUserDefault::keepInMemory();
        } else if (const auto salvage = TQUserDefault::salvageXMLFile()) {
            firstRun = salvage->entries == 0;
            engine::logWarning("the settings file ", path, " is damaged: ",
                               salvage->keptAs.empty() ? "it stays as it is" : "it is kept as " + salvage->keptAs,
                               ", and the game runs on the ", salvage->entries,
                               " settings that could be read from it, and first values for the rest");
        } else {
            TQUserDefault::createXMLFile();
        }
        WriteFirstValues(firstRun);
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
