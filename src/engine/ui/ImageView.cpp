/*
 * Shows one picture through a nine-patch part; loading swaps its frame and then refreshes the
 * widget.
 */
#include "engine/ui/ImageView.h"

namespace engine {

PictureWidget::PictureWidget() : m_picture(make<NinePatch>()) {
    m_picture->setSlicingEnabled(false);
    addPart(m_picture);
}

void PictureWidget::setScale9Enabled(bool enabled) {
    m_picture->setSlicingEnabled(enabled);
    // Passes the present setting through the override again, which turns adaptation off when
    // slicing has just gone on.
    setContentAdaptation(adaptsToContent());
}

void PictureWidget::setContentAdaptation(bool adapts) {
    // A request made while slicing is on reaches the base as false.
    Widget::setContentAdaptation(adapts && !isScale9Enabled());
}

ImageView* ImageView::create() {
    return make<ImageView>();
}

ImageView* ImageView::create(std::string_view picture, PictureKind kind) {
    auto* view = create();
    return view->loadTexture(picture, kind) ? view : nullptr;
}

bool ImageView::loadTexture(std::string_view picture, PictureKind kind) {
    const auto frame = loadPicture(picture, kind);
    if (!frame) return false;
    getRenderer()->setSpriteFrame(*frame);
    refresh();
    return true;
}

}  // namespace engine
