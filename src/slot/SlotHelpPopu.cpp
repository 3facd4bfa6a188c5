/*
 * Shows the slot machine's paytable, with one row of three symbols and a payout for each winning
 * combination. `init` prepares the symbol frames and the default rows; `ShowHelp` then puts the
 * given multipliers into the row texts and builds the nodes. The title and content setters fill
 * labels that `ShowHelp` creates, so they have no effect before it. The second content text also
 * needs the top multiple that `ShowHelp` stores.
 */
#include "slot/SlotHelpPopu.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/Format.h"
#include "slot/PublicAudioMusic.h"
#include "slot/SlotFormat.h"
#include "slot/SlotSymbols.h"

namespace {

/// The id whose multiplier makes the jackpot: three A.
constexpr int kJackpotId = 1;
/// The second explanation is composed within this many bytes, its end included.
constexpr std::size_t kContentCapacity = 512;
// The line arithmetic in `ShowHelp` relies on this being 2, which makes the first small row number
// 3, a multiple of `kColumns`.
constexpr int kBigRows = 2;
constexpr int kColumns = 3;

// The elements are keys of `m_elementFrames`: a symbol's letter, or "X" and "Y" for the "any" and
// "same" pictures.
struct Row {
    const char* elements[3];
    const char* text;
};

/// In id order, from 1. The texts name the bet of 100 and the usual multiplier.
constexpr std::array<Row, 22> kPaytable{{
    {{"A", "A", "A"}, "100 * 1000"}, {{"B", "B", "B"}, "100 * 100"}, {{"C", "C", "C"}, "100 * 50"},
    {{"D", "D", "D"}, "100 * 20"},   {{"E", "E", "E"}, "100 * 10"},  {{"F", "F", "F"}, "100 * 8"},
    {{"G", "G", "G"}, "100 * 8"},    {{"H", "H", "H"}, "100 * 5"},   {{"I", "I", "I"}, "100 * 5"},
    {{"J", "J", "J"}, "100 * 5"},    {{"A", "A", "X"}, "100 * 3"},   {{"B", "B", "X"}, "100 * 3"},
    {{"C", "C", "X"}, "100 * 3"},    {{"X", "A", "A"}, "100 * 3"},   {{"X", "B", "B"}, "100 * 3"},
    {{"X", "C", "C"}, "100 * 3"},    {{"A", "X", "A"}, "100 * 3"},   {{"B", "X", "B"}, "100 * 3"},
    {{"C", "X", "C"}, "100 * 3"},    {{"Y", "Y", "X"}, "100 * 2"},   {{"X", "Y", "Y"}, "100 * 2"},
    {{"Y", "X", "Y"}, "100 * 2"},
}};

}  // namespace

CSlotHelpPopu* CSlotHelpPopu::create() {
    return CreatePopup<CSlotHelpPopu>("");
}

bool CSlotHelpPopu::init() {
    if (!CPopuLayer::init()) return false;
    InitView();
    return true;
}

void CSlotHelpPopu::InitView() {
    for (const SlotSymbol& symbol : kSlotSymbols) {
        m_elementFrames[std::string(symbol.letter)] = "slot_help_element_" + std::string(symbol.name) + ".png";
    }
    m_elementFrames["X"] = "slot_help_element_any.png";
    m_elementFrames["Y"] = "slot_help_element_same.png";

    // A row's id is its place in `kPaytable`, and the reward map is looked up by it. A row
    // inserted in the middle would shift the ids after it and give those rows other rows'
    // multipliers.
    int id = 1;
    for (const Row& row : kPaytable) {
        m_helpItems.push_back({row.elements[0], row.elements[1], row.elements[2], row.text, id++});
    }
}

// A row whose id the map lacks keeps its present text. With a bet of 200 and a multiplier of 50
// for id 3, the row of three C reads "200 * 50".
void CSlotHelpPopu::UpdateRewardMap(const std::map<int, int>& rewardMap) {
    if (rewardMap.empty()) return;
    for (helpItem_t& item : m_helpItems) {
        if (const auto found = rewardMap.find(item.id); found != rewardMap.end()) {
            item.text = std::to_string(m_bet) + " * " + std::to_string(found->second);
        }
    }
}

void CSlotHelpPopu::ShowHelp(const std::map<int, int>& rewardMap) {
    if (&rewardMap != &m_rewardMap) m_rewardMap = rewardMap;
    // Read after the copy above, so it is the multiplier just handed in, or 0 when there is none
    // for three A.
    m_topMultiple = m_rewardMap[kJackpotId];
    // Has to come before the rows are built, since `AddRow` copies each item's text into its
    // label.
    UpdateRewardMap(rewardMap);

    engine::Node* centre = NewNodeCom(kSlotLayout, "CenterNode", this);
    engine::Node* help = NewNodeCom(kSlotLayout, "SlotHelpNode", centre);
    NewSpriteCom(kSlotLayout, "SlotHelpBG", help);
    m_titleLabel = NewLabelCom(kSlotLayout, "SlotHelpTitleText", help);
    m_content1Label = NewLabelCom(kSlotLayout, "SlotHelpTipText1", help);
    m_content2Label = NewLabelCom(kSlotLayout, "SlotHelpTipText2", help);
    NewButtonCom(kSlotLayout, "SlotHelpCloseBtn", std::bind_front(&CSlotHelpPopu::CloseCallBack, this), help);
    NewImageViewCom(kSlotLayout, "SlotHelpContentBG", help);

    for (int n = 1; n <= std::ssize(m_helpItems); ++n) {
        const helpItem_t& item = m_helpItems[n - 1];
        if (n <= kBigRows) {
            AddRow(item, "SlotItemBig" + std::to_string(n), "Big", help);
            continue;
        }
        // Small rows start at n = 3, so n = 3, 4, 5 give columns 1, 2, 3. The remainder is 0 for
        // the third column, hence the special case.
        const int column = (n - kBigRows) % kColumns == 0 ? kColumns : (n - kBigRows) % kColumns;
        engine::ImageView* row = AddRow(item, "SlotItemSmall" + std::to_string(column), "Small", help);
        if (!row) continue;
        // Every line of three stands one spacing below the line before.
        const float layoutY = std::trunc(row->getPosition().y);
        const int line = n / kColumns;
        row->setPositionY(layoutY + static_cast<float>(kRowSpacing * (1 - line)));
    }
}

// Returns null when the layout yields no row node, and `ShowHelp` then skips placing it.
// `childPrefix` selects the child nodes, such as "BigItemSprite1" or "SmallItemText".
engine::ImageView* CSlotHelpPopu::AddRow(const helpItem_t& item, const std::string& rowNode,
                                         const std::string& childPrefix, engine::Node* parent) {
    engine::ImageView* row = NewImageViewCom(kSlotLayout, rowNode, parent);
    if (!row) return nullptr;
    const std::array<const std::string*, 3> letters{&item.element1, &item.element2, &item.element3};
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const std::string node = childPrefix + "ItemSprite" + std::to_string(k + 1);
        if (engine::Sprite* symbol = NewSpriteCom(kSlotLayout, node, row)) {
            symbol->setSpriteFrame(m_elementFrames[*letters[k]]);
        }
    }
    if (engine::Label* payout = NewLabelCom(kSlotLayout, childPrefix + "ItemText", row)) payout->setString(item.text);
    return row;
}

void CSlotHelpPopu::SetHelpTitle(const std::string& text) {
    if (m_titleLabel) m_titleLabel->setString(text);
}

void CSlotHelpPopu::SetHelpContent1(const std::string& text) {
    if (m_content1Label) m_content1Label->setString(text);
}

void CSlotHelpPopu::SetHelpContent2(const std::string& format) {
    if (!m_content2Label) return;
    if (format.empty()) {
        m_content2Label->setString({});
        return;
    }
    // Widened before multiplying: a multiple of 1000 and a bet of 3,000,000 make 3,000,000,000,
    // which does not fit in a 32-bit int.
    const std::string jackpot[] = {wtoformatNumberBlindEn_label(std::int64_t{m_topMultiple} * m_bet)};
    // There is one value, so the first "%s" takes the jackpot and a second one would stay as
    // written.
    m_content2Label->setString(FillSlotFormat(format, 's', jackpot, kContentCapacity));
}

void CSlotHelpPopu::CloseCallBack(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    // A tap reports several phases; acting on the end alone plays the click and dismisses the
    // popup once.
    if (phase != engine::TouchPhase::kEnded) return;
    CPublicAudioMusic::instance()->PlayEffect(SlotSound::kClick);
    DismissIt(this);
}
