#include "Editor/Model/SilenceSplitter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int kRate = SilenceSplitter::kLevelsPerSecond;

// `seconds` of sound at 0.5 with the given silences (from, to) in it, as the peaks would show
// them: the windows a silence's edges fall into still hold sound, but at the ends there is none.
std::vector<float> levelsWithGaps(double seconds,
                                  const std::vector<std::pair<double, double>>& gaps) {
    std::vector<float> levels(size_t(seconds * kRate), 0.5f);
    for (auto [from, to] : gaps)
        for (size_t k = from == 0 ? 0 : size_t(from * kRate) + 1;
             k < (to >= seconds ? levels.size() : size_t(to * kRate)); ++k)
            levels[k] = 0.001f; // -60 dBFS
    return levels;
}

std::vector<double> marks(const std::vector<float>& levels, double from,
                          std::vector<double> boundaries, SilenceSplitter::Settings settings) {
    return SilenceSplitter::marksAtSilences(levels, from, std::move(boundaries), settings).marks;
}

TEST(SilenceSplitterTest, MarksTheMiddleOfEachSilenceThatTheRulesKeep) {
    // Sound from 0 to 120 s; silences of 2 s at 20, 0.8 s at 40, 3 s at 45, 2 s at 112.
    const auto levels = levelsWithGaps(120, {{20, 22}, {40, 40.8}, {45, 48}, {112, 114}});
    const std::vector<double> ends = {0, 120};
    struct Case {
        const char* what;
        SilenceSplitter::Settings settings;
        std::vector<double> boundaries;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // The last silence would leave 6 s after it.
        {"the defaults", {}, ends, {21, 46.5}},
        {"shorter silences count", {-50, 0.5, 10, 0}, ends, {21, 40.4}},
        {"any segment", {-50, 1.5, 0, 0}, ends, {21, 46.5, 113}},
        {"louder silences count", {-70, 1.5, 10, 0}, ends, {}},
        {"segments of 30 s or more", {-50, 1.5, 30, 0}, ends, {46.5}},
        {"a mark already there bounds a segment", {-50, 1.5, 10, 0}, {0, 25, 120}, {46.5}},
        {"no mark on a mark", {-50, 1.5, 0, 0}, {0, 21, 120}, {46.5, 113}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> got = marks(levels, 0, c.boundaries, c.settings);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 0.01) << i;
    }
}

TEST(SilenceSplitterTest, ASilenceAtEitherEndOfTheScanIsNotAGap) {
    // Leading and trailing silence, and a selection that starts inside a silence.
    const auto levels = levelsWithGaps(60, {{0, 5}, {30, 32}, {57, 60}});
    EXPECT_EQ(marks(levels, 0, {0, 60}, {-50, 1.5, 0, 0}).size(), 1u);
    const std::vector<float> fromInside(levels.begin() + 31 * kRate, levels.end());
    EXPECT_TRUE(marks(fromInside, 31, {0, 60}, {-50, 1.5, 0, 0}).empty());
    // Marks are on the document's timeline, not the scan's.
    const std::vector<float> fromTen(levels.begin() + 10 * kRate, levels.end());
    ASSERT_EQ(marks(fromTen, 10, {0, 60}, {-50, 1.5, 0, 0}).size(), 1u);
    EXPECT_NEAR(marks(fromTen, 10, {0, 60}, {-50, 1.5, 0, 0})[0], 31, 0.01);
}

TEST(SilenceSplitterTest, AboutEveryNMinutesKeepsOnlyTheSilenceNearestEachStep) {
    // A pause every 40 s over 16 minutes; with 5-minute steps the marks go at the pauses
    // nearest 5, 10 and 15 minutes.
    std::vector<std::pair<double, double>> gaps;
    for (double t = 40; t < 960; t += 40)
        gaps.push_back({t - 1, t + 1});
    const auto levels = levelsWithGaps(960, gaps);
    SilenceSplitter::Settings settings{-50, 1.5, 10, 5};
    const SilenceSplitter::Result result =
        SilenceSplitter::marksAtSilences(levels, 0, {0, 960}, settings);
    EXPECT_EQ(result.silencesFound, gaps.size());
    const std::vector<double> expected = {280, 600, 880}; // nearest 300, 600 and 900
    ASSERT_EQ(result.marks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(result.marks[i], expected[i], 0.01);
    // Steps nearer each other than the pauses take one pause once.
    settings.everyMinutes = 0.25;
    const auto dense = SilenceSplitter::marksAtSilences(levels, 0, {0, 960}, settings).marks;
    EXPECT_EQ(dense.size(), gaps.size());
}

} // namespace
