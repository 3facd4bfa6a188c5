// What a player sees of the client and does to it.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "app/platform/NativeEvents.h"
#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "foundation/PopuLayer.h"
#include "support/ScenarioState.h"

namespace support {
namespace {

/// Whether a popup on the screen is still coming in.
bool AnyComingIn() {
    // The walk has no early exit; once one popup is found coming in, the short-circuit only spares
    // the later nodes the check.
    bool comingIn = false;
    engine::director().getRunningScene()->forEachVisible(
        [&](engine::Node& node) { comingIn = comingIn || IsComingIn(&node); });
    return comingIn;
}

using engine::Node;
using engine::Vec2;

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::vector<Node*> ShownUnder(Node* root, const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> found;
    // With no scene running, root is null and the result is empty, so look-ups report "not found"
    // without a check of their own.
    if (!root) return found;
    root->forEachVisible([&](Node& node) {
        if (wanted(node)) found.push_back(&node);
    });
    return found;
}

/// The node has the path's last name, and its ancestors have the names before that, in order.
bool HasPath(const Node& node, std::string_view path) {
    // "Shop/Buy" splits at the last slash: the node itself must be named "Buy", and the rest,
    // "Shop", is then looked for among its ancestors.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.getName() == path;
    if (node.getName() != path.substr(slash + 1)) return false;
    // Ancestors may lie between two names of a path. Where a nearer ancestor has the right name
    // but lacks the names before it, the walk goes on to those further up instead of giving up.
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

Node* FindText(std::string_view text) {
    // A part of the node's text is enough. An empty text is found in every node, even in one that
    // shows none.
    const auto found = ShownUnder(engine::director().getRunningScene(),
                                  [&](const Node& node) { return OwnText(node).find(text) != std::string::npos; });
    // The nodes come in drawing order, so the last match is the one drawn over the others, such as
    // a button in the popup on top. Find() chooses the same way.
    return found.empty() ? nullptr : found.back();
}

bool IsWorthDescribing(const Node& node) {
    return !node.getName().empty() || !OwnText(node).empty();
}

/// As in a popup whose zoom has not begun yet.
bool IsCollapsed(const Node& node) {
    // A scale of zero empties the box on the screen but leaves the content size. A node that has
    // no size of its own does not count as collapsed.
    return node.getWorldBoundingBox().isEmpty() && !node.getContentSize().isEmpty();
}

// Goes from the innermost scroll view outwards and works out the node's centre afresh for each,
// since scrolling an inner view moves the node within the outer ones.
void ScrollIntoView(const Node* node) {
    for (Node* above = node->getParent(); above; above = above->getParent()) {
        auto* view = dynamic_cast<engine::ScrollView*>(above);
        if (!view || view->getWorldBoundingBox().contains(Scenario::CenterOf(node))) continue;
        // How far the node's centre lies from the view's, in the view's own space. In a view of
        // 200 by 100, a node centred at (100, -150) is (0, -200) away.
        const Vec2 away = view->convertToNodeSpace(Scenario::CenterOf(node)) - view->getContentSize().center();
        // The y is negated because node space grows upwards and the scroll offset downwards: (0,
        // -200) away turns an offset of (0, 0) into (0, 200).
        view->jumpTo(view->getScrollOffset() + Vec2(away.x, -away.y));
    }
}

}  // namespace

// A rich text counts as one text, and not as the pieces into which its lines cut it.
std::string OwnText(const Node& node) {
    if (const auto* rich = dynamic_cast<const engine::RichText*>(&node)) return rich->getText();
    // Must come before the label casts, or a piece that is itself a label would repeat part of its
    // parent's text. A node without a parent passes, as the cast of a null pointer gives null.
    if (dynamic_cast<const engine::RichText*>(node.getParent())) return {};
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
    if (const auto* label = dynamic_cast<const engine::BitmapLabel*>(&node)) return label->getString();
    return {};
}

std::vector<std::string> TextsUnder(Node& node) {
    std::vector<std::string> texts;
    node.forEachVisible([&](const Node& shown) {
        if (std::string text = OwnText(shown); !text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

// Looking

std::vector<Node*> Scenario::FindAll(std::string_view path) const {
    return ShownUnder(engine::director().getRunningScene(), [&](const Node& node) { return HasPath(node, path); });
}

Node* Scenario::Find(std::string_view path) const {
    const auto found = FindAll(path);
    return found.empty() ? nullptr : found.back();
}

Node* Scenario::WaitFor(std::string_view path, Seconds limit) {
    WaitUntil([&] { return IsShown(path); }, Quoted(path), limit);
    // Looked up again because the awaited condition yields only a bool, not the node it saw.
    return Find(path);
}

void Scenario::WaitUntilGone(std::string_view path, Seconds limit) {
    WaitUntil([&] { return !IsShown(path); }, Quoted(path) + " to go", limit);
}

void Scenario::WaitForText(std::string_view text, Seconds limit) {
    WaitUntil([&] { return ShowsText(text); }, "the text " + Quoted(text), limit);
}

std::vector<std::string> Scenario::Texts(std::string_view path) const {
    // An empty path stands for the whole screen.
    Node* root = path.empty() ? engine::director().getRunningScene() : Get(path);
    return root ? TextsUnder(*root) : std::vector<std::string>();
}

std::string Scenario::TextOf(std::string_view path) const {
    const auto texts = Texts(path);
    // Joined with nothing in between: labels "12" and "/30" read as "12/30".
    return std::accumulate(texts.begin(), texts.end(), std::string());
}

bool Scenario::ShowsText(std::string_view text) const {
    return FindText(text) != nullptr;
}

std::string Scenario::DescribeScreen() const {
    std::ostringstream out;
    for (const Node* node : ShownUnder(engine::director().getRunningScene(), IsWorthDescribing)) {
        for (const Node* above = node->getParent(); above; above = above->getParent()) {
            // Only ancestors that have a line of their own add to the indent, so nameless
            // containers do not push the tree to the right.
            if (IsWorthDescribing(*above)) out << "  ";
        }
        const Vec2 center = CenterOf(node);
        // A line reads like: ShopBtn (640, 360) "Buy", with "-" in place of a missing name.
        out << (node->getName().empty() ? "-" : node->getName());
        out << " (" << std::lround(center.x) << ", " << std::lround(center.y) << ')';
        if (const std::string text = OwnText(*node); !text.empty()) out << ' ' << Quoted(text);
        out << '\n';
    }
    return out.str();
}

// Never returns normally: callers such as Tap() and Type() rely on the throw and go on without a
// check.
void Scenario::Fail(const std::string& problem) const {
    std::string report = problem + "\n\nOn the screen:\n" + DescribeScreen();
    for (const std::string& tip : Tips()) report += "Earlier tip: " + tip + '\n';
    for (const std::string& refusal : m_state->standin.Server().Wire().Refusals()) {
        report += "The server refused: " + refusal + '\n';
    }
    throw ScenarioError(report);
}

engine::Image Scenario::Capture() {
    engine::Image image = engine::director().capture();
    if (image.isEmpty()) Fail("there is no window to capture");
    return image;
}

void Scenario::Screenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path; made absolute, its parent is the current folder,
    // which can be passed on to create_directories.
    const auto path = std::filesystem::absolute(file);
    std::filesystem::create_directories(path.parent_path());
    if (!Capture().savePng(path.string())) throw ScenarioError("cannot write " + path.string());
}

// Acting

Vec2 Scenario::CenterOf(const Node* node) {
    return node->getWorldBoundingBox().center();
}

Vec2 Scenario::CenterOf(std::string_view path) const {
    return CenterOf(Get(path));
}

// Takes a way to find the node, not the node itself, because the client may replace it between
// frames. It is found anew at each look and once more for the tap.
void Scenario::TapWhenAtRest(const std::function<Node*()>& find, const std::string& what,
                             std::optional<int> secondTapAfter) {
    // Some buttons bob for ever; they are tapped in mid-air once whatever brought them in must be over.
    constexpr int kMostFramesInMotion = 3 * kFramesPerSecond / 2;
    const engine::Rect screen(Vec2(), engine::visibleSize());
    // Empty until the first look, and an empty optional equals no place, so a node is at rest at
    // the second look at the earliest.
    std::optional<engine::Rect> lastPlace;
    // Counts only looks at which the node's centre is on the screen and the node is moving or
    // collapsed, as the short-circuits below skip the rest. The limit is a second and a half of
    // such frames, not of waiting.
    int framesSeen = 0;

    const auto canBeTapped = [&] {
        const Node* node = find();
        if (!node) return false;
        ScrollIntoView(node);
        const engine::Rect place = node->getWorldBoundingBox();
        // Stores the new place and compares the one before it, in a single step.
        const bool atRest = std::exchange(lastPlace, place) == place && !IsCollapsed(*node);
        // A popup takes no touch while it comes in, and none reaches anything just after one has gone: a player's
        // next tap comes later than the second of a double tap.
        return screen.contains(place.center()) && (atRest || ++framesSeen > kMostFramesInMotion) && !AnyComingIn() &&
               !AreTouchesHeld();
    };
    WaitUntil(canBeTapped, what + " to come within reach");
    if (secondTapAfter) return DoubleTap(CenterOf(find()), *secondTapAfter);
    Tap(find());
}

void Scenario::Tap(std::string_view path) {
    TapWhenAtRest([&] { return Find(path); }, Quoted(path));
}

void Scenario::TapText(std::string_view text) {
    TapWhenAtRest([&] { return FindText(text); }, "the text " + Quoted(text));
}

void Scenario::Tap(const Node* node) {
    if (!node) Fail("there is no node to tap");
    Tap(CenterOf(node));
}

void Scenario::WaitUntilComeIn() {
    WaitUntil([] { return !AnyComingIn(); }, "the popups to come in");
}

void Scenario::Tap(Vec2 point) {
    engine::input().tap(point);
    Step();
}

void Scenario::DoubleTap(std::string_view path, int framesApart) {
    TapWhenAtRest([&] { return Find(path); }, Quoted(path), framesApart);
}

void Scenario::DoubleTap(Vec2 point, int framesApart) {
    // Not Tap(), whose own step would add to the frames between the two taps.
    engine::input().tap(point);
    Step(framesApart);
    Tap(point);
}

void Scenario::TouchDown(Vec2 point) {
    // The point is remembered because TouchUp() takes none: the finger lifts where the last touch
    // or move left it.
    engine::input().touchBegan(m_state->finger = point);
    Step();
}

void Scenario::TouchMove(Vec2 point) {
    engine::input().touchMoved(m_state->finger = point);
    Step();
}

void Scenario::TouchUp() {
    engine::input().touchEnded(m_state->finger);
    Step();
}

void Scenario::Drag(Vec2 from, Vec2 to, Seconds duration) {
    // At 60 frames a second, half a second makes 30 moves. A duration of zero still makes one,
    // straight to the end.
    const int moves = std::max(1, static_cast<int>(duration.count() * kFramesPerSecond));
    TouchDown(from);
    // Each move is reckoned from the start, so errors do not add up, and the last has the fraction
    // 1. Four moves from (0, 0) to (100, 0) touch x at 25, 50, 75 and 100.
    for (int move = 1; move <= moves; ++move) TouchMove(from + (to - from) * (static_cast<float>(move) / moves));
    TouchUp();
}

void Scenario::Type(std::string_view path, std::string_view text) {
    Tap(path);
    // The box being edited may be the named node or one inside it.
    const auto editing = ShownUnder(Get(path), [](const Node& node) {
        const auto* box = dynamic_cast<const engine::EditBox*>(&node);
        return box && box->isEditing();
    });
    if (editing.empty()) Fail("a tap on " + Quoted(path) + " did not start an edit");

    engine::Input& input = engine::input();
    // The cursor goes to the end first, since backspace erases only what stands before it.
    input.pressKey(engine::Key::kEnd);
    // Read once, before the erasing shortens the text. Bytes are never fewer than characters, so
    // there are strokes enough: a Chinese character of three bytes gets three.
    const auto oldBytes = static_cast<engine::EditBox*>(editing.front())->getText().size();
    for (std::size_t erased = 0; erased < oldBytes; ++erased) input.pressKey(engine::Key::kBackspace);
    TypeText(text);
    input.pressKey(engine::Key::kEnter);
    Step();
}

void Scenario::TypeSmsCode(std::string_view phone) {
    const auto asked = [this] { return Server().Wire().Received(standin::Request::kSendSmsCode).size(); };
    // Counted before the tap, so that an earlier request does not end the wait: after one request,
    // it takes a second to go on. The code is read only once the server has that request.
    const std::size_t before = asked();
    Tap("GetCode");
    WaitUntil([&] { return asked() > before; }, "the text message");
    Type("AuthCodeField", Server().SmsCodeFor(std::string(phone)));
}

void Scenario::TypeText(std::string_view text) {
    // Typing nothing allows nothing, so Type() with an empty text just clears the box.
    if (text.empty()) return;
    const auto allow = [this](std::string own) {
        auto& allowed = m_state->allowedTexts;
        // Each text is kept once, however often it is typed.
        if (std::ranges::find(allowed, own) == allowed.end()) allowed.push_back(std::move(own));
    };
    allow(std::string(text));
    engine::input().typeText(text);
    // A box that holds only so many characters keeps the beginning of what was typed, after what it held.
    if (Node* scene = engine::director().getRunningScene()) {
        scene->forEachVisible([&](Node& node) {
            if (const auto* box = dynamic_cast<const engine::EditBox*>(&node); box && box->isEditing()) {
                allow(box->getText());
            }
        });
    }
}

void Scenario::PressBack() {
    native::OnBackKey(native::kBackKeyCode);
    Step();
}

void Scenario::DoublePressBack(int framesApart) {
    native::OnBackKey(native::kBackKeyCode);
    // At least one, so a step always parts the two presses. The first press bypasses PressBack(),
    // whose own step would widen the gap.
    Step(std::max(framesApart, 1));
    PressBack();
}

void Scenario::EnterBackground() {
    Desktop().Application().didEnterBackground();
    Step();
}

void Scenario::EnterForeground() {
    Desktop().Application().willEnterForeground();
    Step();
}

}  // namespace support
