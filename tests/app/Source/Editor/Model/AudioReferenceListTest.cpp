/*
 * Covers what AudioReferenceList adds to the base list: silence counts as an item, but at the end
 * of the list it is left out of the available length and of the available copy. Lists are built
 * from plain field descriptions and read back with fieldsOf, so whole items are compared at once.
 * The remaining tests cover lookup among mixed kinds, copying, archiving and the log text.
 */
#include "ReferenceListTestSupport.h"

#include "Editor/Model/ReferenceListArchive.h"

using namespace modeltest;

namespace {

struct AvailableCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // in the suite.
    const char* name;
    std::vector<ItemFields> items;
    double expected;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const AvailableCase& c, std::ostream* os) {
    *os << c.name;
}

class AvailableTimeLength : public ::testing::TestWithParam<AvailableCase> {};

// In the inner silence case 3 + 1 + 2 gives 6 and only the last 2 seconds are dropped. An audio
// item of zero length still ends the trailing silence, so 3 + 1 + 0 gives 4.
TEST_P(AvailableTimeLength, LeavesOutOnlyTheTrailingSilence) {
    auto list = makeList<AudioReferenceList>(GetParam().items);
    EXPECT_EQ(list->getAvailableTimeLength(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AvailableTimeLength,
    ::testing::Values(
        AvailableCase{"Empty", {}, 0}, AvailableCase{"AudioOnly", {audio("a_0", 0, 3)}, 3},
        AvailableCase{"TrailingAndInnerSilence",
                      {audio("a_0", 0, 3), silence(0, 1), audio("a_0", 5, 2), silence(0, 2)},
                      6},
        AvailableCase{"SilenceOnly", {silence(0, 1), silence(0, 2)}, 0},
        AvailableCase{"LeadingSilence", {silence(0, 1.5), audio("b_1", 0, 1)}, 2.5},
        AvailableCase{
            "TrailingZeroLengthAudio", {audio("a_0", 0, 3), silence(0, 1), audio("a_0", 9, 0)}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioReferenceList, AvailableDuplicationCopiesUpToTheLastAudio) {
    auto list = makeList<AudioReferenceList>(
        {audio("a_0", 0, 3), silence(0, 1), audio("a_0", 5, 2), silence(0, 2)});
    EXPECT_EQ(fieldsOf(list->availableDuplication()),
              (std::vector{audio("a_0", 0, 3), silence(0, 1), audio("a_0", 5, 2)}));
    // The trailing silence is missing from the copy only; the list keeps its four items.
    EXPECT_EQ(list->listItemsContainer().size(), 4u);

    auto quiet = makeList<AudioReferenceList>({silence(0, 2)});
    EXPECT_TRUE(quiet->availableDuplication().isEmpty());
    AudioReferenceList empty;
    EXPECT_TRUE(empty.availableDuplication().isEmpty());
}

TEST(AudioReferenceList, LookupFindsSilenceButNoForeignKind) {
    auto list = makeList<AudioReferenceList>({audio("a_0", 0, 1), silence(0, 1)});
    // 1.5 falls into the silence, which spans [1, 2) in the list.
    const auto* found = dynamic_cast<const AudioReferenceListItem*>(
        list->getBaseReferenceListItemWhichContainsTheTime(1.5));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isSilence());

    // Items of another kind can only get in through the generic class operations.
    auto mixed = makeList<AudioReferenceList>({audio("a_0", 0, 1), ramp(1, 1, 1), base(0, 1)});
    // The items span one second each, so 1.5 hits the ramp and 2.5 the base item. Both give null
    // although an item is there.
    EXPECT_NE(mixed->getBaseReferenceListItemWhichContainsTheTime(0.5), nullptr);
    EXPECT_EQ(mixed->getBaseReferenceListItemWhichContainsTheTime(1.5), nullptr);
    EXPECT_EQ(mixed->getBaseReferenceListItemWhichContainsTheTime(2.5), nullptr);
}

TEST(AudioReferenceList, CopiesKeepTheirNameAndSilenceStaysSilence) {
    const AudioReferenceListItem named(QStringLiteral("/tmp/x.wav_1"), 2, 3);
    const auto copy = named.duplicationOfReferenceListItem();
    EXPECT_EQ(fieldsOf(*copy), audio("/tmp/x.wav_1", 2, 3));

    const AudioReferenceListItem quiet(QString(), 0, 3);
    const auto decoded =
        ReferenceListArchive::decodeListItem(ReferenceListArchive::encodeListItem(quiet));
    ASSERT_NE(decoded, nullptr);
    // The cast relies on the archive giving back an audio item for an audio item.
    EXPECT_TRUE(static_cast<const AudioReferenceListItem&>(*decoded).isSilence());
}

// The end is start plus length in the source, here 1 + 2.
TEST(AudioReferenceList, Descriptions) {
    EXPECT_EQ(AudioReferenceListItem(QStringLiteral("a_0"), 1, 2).description(),
              QStringLiteral("a_0\tStart:  1.000\tEnd:  3.000"));
    EXPECT_EQ(AudioReferenceListItem(QString(), 0, 2).description(),
              QStringLiteral("(null)\tStart:  0.000\tEnd:  2.000"));
}

} // namespace
