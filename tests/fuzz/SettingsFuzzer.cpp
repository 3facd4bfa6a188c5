// The settings store over any file: reading is safe, and after start-up's check a setting can be kept again.
#include "engine/FileUtils.h"
#include "foundation/UserDefault.h"
#include "fuzz/Fuzz.h"
#include "support/TempFolder.h"

void fuzz::Run(std::string_view input) {
    static const TempFolder folder;
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::writeFile(TQUserDefault::getXMLFilePath(), input);

    TQUserDefault& store = *TQUserDefault::getInstance();
    for (const char* key : {setting::kSceneBackground, setting::kPassword}) {
        store.getBoolForKey(key);
        store.getIntegerForKey(key);
        store.getFloatForKey(key);
        store.getStringForKey(key);
        store.getDataForKey(key);
    }

    if (!TQUserDefault::isXMLFileExist()) TQUserDefault::createXMLFile();
    store.setIntegerForKey(setting::kSceneBackground, 3);
    Require(store.getIntegerForKey(setting::kSceneBackground) == 3, "a setting reads back as it was written");
}
