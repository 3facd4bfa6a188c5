/*
 * Builds the parts that rows of a master list share: the place in digit pictures with its suffix,
 * the podium medal, the avatar, the name and the score. The functions keep no state between calls;
 * a caller passes the layout file and the row, and the nodes made from that layout go into the
 * row. DrawRankPlace and AddRankMedal test against the same last podium place, so the digit can
 * give way exactly where a medal stands.
 */
#include "rankings/RankingSupport.h"

#include <algorithm>
#include <array>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "protocol/PlayerRecords.h"

namespace {

// An id missing here falls back to picture 1, so an id belongs in the list only when its own
// "guoqi_" picture exists.
constexpr std::array kFlagCountries{1, 2, 3, 4, 5, 8, 9, 14, 15};
constexpr int kHighestPlaceShown = 1000;
constexpr char kBeyondShown[] = "1000+";
constexpr int kLastPodiumPlace = 3;

/// A one takes less room than the other digits.
constexpr float kNarrowDigit = 6;
/// The suffix's move from its place in the layout beside a medal, and its distance from the last digit.
constexpr float kSuffixAfterOne = -28;
constexpr float kSuffixGap = 1;

constexpr char kEllipsis[] = "…";

constexpr int kAvatarZOrder = 100;
constexpr int kNameLength = 8;

void ShowDigit(engine::Sprite* sprite, int digit) {
    const std::string frame = CLandVantaMain::instance()->GetNumImage(digit);
    // Without a frame name the sprite keeps the picture that the layout gave it.
    if (!frame.empty()) sprite->setSpriteFrame(frame);
}

}  // namespace

std::string CountryFlagPicture(int countryId) {
    const bool own = std::ranges::find(kFlagCountries, countryId) != kFlagCountries.end();
    return "Image/UserInfo/guoqi/guoqi_" + std::to_string(own ? countryId : 1) + ".png";
}

std::string MasterPlaceText(int ranking) {
    // The thousandth place itself is still written out with its suffix; 1001 is the first to
    // become "1000+".
    if (ranking > kHighestPlaceShown) return kBeyondShown;
    return std::to_string(ranking) + GetShortRankingString(ranking);
}

void FitText(engine::Label* label, const std::string& text, float width) {
    if (!label) return;
    label->setString(text);
    std::u32string kept = engine::decodeUtf8(text);
    // Cutting whole code points keeps a multi-byte character from being split. The label is
    // measured again after each cut, since glyphs differ in width. When not even one character
    // fits, the loop ends with the ellipsis alone, however narrow the room.
    while (label->getContentSize().width > width && !kept.empty()) {
        kept.pop_back();
        label->setString(engine::encodeUtf8(kept) + kEllipsis);
    }
}

void FitScale(engine::Label* label, float width) {
    if (!label) return;
    const float natural = label->getContentSize().width;
    // A label 200 wide in a room of 150 gets the scale 0.75; one that fits gets 1, which also
    // undoes an earlier shrinking.
    label->setScale(natural > width ? width / natural : 1);
}

std::string FacePack(bool own) {
    return own ? "SubPack/RoomFace/RoomMyFace" : "SubPack/RoomFace/RoomOtherFace";
}

std::vector<engine::Sprite*> DrawRankPlace(const RankPlaces& places, int rank) {
    std::vector<engine::Sprite*> digits;
    const std::string file = places.file;
    if (rank <= 9) {
        if (engine::Sprite* digit = AddSpriteCom(file, "RankingLogo1", places.row)) {
            ShowDigit(digit, rank);
            digit->setPositionX(places.singleX);
            // A digit hidden behind the medal is still returned, so the caller's list is not empty
            // on the podium.
            digit->setVisible(!places.medalOnly || rank > kLastPodiumPlace);
            digits.push_back(digit);
        }
    } else {
        float x = places.firstX;
        const std::string written = std::to_string(rank);
        for (std::size_t index = 0; index < written.size(); ++index) {
            engine::Sprite* digit = AddSpriteCom(file, index == 0 ? "RankingLogo1" : "RankingLogo2", places.row);
            if (!digit) continue;
            // Copies of the second digit would all carry its name; the third becomes
            // "RankingLogo3", the fourth "RankingLogo4".
            if (index >= 2) digit->setName("RankingLogo" + std::to_string(index + 1));
            const int value = written[index] - '0';
            ShowDigit(digit, value);
            digit->setPositionX(x);
            // The narrowing follows the one and draws the next digit closer: with a step of 20,
            // the place 112 stands at firstX, firstX + 14 and firstX + 28.
            x += places.step - (value == 1 ? kNarrowDigit : 0);
            digits.push_back(digit);
        }
    }

    if (engine::Label* suffix = AddLabelCom(file, "RankingAfter", places.row)) {
        suffix->setString(GetShortRankingString(rank));
        // Written as one word with the digits, "21st"; on the podium, beside the medal that stands over the digit.
        const engine::Sprite* last = digits.empty() ? nullptr : digits.back();
        if (last && rank > kLastPodiumPlace) {
            suffix->setPositionX(last->getBoundingBox().maxX() + kSuffixGap);
        } else {
            // Also the way out when no digit was made and there is no edge to measure from.
            suffix->setPositionX(suffix->getPositionX() + kSuffixAfterOne);
        }
    }
    return digits;
}

engine::Sprite* AddRankMedal(const char* file, engine::Node* row, int rank) {
    if (rank > kLastPodiumPlace) return nullptr;
    engine::Sprite* medal = AddSpriteCom(file, "RankingNo", row);
    // A rank below 1 has no medal picture to name, so the sprite keeps the layout's own.
    if (medal && rank >= 1) medal->setSpriteFrame("RankingBoard/icon_no" + std::to_string(rank) + ".png");
    return medal;
}

void ShowMasterRow(const MasterRowFace& face, const landlordMasterUser_t& master) {
    PlaceUserHeader(AddSpriteCom(face.file, "RankingHeader", face.row), master.headUrl, master.headerID, kAvatarZOrder);
    if (engine::Label* name = AddLabelCom(face.file, "RankingUserName", face.row)) {
        // The limit on length comes first and the measured width second, because names of equal
        // length can differ in width.
        FitText(name, getSubNameZE(master.nickName, kNameLength), face.nameWidth);
    }
    if (engine::Label* score = AddLabelCom(face.file, "RankingUserScore", face.row)) {
        score->setString(std::to_string(master.exp));
        FitScale(score, face.scoreWidth);
    }
}
