// One reel: it spins by running its two strips in turn and stops with a given symbol on its centre line. The reel set
// owns it.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

class CSlotElement;

class CSlotElementView : public engine::Node {
public:
    static CSlotElementView* create();
    ~CSlotElementView() override = default;
    bool init() override;

    /// Speeds up, runs, and slows down to the symbol of that letter, 4.5 s in all; then `done`, which may be empty.
    void start(const std::string& letter, std::function<void()> done);
    /// Halts both strips where they stand; that spin's `done` never comes.
    void stop();

private:
    /// Speeds up, stops, and is the one seen at rest.
    CSlotElement* m_element1 = nullptr;
    /// Runs the steady leg between the other's two.
    CSlotElement* m_element2 = nullptr;
};
