/*
 * Drives the panel that lists split marks and edits ID3 tags, first on its own and then hosted in
 * the editing pane. Input goes in through the table model, key events, the text fields and the
 * picture well, and results are read back from the marks manager and the ID3Information being
 * edited. The manager owns the order of the marks, and the table and segment header follow it as
 * an observer would. Slides run on the event loop, so the tests wait for the animation pointer to
 * become null before checking positions.
 */
#include "Editor/Control/SplitAndID3ViewController.h"

#include "ApplicationLook.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/AudioWaveformViewDataSource.h"
#include "Editor/View/ImagePreviewView.h"
#include "Editor/View/SplitAndID3BackgroundView.h"
#include "WndController/PromptHook.h"

#include "Fixtures.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives the manager a length of 60 s, which leaves the marks at 10, 20 and 30 s and the later move
// to 25.5 s inside the audio.
class SixtySeconds : public SplitMarkInforManagerDelegate {
public:
    double lengthOfDataSource() const override { return 60.0; }
};

class SplitAndID3ViewControllerTest : public ::testing::Test {
protected:
    // The delegate is set before marks go in, so the manager has a length from the start. The
    // panel gets the manager twice: as the source its table reads, and through the observer list,
    // which tells it of later changes.
    void SetUp() override {
        manager_.setDelegate(&length_);
        for (double time : {10.0, 20.0, 30.0})
            manager_.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(time));
        panel_.setTableDataSource(&manager_);
        ASSERT_TRUE(manager_.addObserverForObject(&panel_));
        // 1 selects the marks table and 0 the tag fields.
        panel_.showSplitOrID3(1);
    }
    QAbstractItemModel* model() const { return panel_.splitInforTableView()->model(); }
    // Returns the text the table shows: column 0 is the time, column 1 the title.
    QString cell(int row, int column) const {
        return model()->data(model()->index(row, column), Qt::DisplayRole).toString();
    }

    // Destruction runs in reverse, so the panel goes before the manager it reads, and the manager
    // before its delegate.
    SixtySeconds length_;
    SplitMarkInforManager manager_;
    SplitAndID3ViewController panel_;
};

TEST_F(SplitAndID3ViewControllerTest, TheTableRenamesRetimesAndDeletesMarks) {
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "00:00:10.000");

    EXPECT_TRUE(model()->setData(model()->index(1, 1), "Chorus", Qt::EditRole));
    EXPECT_EQ(manager_.SplitMarkInformationByIndex(1)->markCustomTitle(), "Chorus");

    // A new time moves the mark to its place in time order.
    EXPECT_TRUE(model()->setData(model()->index(0, 0), "00:00:25.500", Qt::EditRole));
    // Moving 10 s to 25.5 s gives the order 20, 25.5, 30, so the renamed mark rises to row 0 and
    // the edited one lands in row 1.
    EXPECT_EQ(cell(0, 0), "00:00:20.000");
    EXPECT_EQ(cell(0, 1), "Chorus");
    EXPECT_EQ(cell(1, 0), "00:00:25.500");
    EXPECT_DOUBLE_EQ(manager_.SplitMarkInformationByIndex(1)->markTime(), 25.5);
    // The refused texts lack hours and minutes, lack the two-digit and millisecond form, hold a
    // letter, or are empty. setData must return false and leave the mark where it was.
    for (const char* refused : {"25.5", "0:0:25", "00:00:2a.500", ""})
        EXPECT_FALSE(model()->setData(model()->index(1, 0), refused, Qt::EditRole)) << refused;
    EXPECT_EQ(cell(1, 0), "00:00:25.500");

    // The window's Edit › Delete (the Delete key) must not take the key from the table.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape}) {
        // Qt sends this event before it tries a shortcut; accepting it makes the key arrive at the
        // widget as an ordinary key press.
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
        QApplication::sendEvent(panel_.splitInforTableView(), &override);
        EXPECT_TRUE(override.isAccepted()) << key;
    }
    // Delete with nothing selected removes nothing; with the second row selected, that mark.
    QTest::keyClick(panel_.backgroundView(), Qt::Key_Backspace);
    EXPECT_EQ(manager_.countOfSplitMarks(), 3);
    // Row 1 is the mark at 25.5 s, so 20 and 30 s remain. The earlier key went to the background
    // view and this one goes to the table, so both routes are covered.
    panel_.selectTableRow(1);
    ASSERT_EQ(panel_.selectedRow(), 1);
    QTest::keyClick(panel_.splitInforTableView(), Qt::Key_Delete);
    ASSERT_EQ(manager_.countOfSplitMarks(), 2);
    EXPECT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "00:00:20.000");
    EXPECT_EQ(cell(1, 0), "00:00:30.000");
}

// Each field lands in its own field of the information, exactly as typed.
TEST_F(SplitAndID3ViewControllerTest, EveryFieldIsStoredAsTyped) {
    ID3Information info;
    panel_.updateEdittingID3Information(&info);
    using Getter = const QString& (ID3Information::*)() const;
    // Pairs each line edit with the getter its text must come out of, so one loop can check them.
    const std::pair<QLineEdit*, Getter> fields[] = {
        {panel_.id3Title(), &ID3Information::id3Title},
        {panel_.id3Artist(), &ID3Information::id3Artist},
        {panel_.id3Album(), &ID3Information::id3Album},
        {panel_.id3Composer(), &ID3Information::id3Composer},
        {panel_.id3Year(), &ID3Information::id3Year},
        {panel_.id3Genre(), &ID3Information::id3Genre},
        {panel_.id3Track(), &ID3Information::id3Track},
        {panel_.id3TrackOf(), &ID3Information::id3TrackOf},
        {panel_.id3Disk(), &ID3Information::id3Disk},
        {panel_.id3DiskOf(), &ID3Information::id3DiskOf},
        {panel_.id3Comments(), &ID3Information::id3Comments},
    };
    int n = 0;
    for (const auto& [field, getter] : fields) {
        // The counter makes each text different, " 1990abc x", " 1991abc x" and so on, so two
        // crossed fields would show. The leading space and the letters prove that even year and
        // track are neither trimmed nor limited to digits.
        const QString typed = QStringLiteral(" %1abc x").arg(1990 + n++);
        QTest::keyClicks(field, typed);
        EXPECT_EQ((info.*getter)(), typed) << field->objectName().toStdString();
    }

    // The same information again does not reload what is being typed; another one does.
    info.setId3Title(QStringLiteral("changed elsewhere"));
    // The panel compares by object, not by content: the title was changed behind its back, yet the
    // typed text stays.
    panel_.updateEdittingID3Information(&info);
    EXPECT_EQ(panel_.id3Title()->text(), " 1990abc x");
    ID3Information other;
    other.setId3Artist(QStringLiteral("Other"));
    // A different object reloads the fields, so the empty title clears what was typed.
    panel_.updateEdittingID3Information(&other);
    EXPECT_EQ(panel_.id3Title()->text(), "");
    EXPECT_EQ(panel_.id3Artist()->text(), "Other");
    // Null means nothing is being edited: the fields empty, and typing afterwards must not reach
    // the object shown last.
    panel_.updateEdittingID3Information(nullptr);
    for (const auto& field : fields)
        EXPECT_TRUE(field.first->text().isEmpty());
    QTest::keyClicks(panel_.id3Title(), "nowhere");
    EXPECT_EQ(other.id3Title(), "");
}

TEST_F(SplitAndID3ViewControllerTest, TheCoverComesFromAChosenOrDroppedPicture) {
    testsupport::TempDir dir;
    const QString text = QString::fromStdString(dir.file("notes.txt"));
    const QString picture = QString::fromStdString(dir.file("cover.png"));
    testsupport::writeFile(text.toStdString(), "not a picture");
    // The sides differ, so the size checks below also catch a picture that was turned or made
    // square.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));

    ID3Information info;
    panel_.updateEdittingID3Information(&info);
    QString chosen = text;
    // The hook captures `chosen` by reference, so assigning to the variable changes the next
    // answer. It is cleared below while that local still exists.
    PromptHook::setChooseFile(
        [&](QWidget*, const QString&, const QString&, const QString&, bool) { return chosen; });
    // Choosing a file that is not a picture leaves the information without a cover.
    panel_.chooseThumbnailImage();
    EXPECT_TRUE(info.thumbnailImage().isNull());
    chosen = picture;
    panel_.chooseThumbnailImage();
    PromptHook::setChooseFile({});
    EXPECT_EQ(info.thumbnailImage().size(), QSize(40, 20));

    // A drop of a text file and a picture takes the picture; a drop of text alone is refused.
    panel_.showSplitOrID3(0);
    ImagePreviewView* well = panel_.imagePreviewView();
    // A new information empties the well, so a cover found later can only come from the drop.
    ID3Information dropped;
    panel_.updateEdittingID3Information(&dropped);
    ASSERT_TRUE(well->thumbnail().isNull());
    // Sends the enter and drop events straight to the well, as Qt would during a drag, and returns
    // whether the drop was taken. The enter is accepted even for text alone; the refusal comes at
    // the drop.
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(well, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(well, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(drop({QUrl::fromLocalFile(text)}));
    EXPECT_TRUE(dropped.thumbnailImage().isNull());
    // The text file comes first, so the well has to look past it to find the picture.
    EXPECT_TRUE(drop({QUrl::fromLocalFile(text), QUrl::fromLocalFile(picture)}));
    EXPECT_EQ(dropped.thumbnailImage().size(), QSize(40, 20));
    EXPECT_EQ(well->thumbnail().size(), QSize(40, 20));
}

TEST(ImagePreviewViewTest, APictureIsFittedWithItsProportionsAndCentred) {
    struct Case {
        QSizeF bounds, picture;
        QRectF drawn;
    };
    // The smaller of the two scale factors wins. For 400x100 in 100x100 it is 0.25, giving 100x25
    // with (100 - 25) / 2 = 37.5 above. A 30x15 picture is enlarged by 4 to fill 120x60, and a
    // picture with no width gives an empty rectangle.
    const Case cases[] = {
        {{100, 100}, {400, 100}, {0, 37.5, 100, 25}},
        {{100, 100}, {50, 200}, {37.5, 0, 25, 100}},
        {{120, 60}, {30, 15}, {0, 0, 120, 60}},
        {{100, 100}, {0, 10}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImagePreviewView::thumbnailRectInBounds(c.bounds, c.picture), c.drawn)
            << c.picture.width() << "x" << c.picture.height();
}

TEST(SplitAndID3SlideTest, SlidesInAndOutOnceAtATime) {
    QWidget pane;
    pane.resize(800, 500);
    SplitAndID3ViewController panel(&pane);
    QWidget* view = panel.view();
    // The panel starts just past the pane's right edge, at x 800; open, it stands at 800 - 280 =
    // 520.
    view->setGeometry(800, 0, SplitAndID3ViewController::kPanelWidth, 500);

    panel.openSplitAndID3Management();
    // The pointer doubles as the busy sign: it is set while a slide runs and null once it has
    // ended.
    QPropertyAnimation* slide = panel.splitAndID3ViewAnimation();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->duration(), 400);
    // Both calls come while the first slide runs and are dropped, not queued: the panel still ends
    // up open.
    panel.openSplitAndID3Management();
    panel.closeSplitAndID3Management();
    EXPECT_EQ(panel.splitAndID3ViewAnimation(), slide) << "no second slide while one runs";
    // Runs the event loop until the 400 ms slide is over, for at most 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(panel.splitAndID3ViewAnimation(), nullptr, 2000);
    EXPECT_EQ(view->geometry(), QRect(520, 0, 280, 500));

    panel.openSplitAndID3Management();
    EXPECT_EQ(panel.splitAndID3ViewAnimation(), nullptr) << "already in place";
    panel.closeSplitAndID3Management();
    ASSERT_NE(panel.splitAndID3ViewAnimation(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(panel.splitAndID3ViewAnimation(), nullptr, 2000);
    EXPECT_EQ(view->x(), 800);

    // The pane is never shown, so isVisible() would be false for both views; isHidden() tells
    // which one was hidden on purpose.
    panel.showSplitOrID3(1);
    EXPECT_TRUE(panel.id3InforView()->isHidden());
    EXPECT_FALSE(panel.splitInforView()->isHidden());
    panel.showSplitOrID3(0);
    EXPECT_FALSE(panel.id3InforView()->isHidden());
    EXPECT_TRUE(panel.splitInforView()->isHidden());
}

// A constant signal of 20 s, enough for the waveform views to have a length and something to draw.
// One object serves both channels.
struct TwentySeconds : AudioWaveformViewDataSource {
    double lengthOfDataSource() const override { return 20.0; }
    double audioDataAtTime(double) const override { return 0.5; }
};

// The pane hosts the panel: it slides in at the pane's right edge and stays there when the pane
// is resized, shows the tags of the mark clicked, and its table follows the marks.
TEST(SplitAndID3PaneTest, ThePaneHostsThePanel) {
    TwentySeconds channel;
    AudioEditViewController pane;
    pane.leftAudioWaveformView()->setDataSource(&channel);
    pane.rightAudioWaveformView()->setDataSource(&channel);
    pane.view()->resize(700, 300);
    pane.view()->show();
    // Lays the pane out for its new size, which puts the closed panel at x 700, just outside the
    // right edge.
    pane.correctBackgroundViewSize();
    SplitAndID3ViewController* panel = pane.splitAndID3ViewController();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pane.splitAndID3PanelHost(), panel->view());
    EXPECT_EQ(panel->view()->x(), 700);

    pane.openSplitAndID3Management();
    QTRY_COMPARE_WITH_TIMEOUT(panel->splitAndID3ViewAnimation(), nullptr, 2000);
    EXPECT_EQ(panel->view()->x(), 700 - SplitAndID3ViewController::kPanelWidth);
    pane.view()->resize(900, 300);
    // Lets pending layout events run, after which the open panel has moved from 420 to 620.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->view()->x(), 900 - SplitAndID3ViewController::kPanelWidth);

    // No data source or observer is set here: the pane itself has connected its manager to the
    // panel, so the table has to fill by itself.
    SplitMarkInforManager* marks = pane.splitMarkInforManager();
    for (double time : {4.0, 9.0})
        marks->insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(time));
    EXPECT_EQ(panel->splitInforTableView()->model()->rowCount(), 2);
    const QString second = marks->splitMarkIDAtIndex(1);
    // The title is set before the click because the fields are filled when the panel takes up an
    // information.
    marks->ID3InformationByMarkID(second)->setId3Title(QStringLiteral("Second"));
    pane.didClickSplitMarkID(second);
    EXPECT_EQ(panel->id3Title()->text(), "Second");
    // The same address means the panel edits the manager's own object, so no copy has to be
    // written back.
    EXPECT_EQ(panel->edittingID3Information(), marks->ID3InformationByMarkID(second));

    // Row 0 is the mark at 4 s. The ID of the one left shows that the right mark was removed.
    panel->selectTableRow(0);
    QTest::keyClick(panel->backgroundView(), Qt::Key_Backspace);
    ASSERT_EQ(marks->countOfSplitMarks(), 1);
    EXPECT_EQ(panel->splitInforTableView()->model()->rowCount(), 1);
    EXPECT_EQ(marks->splitMarkIDAtIndex(0), second);
}

TEST(SplitAndID3PaneTest, ThePanelOpensOnTheSegmentAtTheEditLineAndNamesIt) {
    TwentySeconds channel;
    AudioEditViewController pane;
    pane.leftAudioWaveformView()->setDataSource(&channel);
    pane.rightAudioWaveformView()->setDataSource(&channel);
    pane.view()->resize(700, 300);
    pane.correctBackgroundViewSize();
    SplitAndID3ViewController* panel = pane.splitAndID3ViewController();
    SplitMarkInforManager* marks = pane.splitMarkInforManager();
    // With a length of 20 s the marks give four segments: 0-5, 5-10, 10-15 and 15-20.
    for (double time : {5.0, 10.0, 15.0, 20.0}) // the last one begins no segment
        marks->insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(time));
    const QString at10 = marks->splitMarkIDAtIndex(1);

    // 12 s falls between 10 and 15, so opening picks the mark at 10 s, which begins the third
    // segment. The line is moved first because opening reads it.
    pane.updateRecordLineValue(12.0);
    pane.openSplitAndID3Management();
    EXPECT_EQ(panel->edittingID3Information(), marks->ID3InformationByMarkID(at10));
    EXPECT_EQ(panel->segmentHeader()->text(), "Segment 3 of 4 \u00b7 0:10.0 \u2013 0:15.0");

    // The start mark stands for the segment from 0, which has no mark in the list. The mark at 20
    // s is the end, so its header is empty.
    const struct {
        QString markID;
        const char* header;
    } clicks[] = {
        {SplitMarkInforManager::kStartSplitMark, "Segment 1 of 4 \u00b7 0:00.0 \u2013 0:05.0"},
        {marks->splitMarkIDAtIndex(2), "Segment 4 of 4 \u00b7 0:15.0 \u2013 0:20.0"},
        {marks->splitMarkIDAtIndex(3), ""},
    };
    for (const auto& click : clicks) {
        pane.didClickSplitMarkID(click.markID);
        EXPECT_EQ(panel->segmentHeader()->text(), QString::fromUtf8(click.header));
    }

    // The header follows the marks as they move.
    pane.didClickSplitMarkID(at10);
    // 11.5 s is still between 5 and 15, so the number stays 3 and only the start time changes,
    // with no click needed.
    marks->changeMarkTimeToByMarkID(11.5, at10);
    EXPECT_EQ(panel->segmentHeader()->text(), "Segment 3 of 4 \u00b7 0:11.5 \u2013 0:15.0");
    // Without the mark at 5 s the first segment runs from 0 to 11.5, so this one becomes the
    // second of three. Its ID has survived both the move and the removal.
    marks->removeSplitMarkByMarkID(marks->splitMarkIDAtIndex(0));
    pane.didClickSplitMarkID(at10);
    EXPECT_EQ(panel->segmentHeader()->text(), "Segment 2 of 3 \u00b7 0:11.5 \u2013 0:15.0");
}

TEST(SplitAndID3ViewControllerHeader, TimesReadAsMinutesSecondsAndTenths) {
    // Tenths are cut off, not rounded: 599.95 stays 9:59.9 where rounding would give 10:00.0.
    // Hours appear only when there are some, so 3725.46 reads 1:02:05.4, and a negative time reads
    // as zero.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00.0"},       {9.99, "0:09.9"},       {65.3, "1:05.3"}, {599.95, "9:59.9"},
                 {3599.9, "59:59.9"}, {3725.46, "1:02:05.4"}, {-1, "0:00.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(SplitAndID3ViewController::segmentTimeText(c.seconds), c.text) << c.seconds;
}

// The panel sets the application's palette on itself; its fields must keep the palette the
// application gives fields, whose window colour is what the style draws their outline in.
TEST(SplitAndID3ViewControllerLook, ItsFieldsKeepTheirOwnOutlineOnADarkLook) {
    // The palette belongs to the whole application, so it is saved here and put back for the tests
    // that follow.
    const QPalette saved = QApplication::palette();
    ApplicationLook::apply(DesktopAppearance::Look::Dark);
    {
        // The inner block destroys the panel before the look changes back.
        SplitAndID3ViewController panel;
        panel.showSplitOrID3(0);
        panel.view()->show();
        QLineEdit* title = panel.id3Title();
        // The palette lookup with a widget gives the one meant for its class; the second check
        // proves that it differs from the general palette here, without which the first would show
        // nothing.
        EXPECT_EQ(title->palette().color(QPalette::Window),
                  QApplication::palette(title).color(QPalette::Window));
        EXPECT_NE(title->palette().color(QPalette::Window),
                  QApplication::palette().color(QPalette::Window));
    }
    // The saved palette goes in last, so it replaces the one the light look has set.
    ApplicationLook::apply(DesktopAppearance::Look::Light);
    QApplication::setPalette(saved);
}

} // namespace
