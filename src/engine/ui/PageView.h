// A row of pages, each the size of the view, that comes to rest on one of them. Its parent owns it.
#pragma once

#include <functional>

#include "engine/ui/ListView.h"

namespace engine {

class PageView : public ListView {
public:
    static PageView* create();
    PageView();

    /// The page takes the size of the view.
    void addPage(Widget* page) { addChild(page); }
    int getPageCount() const { return static_cast<int>(getItems().size()); }
    /// The page that fills most of the view; -1 without pages.
    int getCurrentPageIndex() const;

    /// With no time the page shows at once, and the turn is reported a frame later.
    void scrollToPage(int index, float seconds = kTurnSeconds);
    /// Runs whenever the view has come to rest after a drag, the wheel or `scrollToPage`.
    void setPageTurnedCallback(std::function<void(PageView* sender)> callback) { m_onTurned = std::move(callback); }

    /// A row of dots, one for each page. Off at first.
    void setIndicatorEnabled(bool enabled) { m_indicator->setVisible(enabled); }
    /// The middle of the row's bottom edge.
    void setIndicatorPosition(Vec2 position);
    Vec2 getIndicatorPosition() const;
    void setIndicatorSelectedColor(Color3 color);
    void setIndicatorPicture(std::string_view picture, PictureKind kind = PictureKind::kFile);

protected:
    void onContentChanged() override;
    void onRelease(Vec2 velocity) override;
    void onWheel(Vec2 notches) override;
    void onScrollArrived() override;
    void onOffsetChanged() override;

private:
    static constexpr float kTurnSeconds = 0.25F;

    /// The scroll offset, in pages.
    float getPagePosition() const;
    void buildIndicator();
    void updateIndicator();
    Node* createDot() const;

    std::function<void(PageView*)> m_onTurned;
    Node* m_indicator;
    std::optional<Vec2> m_indicatorPosition;
    std::optional<SpriteFrame> m_dotPicture;
    Color3 m_selectedColor = color::kWhite;
};

}  // namespace engine
