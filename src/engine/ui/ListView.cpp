/*
 * Places the items one after another in the scroll view's container and sizes the container to fit
 * them. The layout is redone on content changes, before a jump and on each draw, so a position set
 * on an item by hand does not last.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

namespace engine {

ListView* ListView::create() {
    return make<ListView>();
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<Widget*>(child)) items.push_back(item);
    }
    return items;
}

Widget* ListView::getItem(int index) const {
    const auto items = getItems();
    return index >= 0 && std::cmp_less(index, items.size()) ? items[index] : nullptr;
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    layOutItems();
}

void ListView::jumpToItem(int index, Vec2 viewRatio, Vec2 itemAnchor) {
    const Widget* item = getItem(index);
    if (!item) return;
    layOutItems();
    const Vec2 point = item->getPosition() + item->getContentSize().at(itemAnchor - item->getAnchorPoint());
    // The view's bottom left corner in the container, y up, while offsets count down from the top.
    // With a view 100 high and a container of 300, the first item's top at the view's top gives a
    // corner at 200 and an offset of 200 - 200 = 0.
    const Vec2 viewCorner = point - getContentSize().at(viewRatio);
    jumpTo({viewCorner.x, getMaxScrollOffset().y - viewCorner.y});
}

void ListView::onContentChanged() {
    layOutItems();
}

// An item tells nobody when it is resized or removes itself.
void ListView::drawTree(Renderer& renderer, const DrawState& state) {
    layOutItems();
    ScrollView::drawTree(renderer, state);
}

void ListView::layOutItems() {
    const bool isRow = getDirection() == Direction::kHorizontal;
    const auto lengthOf = [&](const Widget* item) {
        return (isRow ? item->getContentSize().width : item->getContentSize().height) + m_margin;
    };
    const auto items = getItems();
    // Each item brings one margin, so one is taken off: three items of 50 with margin 10 give -10
    // + 180 = 170.
    float length = -m_margin;
    for (const Widget* item : items) length += lengthOf(item);
    resizeContainer(isRow ? Size(length, 0) : Size(0, length));

    // From the container's height, not the items' length, so that a short list still starts at the
    // view's top.
    Vec2 topLeft(0, getInnerContainerSize().height);
    for (Widget* item : items) {
        item->setPosition(topLeft + item->getContentSize().at(item->getAnchorPoint() - anchor::kTopLeft));
        topLeft += isRow ? Vec2(lengthOf(item), 0) : Vec2(0, -lengthOf(item));
    }
}

}  // namespace engine
