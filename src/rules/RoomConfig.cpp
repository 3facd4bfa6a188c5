#include "rules/RoomConfig.h"

#include <algorithm>

CRoomConfig g_RoomConfig;

namespace {

/// Seats come from the server, so any number must land on one.
int WrapSeat(std::int64_t seat) {
    return static_cast<int>((seat % kSeatCount + kSeatCount) % kSeatCount);
}

}  // namespace

int CRoomConfig::getLocalSeatId(int serverSeat) const {
    return WrapSeat(std::int64_t{serverSeat} - m_mySeat) + 1;
}

int CRoomConfig::getServerSeatId(int localSeat) const {
    return WrapSeat(std::int64_t{localSeat} - 1 + m_mySeat);
}

int CRoomConfig::GetLevelByMoney_Mahjong(int /*kind*/, int money) const {
    const auto found = std::ranges::find_if(m_levelConfigs, [money](const mjquickMoneyConfig_t& row) {
        return money >= row.minMoney && (row.maxMoney != 0 ? money <= row.maxMoney : row.minMoney != 0);
    });
    return found == m_levelConfigs.end() ? kNoLevel : found->level;
}

bool CRoomConfig::GetLevelInfoByLevel(int /*kind*/, int level, mjquickMoneyConfig_t& out) const {
    const auto found = std::ranges::find(m_levelConfigs, level, &mjquickMoneyConfig_t::level);
    if (found == m_levelConfigs.end()) return false;
    out = *found;
    return true;
}

bool CRoomConfig::IsTheSameOutCard(std::span<const Card> play) const {
    return std::ranges::is_permutation(play, m_userOutCards);
}
