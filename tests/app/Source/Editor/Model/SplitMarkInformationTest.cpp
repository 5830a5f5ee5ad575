/*
 * Checks how a split mark turns seconds into hours, minutes, seconds and milliseconds as text, and
 * back again. The formatter is tested by itself, then through marks whose time and text have to
 * stay in step whichever of the two is changed. Text that does not fit the form must leave both
 * untouched.
 */
#include "Editor/Model/SplitMarkInformation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TimeTextCase {
    double time;
    const char* text;
};

// 3723.5 is 3600 + 120 + 3.5, hence 01:02:03.500. Hours are not cut to two digits, so 360000 /
// 3600 shows as 100, and a negative time shows as zero.
TEST(SplitMarkInformationTest, StringOfTimeFormatsAndCarriesMilliseconds) {
    const TimeTextCase cases[] = {
        {0.0, "00:00:00.000"},       {3723.5, "01:02:03.500"},
        {59.9996, "00:01:00.000"}, // rounds to 1000 ms: carried into the seconds
        {3599.9998, "01:00:00.000"}, {65.25, "00:01:05.250"},
        {0.001, "00:00:00.001"},     {360000.0, "100:00:00.000"},
        {-2.5, "00:00:00.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitMarkInformation::stringOfTime(c.time), QString::fromLatin1(c.text))
            << c.time;
}

TEST(SplitMarkInformationTest, UpdateRepresentationAcceptsOnlyTheTypedTimeForm) {
    struct Case {
        const char* text;
        bool accepted;
        double time;
    };
    // The x before the milliseconds is accepted and stays in the text. "00:01:5.2500" has the
    // right 12 characters, so length alone cannot decide; the digits must also be in their places.
    const Case cases[] = {
        {"00:01:05.250", true, 65.25},
        {"00:01:05x250", true, 65.25},
        {"99:59:59.999", true, 99 * 3600 + 59 * 60 + 59.999},
        {"00:61:05.250", false, 0},
        {"00:01:65.250", false, 0},
        {"0:01:05.250", false, 0},
        {"00:01:5.2500", false, 0},
        {"00-01:05.250", false, 0},
        {"00:01:05.25a", false, 0},
        {"00:01:05.250 ", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        // A new mark for each case, at a time that none of the texts stands for, so a rejected
        // text that still changed something shows up.
        SplitMarkInformation mark(7.0);
        const QString before = mark.markRepresentation();
        EXPECT_EQ(mark.updateRepresentation(QString::fromLatin1(c.text)), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(mark.markTime(), c.time) << c.text;
            EXPECT_EQ(mark.markRepresentation(), QString::fromLatin1(c.text));
        } else {
            EXPECT_EQ(mark.markTime(), 7.0) << c.text;
            EXPECT_EQ(mark.markRepresentation(), before) << c.text;
        }
    }
}

TEST(SplitMarkInformationTest, UpdateRepresentationRejectsNonAsciiDigits) {
    SplitMarkInformation mark(1.0);
    // Arabic-Indic digit one in the hours: a digit to Unicode, not to the time form.
    EXPECT_FALSE(mark.updateRepresentation(QStringLiteral("0\u0661:00:00.000")));
    EXPECT_EQ(mark.markTime(), 1.0);
}

TEST(SplitMarkInformationTest, NewMarkTakesTheNextIdentifierAndEmptyTags) {
    SplitMarkInformation first(12.5);
    SplitMarkInformation second(3.0);
    // The numbering carries on from mark to mark, so the first number depends on marks made
    // earlier in the run; only the step to the next is checked.
    const long firstIndex = first.markID().mid(QStringLiteral("SplitIndex").size()).toLong();
    EXPECT_TRUE(first.markID().startsWith(QStringLiteral("SplitIndex")));
    EXPECT_EQ(second.markID(), QStringLiteral("SplitIndex%1").arg(firstIndex + 1));
    EXPECT_EQ(first.markTime(), 12.5);
    EXPECT_EQ(first.markRepresentation(), QStringLiteral("00:00:12.500"));
    EXPECT_TRUE(first.markCustomTitle().isNull());
    ASSERT_NE(first.ID3Infor(), nullptr);
    EXPECT_TRUE(first.ID3Infor()->id3Title().isEmpty());
    EXPECT_TRUE(first.ID3Infor()->thumbnailImage().isNull());
}

TEST(SplitMarkInformationTest, UpdateMarkValueRewritesTheText) {
    SplitMarkInformation mark(0.0);
    // Starts from a text with an x, so the point expected below proves the text was written anew.
    ASSERT_TRUE(mark.updateRepresentation(QStringLiteral("00:00:01x000")));
    mark.updateMarkValue(61.0);
    EXPECT_EQ(mark.markRepresentation(), QStringLiteral("00:01:01.000"));
    mark.updateMarkValue(std::nan(""));
    // NaN is not equal even to itself, so this passes only because the mark stored 0 instead.
    EXPECT_EQ(mark.markTime(), 0.0);
}

} // namespace
