/*
 * Turns a two-script text into JSON, derives a level from experience and books coin changes within
 * the limits of an int.
 */
#include "standin/Account.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/LandlordPlayer.h"
#include "standin/Json.h"

namespace standin {

std::string Bilingual::ToJson() const {
    Json::Value object;
    object["CN"] = simplified;
    object["HFN"] = traditional;
    return ToText(object);
}

// Level n + 1 begins at 30 * n * n: 30 gives level 2, 120 level 3, 270 level 4.
int LevelFor(int experience) {
    constexpr int kExperienceForLevelTwo = 30;
    int level = 1;
    while (level < CLandlordPlayer::kMaxLevel && experience >= kExperienceForLevelTwo * level * level) ++level;
    return level;
}

void Profile::AddCoins(int amount) {
    // Summed in 64 bits, since an int sum could overflow before the clamp sees it.
    coins =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{coins} + amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace standin
