/*
 * Checks that a time in seconds becomes hours, minutes and seconds with the fraction dropped, so
 * 59.99 gives 00:00:59, and that hours run on past 24.
 */
#include "BatchConverter/BCView/BCHelperFunc.h"

#include <gtest/gtest.h>

TEST(BCHelperFunc, TimeTextOfWholeSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0.5f, "00:00:00"},
                          {59.99f, "00:00:59"},
                          {3725.9f, "01:02:05"},
                          {86400, "24:00:00"},
                          {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(BCHelperFunc::timeStrFromSecond(c.seconds), QString::fromLatin1(c.text))
            << c.seconds;
}
