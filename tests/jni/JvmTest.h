// The fixture of a test against a real Java machine with the classes of java/. It fails the test on any complaint of
// the machine's own JNI checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class JvmTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The calls that Java has received since the last time, each as `method[first, second]`.
    static std::vector<std::string> TakeCalls();
};
