// The news under the top panel: the ticker, and the one line that tells of a match or else counts the spectators.
#include <algorithm>
#include <string>

#include "app/Localized.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "room/GameRoomSupport.h"

using namespace room;

namespace {

constexpr char kNoticeLine[] = "BiSaiInfo";
constexpr char kMatchClockTimer[] = "MatchClock";
constexpr float kMatchClockSeconds = 1;

std::string MatchProgress(int seconds, int rank) {
    std::string text = LocalizedIt("KEY_GameRoom_BiSaiTime_Font1") + MatchTimeLeft(seconds);
    text += rank == CLandlordGameRoom::kNoMatchRank ? ReaderText(", 无排名", ", 無排名")
                                                    : ", 排名: " + std::to_string(rank);
    return text;
}

std::string ViewerCount(std::size_t count) {
    constexpr std::string_view kSlot = "%d";
    std::string text = LocalizedIt("str_room_viewer_info");
    if (const auto at = text.find(kSlot); at != std::string::npos)
        text.replace(at, kSlot.size(), std::to_string(count));
    return text;
}

}  // namespace

void CLandlordGameRoom::AddTicker() {
    engine::Sprite* strip = AddSpriteGameRoom("TongZhiBG", m_diPaiNode);
    AddSpriteGameRoom("Bugle", strip);
    m_ticker.AddBroadClip(strip);
    StartBroadCast();
}

void CLandlordGameRoom::OnHallMatchStart() {
    if (Hand().m_roomBaseChip != Controller().m_hallMatchBaseChip) {
        OnUpdateXianShiInfoOther();
    } else if (!m_matchNotice || !m_matchNotice->isVisible()) {
        // From now on the room's server sends the rank, and the time left again.
        m_matchRank = kNoMatchRank;
        StartMatchClock();
    }
}

void CLandlordGameRoom::OnUpdateXianShiInfo(kfSVar& match) {
    m_matchRank = match["Rank"].ToInt();
    StartMatchClock();
}

// The server tells the time left when the player sits down and when a hand ends; the line counts on in between.
void CLandlordGameRoom::StartMatchClock() {
    ShowMatchClock();
    schedule(kMatchClockTimer, kMatchClockSeconds, [this] { ShowMatchClock(); });
}

void CLandlordGameRoom::ShowMatchClock() {
    ShowMatchNotice(MatchProgress(std::max(Controller().MatchSecondsLeft(), 0), m_matchRank));
}

void CLandlordGameRoom::OnUpdateXianShiInfoOther() {
    unschedule(kMatchClockTimer);
    ShowMatchNotice(LocalizedIt("KEY_GameRoom_BiSaiOtherRoom_Font1") + "[" +
                    std::to_string(Controller().m_hallMatchBaseChip) + "]" +
                    LocalizedIt("KEY_GameRoom_BiSaiOtherRoom_Font2"));
}

void CLandlordGameRoom::ShowMatchNotice(const std::string& text) {
    if (!m_matchNotice) m_matchNotice = AddLabelRoom(kNoIndex, kNoticeLine, m_diPaiNode);
    if (!m_matchNotice) return;
    m_matchNotice->setString(text);
    m_matchNotice->setVisible(true);
    PlaceMatchNotice();
    UpdateViewerInfoText();
}

// Centred under the panel, unless the wild face hangs there: then it begins beside it, as long as it may grow.
void CLandlordGameRoom::PlaceMatchNotice() {
    constexpr float kGap = 10;
    if (!m_matchNotice) return;
    const engine::Vec2 place = RoomLayoutPosition(kNoticeLine);
    if (m_wildTag && m_wildTag->isVisible()) {
        m_matchNotice->setAnchorPoint({0, 0.5F});
        m_matchNotice->setPosition(m_wildTag->getBoundingBox().maxX() + kGap, place.y);
    } else {
        m_matchNotice->setAnchorPoint({0.5F, 0.5F});
        m_matchNotice->setPosition(place);
    }
}

void CLandlordGameRoom::HideNoticeMatch() {
    unschedule(kMatchClockTimer);
    if (m_matchNotice) m_matchNotice->setVisible(false);
    UpdateViewerInfoText();
}

void CLandlordGameRoom::UpdateViewerInfoText() {
    if (m_viewers.empty() || (m_matchNotice && m_matchNotice->isVisible())) return RemoveViewerCountText();
    if (!m_viewerCountText) m_viewerCountText = AddLabelRoom(kNoIndex, kNoticeLine, m_diPaiNode);
    if (!m_viewerCountText) return;
    m_viewerCountText->setString(ViewerCount(m_viewers.size()));
    m_viewerCountText->setColor(engine::color::kWhite);
}

void CLandlordGameRoom::RemoveViewerCountText() {
    Discard(m_viewerCountText);
}
