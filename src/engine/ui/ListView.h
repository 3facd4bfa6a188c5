// A scroll view that lines its items up, from the top or from the left. Its parent owns it.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Every widget added as a child is the next item.
class ListView : public ScrollView {
public:
    static ListView* create();

    std::vector<Widget*> getItems() const;
    /// Null when there is no such item.
    Widget* getItem(int index) const;
    void removeAllItems() { removeAllChildren(); }
    void setItemsMargin(float margin);

    /// Brings the point `itemAnchor` of the item to the point `viewRatio` of the view, both as fractions of their
    /// sizes, as nearly as the ends allow.
    void jumpToItem(int index, Vec2 viewRatio, Vec2 itemAnchor);

protected:
    void onContentChanged() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void layOutItems();

    float m_margin = 0;
};

}  // namespace engine
