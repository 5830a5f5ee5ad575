/*
 * Tests the editing of a reference list by time: finding an item, cutting and joining, copying,
 * deleting and inserting spans, and building lists from items. Most cases start from the same two
 * items, make one edit and compare the fields in list order, with invariantsHold checking the
 * list's inner state after it. Start points lie far from the list times, so a result shows which
 * item a piece came from and how far into it. Cutting and joining also run for the audio and ramp
 * lists.
 */
#include "ReferenceListTestSupport.h"

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <type_traits>

using namespace modeltest;

namespace {

// Two items placed at [0,2) and [2,5); the start points tell them apart.
std::vector<ItemFields> twoItems() {
    // An item's place in the list comes from the lengths before it, not from its start point,
    // which is a position in its source.
    return {base(10, 2), base(20, 3)};
}

struct LookupCase {
    double time;
    int expectedIndex; // -1: none
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << "t=" << c.time;
}

class LookupByTime : public ::testing::TestWithParam<LookupCase> {};

// Spans are half open: 2 belongs to the second item and 5, the length, to none. Negative times and
// NaN count as 0, but a time past the end isn't pulled back to the last item.
TEST_P(LookupByTime, FindsTheItemWhoseSpanHoldsTheClampedTime) {
    auto list = makeList<BaseReferenceList>(twoItems());
    const BaseReferenceListItem* found =
        list->getBaseReferenceListItemWhichContainsTheTime(GetParam().time);
    if (GetParam().expectedIndex < 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        // Compares the pointer with the time cache entry, so it has to be that very item and not
        // one with equal fields.
        EXPECT_EQ(found, list->listItemsTimeCache()[size_t(GetParam().expectedIndex)].listItem());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, LookupByTime,
    ::testing::Values(LookupCase{-1, 0}, LookupCase{0, 0}, LookupCase{1.999, 0}, LookupCase{2, 1},
                      LookupCase{4.999, 1}, LookupCase{5, -1}, LookupCase{7, -1},
                      LookupCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// The empty item sits at [2, 2), which holds no time, so a lookup at 2 passes over it to the item
// starting there. It still has its own time cache entry.
TEST(BaseReferenceList, ZeroLengthItemsAreNeverFoundByTime) {
    auto list = makeList<BaseReferenceList>({base(10, 2), base(99, 0), base(20, 3)});
    ASSERT_TRUE(invariantsHold(*list));
    EXPECT_EQ(list->listItemsTimeCache().size(), 3u);
    EXPECT_EQ(list->getBaseReferenceListItemWhichContainsTheTime(2)->startPoint(), 20);
    EXPECT_EQ(list->getBaseReferenceListItemWhichContainsTheTime(1)->startPoint(), 10);
}

TEST(BaseReferenceList, EmptyListFindsNothingAndIgnoresEdits) {
    BaseReferenceList list;
    EXPECT_EQ(list.getAbsoluteTimeLength(), 0.0);
    EXPECT_EQ(list.getBaseReferenceListItemWhichContainsTheTime(0), nullptr);
    EXPECT_FALSE(list.isCutAlreadyAtTime(0));
    // None of these edits may create an item or fail when there is no head to start from.
    list.cutAtTime(0);
    list.unDoCutAtTime(0);
    list.deleteFromTo(0, 10);
    EXPECT_TRUE(list.duplicationFromTo(0, 10).isEmpty());
    EXPECT_TRUE(invariantsHold(list));
    EXPECT_EQ(list.listHead(), nullptr);
}

// The start of the list counts as a cut because an item begins there. At the length no item
// begins, so it doesn't.
TEST(BaseReferenceList, CutAlreadyAtStartAndBoundariesButNotAtTheLength) {
    auto list = makeList<BaseReferenceList>(twoItems());
    EXPECT_TRUE(list->isCutAlreadyAtTime(0));
    EXPECT_TRUE(list->isCutAlreadyAtTime(2));
    EXPECT_TRUE(list->isCutAlreadyAtTime(-3)); // clamped to 0
    EXPECT_FALSE(list->isCutAlreadyAtTime(1));
    EXPECT_FALSE(list->isCutAlreadyAtTime(5));
}

// Shared by the edits by time. Cuts and insertions use only `from` and leave `to` at 0.
struct EditCase {
    const char* name;
    double from;
    double to;
    std::vector<ItemFields> expected;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Without this the cases would be named by number. Names must be unique within a suite and hold
// only letters and digits.
std::string editCaseName(const ::testing::TestParamInfo<EditCase>& info) {
    return info.param.name;
}

class CutAtTime : public ::testing::TestWithParam<EditCase> {};

TEST_P(CutAtTime, SplitsOnlyInsideAnItem) {
    auto list = makeList<BaseReferenceList>(twoItems());
    list->cutAtTime(GetParam().from);
    EXPECT_TRUE(invariantsHold(*list));
    EXPECT_EQ(fieldsOf(*list), GetParam().expected);
}

// A cut at 3.5 lies 1.5 into the second item, so the later half starts at 20 + 1.5 = 21.5. Cuts at
// a boundary, at either end or outside the list add no item.
INSTANTIATE_TEST_SUITE_P(
    Times, CutAtTime,
    ::testing::Values(
        EditCase{"AtZero", 0, 0, twoItems()}, EditCase{"AtBoundary", 2, 0, twoItems()},
        EditCase{"AtLength", 5, 0, twoItems()}, EditCase{"BeyondLength", 7, 0, twoItems()},
        EditCase{"Negative", -1, 0, twoItems()},
        EditCase{"InsideFirst", 1, 0, {base(10, 1), base(11, 1), base(20, 3)}},
        EditCase{"InsideSecond", 3.5, 0, {base(10, 2), base(20, 1.5), base(21.5, 1.5)}}),
    editCaseName);

// Cut then join gives back the one item, and a join at the start of a list changes nothing, for
// every kind of list: each kind splits its own fields (a ramp at its gain, audio at its source
// time).
template <class List> struct CutAndJoin;
template <> struct CutAndJoin<BaseReferenceList> {
    static std::vector<ItemFields> whole() { return {base(10, 4)}; }
    // The halves of 1.5 and 2.5 add up to the old length, and the second starts where the first
    // ends in the source, which is what lets a join restore the item.
    static std::vector<ItemFields> cutAt1_5() { return {base(10, 1.5), base(11.5, 2.5)}; }
    static std::vector<ItemFields> two() { return twoItems(); }
};
template <> struct CutAndJoin<AudioReferenceList> {
    static std::vector<ItemFields> whole() { return {audio("a_0", 10, 4)}; }
    static std::vector<ItemFields> cutAt1_5() {
        return {audio("a_0", 10, 1.5), audio("a_0", 11.5, 2.5)};
    }
    // The pieces follow on from each other in the same source, so they look like halves of one
    // cut; a join at 0 must still leave them apart.
    static std::vector<ItemFields> two() { return {audio("a_0", 10, 2), audio("a_0", 12, 3)}; }
};
template <> struct CutAndJoin<FadeRatioReferenceList> {
    static std::vector<ItemFields> whole() { return {ramp(4, 1, 0)}; }
    // 1.5 s into a ramp from 1 to 0 over 4 s: 0.625.
    static std::vector<ItemFields> cutAt1_5() {
        // The second half begins at the gain the first one ends on, so the cut makes no jump in
        // the ramp.
        return {ramp(1.5, 1, 0.625), ramp(2.5, 0.625, 0, 1.5)};
    }
    static std::vector<ItemFields> two() { return {ramp(1, 0, 1), ramp(1, 1, 1)}; }
};

template <class List> class EveryListKind : public ::testing::Test {};
using ListKinds = ::testing::Types<BaseReferenceList, AudioReferenceList, FadeRatioReferenceList>;
// Runs each test of the suite once for every list type, with TypeParam naming the type.
TYPED_TEST_SUITE(EveryListKind, ListKinds);

TYPED_TEST(EveryListKind, CutAndJoinRestoreTheItem) {
    using Case = CutAndJoin<TypeParam>;
    auto list = makeList<TypeParam>(Case::whole());
    list->cutAtTime(1.5);
    EXPECT_EQ(fieldsOf(*list), Case::cutAt1_5());
    EXPECT_TRUE(list->isCutAlreadyAtTime(1.5));
    list->unDoCutAtTime(1.5);
    EXPECT_EQ(fieldsOf(*list), Case::whole());
    EXPECT_TRUE(invariantsHold(*list));
}

TYPED_TEST(EveryListKind, JoinAtTheStartOfTheListKeepsEverything) {
    using Case = CutAndJoin<TypeParam>;
    auto list = makeList<TypeParam>(Case::two());
    // No item lies before 0, so there is nothing to join with, even though the list has a boundary
    // further on.
    list->unDoCutAtTime(0);
    EXPECT_EQ(fieldsOf(*list), Case::two());
    EXPECT_TRUE(invariantsHold(*list));
}

TEST(BaseReferenceList, CutsMeetTheirBoundaryDespiteRounding) {
    // 0.03 + (0.3 - 0.03) is 0.30000000000000004: cutting the item [0.03, 1.03) at 0.3 leaves its
    // boundary an ulp after 0.3. The edit must still treat 0.3 as the cut, not the half before.
    auto list = makeList<BaseReferenceList>({base(0, 0.03), base(100, 1)});
    list->cutAtTime(0.3);
    EXPECT_TRUE(list->isCutAlreadyAtTime(0.3));
    // Cutting again must find the existing boundary. Otherwise it would split off a sliver one
    // rounding step long and give a fourth item.
    list->cutAtTime(0.3);
    EXPECT_EQ(list->listItemsContainer().size(), 3u);
    list->unDoCutAtTime(0.3);
    // The join has to accept the same tiny difference, or the two halves would stay apart.
    ASSERT_EQ(list->listItemsContainer().size(), 2u);
    EXPECT_NEAR(list->listItemsTimeCache()[1].listEndPoint(), 1.03, 1e-12);

    // Removes 0.2 seconds from the second item. What is left of it is 0.27 seconds from 100 and a
    // rest from 100.47, and the total falls from 1.03 to 0.83.
    list->deleteFromTo(0.3, 0.5);
    EXPECT_TRUE(invariantsHold(*list));
    const std::vector<ItemFields> left = fieldsOf(*list);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[1].startPoint, 100);
    EXPECT_NEAR(left[1].rangeLength, 0.27, 1e-12);
    EXPECT_NEAR(left[2].startPoint, 100.47, 1e-12);
    EXPECT_NEAR(list->getAbsoluteTimeLength(), 0.83, 1e-12);
}

class DuplicationFromTo : public ::testing::TestWithParam<EditCase> {};

TEST_P(DuplicationFromTo, CopiesTheSpanAndLeavesTheListAsItWas) {
    auto list = makeList<BaseReferenceList>(twoItems());
    const SerializedListItems copies = list->duplicationFromTo(GetParam().from, GetParam().to);
    EXPECT_EQ(fieldsOf(copies), GetParam().expected);
    for (const auto& item : copies) {
        // The copies carry no links, neither to each other nor into the source list; their order
        // is that of the container.
        EXPECT_EQ(item->lastListItem(), nullptr);
        EXPECT_EQ(item->nextListItem(), nullptr);
    }
    EXPECT_EQ(fieldsOf(*list), twoItems());
    // A span that starts or ends inside an item must leave no cut behind in the source.
    EXPECT_EQ(list->listItemsContainer().size(), 2u);
    EXPECT_TRUE(invariantsHold(*list));
}

// From 1 to 3 takes the last second of the first item and the first second of the second. Times
// outside the list are clamped, and equal or reversed times give nothing.
INSTANTIATE_TEST_SUITE_P(
    Spans, DuplicationFromTo,
    ::testing::Values(EditCase{"InsideOneItem", 0.5, 1.5, {base(10.5, 1)}},
                      EditCase{"AcrossBoundary", 1, 3, {base(11, 1), base(20, 1)}},
                      EditCase{"Whole", -5, 100, twoItems()},
                      EditCase{"ToTheEnd", 2, 5, {base(20, 3)}}, EditCase{"Reversed", 3, 1, {}},
                      EditCase{"Empty", 2, 2, {}}),
    editCaseName);

class DeleteFromTo : public ::testing::TestWithParam<EditCase> {};

TEST_P(DeleteFromTo, RemovesTheClampedSpan) {
    auto list = makeList<BaseReferenceList>(twoItems());
    list->deleteFromTo(GetParam().from, GetParam().to);
    EXPECT_TRUE(invariantsHold(*list));
    EXPECT_EQ(fieldsOf(*list), GetParam().expected);
}

// Equal times mean from there to the end, unlike in duplicationFromTo: 1 and 1 leave only the
// first second, and 0 and 0 empty the list. Reversed times change nothing. At the length nothing
// lies beyond, so both items stay.
INSTANTIATE_TEST_SUITE_P(Spans, DeleteFromTo,
                         ::testing::Values(EditCase{"EqualTimesReachTheEnd", 1, 1, {base(10, 1)}},
                                           EditCase{"EqualAtZeroEmptiesTheList", 0, 0, {}},
                                           EditCase{"Reversed", 3, 1, twoItems()},
                                           EditCase{"BeyondBothEnds", -5, 100, {}},
                                           EditCase{
                                               "AcrossBoundary", 1, 3, {base(10, 1), base(21, 2)}},
                                           EditCase{"FirstItem", 0, 2, {base(20, 3)}},
                                           EditCase{"LastItem", 2, 5, {base(10, 2)}},
                                           EditCase{"AtTheLength", 5, 5, twoItems()}),
                         editCaseName);

class InsertSerializedListItems : public ::testing::TestWithParam<EditCase> {};

TEST_P(InsertSerializedListItems, PlacesCopiesAtTheClampedTime) {
    auto list = makeList<BaseReferenceList>(twoItems());
    const SerializedListItems items = itemsOf({base(30, 1), base(40, 0.5)});
    list->insertSerializedListItemsAtTime(items, GetParam().from);
    EXPECT_TRUE(invariantsHold(*list));
    EXPECT_EQ(fieldsOf(*list), GetParam().expected);
    // The inserted 1.5 seconds add to the 5 already there wherever they land, so no existing item
    // is overwritten.
    EXPECT_EQ(list->getAbsoluteTimeLength(), 6.5);
    for (const auto& item : items) // the caller's items stay its own
        EXPECT_FALSE(list->containsListItem(item.get()));
}

// An insertion at 1 cuts the first item and puts both copies between its halves, which start at 10
// and 11. Times before 0 or past the length act like 0 and the length.
INSTANTIATE_TEST_SUITE_P(
    Times, InsertSerializedListItems,
    ::testing::Values(
        EditCase{"AtTheEnd", 5, 0, {base(10, 2), base(20, 3), base(30, 1), base(40, 0.5)}},
        EditCase{"BeyondTheEnd", 9, 0, {base(10, 2), base(20, 3), base(30, 1), base(40, 0.5)}},
        EditCase{"AtZero", 0, 0, {base(30, 1), base(40, 0.5), base(10, 2), base(20, 3)}},
        EditCase{"Negative", -3, 0, {base(30, 1), base(40, 0.5), base(10, 2), base(20, 3)}},
        EditCase{"AtBoundary", 2, 0, {base(10, 2), base(30, 1), base(40, 0.5), base(20, 3)}},
        EditCase{"InsideAnItem",
                 1,
                 0,
                 {base(10, 1), base(30, 1), base(40, 0.5), base(11, 1), base(20, 3)}}),
    editCaseName);

TEST(BaseReferenceList, InsertionIntoAnEmptyListBecomesTheList) {
    BaseReferenceList list;
    // The length is 0, so the time 4 is clamped to the only possible place.
    list.insertSerializedListItemsAtTime(itemsOf({base(30, 1), base(40, 0.5)}), 4);
    EXPECT_TRUE(invariantsHold(list));
    EXPECT_EQ(fieldsOf(list), (std::vector{base(30, 1), base(40, 0.5)}));
    // Inserting no items leaves the list as it is.
    list.insertSerializedListItemsAtTime({}, 0);
    EXPECT_EQ(list.listItemsContainer().size(), 2u);
}

TEST(BaseReferenceList, ClassOperationsCreateTheClassTheyAreInvokedOn) {
    // Checked while compiling: the factory must return the type it is called on, so callers need
    // no cast from the base list.
    static_assert(
        std::is_same_v<decltype(AudioReferenceList::baseReferenceListWithHeadItem(nullptr)),
                       std::unique_ptr<AudioReferenceList>>);
    static_assert(
        std::is_same_v<decltype(FadeRatioReferenceList::baseReferenceListWithSerializedListItems(
                           SerializedListItems())),
                       std::unique_ptr<FadeRatioReferenceList>>);
    auto source = makeList<AudioReferenceList>({audio("a_0", 0, 1), audio("b_1", 5, 2)});
    auto fromHead = AudioReferenceList::baseReferenceListWithHeadItem(source->listHead());
    ASSERT_NE(fromHead, nullptr);
    EXPECT_EQ(fieldsOf(*fromHead), (std::vector{audio("a_0", 0, 1)})); // successors not taken
    // A null head or an empty set of items gives a null pointer rather than an empty list, so
    // callers have to check the result.
    EXPECT_EQ(AudioReferenceList::baseReferenceListWithHeadItem(nullptr), nullptr);
    EXPECT_EQ(AudioReferenceList::baseReferenceListWithSerializedListItems({}), nullptr);

    // The end item itself isn't copied: with the second item as the end, only the first is taken.
    // A null end runs to the last item.
    auto chain = AudioReferenceList::duplicationOfBaseReferenceListWithHeadItemToEndItem(
        source->listHead(), source->listHead()->nextListItem());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(fieldsOf(*chain), (std::vector{audio("a_0", 0, 1)}));
    auto whole = BaseReferenceList::duplicationOfBaseReferenceListWithHeadItemToEndItem(
        source->listHead(), nullptr);
    // The list's class comes from the call and not from the source, so copying audio items this
    // way gives a plain base list.
    EXPECT_EQ(typeid(*whole), typeid(BaseReferenceList));
    EXPECT_EQ(fieldsOf(*whole), fieldsOf(*source)); // items keep their kind in a base list
    EXPECT_EQ(
        BaseReferenceList::duplicationOfBaseReferenceListWithHeadItemToEndItem(nullptr, nullptr),
        nullptr);
}

TEST(BaseReferenceList, SerializedItemsAreDetachedCopiesInListOrder) {
    auto list = makeList<BaseReferenceList>(twoItems());
    // The new item is first in the list but was added last, so reading the container in its own
    // order would give the wrong sequence.
    list->insertSerializedListItemsAtTime(itemsOf({base(30, 1)}), 0); // container order differs now
    const SerializedListItems items =
        BaseReferenceList::serializedListItemsOfBaseReferenceList(list.get());
    EXPECT_EQ(fieldsOf(items), (std::vector{base(30, 1), base(10, 2), base(20, 3)}));
    for (const auto& item : items)
        EXPECT_FALSE(list->containsListItem(item.get()));
    const SerializedListItems copy = items;
    // Copying the item collection copies the items too, so the two share no pointers.
    EXPECT_NE(copy.at(0), items.at(0));
    EXPECT_EQ(fieldsOf(copy), fieldsOf(items));
}

// The constructor clamps a negative start as the setters do, and NaN becomes 0 like a negative
// value.
TEST(BaseReferenceList, SettersClampNegativeAndNaN) {
    BaseReferenceListItem item(-3, 2);
    EXPECT_EQ(item.startPoint(), 0.0);
    item.setRangeLength(-0.5);
    EXPECT_EQ(item.rangeLength(), 0.0);
    item.setStartPoint(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(item.startPoint(), 0.0);
    item.setRangeLength(1e12); // no upper clamp
    EXPECT_EQ(item.rangeLength(), 1e12);
}

TEST(BaseReferenceList, DescriptionsForTheLog) {
    auto list = makeList<BaseReferenceList>({base(10, 2)});
    EXPECT_EQ(list->listHead()->description(), QStringLiteral("Start: 10.000\tEnd: 12.000"));
    EXPECT_EQ(
        list->description(),
        QStringLiteral("\nReferenceList  -------  ItemsCount:1\nStart: 10.000\tEnd: 12.000\n\n"));
    // The cache entry gives the item's span in the list, 0 to 2, while the item's own text gives
    // its span in the source, 10 to 12.
    EXPECT_EQ(list->listItemsTimeCache()[0].description(),
              QStringLiteral("TimeCache:\tStart:  0.000\tEnd:  2.000"));
}

// Kept outside the test because a Qt message handler is a plain function and can't capture a local
// list.
QStringList g_messages;
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages << message;
}

TEST(BaseReferenceList, RebuildLogsWhenLinksMissAnItemOfTheContainer) {
    auto list = makeList<BaseReferenceList>(twoItems());
    g_messages.clear();
    // Installed only around the broken rebuild and put back before the checks, so later messages
    // go where they went before.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    // Cuts the second item off from the chain while the container still holds it.
    list->listHead()->setNextListItem(nullptr);
    list->updateListItemsTimeCache();
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_messages, QStringList{QStringLiteral("Wrong Between Container And TimeCache")});
    // The rebuild follows the links from the head, so only the first item gets an entry; the
    // mismatch is logged, not repaired.
    EXPECT_EQ(list->listItemsTimeCache().size(), 1u);
}

} // namespace
