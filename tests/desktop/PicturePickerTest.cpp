/*
 * Answers picture requests from dropped files and from a file dialog, and checks the square copy
 * that is saved. The requests' callback is registered with the platform layer once per test and
 * appends each path to `saved`. Answers are delivered when the director steps, so the helpers step
 * it after a drop or while the picker waits. The dialog is a shell script named `kdialog`, found
 * because `PATH` holds only the test's folder.
 */
#include "desktop/PicturePicker.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "app/platform/SysPublic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/TempFolder.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Pictures : public testing::Test {
protected:
    Pictures() {
        // Wide, red at the sides, and with a middle square that is blue above and transparent below.
        engine::Image wide(1400, 700, engine::color::kRed);
        // The square spans columns 350 to 1049, 700 wide like the picture is high, so a centred
        // crop contains no red.
        for (int row = 0; row < 700; ++row) {
            for (int column = 350; column < 1050; ++column) {
                wide.setPixel(column, row,
                              row < 350 ? engine::Color4(engine::color::kBlue) : engine::color::kTransparent);
            }
        }
        wide.savePng(photo);
        kfSysPublic::instance()->openPhoto([this](const std::string& path) { saved.push_back(path); });
        ::setenv("PATH", folder.path().c_str(), true);
    }

    ~Pictures() override {
        kfSysPublic::destroyInstance();
        engine::director().shutdown();
        ::setenv("PATH", systemPath.c_str(), true);
    }

    // With `PATH` replaced, the script can rely on shell built-ins such as `echo` and `exit`, but
    // not on system programs.
    void InstallDialog(const std::string& script) {
        const std::string program = folder.path() + "kdialog";
        engine::FileUtils::writeFile(program, "#!/bin/sh\n" + script);
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    void AwaitAnswer() {
        while (picker.IsWaiting()) {
            engine::director().step(0);
            std::this_thread::yield();
        }
    }

    void Drop(const std::string& file) {
        picker.Drop(file);
        engine::director().step(0);
    }

    // Read while the members are initialised, before the constructor's body replaces `PATH`, so
    // that the destructor can restore it.
    const std::string systemPath = std::getenv("PATH");
    TempFolder folder;
    // The space and the `$(...)` in the name would break or change the path if a shell were to
    // interpret it.
    const std::string photo = folder.path() + "my $(photo).png";
    PicturePicker picker{folder.path() + "picked", true};
    std::vector<std::string> saved;
};

TEST_F(Pictures, ADroppedFileAnswersOneRequestWithASquareCopyOfItsMiddle) {
    // Nobody has asked yet, so this drop must be ignored.
    Drop(photo);
    EXPECT_THAT(saved, IsEmpty());
    picker.Request();
    Drop(photo);
    Drop(photo);
    ASSERT_THAT(saved, SizeIs(1));

    const auto copy = engine::Image::load(saved[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getWidth(), PicturePicker::kSide);
    EXPECT_EQ(copy->getHeight(), PicturePicker::kSide);
    // The limits of 8 and 247 leave room for the small colour errors of a lossy format.
    EXPECT_LT(copy->getPixel(0, 0).r, 8);
    EXPECT_GT(copy->getPixel(0, 0).b, 247);
    // The lower half was transparent. High green there, which neither red nor blue would give,
    // shows that it was laid on white.
    EXPECT_GT(copy->getPixel(PicturePicker::kSide - 1, PicturePicker::kSide - 1).g, 247);

    picker.Request();
    Drop(photo);
    // Every answer gets a new file name, so an earlier copy is not overwritten.
    EXPECT_NE(saved.at(1), saved[0]);
}

TEST_F(Pictures, AFileThatIsNoPictureGivesAnEmptyPath) {
    engine::FileUtils::writeFile(photo, "text");
    picker.Request();
    Drop(photo);
    EXPECT_THAT(saved, ElementsAre(""));
}

TEST_F(Pictures, TheDialogsChoiceIsTakenAndItsCancelIsSilent) {
    InstallDialog("exit 1");
    picker.Request();
    AwaitAnswer();
    EXPECT_THAT(saved, IsEmpty());

    // Single quotes make the shell print the name as it stands, without running the `$(photo)` in
    // it.
    InstallDialog("echo '" + photo + "'");
    picker.Request();
    AwaitAnswer();
    EXPECT_THAT(saved, ElementsAre(testing::EndsWith(".jpg")));
}

}  // namespace
}  // namespace desktop
