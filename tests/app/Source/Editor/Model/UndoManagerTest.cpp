/*
 * Exercises the undo manager first with callbacks that log their runs, then through edits of real
 * lists. An action that runs during undo registers its inverse, which becomes the redo, and the
 * other way round. Steps are grouped either by explicit begin and end calls or by an automatic
 * group that lasts until the event loop runs. Further tests cover targets that are destroyed
 * early, insertions of zero length and a group that switches between stacks.
 */
#include "ReferenceListTestSupport.h"

#include "Editor/Model/UndoManager.h"

#include <QCoreApplication>
#include <QUndoGroup>
#include <QUndoStack>

using namespace modeltest;

namespace {

// Qt allows one application object and keeps referring to argc and argv, so these are static and
// an existing instance is reused. Tests that depend on the event loop call this first.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "test_model";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return *app;
}

// Records what ran; every action registers its inverse as the platform's undo would expect.
struct Recorder {
    // Borrowed from the test, which declares the manager before the recorder.
    UndoManager* undo;
    QStringList log;

    // A trailing quote marks a backward run. Registering the opposite direction lets the same
    // entry swing between undo and redo: undoing a logs a' and registers the forward step that
    // redo then logs as a. The action captures this, so the recorder must still exist when it
    // runs.
    void step(const QString& name, bool forward) {
        log << (forward ? name : name + QLatin1Char('\''));
        undo->registerUndoWithTarget(this, [this, name, forward] { step(name, !forward); });
    }
};

TEST(UndoManager, UndoRunsAGroupBackwardsAndRedoForwards) {
    UndoManager undo;
    Recorder r{&undo, {}};
    undo.beginUndoGrouping();
    // The forward actions are only assumed to have happened; the log stays empty until the first
    // undo.
    r.undo->registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("a"), false); });
    r.undo->registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("b"), false); });
    undo.endUndoGrouping();
    ASSERT_TRUE(undo.canUndo());

    undo.undo();
    EXPECT_EQ(r.log, (QStringList{"b'", "a'"}));
    EXPECT_FALSE(undo.canUndo());
    ASSERT_TRUE(undo.canRedo());
    undo.redo();
    // Undo ran b' and then a', registering their inverses in that order; running those backwards
    // gives a and then b.
    EXPECT_EQ(r.log, (QStringList{"b'", "a'", "a", "b"}));
    undo.undo();
    EXPECT_EQ(r.log, (QStringList{"b'", "a'", "a", "b", "b'", "a'"}));
}

TEST(UndoManager, NewRegistrationDiscardsTheRedo) {
    UndoManager undo;
    Recorder r{&undo, {}};
    undo.beginUndoGrouping();
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("a"), false); });
    undo.endUndoGrouping();
    undo.undo();
    ASSERT_TRUE(undo.canRedo());
    undo.beginUndoGrouping();
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("c"), false); });
    undo.endUndoGrouping();
    EXPECT_FALSE(undo.canRedo());
    // The undone step was dropped when the new one arrived, so the stack holds just the one for c.
    EXPECT_EQ(undo.undoStack()->count(), 1);
}

TEST(UndoManager, EventGroupClosesWhenTheEventLoopRuns) {
    application();
    UndoManager undo;
    Recorder r{&undo, {}};
    // No group is open, so this registration opens one by itself, and the next joins it at the
    // same level.
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("a"), false); });
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("b"), false); });
    EXPECT_EQ(undo.groupingLevel(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(undo.groupingLevel(), 0);
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("c"), false); });
    QCoreApplication::processEvents();
    // a and b share the first step, and c, registered after the loop had run, has its own.
    EXPECT_EQ(undo.undoStack()->count(), 2);
    undo.undo();
    EXPECT_EQ(r.log, (QStringList{"c'"}));
    undo.undo();
    EXPECT_EQ(r.log, (QStringList{"c'", "b'", "a'"}));
}

TEST(UndoManager, UndoClosesAnOpenEventGroupFirst) {
    application();
    UndoManager undo;
    Recorder r{&undo, {}};
    undo.registerUndoWithTarget(&r, [&r] { r.step(QStringLiteral("a"), false); });
    // The event loop has not run yet, so undo must close the automatic group itself before it has
    // a step to take back.
    undo.undo();
    EXPECT_EQ(r.log, (QStringList{"a'"}));
    QCoreApplication::processEvents(); // the queued close finds nothing left to close
    EXPECT_TRUE(undo.canRedo());
}

TEST(UndoManager, DestroyedTargetLeavesNoActionBehind) {
    UndoManager undo;
    auto kept = makeList<AudioReferenceList>({audio("a_0", 0, 4)});
    auto dropped = makeList<AudioReferenceList>({audio("b_0", 0, 4)});
    kept->setUndoManager(&undo);
    dropped->setUndoManager(&undo);

    // The first step concerns only the list that is destroyed later, the second concerns both, so
    // the test covers a step left empty and one left with half its actions.
    undo.beginUndoGrouping();
    dropped->deleteFromTo(1, 2);
    undo.endUndoGrouping();
    undo.beginUndoGrouping();
    kept->deleteFromTo(1, 2);
    dropped->deleteFromTo(0, 1);
    undo.endUndoGrouping();

    // Destroyed while both steps are still on the stack; their actions for this list must not run
    // from here on.
    dropped.reset();
    undo.undo(); // runs only the kept list's actions
    EXPECT_EQ(fieldsOf(*kept), (std::vector{audio("a_0", 0, 4)}));
    undo.undo(); // the emptied step: nothing to run, and nothing breaks
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManager, UndoOfADeleteRestoresTheItemsThenJoinsTheCuts) {
    UndoManager undo;
    const std::vector<ItemFields> start = {audio("a_0", 10, 4), silence(0, 1), audio("b_1", 0, 3)};
    auto list = makeList<AudioReferenceList>(start);
    list->setUndoManager(&undo);
    undo.beginUndoGrouping();
    list->deleteFromTo(1, 6);
    undo.endUndoGrouping();
    // The items span 0 to 4, 4 to 5 and 5 to 8. Deleting 1 to 6 leaves 1 s of the first, drops the
    // silence and takes 1 s off the front of the last, so its start moves from 0 to 1 and its
    // length from 3 to 2.
    const std::vector<ItemFields> deleted = {audio("a_0", 10, 1), audio("b_1", 1, 2)};
    EXPECT_EQ(fieldsOf(*list), deleted);

    undo.undo();
    EXPECT_EQ(fieldsOf(*list), start);
    // The pieces cut at 1 s and 6 s must be joined again, not left lying beside each other as
    // extra items.
    EXPECT_EQ(list->listItemsContainer().size(), 3u);
    undo.redo();
    EXPECT_EQ(fieldsOf(*list), deleted);
    undo.undo();
    EXPECT_EQ(fieldsOf(*list), start);
    EXPECT_TRUE(invariantsHold(*list));
}

// A starting list, the items to insert and the time to insert them at; name becomes the test's
// suffix.
struct ZeroInsertCase {
    const char* name;
    std::vector<ItemFields> list;
    std::vector<ItemFields> inserted;
    double time;
};

void PrintTo(const ZeroInsertCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoOfInsertion : public ::testing::TestWithParam<ZeroInsertCase> {};

// A zero-length item takes up no time, so a range such as 3 to 3 cannot say which items to remove.
// Undo has to take out just the inserted ones and leave their neighbours at the same time alone.
TEST_P(UndoOfInsertion, RemovesExactlyTheInsertedItems) {
    UndoManager undo;
    auto list = makeList<AudioReferenceList>(GetParam().list);
    list->setUndoManager(&undo);
    const std::vector<ItemFields> before = fieldsOf(*list);
    undo.beginUndoGrouping();
    list->insertSerializedListItemsAtTime(itemsOf(GetParam().inserted), GetParam().time);
    undo.endUndoGrouping();
    const std::vector<ItemFields> after = fieldsOf(*list);
    // At least, not exactly: an insertion inside an item, as at 1.5 s in one of 3 s, may also
    // split that item in two.
    ASSERT_GE(after.size(), before.size() + GetParam().inserted.size());

    undo.undo();
    EXPECT_EQ(fieldsOf(*list), before);
    EXPECT_TRUE(invariantsHold(*list));
    undo.redo();
    EXPECT_EQ(fieldsOf(*list), after);
    // A second undo shows that the redo registered a complete inverse of its own.
    undo.undo();
    EXPECT_EQ(fieldsOf(*list), before);
}

// Covers the start, the inside, a boundary, the end and an empty list, and also zero-length items
// inserted together with ones that have a length.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoOfInsertion,
    ::testing::Values(
        ZeroInsertCase{
            "ZeroLengthAtStart", {audio("a_0", 0, 3), audio("b_0", 0, 2)}, {audio("r_0", 0, 0)}, 0},
        ZeroInsertCase{"ZeroLengthInside",
                       {audio("a_0", 0, 3), audio("b_0", 0, 2)},
                       {audio("r_0", 0, 0)},
                       1.5},
        ZeroInsertCase{"ZeroLengthAtBoundary",
                       {audio("a_0", 0, 3), audio("b_0", 0, 2)},
                       {audio("r_0", 0, 0), silence(0, 0)},
                       3},
        ZeroInsertCase{"ZeroLengthAtEnd", {audio("a_0", 0, 3)}, {audio("r_0", 0, 0)}, 3},
        ZeroInsertCase{"ZeroLengthIntoEmpty", {}, {audio("r_0", 0, 0)}, 0},
        ZeroInsertCase{"LeadingZeroLength",
                       {audio("a_0", 0, 3), audio("b_0", 0, 2)},
                       {audio("r_0", 0, 0), audio("s_0", 0, 1)},
                       3},
        ZeroInsertCase{
            "PlainInside", {audio("a_0", 0, 3), audio("b_0", 0, 2)}, {audio("r_0", 0, 1)}, 1.5},
        ZeroInsertCase{"PlainAtEnd", {audio("a_0", 0, 3)}, {audio("r_0", 0, 1), silence(0, 0)}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UndoManager, EditMenuGroupActsOnTheActiveWindowsStack) {
    UndoManager first;
    UndoManager second;
    QUndoGroup group;
    // The group only refers to the stacks, which still belong to their managers; its undo goes to
    // whichever stack is active.
    group.addStack(first.undoStack());
    group.addStack(second.undoStack());
    auto a = makeList<AudioReferenceList>({audio("a_0", 0, 4)});
    auto b = makeList<AudioReferenceList>({audio("b_0", 0, 4)});
    a->setUndoManager(&first);
    b->setUndoManager(&second);
    first.beginUndoGrouping();
    a->deleteFromTo(0, 1);
    first.endUndoGrouping();
    second.beginUndoGrouping();
    b->deleteFromTo(0, 2);
    second.endUndoGrouping();

    group.setActiveStack(second.undoStack());
    group.undo();
    EXPECT_EQ(b->getAbsoluteTimeLength(), 4);
    // The first list keeps its deletion, since its stack was not the active one.
    EXPECT_EQ(a->getAbsoluteTimeLength(), 3);
    // The active stack has nothing left to undo, and the step waiting on the other one does not
    // count until that stack is made active.
    EXPECT_FALSE(group.canUndo());
    group.setActiveStack(first.undoStack());
    EXPECT_TRUE(group.canUndo());
    group.undo();
    EXPECT_EQ(a->getAbsoluteTimeLength(), 4);
}

} // namespace
