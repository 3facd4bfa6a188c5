/*
 * Builds the string table for both scripts and compares them entry by entry, then checks picture
 * names in the traditional table. A text added to one script alone, or with a differing number of
 * marks, fails here.
 */
#include "app/StringTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(StringTables, BothScriptsHaveEveryKeyWithTheSameKindAndPlaceholders) {
    const StringTable simplified = BuildStringTable(Script::kSimplified);
    const StringTable traditional = BuildStringTable(Script::kTraditional);
    // Adding or removing a key means changing both counts. Equal sizes, together with the `at`
    // lookup of each simplified key, prove that the two key sets are the same.
    EXPECT_EQ(simplified.size(), 242U);
    EXPECT_EQ(traditional.size(), 242U);
    for (const auto& [key, value] : simplified) {
        const std::string& twin = traditional.at(key);
        EXPECT_FALSE(value.empty() || twin.empty()) << key;
        // Counts are compared, not positions, since word order may differ between the scripts.
        for (const char mark : {'#', '%', '\n'}) {
            EXPECT_EQ(std::ranges::count(value, mark), std::ranges::count(twin, mark)) << key;
        }
    }
}

TEST(StringTables, TraditionalPicturesAreNamedByRuleOrByException) {
    const StringTable table = BuildStringTable(Script::kTraditional);
    // `StartFont.png` and `front_xbs_hf.png` stand apart from the other names, which end in `_f`.
    const std::pair<const char*, const char*> cases[] = {
        {"Key_quickstart_sum_btn_pic", "#ZW/StartFont.png"},
        {"Key_quickstart_btn_pic", "#GameHallPack/icon_ksks_f.png"},
        {"KEY_SubChangCi_Title_Font", "Image/icon_ccsm_f.png"},
        {"Key_Landlord_LevelFont_1", "#LevelIconFont/front_baoshengong_f.png"},
        {"Key_Landlord_LevelFont_23", "#LevelIconFont/front_huangdi_f.png"},
        {"Key_Store_btn_pic", "#MainHallSprite/icon_shangchang_f.png"},
        {"Key_SubStore_Title_pic", "#StoreBoard/icon_shangcheng_f.png"},
        {"KEY_RankingBoard_XunBuSi_Red_Font", "#RankingBoard/front_xbs_hf.png"},
    };
    for (const auto& [key, picture] : cases) EXPECT_EQ(table.at(key), picture);
}

}  // namespace
