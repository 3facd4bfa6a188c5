// What the rankings and the profiles share: flags, places and texts that must keep within their room.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

struct landlordMasterUser_t;

/// The picture file of the player's country; the countries without one of their own show the first's.
std::string CountryFlagPicture(int countryId);

/// The place in the master ranking as the card's badge writes it: "12th", or "1000+" beyond the thousandth.
std::string MasterPlaceText(int ranking);

/// Shows the text, cut with an ellipsis where it would grow wider than that.
void FitText(engine::Label* label, const std::string& text, float width);

/// Shrinks the label, a number mostly, where it would grow wider than that: a figure is not to be cut.
void FitScale(engine::Label* label, float width);

/// The pack of the faces that the local player throws at himself, or at others.
std::string FacePack(bool own);

/// Where a row of a master list draws its place in digit pictures, with its ordinal suffix after them.
struct RankPlaces {
    const char* file;  ///< The layout with the nodes "RankingLogo1", "RankingLogo2" and "RankingAfter".
    engine::Node* row;
    float singleX;   ///< Of a place of one digit.
    float firstX;    ///< Of the first of several digits.
    float step;      ///< From one digit to the next; a narrow one takes less.
    bool medalOnly;  ///< On the podium only the medal shows, not the digit.
};

/// Draws every digit of the place, the third and further ones copies of the second. Places of three digits and more
/// push the suffix further right, a digit at a time.
std::vector<engine::Sprite*> DrawRankPlace(const RankPlaces& places, int rank);

/// The medal "RankingNo" of the first three places; null further down.
engine::Sprite* AddRankMedal(const char* file, engine::Node* row, int rank);

/// Where a row of a master list shows the player, and how wide the name and the score may grow.
struct MasterRowFace {
    const char* file;  ///< The layout with the nodes "RankingHeader", "RankingUserName" and "RankingUserScore".
    engine::Node* row;
    float nameWidth;
    float scoreWidth;
};

/// Puts the player's round avatar where the layout's "RankingHeader" stands, and writes the name and the score.
void ShowMasterRow(const MasterRowFace& face, const landlordMasterUser_t& master);
