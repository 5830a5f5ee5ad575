/*
 * Pins the turning of fractions into percent text, which cuts instead of rounding (0.456 gives
 * 45%, 0.999 gives 99%), and the way back from 45 to 0.45.
 */
#include "BatchConverter/BCControl/Float2PercentTransformer.h"

#include <gtest/gtest.h>

TEST(Float2PercentTransformer, TruncatesTowardZeroAndReverses) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.0f, "0%"}, {0.456f, "45%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(Float2PercentTransformer::transformedValue(c.value), QString::fromLatin1(c.text))
            << c.value;
    EXPECT_FLOAT_EQ(Float2PercentTransformer::reverseTransformedValue(45), 0.45f);
}
