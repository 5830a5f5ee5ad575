/*
 * Drives the converter's source list with real files, mouse events and drag events, and checks
 * what the list does with its records. Each test imports files first and then finds a row through
 * its record, since a row's position changes when records move. Geometry, hit testing and dropping
 * share one layout: row i starts at gap + i * (gap + height). Selection lives in the records'
 * isSelected flags, so the tests read it there rather than from the row widgets.
 */
#include "../Controller/ConverterWindowFixture.h"

#include "BatchConverter/BCView/InsertLineView.h"
#include "BatchConverter/BCView/SuggestionView.h"
#include "BatchConverter/BCView/ThumbnailView.h"

#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QUrl>

using BCSourceTableViewTest = ConverterWindowTest;

namespace {

// Lists the selected positions in ascending order, whatever order the rows were clicked in, so the
// expected lists can be written sorted.
QList<int> selectedOf(const std::vector<std::shared_ptr<MediaData>>& records) {
    QList<int> out;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i]->isSelected) out << static_cast<int>(i);
    return out;
}

} // namespace

// Runs the small mode and then the large one on the same three rows, so the second pass also
// proves that existing rows are laid out again on a switch.
TEST_F(BCSourceTableViewTest, RowsAndThumbnailsFollowTheRowMode) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    struct Case {
        bool large;
        int gap, height;
        QRect thumbnail; // in row coordinates, top left
    };
    // The thumbnail is a square centred in the row's height: 24 - 2 * 2 = 20 in small mode and 55
    // - 2 * 5 = 45 in large mode. Its left edge stays at 30 in both.
    const Case cases[] = {{false, 4, 24, QRect(30, 2, 20, 20)},
                          {true, 6, 55, QRect(30, 5, 45, 45)}};
    for (const Case& c : cases) {
        if (c.large)
            window_->bigMediaViewAction();
        else
            window_->smallMediaViewAction();
        // The geometry is read only once the animations are over, so that the rows are compared at
        // their final places.
        finishAnimations();
        EXPECT_EQ(window_->isLargeMode(), c.large);
        for (int i = 0; i < 3; ++i) {
            MediaDataView* row = table().rowOf(records()[i].get());
            // Small rows start at 4, 32 and 60, large ones at 6, 67 and 128: the gap is counted
            // once above the first row and once after each row.
            EXPECT_EQ(row->geometry(),
                      QRect(0, c.gap + i * (c.gap + c.height), table().width(), c.height))
                << c.large << " row " << i;
            EXPECT_EQ(row->thumbnailViewRect().toRect(), c.thumbnail) << c.large;
        }
        // Room for all the rows and the gap below the last: at least 88 in small mode and 189 in
        // large mode. The table may be taller.
        EXPECT_GE(table().minimumHeight(), c.gap + 3 * (c.gap + c.height));
    }
}

TEST_F(BCSourceTableViewTest, InsertIndexAndRowUnderAPoint) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    struct Case {
        double y;
        qint64 insert, under;
    };
    // gap 6, rows 55: row 0 spans 6..61, row 1 67..122.
    const Case cases[] = {{-5, 0, -1}, {0, 0, -1},   {3, 0, -1},  {33, 0, 0}, {34, 1, 0},
                          {61, 1, -1}, {64, 1, -1},  {94, 1, 1},  {95, 2, 1}, {155, 2, 2},
                          {156, 3, 2}, {250, 3, -1}, {900, 3, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(table().getSupposedInsertIndex(QPointF(40, c.y)), c.insert) << c.y;
        EXPECT_EQ(table().getIndexOfMouseUpPoint(QPointF(40, c.y)), c.under) << c.y;
    }
}

TEST_F(BCSourceTableViewTest, MovingSelectedRowsKeepsTheirOrder) {
    import(
        {file("0.wav"), file("1.wav"), file("2.wav"), file("3.wav"), file("4.wav"), file("5.wav")});
    struct Case {
        QList<int> moved;
        qint64 insertIndex;
        const char* expected;
    };
    // The insert index counts positions in the list before the moved rows are taken out. Moving
    // {0, 2} to 4 leaves 1,3,4,5; two rows before position 4 are gone, so the pair lands at 4 - 2
    // = 2. An index equal to the size, 6, means the end.
    const Case cases[] = {
        {{0, 2}, 4, "1,3,0,2,4,5"},
        {{3}, 3, "0,1,2,3,4,5"}, // onto itself
        {{5}, 0, "5,0,1,2,3,4"},
        {{0, 1}, 6, "2,3,4,5,0,1"},
    };
    for (const Case& c : cases) {
        // A copy of the pointers, so each record's old position can be looked up by identity after
        // the move.
        std::vector<std::shared_ptr<MediaData>> before = records();
        table().moveIndexesToInsertIndex(c.moved, c.insertIndex);
        QStringList order;
        for (const auto& r : records())
            order << QString::number(std::find(before.begin(), before.end(), r) - before.begin());
        EXPECT_EQ(order.join(','), QString::fromLatin1(c.expected));
        // Back to 0..5 for the next case.
        std::vector<std::shared_ptr<MediaData>> sorted = records();
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a->name < b->name; });
        // Sends each record to the end in name order, which leaves the list sorted after the sixth
        // move. Its index is searched for again on each pass because the previous move shifted the
        // others.
        for (size_t i = 0; i < sorted.size(); ++i) {
            auto it = std::find(records().begin(), records().end(), sorted[i]);
            table().moveIndexesToInsertIndex({static_cast<int>(it - records().begin())},
                                             static_cast<qint64>(records().size()));
        }
    }
    finishAnimations();
    // The rows must follow the records: after all the moves, record 1's row sits in the second
    // place of the large layout, at 67.
    EXPECT_EQ(table().rowOf(records()[1].get())->geometry().top(), 6 + 61);
}

TEST_F(BCSourceTableViewTest, RowsDraggedOutOfTheListAreDeleted) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    // A scroll area holds its widget inside a viewport, so the scroll area itself is two parents
    // up.
    QWidget* scroll = table().parentWidget()->parentWidget();
    // The point is global and 50 to the left of the scroll area, which counts as outside. Both
    // dragged records go and the one between them stays.
    table().endMoveAtPoint({0, 2}, scroll->mapToGlobal(QPoint(-50, 10)));
    EXPECT_EQ(names(), QStringList{"b.wav"});
    EXPECT_EQ(source().itemCountField()->text(), QStringLiteral("1 item"));
    // Released inside: a move, not a delete.
    import({file("c.wav")});
    // The list is now b, c. Height 2 lies in the gap above the first row, so the insert index is 0
    // and c moves ahead of b.
    table().endMoveAtPoint({1}, table().mapToGlobal(QPoint(20, 2)));
    EXPECT_EQ(names(), (QStringList{"c.wav", "b.wav"}));
}

TEST_F(BCSourceTableViewTest, ClicksSelectToggleAndClear) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    // Looks the row up through its record on every call, so it does not hold on to a row widget.
    auto row = [&](int i) { return table().rowOf(records()[i].get()); };
    const QPoint inside(200, 20);
    QTest::mouseClick(row(0), Qt::LeftButton, {}, inside);
    EXPECT_EQ(selectedOf(records()), QList<int>{0});
    QTest::mouseClick(row(2), Qt::LeftButton, Qt::ControlModifier, inside);
    EXPECT_EQ(selectedOf(records()), (QList<int>{0, 2}));
    QTest::mouseClick(row(0), Qt::LeftButton, Qt::ControlModifier, inside);
    EXPECT_EQ(selectedOf(records()), QList<int>{2});
    // Ctrl adds row 0 again, giving the two selected rows that the press below needs.
    QTest::mouseClick(row(0), Qt::LeftButton, Qt::ControlModifier, inside);
    // A plain press on one of several selected rows keeps them all until the release.
    QTest::mousePress(row(2), Qt::LeftButton, {}, inside);
    EXPECT_EQ(selectedOf(records()), (QList<int>{0, 2}));
    QTest::mouseRelease(row(2), Qt::LeftButton, {}, inside);
    EXPECT_EQ(selectedOf(records()), QList<int>{2});
    // The 10-point margin at either end of a row does nothing.
    QTest::mouseClick(row(1), Qt::LeftButton, {}, QPoint(4, 20));
    EXPECT_EQ(selectedOf(records()), QList<int>{2});
    // The gap between rows clears the selection, with or without Ctrl.
    QTest::mouseClick(&table(), Qt::LeftButton, Qt::ControlModifier, QPoint(200, 63));
    // The click at 63 falls between row 0, which ends at 61, and row 1, which starts at 67.
    EXPECT_TRUE(selectedOf(records()).isEmpty());
    EXPECT_FALSE(source().deleteButton()->isEnabled());
}

TEST_F(BCSourceTableViewTest, DragImageCarriesACountBadgeForSeveralRows) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    // The badge depends on how many records are selected, so all three are selected before the
    // image is made.
    window_->selectAll();
    MediaDataView* row = table().rowOf(records()[0].get());
    // Takes the snapshot that draggedImage() hands out on the next line, so it has to come first.
    row->setDraggedImage();
    const QImage snapshot = row->draggedImage();
    ASSERT_FALSE(snapshot.isNull());
    const QImage badged = table().getDraggedImage(snapshot, QPointF(100, 20));
    // Badge at x 130..150, 25..45 from the bottom of a 55-point row.
    const QColor centre = badged.pixelColor(QPoint(133, 55 - 35));
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 80);
    records()[1]->isSelected = records()[2]->isSelected = false;
    // With one record left selected the snapshot comes back unchanged, and a null snapshot gives a
    // null image.
    EXPECT_EQ(table().getDraggedImage(snapshot, QPointF(100, 20)), snapshot);
    EXPECT_TRUE(table().getDraggedImage(QImage(), QPointF()).isNull());
}

TEST_F(BCSourceTableViewTest, DroppedFilesGoWhereTheLineShows) {
    import({file("a.wav"), file("b.wav"), file("c.wav")});
    // The drag events keep only a pointer to the mime data and do not own it, so it must outlive
    // them all and is deleted at the end.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(file("x.wav")), QUrl::fromLocalFile(file("y.wav"))});
    // Over the lower half of row 1: the two go in as records 2 and 3.
    const QPoint over(100, 6 + 61 + 40);
    QDragEnterEvent enter(over, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &enter);
    EXPECT_TRUE(source().suggestionView()->isDraggedIn());
    QDragMoveEvent move(over, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &move);
    EXPECT_EQ(table().insertIndex(), 2);
    // The line's top is 122, where row 1 ends (67 + 55), so it shows in the gap the files will go
    // into.
    EXPECT_EQ(table().lineView()->geometry().top(), 2 * 61);
    // Connected before the drop so that the end of the import cannot be missed.
    QSignalSpy done(&source(), &BCSourceViewController::importFinished);
    QDropEvent drop(over, Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &drop);
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(names(), (QStringList{"a.wav", "b.wav", "x.wav", "y.wav", "c.wav"}));
    // The drop also clears the drag state: no insert index and no dragged-in look remain.
    EXPECT_EQ(table().insertIndex(), -1);
    EXPECT_FALSE(source().suggestionView()->isDraggedIn());

    // Below the last row: appended.
    QDragEnterEvent again(QPoint(100, 400), Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &again);
    QDragMoveEvent below(QPoint(100, 400), Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &below);
    QDropEvent dropBelow(QPoint(100, 400), Qt::CopyAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&table(), &dropBelow);
    ASSERT_TRUE(done.wait(20000));
    // Skips the five records already there. The same two files are added a second time, so a path
    // already in the list is not filtered out.
    EXPECT_EQ(names().mid(5), (QStringList{"x.wav", "y.wav"}));
    delete mime;
}
