// The writing that the table's popups share.
#pragma once

#include <string>

#include "engine/Label.h"

/// "Lv.5 / 贫农"
inline std::string LevelText(int level, const std::string& title) {
    return "Lv." + std::to_string(level) + " / " + title;
}

/// Sets the text of a label that the layout may lack, and hands the label on.
inline engine::Label* Write(engine::Label* label, std::string text) {
    if (label) label->setString(std::move(text));
    return label;
}

/// The same for a place of that width: the widest names and figures shrink to keep within it, and are never cut.
inline engine::Label* WriteWithin(engine::Label* label, std::string text, float width) {
    if (!Write(label, std::move(text))) return label;
    const float natural = label->getContentSize().width;
    label->setScale(natural > width ? width / natural : 1);
    return label;
}
