// A button for use inside a scroll view. The engine's button already hands a drag over to the view, so this one adds
// nothing to its touch handling. Its parent owns it.
#pragma once

#include <string_view>

#include "engine/ui/Button.h"

class ScrollviewButton : public engine::Button {
public:
    static ScrollviewButton* create() { return engine::create<ScrollviewButton>(); }

    /// Null when the normal picture is missing.
    static ScrollviewButton* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                    engine::PictureKind kind) {
        return engine::create<ScrollviewButton>(normal, selected, disabled, kind);
    }
};
