// Output taken around a call: what standard output and standard error are given between Start
// and Stop, each take only its own, the error number as the call left it.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/sys/OutputCapture.h"

namespace {

TEST(OutputCapture, GivesBackWhatEachTakeWasGivenAndKeepsTheErrorNumber) {
    OutputCapture capture;
    ASSERT_TRUE(capture.Start());
    std::printf("[0A]");
    errno = ETIMEDOUT;
    EXPECT_EQ(capture.Stop(), "[0A]");
    EXPECT_EQ(errno, ETIMEDOUT);

    ASSERT_TRUE(capture.Start());
    std::fprintf(stderr, "<0B>");
    EXPECT_EQ(capture.Stop(), "<0B>");

    // A long take, then a short one: the short gives nothing of the long.
    const std::string longTrace(5000, 'x');
    ASSERT_TRUE(capture.Start());
    std::printf("%s", longTrace.c_str());
    EXPECT_EQ(capture.Stop(), longTrace);
    ASSERT_TRUE(capture.Start());
    std::printf("y");
    EXPECT_EQ(capture.Stop(), "y");

    EXPECT_EQ(capture.Stop(), "");  // nothing is being taken
}

}  // namespace
