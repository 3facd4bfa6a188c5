/*
 * Turns a picture from the dialog or from a drop on the window into a square JPEG and hands its
 * path to the client. A request sets the waiting flag, and both sources end in `Drop`, which acts
 * only while that flag is set. Cancelling the dialog ends the request without telling the client
 * anything, whereas a picture that cannot be read or saved is reported as an empty path.
 */
#include "desktop/PicturePicker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "app/MainTypes.h"
#include "app/platform/NativeEvents.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "foundation/GameEngine.h"

namespace desktop {
namespace {

using engine::Image;

constexpr char kPollTimer[] = "desktop.fileChooser";
constexpr int kJpegQuality = 90;

/// The mean of a square of pixels, laid over white since a JPEG has no transparency.
engine::Color4 MeanOverWhite(const Image& premultiplied, int left, int top, int side) {
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int row = top; row < top + side; ++row) {
        for (int column = left; column < left + side; ++column) {
            const engine::Color4 pixel = premultiplied.getPixel(column, row);
            // A premultiplied colour needs only the uncovered share of white added: pure red at
            // alpha 128 is stored as 128, 0, 0 and becomes 255, 127, 127.
            const int white = 255 - pixel.a;
            red += pixel.r + white;
            green += pixel.g + white;
            blue += pixel.b + white;
        }
    }
    const int count = side * side;
    return {red / count, green / count, blue / count, 255};
}

Image MiddleSquare(Image picture, int side) {
    // Must come before the averaging, or the hidden colour of transparent pixels would count in
    // full.
    picture.premultiply();
    const int cut = std::min(picture.getWidth(), picture.getHeight());
    const int left = (picture.getWidth() - cut) / 2;
    const int top = (picture.getHeight() - cut) / 2;
    // A picture of 400x300 with a side of 100 gives a cut of 300, a left edge of 50 and blocks of
    // 3 pixels, so column 1 starts at 53. A picture smaller than the side gets blocks of 1, and
    // its pixels repeat. The blocks stay inside the cut in both cases.
    const int block = std::max(1, cut / side);
    Image square(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            square.setPixel(column, row,
                            MeanOverWhite(picture, left + column * cut / side, top + row * cut / side, block));
        }
    }
    return square;
}

bool SaveJpeg(Image picture, const std::string& path) {
    // The surface borrows the pixels without copying them, so `picture` must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.getPixels().data(), picture.getWidth(), picture.getHeight(),
                                           Image::kBytesPerPixel * 8, picture.getWidth() * Image::kBytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
}

}  // namespace

PicturePicker::PicturePicker(std::filesystem::path folder, bool usesDialog)
    : m_folder(std::move(folder)), m_usesDialog(usesDialog) {
    // The client forgets a picture's path when it ends, so those of earlier runs are of no use.
    engine::FileUtils::removeDirectory(m_folder);
}

PicturePicker::~PicturePicker() {
    // The timer's function holds `this`, so it must be gone before the object is.
    EndRequest();
}

void PicturePicker::Request() {
    m_waiting = true;
    // A second request while a dialog is open keeps that dialog. Where none can be opened, the
    // user is asked to drag a picture into the window instead.
    if (m_usesDialog && !m_dialog) m_dialog = FileChooser::Open();
    if (m_dialog) {
        engine::scheduler().schedule(kPollTimer, 0, [this] { PollDialog(); });
    } else {
        PublicAddTipMsg(IsSimplifiedChinese() ? "请把图片拖到窗口里" : "請把圖片拖到視窗裡", kTipSeconds);
    }
}

void PicturePicker::PollDialog() {
    const auto choice = m_dialog->Poll();
    if (!choice) return;
    if (choice->empty()) {
        EndRequest();
    } else {
        // The choice is a copy, so it survives the dialog, which `Drop` destroys.
        Drop(*choice);
    }
}

void PicturePicker::Drop(const std::filesystem::path& file) {
    if (!m_waiting) return;
    // Ended before the client hears of the picture, so that a new request made in answer is not
    // ended along with this one.
    EndRequest();
    native::OnImageSaved(SaveSquareCopy(file));
}

void PicturePicker::EndRequest() {
    m_waiting = false;
    m_dialog.reset();
    engine::scheduler().unschedule(kPollTimer);
}

std::string PicturePicker::SaveSquareCopy(const std::filesystem::path& file) {
    const auto bytes = engine::FileUtils::getInstance()->readFile(std::filesystem::absolute(file).string());
    auto picture = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!picture || !engine::FileUtils::createDirectory(m_folder)) return {};
    // Textures are cached by path, so each picture gets a new one.
    const std::string path = m_folder / ("picture" + std::to_string(++m_savedCount) + ".jpg");
    return SaveJpeg(MiddleSquare(std::move(*picture), kSide), path) ? path : "";
}

}  // namespace desktop
