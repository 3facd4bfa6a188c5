// One reel strip: the ten symbols laid out once as a closed loop, 250 points apart, and moved as a whole. Each reel
// owns two, which take turns during a spin.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"

class CSlotElement : public engine::Node {
public:
    static CSlotElement* create();
    ~CSlotElement() override = default;
    bool init() override;

    /// Runs to the end of the strip and parks there, hidden: speeding up from where it stands, or at a steady speed.
    void start(bool accelerate, std::function<void()> done);
    /// Slows down to rest with the symbol of that position name on the centre line.
    void turnToWhich(const std::string& name, std::function<void()> done);
    /// Halts where it stands; the running leg's `done` never comes.
    void stop();

private:
    /// From a position name to the strip's offset that brings its sprite to the centre line.
    std::map<std::string, int> m_posMap;
};
