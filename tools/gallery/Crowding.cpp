#include "gallery/Crowding.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "app/MainTypes.h"
#include "app/VantaMain.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "foundation/IrregularButton.h"
#include "foundation/PopuLayer.h"
#include "foundation/ProcessHUD.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "support/Scenario.h"

namespace gallery {
namespace {

/// What rounding and a glyph's side bearing may account for.
constexpr float kSlack = 2;
/// Two texts this close are one text drawn twice, as a shadow or a glow.
constexpr float kSamePlace = 4;
/// An ordinal's suffix is one word with its digits, "21st".
constexpr float kWidestOrdinalGap = 4;
constexpr char kOrdinalSuffix[] = "RankingAfter";
constexpr char kMedal[] = "RankingNo";
constexpr const char* kRankDigits[] = {"RankingLogo1", "RankingLogo2", "RankingLogo3"};

/// A card's corner carries its rank and suit as a text does. A figure is a button of the shape of its picture.
enum class Kind { kText, kCard, kFigure, kButton, kTip };
/// The share of a card's front that its index takes at the top left.
constexpr engine::Size kIndexShare{0.35F, 0.3F};
/// The least margin between a tip's text and its box's edge, and how much taller than its text a plain tip may be.
constexpr float kTipMargin = 12;
constexpr float kTallestTipSpare = 80;
/// How finely a figure's shape is sampled where it meets a button.
constexpr float kShapeStep = 3;

struct Item {
    Kind kind;
    engine::Node* node;
    engine::Rect box;
    /// The popup that holds it, or else the child of the scene: a screen, a tip. Only what one holds can crowd one
    /// another; a popup hides what lies under it.
    engine::Node* root;
    /// Its place in the drawing order.
    int order = 0;
    /// The box a text is written on, if any; empty when the text may stand anywhere.
    engine::Rect ground;
    std::string groundName;
};

bool IsAncestor(const engine::Node* ancestor, const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
        if (up == ancestor) return true;
    }
    return false;
}

std::string Describe(const engine::Rect& box) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", box.minX(), box.minY(), box.maxX(), box.maxY());
    return text;
}

std::string Describe(const Item& item) {
    std::string name = item.node->getName().empty() ? std::string("a node") : '"' + item.node->getName() + '"';
    if (const auto* label = dynamic_cast<const engine::Label*>(item.node)) name = "text \"" + label->getString() + '"';
    return name + " at " + Describe(item.box);
}

bool Overlap(const engine::Rect& one, const engine::Rect& other) {
    if (!one.intersects(other)) return false;
    const engine::Rect common = one.intersection(other);
    return common.size.width > kSlack && common.size.height > kSlack;
}

/// Whether the figure's drawn shape reaches into the button.
bool Touches(const Item& figure, const Item& button) {
    if (!Overlap(figure.box, button.box)) return false;
    const engine::Rect common = figure.box.intersection(button.box);
    for (float y = common.minY(); y <= common.maxY(); y += kShapeStep) {
        for (float x = common.minX(); x <= common.maxX(); x += kShapeStep) {
            if (figure.node->hitTest({x, y}) && button.node->hitTest({x, y})) return true;
        }
    }
    return false;
}

/// Whether the box holds the other whole, up to rounding.
bool Holds(const engine::Rect& box, const engine::Rect& other) {
    constexpr float kRounding = 0.5F;
    return other.minX() >= box.minX() - kRounding && other.maxX() <= box.maxX() + kRounding &&
           other.minY() >= box.minY() - kRounding && other.maxY() <= box.maxY() + kRounding;
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

/// Fills the item's clipped box, root and ground from its ancestors; false when nothing of it shows or it cannot
/// be told what shows.
bool Place(Item& item, engine::Node* scene) {
    for (engine::Node* up = item.node; up && up != scene; up = up->getParent()) {
        // Opacity passes down only where a node asks it to. A figure's own shape is an unseen button over its
        // picture.
        const bool self = up == item.node;
        const bool unseen =
            up->getOpacity() == 0 && (self ? item.kind != Kind::kFigure : up->isCascadeOpacityEnabled());
        if (unseen || dynamic_cast<engine::ClippingNode*>(up)) return false;
        if (!item.root && up != item.node && dynamic_cast<CPopuLayer*>(up)) item.root = up;
        if (up->getParent() == scene && !item.root) item.root = up;
        if (up == item.node) continue;
        if (const auto* panel = dynamic_cast<const engine::Panel*>(up); panel && panel->isClippingEnabled()) {
            const engine::Rect window = panel->getWorldBoundingBox();
            if (!window.intersects(item.box)) return false;
            item.box = item.box.intersection(window);
        }
        const bool box = dynamic_cast<engine::Sprite*>(up) || dynamic_cast<engine::Widget*>(up);
        if (item.kind == Kind::kText && item.groundName.empty() && box && !up->getContentSize().isEmpty()) {
            item.ground = up->getWorldBoundingBox();
            item.groundName = up->getName().empty() ? std::string("its parent") : '"' + up->getName() + '"';
        }
    }
    return item.root != nullptr && !item.box.isEmpty();
}

std::map<engine::Node*, Item> Collect() {
    std::map<engine::Node*, Item> items;
    engine::Node* scene = engine::director().getRunningScene();
    if (!scene) return items;
    scene->forEachVisible([&](engine::Node& node) {
        Item item{.kind = Kind::kButton, .node = &node, .root = nullptr};
        if (auto* label = dynamic_cast<engine::Label*>(&node)) {
            if (Blank(label->getString()) || label->getTextColor().a == 0) return;
            item.kind = Kind::kText;
            item.box = label->getNodeToWorldTransform().apply(label->getTextBounds());
        } else if (auto* tip = dynamic_cast<VantaProcessHUD*>(&node)) {
            item.kind = Kind::kTip;
            const engine::Size size = tip->GetBoxSize();
            item.box = engine::Rect(tip->getParent()->convertToWorldSpace(tip->getPosition()) - size.center(), size);
        } else if (auto* card = dynamic_cast<CardSprite*>(&node)) {
            // Its own box is the front's, drawn by its parts; of that, what must show is the corner with the index.
            item.kind = Kind::kCard;
            const engine::Rect front = card->getNodeToWorldTransform().apply(card->getBoundingBox());
            const engine::Size corner(front.size.width * kIndexShare.width, front.size.height * kIndexShare.height);
            item.box = engine::Rect(front.minX(), front.maxY() - corner.height, corner.width, corner.height);
        } else if (dynamic_cast<IrregularButton*>(&node)) {
            item.kind = Kind::kFigure;
            item.box = node.getWorldBoundingBox();
        } else if (dynamic_cast<engine::Button*>(&node)) {
            item.box = node.getWorldBoundingBox();
        } else {
            return;
        }
        item.order = static_cast<int>(items.size());
        if (Place(item, scene)) items.emplace(&node, item);
    });
    return items;
}

}  // namespace

std::vector<std::string> TextsOutOfPlace(support::Scenario& game) {
    const std::map<engine::Node*, Item> before = Collect();
    game.Step();
    std::vector<Item> items;
    for (const auto& [node, item] : Collect()) {
        const auto earlier = before.find(node);
        if (earlier != before.end() && earlier->second.box == item.box) items.push_back(item);
    }

    // A button under another that covers it whole is out of use, and whatever stands on it is the cover's.
    std::erase_if(items, [&items](const Item& button) {
        if (button.kind != Kind::kButton) return false;
        return std::ranges::any_of(items, [&button](const Item& cover) {
            return cover.kind == Kind::kButton && cover.root == button.root && cover.order > button.order &&
                   Holds(cover.box, button.box);
        });
    });

    std::vector<std::string> faults;
    for (const Item& text : items) {
        if (text.kind == Kind::kCard) {
            for (const Item& button : items) {
                if (button.kind == Kind::kButton && button.root == text.root && Overlap(text.box, button.box)) {
                    faults.push_back("a card at " + Describe(text.box) + " lies under " + Describe(button));
                }
            }
        }
        if (text.kind == Kind::kFigure) {
            for (const Item& button : items) {
                if (button.kind == Kind::kButton && button.root == text.root && !IsAncestor(text.node, button.node) &&
                    Touches(text, button)) {
                    faults.push_back("the figure " + Describe(text) + " stands on " + Describe(button));
                }
            }
        }
        if (text.kind != Kind::kText) continue;
        const engine::Rect& ground = text.ground;
        // A text wholly beside its box captions it; one that starts on it and runs over its edge has outgrown it.
        if (Overlap(text.box, ground) &&
            (text.box.minX() < ground.minX() - kSlack || text.box.maxX() > ground.maxX() + kSlack ||
             text.box.minY() < ground.minY() - kSlack || text.box.maxY() > ground.maxY() + kSlack)) {
            faults.push_back(Describe(text) + " leaves " + text.groundName + " at " + Describe(ground));
        }
        for (const Item& other : items) {
            if (&other == &text || other.root != text.root ||
                (other.kind != Kind::kText && other.kind != Kind::kButton)) {
                continue;
            }
            if (IsAncestor(other.node, text.node) || IsAncestor(text.node, other.node)) continue;
            if (!Overlap(text.box, other.box)) continue;
            // A text wholly on a button is its caption, wherever the tree hangs it.
            if (other.kind == Kind::kButton && Holds(other.box, text.box)) continue;
            if (other.kind == Kind::kText) {
                // Each pair once, and a text drawn twice is one.
                if (other.node < text.node) continue;
                const engine::Vec2 apart = text.box.center() - other.box.center();
                if (std::abs(apart.x) < kSamePlace && std::abs(apart.y) < kSamePlace) continue;
            }
            faults.push_back(Describe(text) + " overlaps " + Describe(other));
        }
    }

    for (const Item& suffix : items) {
        if (suffix.kind != Kind::kText || suffix.node->getName() != kOrdinalSuffix) continue;
        // On the podium the suffix stands beside the medal.
        if (const engine::Node* medal = suffix.node->getParent()->getChildByName(kMedal); medal && medal->isVisible()) {
            continue;
        }
        float digitsEnd = -std::numeric_limits<float>::infinity();
        for (const char* name : kRankDigits) {
            const engine::Node* digit = suffix.node->getParent()->getChildByName(name);
            if (digit && digit->isVisible()) digitsEnd = std::max(digitsEnd, digit->getWorldBoundingBox().maxX());
        }
        if (suffix.box.minX() - digitsEnd > kWidestOrdinalGap) {
            faults.push_back(Describe(suffix) + " stands " + std::to_string(int(suffix.box.minX() - digitsEnd)) +
                             " apart from its digits");
        }
    }

    // A tip's box fits its text: a margin all round, and no taller than one line and its margins need.
    for (const Item& tip : items) {
        if (tip.kind != Kind::kTip) continue;
        for (const Item& text : items) {
            if (text.kind != Kind::kText || !IsAncestor(tip.node, text.node)) continue;
            const engine::Rect inner(tip.box.origin + engine::Vec2(kTipMargin, kTipMargin),
                                     {tip.box.size.width - 2 * kTipMargin, tip.box.size.height - 2 * kTipMargin});
            const bool busy = tip.node->getName() == kBusyTipName;
            if (!Holds(inner, text.box) || (!busy && tip.box.size.height > text.box.size.height + kTallestTipSpare)) {
                faults.push_back("the tip at " + Describe(tip.box) + " does not fit " + Describe(text));
            }
        }
    }

    // A tip at the table never hides the table's buttons.
    const CLandVantaMain* controller = CLandVantaMain::instance();
    engine::Node* room = controller->GetSceneType() == SceneType::kGameRoom ? controller->GetRoomScene() : nullptr;
    for (const Item& tip : items) {
        if (tip.kind != Kind::kTip || !room) continue;
        for (const Item& button : items) {
            if (button.kind == Kind::kButton && button.root == room && Overlap(tip.box, button.box)) {
                faults.push_back("the tip at " + Describe(tip.box) + " covers " + Describe(button));
            }
        }
    }
    return faults;
}

}  // namespace gallery
