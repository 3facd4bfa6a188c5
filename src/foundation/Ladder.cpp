#include "foundation/Ladder.h"

#include <deque>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "foundation/PopuLayer.h"

using engine::Node;

namespace {

std::vector<const Stacking*> g_declarations;
std::uint8_t g_screen = 0;
/// While the queue opens what waits in it, until the one it opens is let through.
bool g_openingFromQueue = false;

struct Queue {
    std::deque<std::function<Node*()>> waiting;
    engine::Ref<Node> open;  ///< What the queue opened last, until it has left the scene.
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

bool IsGone(const Node* node) {
    return !node || !node->getParent();
}

/// While one of the queue opens. What it queues meanwhile waits, since what it opens is not known until it is open.
bool g_queueOpening = false;
std::function<bool()> g_queueHolds;

void OpenNextWaiting() {
    Queue& queue = TheQueue();
    if (g_queueOpening || (g_queueHolds && g_queueHolds())) return;
    g_queueOpening = true;
    while (IsGone(queue.open) && !queue.waiting.empty()) {
        const std::function<Node*()> open = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        g_openingFromQueue = true;
        queue.open = open();
        g_openingFromQueue = false;
    }
    g_queueOpening = false;
    if (IsGone(queue.open)) queue.open.reset();
}

/// The declared popup that is drawn last among the node's shown descendants; one opened inside another, such as
/// the pay chooser inside the store, stands over the one that holds it.
CPopuLayer* TopUnder(const Node& node) {
    const std::vector<Node*> children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible()) continue;
        auto* popup = dynamic_cast<CPopuLayer*>(*child);
        if (const Stacking* how = popup ? FindStacking(popup->getName()) : nullptr) {
            if (how->back == OnBack::kPasses) continue;
            CPopuLayer* inner = TopUnder(*popup);
            return inner ? inner : popup;
        }
        if (CPopuLayer* found = TopUnder(**child)) return found;
    }
    return nullptr;
}

/// When the back key last closed a popup; a second press so soon after is the other half of a quick double press.
std::int64_t g_lastCloseMs = 0;
bool g_closedByBackKey = false;

void CollectOpen(const Node& node, std::vector<engine::Ref<CPopuLayer>>& open) {
    for (Node* child : node.getChildren()) {
        auto* popup = dynamic_cast<CPopuLayer*>(child);
        if (const Stacking* how = popup ? FindStacking(popup->getName()) : nullptr) {
            if (how->back != OnBack::kPasses) open.emplace_back(popup);
            continue;
        }
        CollectOpen(*child, open);
    }
}

/// Whether it may open now. One that opens by itself and does not come from the queue is queued instead, with
/// `open` to open it in its turn.
bool MayOpenNow(Node* popup, const Stacking& how, const std::function<void()>& open) {
    // The queue lets one through in its turn; a second that the first opens as it opens waits for its own.
    if (how.opensByItself && !std::exchange(g_openingFromQueue, false)) {
        QueueOnLadder([held = engine::Ref<Node>(popup), open]() -> Node* {
            open();
            return held.get();
        });
        return false;
    }
    if (g_screen != 0 && (how.over & g_screen) == 0) {
        engine::logError("refused to open ", how.name, " over a screen that its declaration does not name");
        return false;
    }
    return true;
}

}  // namespace

void SetLadderScreen(std::uint8_t screen) {
    g_screen = screen;
}

void OpenOnLadder(Node* popup, const Stacking& how) {
    if (!popup) return;
    if (!MayOpenNow(popup, how, [popup, &how] { OpenOnLadder(popup, how); })) return;
    popup->setName(std::string(how.name));
    popup->setLocalZOrder(ZOrder(how.layer));
    if (how.entrance == Entrance::kZoom) {
        ShowIt(popup, how.dimming);
    } else {
        PopuAddToRoot(popup, how.dimming != 0, how.dimming);
    }
}

void OpenOnLadderUnder(Node* popup, const Stacking& how, Node* parent) {
    if (!popup || !parent) return;
    const engine::Ref<Node> owner(parent);
    if (!MayOpenNow(popup, how, [popup, &how, owner] { OpenOnLadderUnder(popup, how, owner.get()); })) return;
    MarkComingIn(popup);
    parent->addChild(popup, ZOrder(how.layer), std::string(how.name));
}

void QueueOnLadder(std::function<Node*()> open) {
    TheQueue().waiting.push_back(std::move(open));
    OpenNextWaiting();
}

void PumpLadderQueue() {
    if (!TheQueue().waiting.empty()) OpenNextWaiting();
}

void HoldLadderQueueWhile(std::function<bool()> holds) {
    g_queueHolds = std::move(holds);
}

void ClearLadderQueue() {
    Queue& queue = TheQueue();
    queue.waiting.clear();
    queue.open.reset();
    g_screen = 0;
    g_closedByBackKey = false;
}

void DeclareOnLadder(std::span<const Stacking* const> declarations) {
    g_declarations.assign(declarations.begin(), declarations.end());
}

const Stacking* FindStacking(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Stacking* how : g_declarations) {
        if (how->name == name) return how;
    }
    return nullptr;
}

std::span<const Stacking* const> AllStackings() {
    return g_declarations;
}

CPopuLayer* TopOfLadder() {
    const Node* root = GetGlobalScene();
    return root ? TopUnder(*root) : nullptr;
}

bool BackKeyToLadder() {
    const std::int64_t now = base::TickMilliseconds();
    // A popup that closed at once has gone before the second press of a quick double press comes, which is no more
    // meant for what lay under it than for a popup that is still closing.
    if (g_closedByBackKey && now - g_lastCloseMs < kBackKeyGraceMs) return true;
    g_closedByBackKey = false;
    CPopuLayer* top = TopOfLadder();
    if (!top) return false;
    // One that is closing already takes the key, and does nothing with it.
    if (top->IsClosingByBackKey() || IsClosing(top)) return true;
    if (FindStacking(top->getName())->back == OnBack::kClose && !top->MustBeAnswered()) {
        top->CloseByBackKey();
        g_closedByBackKey = true;
        g_lastCloseMs = now;
    }
    return true;
}

void BackKeyClosedPopupGone() {
    g_closedByBackKey = true;
    g_lastCloseMs = base::TickMilliseconds();
}

void CloseAllOnLadder(const Node* closing) {
    const Node* root = GetGlobalScene();
    if (!root) return;
    std::vector<engine::Ref<CPopuLayer>> open;
    CollectOpen(*root, open);
    for (CPopuLayer* popup : open) {
        if (popup != closing) DismissItCallBack(popup);
    }
}
