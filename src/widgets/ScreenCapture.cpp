/*
 * Reads back the frame that has just been drawn and hands it out, either shrunk and blurred in
 * memory or written to a file. gaussianBlur and CaptureScreenToFile wait for the after-draw event
 * through a listener that removes itself, while onCaptureScreen reads at once and so has to be
 * called after a draw. Blur requests made before the same event share one queue and one listener.
 */
#include "widgets/ScreenCapture.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Events.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/View.h"
#include "widgets/StackBlur.h"

using engine::Image;

namespace {

constexpr unsigned kBlurRadius = 5;

struct BlurRequest {
    engine::Ref<engine::Node> board;
    BlurCallback callback;
    int factor;
};

/// The requests that wait for the next frame. Their listener owns them, so they end with the engine.
std::weak_ptr<std::vector<BlurRequest>> s_pendingRequests;
// True while a blur callback runs, so a capture started from inside it fails at once.
bool s_captureBusy = false;

void AfterNextDraw(std::function<void()> function) {
    // The id is known only once addListener has returned, yet the callback needs it to remove
    // itself, so both share this holder.
    auto listener = std::make_shared<engine::ListenerId>();
    *listener = engine::events().addListener(engine::kAfterDrawEvent, [listener, function](const std::any&) {
        engine::events().removeListener(*listener);
        function();
    });
}

Image ReadFrame() {
    engine::Renderer* renderer = engine::view().getRenderer();
    return renderer ? renderer->readFrame() : Image();
}

/// Takes the nearest pixel, stepping in 16.16 fixed point. Empty when nothing would be left.
Image Shrink(const Image& frame, int factor) {
    // Also catches an empty frame, since a factor of 1 already exceeds a width of 0.
    if (factor < 1 || factor > frame.getWidth() || factor > frame.getHeight()) return {};
    Image small(frame.getWidth() / factor, frame.getHeight() / factor);
    const std::uint64_t frameWidth = frame.getWidth();
    const std::uint64_t frameHeight = frame.getHeight();
    // The added 1 makes up for the division rounding down. Shrinking 20 pixels to 6, column 3
    // should read pixel 10: a step of 218454 gives 10, while 218453 would give 9.
    const std::uint64_t stepX = (frameWidth << 16) / small.getWidth() + 1;
    const std::uint64_t stepY = (frameHeight << 16) / small.getHeight() + 1;

    std::uint8_t* out = small.getPixels().data();
    for (int row = 0; row < small.getHeight(); ++row) {
        const std::uint8_t* source = &frame.getPixels()[(row * stepY >> 16) * frameWidth * Image::kBytesPerPixel];
        for (int column = 0; column < small.getWidth(); ++column, out += Image::kBytesPerPixel) {
            std::memcpy(out, source + (column * stepX >> 16) * Image::kBytesPerPixel, Image::kBytesPerPixel);
        }
    }
    return small;
}

void Serve(const std::vector<BlurRequest>& requests) {
    bool captured = false;
    for (const BlurRequest& request : requests) {
        // A skipped board does not use up the capture, so the next running one still gets the
        // picture.
        if (!request.board->isRunning()) continue;
        if (std::exchange(captured, true)) {
            request.callback(false, nullptr);
        } else {
            onCaptureScreen(request.callback, request.factor);
        }
    }
}

}  // namespace

void gaussianBlur(engine::Node* board, BlurCallback callback, int factor) {
    auto requests = s_pendingRequests.lock();
    if (!requests) {
        s_pendingRequests = requests = std::make_shared<std::vector<BlurRequest>>();
        AfterNextDraw([requests] {
            // A request made by a callback waits for the frame after this one.
            s_pendingRequests.reset();
            Serve(*requests);
        });
    }
    requests->push_back({board, std::move(callback), factor});
}

void onCaptureScreen(const BlurCallback& callback, int factor) {
    // Shrinking comes before the blur, which then has far fewer pixels to visit: a factor of 4
    // leaves about a sixteenth, and a radius of 5 spans some 20 pixels of the frame.
    Image image = s_captureBusy ? Image() : Shrink(ReadFrame(), factor);
    if (image.isEmpty()) return callback(false, nullptr);

    s_captureBusy = true;
    stackblur(image.getPixels(), image.getWidth(), image.getHeight(), kBlurRadius);
    callback(true, &image);
    s_captureBusy = false;
}

void CaptureScreenToFile(const std::string& fileName, std::function<void(bool, const std::string&)> callback) {
    AfterNextDraw([fileName, callback = std::move(callback)] {
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
        const Image frame = ReadFrame();
        callback(!frame.isEmpty() && frame.savePng(path), path);
    });
}
