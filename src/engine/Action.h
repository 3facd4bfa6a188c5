// The base of everything that changes a node over time. The node that runs an action owns it.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {

class Node;

/// A subclass gives a duration and implements `update`. An action runs on one node at a time and may be run again.
class Action : public RefCounted {
public:
    explicit Action(float duration = 0) { setDuration(duration); }

    /// An override reads its starting values here, after calling the base.
    virtual void startWithTarget(Node* target);
    /// `progress` goes from 0 to exactly 1; an easing may overshoot on the way.
    virtual void update(float progress) = 0;
    /// Called once when the action ends or is stopped. An override calls the base last, which forgets the target.
    virtual void stop();

    /// Moves a started action on by that many seconds.
    void step(float seconds);
    /// Moves a started action on to that many seconds after its start.
    virtual void seek(double seconds);
    /// Whether the action is over that many seconds after its start.
    bool isOverAt(double seconds) const;

    float getDuration() const { return m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }
    /// Null unless the action is running.
    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    Action* setTag(int tag);

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    friend class Node;

    Node* m_target = nullptr;
    float m_duration = 0;
    double m_elapsed = 0;
    std::uint64_t m_startFrame = 0;
    int m_tag = -1;
};

}  // namespace engine
