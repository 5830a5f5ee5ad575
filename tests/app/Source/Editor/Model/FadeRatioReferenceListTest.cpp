/*
 * Checks gain envelopes made of consecutive linear ramps: reading the gain at a time, cutting,
 * fading, copying, multiplying and undoing. A test builds a list from ramp(length, start gain, end
 * gain, optional start point), runs an edit and compares the resulting items field by field. Edits
 * cut ramps at the ends of their span, so many expected values are the interpolated gains at those
 * cuts. The undo tests attach an UndoManager to the list before they edit it.
 */
#include "ReferenceListTestSupport.h"

#include "Editor/Model/UndoManager.h"

#include <QUndoStack>

#include <limits>

using namespace modeltest;

namespace {

// The fields of the halves are checked with every list kind; here, what is heard: the gain.
TEST(FadeRatioReferenceList, CutAndJoinKeepTheGainAtEveryTime) {
    // The gain falls by 0.25 a second, so 0.5 s gives 0.875 and 3.5 s gives 0.125. The time 1 is
    // the cut itself, where the halves have to answer with the same 0.75 as the uncut ramp.
    auto list = makeList<FadeRatioReferenceList>({ramp(4, 1, 0)});
    const double times[] = {0, 0.5, 1, 2, 3.5};
    const double gains[] = {1, 0.875, 0.75, 0.5, 0.125};
    list->cutAtTime(1);
    for (size_t i = 0; i < std::size(times); ++i)
        EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(times[i]), gains[i]) << times[i];
    list->unDoCutAtTime(1);
    for (size_t i = 0; i < std::size(times); ++i)
        EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(times[i]), gains[i]) << times[i];
}

struct GainCase {
    const char* name;
    std::vector<ItemFields> items;
    double time;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of GainCase.
void PrintTo(const GainCase& c, std::ostream* os) {
    *os << c.name;
}

class FadeRatioAtTime : public ::testing::TestWithParam<GainCase> {};

TEST_P(FadeRatioAtTime, InterpolatesInsideTheRampAndIsOneOutside) {
    auto list = makeList<FadeRatioReferenceList>(GetParam().items);
    EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(GetParam().time), GetParam().expected);
}

// In InsideRamp the second ramp covers 1 to 3 s, so 1.5 s is a quarter of the way: 0.2 + 0.25 *
// 0.4 = 0.3. A ramp owns its start but not its end: at 1 s the later ramp answers with 0.25, and
// at the total length no ramp answers, so the gain is 1. Row names become test names and must be
// unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Times, FadeRatioAtTime,
    ::testing::Values(
        GainCase{"EmptyList", {}, 0, 1.0},
        GainCase{"InsideRamp", {ramp(1, 1, 1), ramp(2, 0.2, 0.6)}, 1.5, 0.3},
        GainCase{"AtTheLength", {ramp(2, 0, 0)}, 2, 1.0},
        GainCase{"BeyondTheLength", {ramp(2, 0, 0)}, 3, 1.0},
        GainCase{"AtBoundaryTakesTheLaterRamp", {ramp(1, 1, 0.5), ramp(1, 0.25, 0)}, 1, 0.25},
        GainCase{
            "ZeroLengthRampIsSkipped", {ramp(1, 1, 1), ramp(0, 0, 0), ramp(1, 0.5, 0.5)}, 1, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FadeRatioReferenceList, FadeReplacesTheSpanWithOneRampAndUndoesInOneStep) {
    UndoManager undo;
    auto list = makeList<FadeRatioReferenceList>({ramp(5, 1, 1)});
    list->setUndoManager(&undo);
    undo.beginUndoGrouping();
    list->fadeFromToWithAscending(1, 3, true);
    undo.endUndoGrouping();
    // The third item has start point 3, its offset in the 5 s ramp it was cut from.
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(1, 1, 1), ramp(2, 0, 1), ramp(2, 1, 1, 3)}));
    EXPECT_TRUE(invariantsHold(*list));

    undo.undo();
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(5, 1, 1)}));
    undo.redo();
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(1, 1, 1), ramp(2, 0, 1), ramp(2, 1, 1, 3)}));
}

TEST(FadeRatioReferenceList, FadeDiscardsEarlierGainsAndKeepsTheEdges) {
    auto list = makeList<FadeRatioReferenceList>({ramp(4, 0, 1)});
    list->fadeFromToWithAscending(1, 3, false);
    // The old slope of 0.25 a second leaves the outer pieces with 0.25 at 1 s and 0.75 at 3 s; the
    // new ramp runs from 1 to 0 regardless of them.
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(1, 0, 0.25), ramp(2, 1, 0), ramp(1, 0.75, 1, 3)}));
    EXPECT_EQ(list->getAbsoluteTimeLength(), 4);
}

// A fade over an amplified span is the product of the two; a gain that slopes is replaced.
TEST(FadeRatioReferenceList, FadeOverAnAmplifiedSpanRunsToItsGain) {
    auto list = makeList<FadeRatioReferenceList>({ramp(2, 1, 1), ramp(4, 4, 4), ramp(2, 0, 1)});
    list->fadeFromToWithAscending(3, 5, false);
    // The amplified item covers 2 to 6 s, so the whole span has the gain 4 and the fade starts
    // there. The piece after it begins 3 s into that item, hence its start point.
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(2, 1, 1), ramp(1, 4, 4), ramp(2, 4, 0),
                                            ramp(1, 4, 4, 3), ramp(2, 0, 1)}));
    list->fadeFromToWithAscending(5, 7, true); // a constant gain of 4 and a slope: replaced
    EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(6.999999), 1.0 - 0.5e-6);
}

TEST(FadeRatioReferenceList, EmptyFadeSpanChangesAndRegistersNothing) {
    UndoManager undo;
    auto list = makeList<FadeRatioReferenceList>({ramp(5, 1, 1)});
    list->setUndoManager(&undo);
    undo.beginUndoGrouping();
    list->fadeFromToWithAscending(3, 3, true);
    list->fadeFromToWithAscending(4, 2, true);
    list->fadeFromToWithAscending(7, 9, true); // both clamp to the length
    undo.endUndoGrouping();
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(5, 1, 1)}));
    // A group around edits that did nothing must leave no step behind.
    EXPECT_FALSE(undo.canUndo());
}

TEST(FadeRatioReferenceList, CopyStartsAndEndsWithTheEnvelopeGains) {
    auto list = makeList<FadeRatioReferenceList>({ramp(4, 0, 1)});
    EXPECT_EQ(fieldsOf(list->duplicationFromTo(1, 3)), (std::vector{ramp(2, 0.25, 0.75, 1)}));
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(4, 0, 1)}));
    EXPECT_EQ(fieldsOf(list->availableDuplicationOfAvailableLength(2)),
              (std::vector{ramp(2, 0, 0.5)}));
}

// A gain multiplies what the envelope holds: a fade under it keeps its shape, exactly.
TEST(FadeRatioReferenceList, MultiplyScalesTheSpanExactlyAndUndoesInOneStep) {
    UndoManager undo;
    auto list = makeList<FadeRatioReferenceList>({ramp(4, 0, 1), ramp(2, 1, 1)});
    list->setUndoManager(&undo);
    {
        // The group closes when this block ends, so the count below sees one finished step.
        const UndoManager::Group group(undo);
        list->multiplyFromToByRatio(2, 5, 4);
    }
    // The cut at 2 s meets the first ramp at 0.5, so its second half, 0.5 to 1, becomes 2 to 4.
    // The cut at 5 s halves the constant ramp, and the half outside the span stays at 1.
    EXPECT_EQ(fieldsOf(*list),
              (std::vector{ramp(2, 0, 0.5), ramp(2, 2, 4, 2), ramp(1, 4, 4), ramp(1, 1, 1, 1)}));
    EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(3), 3.0); // 0.75 on the fade, times 4
    EXPECT_EQ(list->getAbsoluteTimeLength(), 6.0);
    ASSERT_EQ(undo.undoStack()->count(), 1);
    undo.undo();
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(4, 0, 1), ramp(2, 1, 1)}));
    undo.redo();
    EXPECT_DOUBLE_EQ(list->getFadeRatioAtTime(3), 3.0);
}

TEST(FadeRatioReferenceList, MultiplyOfNoSpanOrANegativeRatioChangesNothing) {
    UndoManager undo;
    auto list = makeList<FadeRatioReferenceList>({ramp(5, 1, 1)});
    list->setUndoManager(&undo);
    list->multiplyFromToByRatio(3, 3, 2);
    list->multiplyFromToByRatio(4, 2, 2);
    list->multiplyFromToByRatio(1, 2, -1);
    // NaN fails every ordered comparison, so a plain test for ratio < 0 would let it through.
    list->multiplyFromToByRatio(1, 2, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(fieldsOf(*list), (std::vector{ramp(5, 1, 1)}));
    EXPECT_EQ(undo.undoStack()->count(), 0);
}

TEST(FadeRatioReferenceList, GainSettersKeepAmplifiedGainsAndClampTheImpossible) {
    FadeRatioReferenceListItem item(0, 1, 1.7, -0.2);
    EXPECT_EQ(item.startValue(), 1.7);
    EXPECT_EQ(item.endValue(), 0.0);
    item.setEndValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(item.endValue(), 0.0);
    // Infinity is limited to the highest gain, which the description below prints as 1000000.000.
    item.setEndValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(item.endValue(), FadeRatioReferenceListItem::kHighestGain);
    EXPECT_EQ(item.description(),
              QStringLiteral("Length:  1.000\t\tStartValue:  1.700\t\tEndValue:1000000.000\n"));
}

} // namespace
