// The ranking lists, and the announcement of a match's winners.
#include <algorithm>

#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "protocol/HandlerSupport.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/RankingBoard.h"

using namespace protocol;

namespace {

// The reads follow the order of the message, not that of the struct's fields: the score comes
// second and the rank last. Swapping two lines would shift values without any compile error.
rankingItem_t ReadRankingRow(BodyReader& in) {
    rankingItem_t row;
    row.id = in.Int();
    row.value = in.Int();
    row.nickName = in.Text();
    row.headerID = in.Int();
    row.headUrl = in.Text();
    row.flag = in.Byte();
    row.rank = in.Int();
    return row;
}

// Shared by both boards, whose messages have the same layout. The row count is an argument of
// `List`, so it is read before the first row. The new rows replace the old ones.
void ReadRanking(BodyReader& in, RankingList& ranking) {
    ranking.date = in.Text();
    ranking.ownScore = in.Int();
    ranking.ownRank = in.Int();
    ranking.rows = in.List(in.Int(), ReadRankingRow);
}

landlordMasterUser_t ReadMaster(BodyReader& in) {
    landlordMasterUser_t master;
    master.userID = in.Int();
    master.exp = in.Int();
    master.nickName = in.Text();
    master.headerID = in.Int();
    master.headUrl = in.Text();
    master.flag = in.Byte();
    master.ranking = in.Int();
    master.winTimes = in.Int();
    master.lostTimes = in.Int();
    master.level = in.Int();
    master.iq = in.Int();
    master.bestBei = in.Int();
    master.bestWin = in.Int();
    master.age = in.Int();
    master.sex = in.Byte();
    master.money = in.Int();
    master.countryID = in.Int();
    master.onlineSumTime = in.Int();
    master.facebook = in.Text();
    master.lineAccount = in.Text();
    master.wechat = in.Text();
    master.momo = in.Text();
    // A zero byte means that an address follows. For any other value nothing more belongs to this
    // row, so reading on would eat into the next one; the address keeps its empty defaults.
    if (const bool atTable = in.Byte() == 0; atTable) {
        master.roomIp = in.Text();
        master.roomPort = in.Int();
        master.tableID = in.Int();
    }
    return master;
}

// Ends just before the place number, which the caller adds: kind 3 and place 2 give "获得挑战赛第2名".
std::string WinnerPhrase(int matchKind) {
    switch (matchKind) {
        case 1:
        case 2:
            return ReaderText(" 获得限时赛第", " 獲得限時賽第");
        case 3:
            return ReaderText(" 获得挑战赛第", " 獲得挑戰賽第");
        case 4:
            return ReaderText(" 获得红分赛第", " 獲得紅分賽第");
        default:
            return {};
    }
}

}  // namespace

// The controller is told only which board changed, so the list has to be stored first.
int CNetSystem::ProcessRankingList(BodyReader& in) {
    ReadRanking(in, Controller().m_rankingList);
    Controller().UpdateXianShiRankList(CLandRankingBoard::kXianShi);
    return 0;
}

int CNetSystem::ProcessXunBuSiRankingList(BodyReader& in) {
    ReadRanking(in, Controller().m_xunBuSiRankingList);
    Controller().UpdateXianShiRankList(CLandRankingBoard::kXunBuSi);
    return 0;
}

// The list comes in pages. Page 0 brings the heading and empties the rows; later pages append to
// them.
int CNetSystem::ProcessMasterRankingList(BodyReader& in) {
    auto& masters = Controller().m_masterList;
    if (const bool firstPage = in.Short() == 0; firstPage) {
        masters.header = in.Text();
        masters.firstValue = in.Int();
        masters.ownRank = in.Int();
        masters.rows.clear();
    }
    const bool refresh = in.Byte() == 1;
    auto page = in.List(in.Int(), ReadMaster);
    // Moves the player's own row to the front of this page only, the others keeping their order:
    // with own ID 7, a page 5, 9, 7 becomes 7, 5, 9.
    std::stable_partition(page.begin(), page.end(),
                          [](const auto& master) { return master.userID == g_MyUserData->GetID(); });
    masters.rows.insert(masters.rows.end(), page.begin(), page.end());

    // The rows are kept even when the board is not told to reload.
    if (!refresh) return 0;
    if (auto* board = GetChildFromRoot<CLandRankingMaster>(CLandRankingMaster::kName)) board->LoadMasterRank();
    return 0;
}

int CNetSystem::ProcessReplyBiSaiRankingList(BodyReader& in) {
    auto& ranking = Controller().m_matchRanking;
    ranking.text = in.Text();
    ranking.flag = in.Short() == 1;
    // Braces guarantee that the three reads run left to right.
    ranking.rows = in.List(in.Short(), [](BodyReader& row) { return rankingInfo_t{row.Int(), row.Int(), row.Text()}; });
    Controller().OnHandleReceiceRankList();
    return 0;
}

int CNetSystem::ProcessBoardRanking3(BodyReader& in) {
    const std::string phrase = WinnerPhrase(in.Short());
    const auto readWinner = [&](BodyReader& row) {
        // Read into locals first, because the operands of the `+` chain below have no fixed order
        // of evaluation.
        const std::string nickName = row.Text();
        const int place = row.Short();
        return boardMsg_t{"恭喜 " + nickName + phrase + std::to_string(place) + "名", row.Short(),
                          boardMsg_t::kMatchWinner};
    };
    for (const boardMsg_t& message : in.List(in.Short(), readWinner)) Broadcast(message);
    return 0;
}
