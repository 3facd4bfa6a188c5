// The slot machine's window: three reels side by side behind one clipping rectangle, between the layout's background
// and shades. It turns a spin result into three symbols and tells when the last reel has stopped. The machine owns it.
#pragma once

#include <functional>

#include "engine/Node.h"

class CSlotElementView;
class kfSVar;

class CSlotScrollView : public engine::Node {
public:
    static CSlotScrollView* create();
    ~CSlotScrollView() override = default;
    bool init() override;

    /// Spins the reels, left to right half a second apart, to the symbols of "Value1" to "Value3"; `done` follows the
    /// right reel, 5.5 s after the call. Reading a key that the result lacks adds it.
    void start(kfSVar& result, std::function<void()> done);
    /// Halts the strips that turn. A reel whose start is still waiting starts all the same.
    void stop();

private:
    CSlotElementView* m_elementView1 = nullptr;
    CSlotElementView* m_elementView2 = nullptr;
    CSlotElementView* m_elementView3 = nullptr;
};
