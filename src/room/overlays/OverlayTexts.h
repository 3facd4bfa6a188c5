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
