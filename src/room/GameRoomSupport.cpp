#include "room/GameRoomSupport.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"

namespace room {

std::array<Card, kBottomCards> KnownBottomCards() {
    auto cards = kUnknownBottomCards;
    const CardList& known = Hand().m_backCards;
    // Copies three cards at most. With one known card, it replaces 0x13, and 0x23 and 0x33 remain.
    std::copy_n(known.begin(), std::min(known.size(), cards.size()), cards.begin());
    return cards;
}

void OpenButtonRow(engine::Node*& row, const std::string& name, engine::Node* parent) {
    if (!row) row = AddNodeGameRoom(name, parent);
    if (!row) return;
    row->removeAllChildren();
    row->setVisible(true);
}

void CloseButtonRow(engine::Node* row) {
    if (!row) return;
    row->removeAllChildren();
    row->setVisible(false);
}

void AddRowButton(const RowButton& entry, const ButtonCallback& callback, engine::Node* row) {
    engine::Button* button = AddButtonGameRoom(entry.name, callback, row);
    if (!button) return;
    button->setTag(entry.tag);
    button->setEnabled(entry.enabled);
    engine::Sprite* caption = AddSpriteGameRoom(entry.caption, button);
    // The caption does not turn grey with its button, so it gets a grey picture.
    if (caption && !entry.enabled) caption->setSpriteFrame(ReaderPicture(entry.greyCaption));
}

}  // namespace room
