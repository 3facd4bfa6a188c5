// The small dialog of the points exchange. It either says that the points are too few and offers a game, or asks to
// confirm a reward that is credited in the game. The scene's root owns it.
#pragma once

#include <optional>

#include "shop/ShopDialog.h"

class CLandlordJiFenTip : public CShopDialog {
public:
    enum class Type { kConfirmation = 1, kTooFewPoints = 2 };

    static CLandlordJiFenTip* create();
    bool init() override;

    /// Neither shows before `UpdateContent`.
    void SetTipType(Type type) { m_type = type; }
    void SetItemId(int id) { m_itemId = id; }
    /// Turns the dialog into the confirmation, when that is its type.
    void UpdateContent();

private:
    void InitView();
    void OnSure(engine::Widget* sender, engine::TouchPhase phase);
    void OnPlayGame(engine::Widget* sender, engine::TouchPhase phase);

    Type m_type = Type::kTooFewPoints;
    std::optional<int> m_itemId;
    engine::Node* m_background = nullptr;
};
