/*
 * Builds a card as a node with one or two faces, each holding tagged pictures placed around the
 * card's centre. A front can be rebuilt at any time from the stored value, style and wild flag, so
 * the setters store first and then rebuild. Tinting, measuring and the wild mark find their
 * pictures by tag and skip those that a face lacks. Two-faced cards also get a pair of turning
 * actions, and start with the front hidden until they are opened.
 */
#include "room/CardSprite.h"

#include "engine/Actions.h"
#include "room/SeatLayout.h"

namespace {

constexpr float kQuarterTurn = 90;
// The front starts here and turns by a quarter to 360, which is facing the player again.
constexpr float kEdgeOn = 270;

int ZOrderOf(CardSprite::ElementTag tag) {
    if (tag == CardSprite::kBackground) return 1;
    return tag == CardSprite::kRankIndex ? 2 : 3;
}

CardSprite* PlaceByLayout(CardSprite* card, const std::string& name, float scale, engine::Node* parent) {
    card->setPosition(RoomLayoutPosition(name));
    card->setScale(scale);
    card->setName(name);
    if (parent) parent->addChild(card);
    return card;
}

}  // namespace

CardSprite* CardSprite::create(CardStyle style, Card card) {
    return engine::create<CardSprite>(card, style);
}

CardSprite* CardSprite::create(CardStyle style, Card card, Card back) {
    return engine::create<CardSprite>(card, back, style);
}

CardSprite* CardSprite::create(const std::string& frontFile, const std::string& backFile, float flipTime) {
    return engine::create<CardSprite>(frontFile, backFile, flipTime);
}

bool CardSprite::init(Card card, CardStyle style) {
    m_faceStyle = style;
    initFrontFaceData(card);
    return true;
}

bool CardSprite::init(Card card, Card back, CardStyle style) {
    init(card, style);
    initBackFaceData(back);
    // The duration is fixed into the actions here, so changing m_flipTime later does not alter the
    // turn. Both faces exist by now, which the hiding below needs for the front.
    initTurnCardAnimation(m_flipTime);
    SetDoubleCardHide();
    return true;
}

bool CardSprite::init(const std::string& frontFile, const std::string& backFile, float flipTime) {
    Sprite* front = Sprite::create(frontFile);
    Sprite* back = Sprite::create(backFile);
    // Both pictures are checked before either is added, so a failed load leaves the card without
    // faces.
    if (!front || !back) return false;
    AddFace(kFrontFace, front);
    AddFace(kBackFace, back);
    m_flipTime = flipTime;
    initTurnCardAnimation(flipTime);
    SetDoubleCardHide();
    return true;
}

// Building the faces

engine::Node* CardSprite::AddFace(FaceTag tag, Node* face) {
    // The tag doubles as the z-order, so the back (2) lies over the front (1).
    addChild(face, /*zOrder=*/tag, tag);
    return face;
}

engine::Sprite* CardSprite::CreateCardSprite(const std::string& frame) const {
    Sprite* element = createFromFrame(frame);
    if (element) FitToSheetDensity(element);
    return element;
}

void CardSprite::FitToSheetDensity(Sprite* element) const {
    // Converts sheet pixels to points: a frame 300 wide becomes 150 in the hand style and 200 in
    // the table style, whose density is 1.5.
    element->setContentSize(element->getSpriteFrame().size / SheetDensity(m_faceStyle));
}

engine::Sprite* CardSprite::AddElement(Node* face, ElementTag tag, const std::string& frame, engine::Vec2 position) {
    Sprite* element = CreateCardSprite(frame);
    if (!element) return nullptr;
    element->setPosition(position);
    face->addChild(element, ZOrderOf(tag), tag);
    return element;
}

void CardSprite::initFrontFaceData(Card card) {
    m_cardValue = card;
    initData(AddFace(kFrontFace, Node::create()), card);
}

void CardSprite::initBackFaceData(Card card) {
    m_backValue = card;
    initData(AddFace(kBackFace, Node::create()), card);
}

void CardSprite::initData(Node* face, Card card) {
    if (card == kCardBack) {
        AddElement(face, kBackground, Get_Card_Element_Name_BG_Back(m_faceStyle), {});
        return;
    }
    const Sprite* background = AddElement(face, kBackground, Get_Card_Element_Name_BG(m_faceStyle), {});
    // The other pictures are placed by the size of the background, so without it the face stays
    // empty.
    if (!background) return;
    initData_Com(face, background, card);
    // Must come after the main picture has been added, because the wild mark replaces the frame of
    // that picture.
    updateLaiziData();
}

// Positions are relative to the middle of the card. Jokers get a single centred picture and no
// index or small suit.
void CardSprite::initData_Com(Node* face, const Sprite* background, Card card) {
    const std::string mainPicture = Get_Card_Element_Name_P3(card, m_faceStyle);
    if (IsJoker(card)) {
        AddElement(face, kMainPicture, mainPicture, {});
        return;
    }

    // Whole numbers throughout, which keep the pictures on the pixel grid.
    const int halfWidth = static_cast<int>(background->getContentSize().width / 2);
    const int halfHeight = static_cast<int>(background->getContentSize().height / 2);
    const bool small = IsSmallStyle(m_faceStyle);
    const int shrink = IsHandStyle(m_faceStyle) ? 1 : 2;
    // Half the drawn size of a picture, by which its centre is kept off an edge. A nominal 40
    // gives 20 in the hand styles and 40 / 4 = 10 in the table styles.
    const auto halfOf = [shrink](int nominal) { return nominal / (2 * shrink); };

    // Puts the index flush with the left edge: with half a card being 75 and half an index 20, its
    // centre is at -55 and its edge at -75.
    const int indexX = halfOf(small ? g_p1_small_sizex : g_p1_big_sizex) - halfWidth;
    const int indexDrop = halfOf(small ? g_p1_small_sizey : g_p1_big_sizey);
    AddElement(face, kRankIndex, Get_Card_Element_Name_P1(card, m_faceStyle), {indexX, halfHeight - indexDrop});

    // This is an offset and not a size, so it is scaled for the table styles but not halved. A pip
    // instead sits flush in the corner diagonally opposite the index.
    const engine::Vec2 courtPlace{0, -(g_p3_big_jq_sizey / shrink)};
    const engine::Vec2 pipPlace{halfWidth - halfOf(small ? g_p3_small_sizex : g_p3_big_sizex),
                                halfOf(small ? g_p3_small_sizey : g_p3_big_sizey) - halfHeight};
    AddElement(face, kMainPicture, mainPicture, ShowsCourtPicture(card, m_faceStyle) ? courtPlace : pipPlace);

    if (small) return;
    // The suit hangs directly under the index. With half a card being 100, half an index 15 and
    // half a suit 10, its centre is at 100 - 30 - 10 = 60.
    AddElement(face, kSmallSuit, Get_Card_Element_Name_P2(card, m_faceStyle),
               {indexX, halfHeight - 2 * indexDrop - halfOf(g_p2_big_sizey)});
}

// Changing the front

engine::Sprite* CardSprite::FrontElement(ElementTag tag) const {
    const Node* front = getChildByTag(kFrontFace);
    return front ? front->getChildByTag<Sprite>(tag) : nullptr;
}

// Discards the old pictures together with any tint that SetSTCardColor gave them. The tag stays
// the same, so later lookups find the new face.
void CardSprite::RebuildFront(Card card) {
    removeChildByTag(kFrontFace);
    initFrontFaceData(card);
}

void CardSprite::SetCardValue(Card card) {
    if (card != m_cardValue) RebuildFront(card);
}

void CardSprite::SetCardValue(Card card, bool wild) {
    if (card == m_cardValue && wild == m_isLaizi) return;
    // The flag has to be stored before the rebuild, which reads it to decide on the wild mark.
    m_isLaizi = wild;
    RebuildFront(card);
}

void CardSprite::SetCardType(CardStyle style) {
    if (style == m_faceStyle) return;
    m_faceStyle = style;
    RebuildFront(m_cardValue);
}

void CardSprite::updateLaiziData() {
    // Only puts the mark on. Taking it off needs a rebuilt front, since the original main picture
    // has been replaced.
    if (m_isLaizi) SetSpecialLogo(GetLaiziPic());
}

std::string CardSprite::GetLaiziPic() const {
    return m_faceStyle == CardStyle::kTable ? "laiziSmallLogo.png" : "laiziLogo.png";
}

void CardSprite::SetSpecialLogo(const std::string& frame) {
    Sprite* picture = FrontElement(kMainPicture);
    // The new frame may have another size, so the picture is fitted again.
    if (picture && picture->setSpriteFrame(frame)) FitToSheetDensity(picture);
}

void CardSprite::SetSTCardColor(engine::Color3 color) {
    for (const ElementTag tag : {kBackground, kRankIndex, kSmallSuit, kMainPicture}) {
        if (Sprite* element = FrontElement(tag)) element->setColor(color);
    }
}

void CardSprite::SetCardColor(engine::Color3 color) {
    for (const FaceTag tag : {kFrontFace, kBackFace}) {
        if (Node* face = getChildByTag(tag)) face->setColor(color);
    }
}

engine::Size CardSprite::GetContainerSize() const {
    return getBoundingBox().size;
}

// Measured in the card's own coordinates, so neither its position nor its scale is included;
// callers such as the hand's touch test add the position. A front made from a whole picture file
// has no tagged background and gives an empty rectangle.
engine::Rect CardSprite::getBoundingBox() const {
    const Sprite* background = FrontElement(kBackground);
    return background ? background->getBoundingBox() : engine::Rect();
}

// Turning over

void CardSprite::initTurnCardAnimation(float seconds) {
    using namespace engine::act;
    const float half = seconds / 2;
    // The two turns share the time one after the other. In one second, the back turns from 0 to 90
    // during the first half and hides; the front waits for that half, then appears at 270 and
    // turns to 360.
    m_frontTurn = sequence(delay(half), show(), orbit(half, kEdgeOn, kQuarterTurn));
    m_backTurn = sequence(orbit(half, 0, kQuarterTurn), hide(), delay(half));
}

void CardSprite::openCard() {
    const auto turn = [this](FaceTag tag, engine::Action* action) {
        Node* face = getChildByTag(tag);
        // A card with one face has no actions, so opening it does nothing.
        if (!face || !action) return;
        // Stopping first lets a second call restart the turn instead of running the same action
        // twice.
        face->stopAction(action);
        face->runAction(action);
    };
    turn(kFrontFace, m_frontTurn);
    turn(kBackFace, m_backTurn);
}

void CardSprite::SetDoubleCardHide() {
    Node* front = getChildByTag(kFrontFace);
    if (!front) return;
    front->setVisible(false);
    // Must match the angle at which the front's turn begins.
    front->setOrbitAngle(kEdgeOn);
}

CardSprite* CreateDoubleCard(const std::string& name, Card card, float scale, engine::Node* parent) {
    return PlaceByLayout(CardSprite::create(CardStyle::kTable, card, kCardBack), name, scale, parent);
}

CardSprite* CreateBigCard(const std::string& name, Card card, float scale, engine::Node* parent) {
    return PlaceByLayout(CardSprite::create(CardStyle::kTable, card), name, scale, parent);
}
