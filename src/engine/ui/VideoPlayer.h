// Stands where a film would be. The engine has no video decoder, so playing reports the film's end in the next frame
// and whatever waits for it goes on. Its parent owns it.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/Widget.h"

namespace engine {

class VideoPlayer : public Widget {
public:
    /// The events of the widget's event callback.
    enum Event { kPlaying, kCompleted };

    static VideoPlayer* create(std::string file) { return make<VideoPlayer>(std::move(file)); }
    explicit VideoPlayer(std::string file) : m_file(std::move(file)) {}

    const std::string& getFile() const { return m_file; }
    void play() {
        dispatchEvent(kPlaying);
        scheduleOnce("end", 0, [this](float) { dispatchEvent(kCompleted); });
    }

private:
    std::string m_file;
};

}  // namespace engine
