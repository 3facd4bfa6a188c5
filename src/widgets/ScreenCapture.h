// Pictures of the next drawn frame: blurred, as the backdrop of the full-screen boards, or as a file.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
class Node;
}  // namespace engine

/// `image` is null on failure, and good only during the call.
using BlurCallback = std::function<void(bool ok, const engine::Image* image)>;

inline constexpr int kBoardBlurFactor = 4;

/// Answers after the next drawn frame, never inside this call, with that frame shrunk by the factor and blurred.
/// A board that is not in the scene by then is not called. Of several boards in one frame the first gets the picture
/// and the others are told of a failure.
void gaussianBlur(engine::Node* board, BlurCallback callback, int factor = kBoardBlurFactor);

/// The capture itself, of the frame that has just been drawn.
void onCaptureScreen(const BlurCallback& callback, int factor);

/// Writes the next drawn frame as a PNG into the writable folder.
void CaptureScreenToFile(const std::string& fileName, std::function<void(bool ok, const std::string& path)> callback);
