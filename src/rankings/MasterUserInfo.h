// The card of one player's record: avatar, name, coins, level, games and social accounts. The game room opens it for a
// seat or a spectator, with the faces that can be thrown at the player; the master ranking opens it beside the list
// of all masters. The scene's root owns it.
#pragma once

#include <vector>

#include "foundation/PopuLayer.h"
#include "protocol/PlayerRecords.h"

namespace engine {
class ImageView;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CMasterUserInfo : public CPopuLayer {
public:
    /// The name under which its openers put it on the root.
    static constexpr char kName[] = "MasterUser";

    /// The card reads the record while it builds and keeps none of it but the user id.
    static CMasterUserInfo* create(const landlordMasterUser_t& user);
    using CPopuLayer::init;
    virtual bool init(const landlordMasterUser_t& user);
    /// Unloads the packs, the faces' among them, and stops the countdown.
    void cleanup() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Shows another record on the same card; nothing of the one before stays.
    void LoadUserInfo(const landlordMasterUser_t& user);

    // One of these three, right after `create`.

    /// The record alone, smaller: for spectators.
    void LoadFaceAminS();
    /// With the faces to throw at the player, while seated.
    void LoadFaceAmin();
    /// Beside the list of all masters, whose rows show their records here.
    void LoadMasterRank();

    int GetUserId() const { return m_userId; }

private:
    void InitView(const landlordMasterUser_t& user);
    /// Again whenever a record is shown: a board that shared a pack may have taken it away when it closed.
    void LoadPacks() const;

    void AddAvatar(const landlordMasterUser_t& user);
    void AddHeader(const landlordMasterUser_t& user);
    void AddLevelIcon(const landlordMasterUser_t& user);
    void AddDetails(const landlordMasterUser_t& user);
    /// Makes the level icon larger, as the layouts without the ranking show it.
    void EnlargeLevelIcon();

    // The faces (MasterUserInfoFaces.cpp).
    void AddFaces();
    void AddCDBuffer();
    void NextCDTimer(float elapsed);
    void OnTouchEmo(engine::Widget* sender, engine::TouchPhase phase);

    // The masters beside the record (MasterUserInfoRanks.cpp).
    void AddRankRow(const landlordMasterUser_t& master, engine::Node* list);
    void MarkRow(const engine::Node* marked);
    void OnTouchRankingItemBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnRankingCallBack(engine::Widget* sender, engine::TouchPhase phase);

    /// Whether the touch lies on one of the card's panels: the record, the faces' tray or the list.
    bool IsOnPanels(const engine::Touch& touch) const;

    engine::ImageView* m_bgImage = nullptr;
    engine::Sprite* m_headerSprite = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Node* m_panel = nullptr;
    engine::Node* m_infoNode = nullptr;
    int m_userId = 0;
    int m_cdSeconds = 0;
    bool m_closeOnOutside = false;
    int m_facePack = 0;  ///< 0 none, 1 the own faces, 2 those thrown at others.
    bool m_rankingEnabled = false;
    std::vector<engine::Node*> m_rankRows;        ///< The rows of the list, in its order.
    std::vector<landlordMasterUser_t> m_masters;  ///< The records those rows were built from.
    engine::Node* m_faceNode = nullptr;
    engine::Node* m_facesTray = nullptr;
    engine::Node* m_rankingPanel = nullptr;
    engine::Sprite* m_levelIcon = nullptr;
    engine::Label* m_cdLabel = nullptr;   ///< Null without a countdown.
    engine::Widget* m_cdCover = nullptr;  ///< Null without a countdown.
};
