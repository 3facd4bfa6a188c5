// One playing card, put together from the frames of the card sheets and centred on its position. Its parent owns it.
#pragma once

#include <string>

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "room/CardPictures.h"
#include "rules/Card.h"

/// The value of a face that shows the card's back.
inline constexpr Card kCardBack = 0;

class CardSprite : public engine::Sprite {
public:
    /// The tags of the card's two faces, and of the pictures in a face.
    enum FaceTag { kFrontFace = 1, kBackFace = 2 };
    enum ElementTag { kBackground = 2, kRankIndex = 3, kSmallSuit = 4, kMainPicture = 5 };

    static CardSprite* create(CardStyle style, Card card);
    /// A card with two faces, which shows `back` until `openCard`.
    static CardSprite* create(CardStyle style, Card card, Card back);
    /// The same from two whole picture files.
    static CardSprite* create(const std::string& frontFile, const std::string& backFile, float flipTime);

    using Sprite::init;
    virtual bool init(const std::string& frontFile, const std::string& backFile, float flipTime);
    virtual bool init(Card card, CardStyle style);
    virtual bool init(Card card, Card back, CardStyle style);

    Card GetCardValue() const { return m_cardValue; }
    void SetCardValue(Card card);
    /// The same, with the wild mark shown or taken away as `wild` says.
    void SetCardValue(Card card, bool wild);
    void SetCardType(CardStyle style);
    CardStyle GetCardType() const { return m_faceStyle; }

    /// Marks the card as standing for a wild card. That shows at the next `updateLaiziData` or change of face.
    void SetIsLaizi(bool wild) { m_isLaizi = wild; }
    void updateLaiziData();
    std::string GetLaiziPic() const;
    /// Shows that frame in place of the front's main picture.
    void SetSpecialLogo(const std::string& frame);

    /// Tints the pictures of the front.
    void SetSTCardColor(engine::Color3 color);
    /// Tints the two face nodes.
    void SetCardColor(engine::Color3 color);

    engine::Size GetContainerSize() const;
    /// The front's background, around (0, 0).
    engine::Rect getBoundingBox() const override;

    /// Turns a two-faced card over, in `m_flipTime`.
    void openCard();
    /// Hides the front edge-on, ready for `openCard`.
    void SetDoubleCardHide();

    bool m_touched = false;  ///< The hand's mark: the current gesture has passed over this card.
    float m_flipTime = 1;

private:
    engine::Node* AddFace(FaceTag tag, engine::Node* face);
    engine::Sprite* CreateCardSprite(const std::string& frame) const;
    void FitToSheetDensity(engine::Sprite* element) const;
    engine::Sprite* AddElement(engine::Node* face, ElementTag tag, const std::string& frame, engine::Vec2 position);
    engine::Sprite* FrontElement(ElementTag tag) const;
    void RebuildFront(Card card);
    void initFrontFaceData(Card card);
    void initBackFaceData(Card card);
    void initData(engine::Node* face, Card card);
    void initData_Com(engine::Node* face, const engine::Sprite* background, Card card);
    void initTurnCardAnimation(float seconds);

    CardStyle m_faceStyle = CardStyle::kHand;
    Card m_cardValue = kCardBack;
    Card m_backValue = kCardBack;
    bool m_isLaizi = false;
    engine::Ref<engine::Action> m_frontTurn;
    engine::Ref<engine::Action> m_backTurn;
};

// A card in the table style, named after a node of the room's layout and placed there. The parent may be null.

/// Face down, ready to be turned over.
CardSprite* CreateDoubleCard(const std::string& name, Card card, float scale, engine::Node* parent);
/// Face up.
CardSprite* CreateBigCard(const std::string& name, Card card, float scale, engine::Node* parent);
