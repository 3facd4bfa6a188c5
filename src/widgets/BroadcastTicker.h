// The strip through which the main controller's queued broadcasts scroll from right to left, one after the other. The
// lobby, both halls and the game room each hold one as a member; its nodes hang in that screen's tree.
#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

class BroadcastTicker {
public:
    enum class Place {
        kHall,
        kLobby,  ///< Starts nothing while a hall match runs, whose notice stands in the strip.
        kRoom,   ///< Skips what is meant for the halls only, and hides the strip when nothing is queued.
    };

    explicit BroadcastTicker(Place place) : m_place(place) {}
    BroadcastTicker(const BroadcastTicker&) = delete;
    BroadcastTicker& operator=(const BroadcastTicker&) = delete;

    /// Builds the clip and the label "BroadText" in the middle of the strip, the screen's "TongZhiBG". Until then,
    /// and with a null strip, the ticker does nothing.
    void AddBroadClip(engine::Node* strip);
    /// Takes the next message from the queue, unless one is scrolling.
    void StartBroadCast();
    /// Scrolls the text that many times, then goes on with the queue.
    void BroadCast(const std::string& text, int repeat);
    /// The message that was scrolling is lost.
    void StopBroadCast();

    bool IsBusy() const { return m_tickerBusy; }

private:
    Place m_place;
    engine::Node* m_tickerBg = nullptr;
    engine::Label* m_text = nullptr;
    bool m_tickerBusy = false;
};
