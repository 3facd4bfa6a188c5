// A signed amount of coins that rises and fades away, drawn from the node's origin to the right. Its parent owns it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "widgets/RiseAndFade.h"

/// The game's font for gains and losses, in the pack "SubPack/AwardNum".
inline constexpr char kAwardGlyphs[] = "#AwardNum/";

class CAddMoney : public engine::Node {
public:
    static CAddMoney* create();

    /// Builds the row, invisible until `PlayAnim`. The glyphs are the prefix and "winadd.png", "win0.png" and so on,
    /// or "losemin.png" and "lose0.png" for a loss; they are frames when the prefix starts with "#", else files.
    void setNumber(int amount, const std::string& prefix = kAwardGlyphs);

    /// Before scaling.
    engine::Size GetSize() const { return m_numSize; }
    int GetAmount() const { return m_amount; }

    /// Rises by `rise` and fades, and ends by removing the node.
    void PlayAnim(int rise = kDefaultRise);

    /// Scales each glyph where it stands, not the row.
    void setScale(float scale) override;
    using engine::Node::setScale;
    void setOpacity(std::uint8_t opacity) override;

private:
    int m_amount = 0;
    engine::Size m_numSize;
    engine::Ref<engine::Node> m_numRoot;
    std::vector<engine::Ref<engine::Node>> m_numSprites;
};
