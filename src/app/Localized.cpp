/*
 * Holds one string table, in simplified or traditional script, and answers lookups by key.
 * InitStringLocal must come first, since until then every key misses; a later call replaces the
 * whole table.
 */
#include "app/Localized.h"

#include "app/StringTables.h"
#include "engine/Label.h"
#include "engine/Misses.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/SpriteHelpers.h"

namespace {

StringTable s_localString;

// The pointer leads into the table, so it must not be kept across another InitStringLocal.
const std::string* Find(const std::string& key) {
    const auto entry = s_localString.find(key);
    if (entry != s_localString.end()) return &entry->second;
    engine::recordMiss(engine::MissKind::kString, key);
    return nullptr;
}

}  // namespace

void InitStringLocal() {
    if (IsSimplifiedChinese()) {
        InitStringLocal_CN();
    } else {
        InitStringLocal_NK();
    }
}

void InitStringLocal_CN() {
    s_localString = BuildStringTable(Script::kSimplified);
}

void InitStringLocal_NK() {
    s_localString = BuildStringTable(Script::kTraditional);
}

std::string LocalizedIt(const std::string& key) {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

std::string MatchTimeLeft(int seconds) {
    constexpr int kSecondsPerMinute = 60;
    // Exactly 60 still shows as seconds; 61 shows 1 minute and 125 shows 2, the rest being
    // dropped.
    if (seconds > kSecondsPerMinute) {
        return std::to_string(seconds / kSecondsPerMinute) + LocalizedIt("KEY_GameRoom_BiSaiTime_Font2");
    }
    return std::to_string(seconds) + "秒";
}

void LocalizedIt(engine::Label* label, const std::string& key) {
    // The lookup comes before the null test, so a missing key is recorded even without a label.
    // The label then keeps its old text.
    const std::string* value = Find(key);
    if (label && value) label->setString(*value);
}

void LocalizedIt(engine::Sprite* sprite, const std::string& key) {
    const std::string* value = Find(key);
    if (sprite && value) SetSpritePicture(sprite, *value);
}
