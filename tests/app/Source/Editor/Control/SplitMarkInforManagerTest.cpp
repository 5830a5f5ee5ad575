#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/Control/SplitTableView.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/UndoManager.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Records the calls in order, as "name(argument)".
class RecordingDelegate : public SplitMarkInforManagerDelegate {
public:
    // Read afresh on each lengthOfDataSource call, so a test may change it after inserting marks
    // and so put them before, at or past the end.
    double length = 100.0;
    QStringList calls;

    double lengthOfDataSource() const override { return length; }
    void didChooseToSplitMarkInformationByID(const QString& id) override {
        // A null id is written as "none", which keeps it apart from an empty one, which would read
        // "choose()".
        calls << QStringLiteral("choose(%1)").arg(id.isNull() ? QStringLiteral("none") : id);
    }
    void updateSplitMarksForTableView() override { calls << QStringLiteral("reload"); }
    void updateTableViewChoosenIndex(qsizetype index) override {
        calls << QStringLiteral("row(%1)").arg(index);
    }
    void updateAudioPreivewView() override { calls << QStringLiteral("preview"); }
    void didClickSplitMarkID(const QString& id) override {
        calls << QStringLiteral("click(%1)").arg(id.isNull() ? QStringLiteral("none") : id);
    }
};

class FakeTable : public SplitTableView {
public:
    // -1 means that no row is selected.
    qsizetype row = -1;
    qsizetype selectedRow() const override { return row; }
};

// Stands for the split and ID3 panel, which posts the delete request.
class FakePanel : public QObject {
    Q_OBJECT
public:
    void postDelete(SplitTableView* table) {
        // The variant holds a SplitTableView pointer, the parameter's static type, even when the
        // caller passes a FakeTable. The receiver therefore has to unpack it as the base type.
        emit DeleteFromTableView(
            {{SplitMarkInforManager::kKeyOfTableView, QVariant::fromValue(table)}});
    }
signals:
    void DeleteFromTableView(const QVariantMap& userInfo);
};

class SplitMarkInforManagerTest : public ::testing::Test {
protected:
    // Tests that use the fixture's manager start with the delegate attached, so calls are recorded
    // from the first insertion on.
    SplitMarkInforManagerTest() { manager.setDelegate(&delegate); }

    // Inserts marks at the given times; returns their ids in insertion order.
    QStringList insertMarks(std::initializer_list<double> times) {
        QStringList ids;
        for (double t : times) {
            auto mark = std::make_unique<SplitMarkInformation>(t);
            // The id has to be read before the mark is moved into the manager, since the local
            // pointer is null afterwards.
            ids << mark->markID();
            manager.insertSplitMarkInfor(std::move(mark));
        }
        // Drops the reload and preview calls of the insertions, so a test sees only what its own
        // action causes.
        delegate.calls.clear();
        return ids;
    }

    // Reads by index, so the result shows the order the manager keeps, not the order of insertion.
    std::vector<double> times() const {
        std::vector<double> result;
        for (qsizetype i = 0; i < manager.countOfSplitMarks(); ++i)
            result.push_back(manager.SplitMarkInformationByIndex(i)->markTime());
        return result;
    }

    // The lookup result is dereferenced unchecked, so the id must belong to a mark the manager
    // still holds.
    QString title(const QString& id) const {
        return manager.SplitMarkInformationByMarkID(id)->markCustomTitle();
    }

    // Declared before the manager, so it is destroyed after it and the delegate pointer stays
    // valid for the manager's whole life.
    RecordingDelegate delegate;
    SplitMarkInforManager manager;
};

// Titles number the insertions, not the positions: the mark at 30.0 is "Mark0" although it sorts
// last.
TEST_F(SplitMarkInforManagerTest, TitlesComeFromACounterThatNeverGoesBack) {
    const QStringList ids = insertMarks({30.0, 10.0, 20.0});
    EXPECT_EQ(title(ids[0]), QStringLiteral("Mark0"));
    EXPECT_EQ(title(ids[1]), QStringLiteral("Mark1"));
    EXPECT_EQ(title(ids[2]), QStringLiteral("Mark2"));
    EXPECT_EQ(times(), (std::vector<double>{10.0, 20.0, 30.0}));

    // Removing "Mark1" doesn't free its number. The next mark becomes "Mark3" and the counter
    // stands at 4, while only three marks are left.
    manager.removeSplitMarkByMarkID(ids[1]);
    const QStringList more = insertMarks({5.0});
    EXPECT_EQ(title(more[0]), QStringLiteral("Mark3"));
    EXPECT_EQ(manager.staticMarkIndex(), 4);
    EXPECT_EQ(manager.countOfSplitMarks(), 3);
}

TEST_F(SplitMarkInforManagerTest, InsertTellsTableAndPreview) {
    manager.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(1.0));
    EXPECT_EQ(delegate.calls, (QStringList{"reload", "preview"}));
    // A null mark is ignored and leaves the count at 1.
    manager.insertSplitMarkInfor(nullptr);
    EXPECT_EQ(manager.countOfSplitMarks(), 1);
}

TEST_F(SplitMarkInforManagerTest, EqualTimesAreOrderedByIdText) {
    // Ids compare as text: with a counter past 9, "SplitIndex10" sorts before "SplitIndex9".
    std::vector<std::unique_ptr<SplitMarkInformation>> marks;
    for (int i = 0; i < 12; ++i)
        marks.push_back(std::make_unique<SplitMarkInformation>(5.0));
    QStringList ids;
    for (auto& mark : marks) {
        ids << mark->markID();
        manager.insertSplitMarkInfor(std::move(mark));
    }
    // Sorting the ids as strings gives the expected order, because with equal times the id text
    // alone decides.
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(manager.splitMarkIDAtIndex(i), ids[i]);

    // A mark moved onto the same time takes its text place too.
    const QString moved = insertMarks({1.0})[0];
    // The mark was inserted at 1.0 and so stood before the other twelve. Changing its time has to
    // sort again for it to land among them.
    manager.changeMarkTimeToByMarkID(5.0, moved);
    QStringList all = ids;
    all << moved;
    std::sort(all.begin(), all.end());
    for (qsizetype i = 0; i < all.size(); ++i)
        EXPECT_EQ(manager.splitMarkIDAtIndex(i), all[i]);
}

// Missing ids and indexes outside the list are allowed and give null ids or null pointers. A time
// lookup gives 0.0 instead, which is also a valid mark time, so the time alone doesn't tell
// whether a mark exists.
TEST_F(SplitMarkInforManagerTest, LookupsOutsideTheListGiveNone) {
    const QStringList ids = insertMarks({4.0});
    EXPECT_TRUE(manager.splitMarkIDAtIndex(1).isNull());
    EXPECT_TRUE(manager.splitMarkIDAtIndex(-1).isNull());
    EXPECT_EQ(manager.SplitMarkInformationByIndex(1), nullptr);
    EXPECT_EQ(manager.SplitMarkInformationByMarkID(QStringLiteral("SplitIndex-1")), nullptr);
    EXPECT_EQ(manager.splitMarkTimeByMarkID(QStringLiteral("nope")), 0.0);
    EXPECT_EQ(manager.timeOfMarkLineByMarkID(ids[0]), 4.0);
    EXPECT_EQ(manager.ID3InformationByMarkID(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(manager.ID3InformationByMarkID(ids[0]),
              manager.SplitMarkInformationByMarkID(ids[0])->ID3Infor());
}

// The start mark lives beside the list: it isn't counted, and its tags are reached through the
// kStartSplitMark key rather than through its own id.
TEST_F(SplitMarkInforManagerTest, StartMarkTagsExistWithoutUserMarks) {
    ID3Information* tags = manager.ID3InformationByMarkID(SplitMarkInforManager::kStartSplitMark);
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags, manager.startSplitMarkInformation()->ID3Infor());
    EXPECT_EQ(manager.startSplitMarkInformation()->markTime(), 0.0);
    EXPECT_EQ(manager.countOfSplitMarks(), 0);
    // Nothing looks the start mark up by its own id.
    EXPECT_EQ(manager.SplitMarkInformationByMarkID(manager.startSplitMarkInformation()->markID()),
              nullptr);
}

TEST_F(SplitMarkInforManagerTest, SegmentTimesAroundMarks) {
    insertMarks({10.0, 20.0, 30.0});
    delegate.length = 40.0;
    struct Case {
        double time;
        // Expected start of the segment before or around the time, start of the one before that,
        // and the next boundary.
        double self, last, next;
    };
    // At 25.0 the segment began at 20.0, the one before at 10.0, and the next mark is 30.0. A mark
    // exactly at the asked time is passed over in both directions, so 20.0 gives 10.0 and 30.0.
    // With no earlier mark the answer is 0.0, and with no later one it is the length, 40.0, even
    // for 55.0.
    const Case cases[] = {
        {5.0, 0.0, 0.0, 10.0},    {10.0, 0.0, 0.0, 20.0},   {15.0, 10.0, 0.0, 20.0},
        {20.0, 10.0, 0.0, 30.0},  {25.0, 20.0, 10.0, 30.0}, {30.0, 20.0, 10.0, 40.0},
        {35.0, 30.0, 20.0, 40.0}, {55.0, 30.0, 20.0, 40.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager.selfValidLineValueOfTime(c.time), c.self) << c.time;
        EXPECT_EQ(manager.lastValidLineValueOfTime(c.time), c.last) << c.time;
        EXPECT_EQ(manager.nextValidLineValueOfTime(c.time), c.next) << c.time;
    }
}

// Here a mark at exactly the asked time counts as the holder: 10.0 gives the mark at 10.0, while
// selfValidLineValueOfTime would step back past it. Before the first mark the id is null, not the
// start mark's key.
TEST_F(SplitMarkInforManagerTest, ValidSplitIDPrefersAnExactTime) {
    const QStringList ids = insertMarks({10.0, 20.0});
    EXPECT_TRUE(manager.validSplitIDOfTime(5.0).isNull());
    EXPECT_EQ(manager.validSplitIDOfTime(10.0), ids[0]);
    EXPECT_EQ(manager.validSplitIDOfTime(19.9), ids[0]);
    EXPECT_EQ(manager.validSplitIDOfTime(20.0), ids[1]);
    EXPECT_EQ(manager.validSplitIDOfTime(99.0), ids[1]);
}

TEST_F(SplitMarkInforManagerTest, ExportSegmentsSkipRepeatsAndMarksPastTheEnd) {
    struct Case {
        double length;
        std::vector<double> marks;
        std::vector<double> exported; // start mark included
    };
    // With length 10.0 and marks 0.0, 5.0, 5.0 and 12.0, the start mark already covers 0.0, the
    // second 5.0 repeats the first and 12.0 lies past the end, so 0.0 and 5.0 remain. A negative
    // time is left out too. With length zero even the start mark is left out.
    const Case cases[] = {
        {0.0, {5.0}, {}},
        {10.0, {}, {0.0}},
        {10.0, {0.0, 5.0, 5.0, 12.0}, {0.0, 5.0}},
        {20.0, {12.0, 5.0}, {0.0, 5.0, 12.0}},
        {10.0, {10.0}, {0.0}}, // a mark at the very end would begin an empty file
        {10.0, {-1.0, 3.0}, {0.0, 3.0}},
    };
    for (const auto& c : cases) {
        // A new manager for each case keeps the marks of one case out of the next.
        SplitMarkInforManager local;
        RecordingDelegate localDelegate;
        localDelegate.length = c.length;
        local.setDelegate(&localDelegate);
        for (double t : c.marks)
            local.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(t));
        const auto exported = local.getExportSplitMarkInfors();
        std::vector<double> got;
        for (const auto* mark : exported)
            got.push_back(mark->markTime());
        EXPECT_EQ(got, c.exported) << "length " << c.length;
        if (!exported.empty()) {
            // Compares pointers: the first entry is the manager's own start mark, not a copy of
            // it.
            EXPECT_EQ(exported.front(), local.startSplitMarkInformation());
        }
    }
}

TEST_F(SplitMarkInforManagerTest, ExportTakesTheFirstOfTwoMarksAtOneTime) {
    delegate.length = 10.0;
    const QStringList ids = insertMarks({5.0, 5.0});
    const auto exported = manager.getExportSplitMarkInfors();
    // The start mark plus one of the two marks at 5.0.
    ASSERT_EQ(exported.size(), 2u);
    // Which of the two is exported depends on the sorted order, thus on the id text, and not on
    // which was inserted first.
    EXPECT_EQ(exported[1]->markID(), manager.splitMarkIDAtIndex(0));
}

// The length falls back to zero without a delegate. The next boundary after 5.0 is then 0.0, which
// lies before the asked time, and there is nothing to export.
TEST_F(SplitMarkInforManagerTest, WithoutADelegateTheLengthIsZero) {
    SplitMarkInforManager alone;
    alone.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(3.0));
    EXPECT_EQ(alone.lengthOfDataSource(), 0.0);
    EXPECT_EQ(alone.nextValidLineValueOfTime(5.0), 0.0);
    EXPECT_TRUE(alone.getExportSplitMarkInfors().empty());
}

TEST_F(SplitMarkInforManagerTest, RemovingShowsTheSegmentThatNowHoldsTheTime) {
    struct Case {
        std::vector<double> marks;
        int removed;  // index into marks
        int expected; // index into marks of the mark shown; -1: the start mark; -2: none
    };
    // The removed mark's time decides what is shown. Removing 20.0 from 10.0 and 20.0 leaves that
    // time in the segment of 10.0, while removing 10.0 leaves it before the only mark. A mark at
    // the same time as the removed one takes its place.
    const Case cases[] = {
        {{10.0, 20.0}, 1, 0},
        {{10.0, 20.0}, 0, -2}, // only a later mark remains: nothing is chosen
        {{10.0}, 0, -1},       // no marks left: the start mark's segment
        {{10.0, 10.0}, 0, 1},
    };
    for (const auto& c : cases) {
        SplitMarkInforManager local;
        RecordingDelegate localDelegate;
        local.setDelegate(&localDelegate);
        QStringList ids;
        for (double t : c.marks) {
            auto mark = std::make_unique<SplitMarkInformation>(t);
            ids << mark->markID();
            local.insertSplitMarkInfor(std::move(mark));
        }
        // Only the calls made by the removal are compared below.
        localDelegate.calls.clear();
        local.removeSplitMarkByMarkID(ids[c.removed]);
        const QString shown = c.expected == -2   ? QStringLiteral("none")
                              : c.expected == -1 ? SplitMarkInforManager::kStartSplitMark
                                                 : ids[c.expected];
        // Order matters here: table and preview are updated first, then the choice is cleared, and
        // only then is the segment shown. The click call comes even when there is none to show.
        EXPECT_EQ(localDelegate.calls, (QStringList{"reload", "preview", "choose(none)",
                                                    QStringLiteral("click(%1)").arg(shown)}));
        EXPECT_EQ(local.countOfSplitMarks(), qsizetype(c.marks.size()) - 1);
    }
}

// An unknown or null id must not even cause a reload, so the recorded calls stay empty.
TEST_F(SplitMarkInforManagerTest, RemovingOrMovingAnUnknownMarkDoesNothing) {
    insertMarks({10.0});
    manager.removeSplitMarkByMarkID(QStringLiteral("nope"));
    manager.removeSplitMarkByMarkID(QString());
    manager.changeMarkTimeToByMarkID(3.0, QStringLiteral("nope"));
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_EQ(times(), std::vector<double>{10.0});
}

// The new time isn't clamped to the length: 50.0 is kept although the audio lasts 10.0. The mark
// also changes place, from index 0 to 1, and its text follows the new time.
TEST_F(SplitMarkInforManagerTest, MovingAMarkKeepsItBeyondTheLength) {
    delegate.length = 10.0;
    const QStringList ids = insertMarks({2.0, 4.0});
    manager.changeMarkTimeToByMarkID(50.0, ids[0]);
    // The same two calls as for an insertion; moving a mark by id leaves the choice alone.
    EXPECT_EQ(delegate.calls, (QStringList{"reload", "preview"}));
    EXPECT_EQ(times(), (std::vector<double>{4.0, 50.0}));
    EXPECT_EQ(manager.SplitMarkInformationByIndex(1)->markRepresentation(),
              QStringLiteral("00:00:50.000"));
}

TEST_F(SplitMarkInforManagerTest, TableShowsTimesAndTitles) {
    // Rows follow time, so the mark at 1.0, inserted second and titled "Mark1", is row 0, and
    // 65.25 is row 1, shown as one minute and 5.250 seconds.
    const QStringList ids = insertMarks({65.25, 1.0});
    FakeTable table;
    EXPECT_EQ(manager.numberOfRowsInTableView(&table), 2);
    EXPECT_EQ(manager.tableViewObjectValueForTableColumnRow(&table, "markRepresentation", 1),
              QVariant(QStringLiteral("00:01:05.250")));
    EXPECT_EQ(manager.tableViewObjectValueForTableColumnRow(&table, "markCustomTitle", 0),
              QVariant(QStringLiteral("Mark1")));
    // A row past the end and an unknown column both give an invalid variant.
    EXPECT_FALSE(
        manager.tableViewObjectValueForTableColumnRow(&table, "markCustomTitle", 2).isValid());
    EXPECT_FALSE(manager.tableViewObjectValueForTableColumnRow(&table, "other", 0).isValid());

    EXPECT_TRUE(manager.tableViewSetObjectValueForTableColumnRow(&table, QStringLiteral("Intro"),
                                                                 "markCustomTitle", 0));
    EXPECT_EQ(title(ids[1]), QStringLiteral("Intro"));
    // A new title changes neither order nor times, and the delegate isn't told about it.
    EXPECT_TRUE(delegate.calls.isEmpty());
}

// Typing 25 seconds into row 0 carries that mark past 20.0 to row 1. The selection has to follow
// the mark, not stay on the row that was edited.
TEST_F(SplitMarkInforManagerTest, TypedTimeResortsAndSelectsTheMarksNewRow) {
    const QStringList ids = insertMarks({10.0, 20.0, 30.0});
    FakeTable table;
    EXPECT_TRUE(manager.tableViewSetObjectValueForTableColumnRow(
        &table, QStringLiteral("00:00:25.000"), "markRepresentation", 0));
    EXPECT_EQ(times(), (std::vector<double>{20.0, 25.0, 30.0}));
    // The choice is made by id before the new row is selected, and the preview comes last. There
    // is no reload call on this path.
    EXPECT_EQ(delegate.calls,
              (QStringList{QStringLiteral("choose(%1)").arg(ids[0]), "row(1)", "preview"}));
    EXPECT_EQ(manager.SplitMarkInformationByIndex(1)->markRepresentation(),
              QStringLiteral("00:00:25.000"));
}

TEST_F(SplitMarkInforManagerTest, RejectedTypedTimeChangesNothing) {
    insertMarks({10.0, 20.0});
    FakeTable table;
    // The text has a minute value above 59, the second value is a number instead of text, and the
    // third is an invalid variant.
    for (const QVariant& value :
         {QVariant(QStringLiteral("00:61:00.000")), QVariant(7), QVariant()}) {
        EXPECT_FALSE(manager.tableViewSetObjectValueForTableColumnRow(&table, value,
                                                                      "markRepresentation", 0));
    }
    // The text is well formed here, but row 5 doesn't exist.
    EXPECT_FALSE(manager.tableViewSetObjectValueForTableColumnRow(
        &table, QStringLiteral("00:00:01.000"), "markRepresentation", 5));
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_EQ(times(), (std::vector<double>{10.0, 20.0}));
    // The text is checked as well as the time, because a mark stores both and a refused edit must
    // leave them in agreement.
    EXPECT_EQ(manager.SplitMarkInformationByIndex(0)->markRepresentation(),
              QStringLiteral("00:00:10.000"));
}

TEST_F(SplitMarkInforManagerTest, SelectingARowChoosesAndShowsItsMark) {
    const QStringList ids = insertMarks({10.0, 20.0});
    FakeTable table;
    table.row = 1;
    manager.tableViewSelectionDidChange(&table);
    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("choose(%1)").arg(ids[1]),
                                           QStringLiteral("click(%1)").arg(ids[1])}));
    delegate.calls.clear();
    // No selection, and the row just past the last one. Neither these nor a null table clears the
    // earlier choice, as no call is made.
    for (qsizetype row : {qsizetype(-1), qsizetype(2)}) {
        table.row = row;
        manager.tableViewSelectionDidChange(&table);
    }
    manager.tableViewSelectionDidChange(nullptr);
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(SplitMarkInforManagerTest, PanelDeleteRemovesTheSelectedRowOnly) {
    const QStringList ids = insertMarks({10.0, 20.0, 30.0});
    FakePanel panel;
    // Connects the manager to the panel's signal; without this the posted requests would reach
    // nobody.
    ASSERT_TRUE(manager.addObserverForObject(&panel));
    FakeTable table;

    // Four requests that must do nothing follow: no selected row, a row past the end, a value that
    // isn't a table and a map without the table.
    table.row = -1;
    panel.postDelete(&table);
    table.row = 3;
    panel.postDelete(&table);
    emit panel.DeleteFromTableView(
        {{QStringLiteral("KeyOfTableView"), QStringLiteral("not a table")}});
    emit panel.DeleteFromTableView({});
    EXPECT_EQ(manager.countOfSplitMarks(), 3);
    EXPECT_TRUE(delegate.calls.isEmpty());

    // Row 1 is the mark at 20.0. Once it is gone, the mark at 10.0 holds that time, so it is the
    // one shown.
    table.row = 1;
    panel.postDelete(&table);
    EXPECT_EQ(times(), (std::vector<double>{10.0, 30.0}));
    const QString shown = QStringLiteral("click(%1)").arg(ids[0]);
    // The first four calls are those removeSplitMarkByMarkID makes by itself. Deleting through the
    // panel adds a second choose and click pair for the same mark.
    EXPECT_EQ(delegate.calls,
              (QStringList{"reload", "preview", "choose(none)", shown, "choose(none)", shown}));
}

TEST_F(SplitMarkInforManagerTest, ObservingStopsWithTheManager) {
    FakePanel panel;
    FakeTable table;
    table.row = 0;
    {
        // Destroyed at the end of this scope while the panel lives on, so its connection has to
        // end with it.
        SplitMarkInforManager shortLived;
        ASSERT_TRUE(shortLived.addObserverForObject(&panel));
        shortLived.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(1.0));
    }
    // The panel lives on: its delete reaches the manager observing it now, once.
    insertMarks({1.0, 2.0});
    ASSERT_TRUE(manager.addObserverForObject(&panel));
    panel.postDelete(&table);
    // The selected row stays 0, so a second delivery of the same request would have removed the
    // mark at 2.0 as well.
    EXPECT_EQ(times(), std::vector<double>{2.0});
    QObject other;
    // An object without the delete signal can't be observed, and neither can null; both are
    // reported by the return value.
    EXPECT_FALSE(manager.addObserverForObject(&other));
    EXPECT_FALSE(manager.addObserverForObject(nullptr));
}

// Marks as "time #index representation", the index into the ids the test inserted; `digits` 17
// tells every bit of the time.
QStringList placesOf(const SplitMarkInforManager& manager, const QStringList& ids, int digits = 6) {
    QStringList places;
    for (qsizetype i = 0; i < manager.countOfSplitMarks(); ++i) {
        const SplitMarkInformation* mark = manager.SplitMarkInformationByIndex(i);
        // Six digits print 2.000000001 as "2", which keeps the expected lists readable, while 17
        // digits are enough to tell any two doubles apart. An id that isn't in the list would show
        // as #-1.
        places << QStringLiteral("%1 #%2 %3")
                      .arg(mark->markTime(), 0, 'g', digits)
                      .arg(ids.indexOf(mark->markID()))
                      .arg(mark->markRepresentation());
    }
    return places;
}

TEST_F(SplitMarkInforManagerTest, MarksFollowDeletionsAndInsertionsAndUndoPutsThemBack) {
    struct Case {
        const char* edit;
        std::vector<double> marks;
        bool deletion;
        double a, b; // deletion: from, to; insertion: time, length
        QStringList after;
    };
    // The first mark's text is typed with a comma; every mark sits a nanosecond past the time
    // given, which no text shows, so an undo that went through the texts would show.
    const Case cases[] = {
        {"a cut before a mark moves it back",
         {0.5, 11},
         true,
         1,
         3,
         {"0.5 #0 00:00:00,500", "9 #1 00:00:09.000"}},
        {"marks inside meet at the start, the latest stays",
         {2, 5, 6, 8, 11},
         true,
         4,
         8.5,
         {"2 #0 00:00:02,000", "4 #3 00:00:04.000", "6.5 #4 00:00:06.500"}},
        {"a mark at the start meets one from inside",
         {4, 6},
         true,
         4.000000001,
         8,
         {"4 #1 00:00:04.000"}},
        {"a mark at the start stays when nothing meets it",
         {4, 9},
         true,
         4.000000001,
         8,
         {"4 #0 00:00:04,000", "5 #1 00:00:05.000"}},
        {"an insertion moves later marks, not one at its time",
         {2, 4, 6},
         false,
         4.000000001,
         1.5,
         {"2 #0 00:00:02,000", "4 #1 00:00:04.000", "7.5 #2 00:00:07.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        SplitMarkInforManager marks;
        UndoManager undo;
        // The test opens and closes the group itself, so that one undo takes back the whole edit.
        undo.setGroupsByEvent(false);
        marks.setUndoManager(&undo);
        QStringList ids;
        for (double t : c.marks) {
            auto mark = std::make_unique<SplitMarkInformation>(t);
            mark->updateMarkValue(t + 1e-9);
            ids << mark->markID();
            // A separate title for each mark shows later whether a restored mark came back with
            // its own tags.
            mark->ID3Infor()->setId3Title(QStringLiteral("Song %1").arg(t));
            marks.insertSplitMarkInfor(std::move(mark));
        }
        SplitMarkInformation* typed = marks.SplitMarkInformationByMarkID(ids[0]);
        // Set aside so that the exact time can be put back after a text with only milliseconds has
        // been entered.
        const double typedTime = typed->markTime();
        ASSERT_TRUE(
            typed->updateRepresentation(QString(typed->markRepresentation()).replace('.', ',')));
        // Sets time and text together: the saved time with its extra nanosecond and the comma text
        // that was just accepted.
        typed->restoreMarkValue(typedTime, typed->markRepresentation());
        // Taken with all digits, so an undo that lost the nanosecond would differ from it.
        const QStringList before = placesOf(marks, ids, 17);

        undo.beginUndoGrouping();
        if (c.deletion)
            marks.moveMarksForDeletionFromTo(c.a, c.b);
        else
            marks.moveMarksForInsertionAtTime(c.a, c.b);
        undo.endUndoGrouping();

        EXPECT_EQ(placesOf(marks, ids), c.after);
        const QStringList after = placesOf(marks, ids, 17);
        // The second round checks that undo and redo each leave behind what the other needs, not
        // just once.
        for (int round = 0; round < 2; ++round) {
            undo.undo();
            EXPECT_EQ(placesOf(marks, ids, 17), before);
            undo.redo();
            EXPECT_EQ(placesOf(marks, ids, 17), after);
        }
        // The marks an edit merged away come back with their tags.
        undo.undo();
        // The loop ended on a redo, so one more undo was needed to have all marks present. Each
        // lookup result is dereferenced, so a mark that failed to return would crash here.
        for (qsizetype i = 0; i < ids.size(); ++i)
            EXPECT_EQ(marks.ID3InformationByMarkID(ids[i])->id3Title(),
                      QStringLiteral("Song %1").arg(c.marks[size_t(i)]));
    }
}

TEST_F(SplitMarkInforManagerTest, AnEditThatMovesNoMarkMakesNoUndoStep) {
    UndoManager undo;
    undo.setGroupsByEvent(false);
    manager.setUndoManager(&undo);
    insertMarks({2.0, 3.0});
    undo.beginUndoGrouping();
    // Three edits that move nothing: both marks lie before the deleted span, the mark at 3 is
    // exactly at the insertion time, and the last span is empty.
    manager.moveMarksForDeletionFromTo(4, 8);
    manager.moveMarksForInsertionAtTime(3, 1);
    manager.moveMarksForDeletionFromTo(5, 5);
    undo.endUndoGrouping();
    // Nothing was registered, so even the closed group leaves no step. It also shows that
    // inserting marks with an undo manager attached registers none.
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(times(), (std::vector<double>{2.0, 3.0}));
}

} // namespace

#include "SplitMarkInforManagerTest.moc"
