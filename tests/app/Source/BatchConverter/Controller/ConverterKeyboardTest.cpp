/*
 * Drives the converter window with synthetic key events and checks where the focus, the selection
 * and the chosen format end up. The fixture builds a fresh window for each test; a test fills its
 * list by importing generated tones, then makes the window active again, because key handling
 * depends on focus. The controllers are read back through the fixture's accessors, so the checks
 * see the same state the keys changed. Work that finishes later, such as imports and the batch's
 * end, is awaited through signal spies before its results are read.
 */
#include "ConverterWindowFixture.h"

#include "BatchConverter/BCView/ElidedPathField.h"
#include "BatchConverter/BCView/FullWindowConvertView.h"
#include "BatchConverter/Controller/BCFormatViewController.h"
#include "WndController/PromptHook.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QTest>

#include <set>

// The converter window used without a mouse: the list, the format buttons, the batch's cover,
// and what every control offers a keyboard and a screen reader.
class ConverterKeyboardTest : public ConverterWindowTest {
protected:
    // The base must run first, since it creates the window that activate() uses.
    void SetUp() override {
        ConverterWindowTest::SetUp();
        activate();
    }
    // Focus moves, and with it Tab's and the list's keys, only in the active window; the import
    // sheet takes the activation away.
    void activate() {
        QApplication::setActiveWindow(window_->mainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_->mainWindow()));
    }
};

namespace {

// The default for modifiers lets a case write a plain key as {Qt::Key_Down}.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

TEST_F(ConverterKeyboardTest, TheListMovesItsSelectionAndRemovesFromTheKeyboard) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::vector<int> selected; // indexes in the list after the keys
        // Four files are imported for each case, so only the cases that remove rows set another
        // count.
        int count = 4;
    };
    // Arriving by Tab selects row 0, and the keys start from there. In the delete case Down moves
    // to row 1 (b.wav), Delete removes it and c.wav slides into index 1, leaving three. In the
    // backspace case rows 1 and 2 go, so d.wav becomes row 1 of two.
    const Case cases[] = {
        {"arriving by Tab chooses the first", {}, {0}},
        {"down twice", {{Qt::Key_Down}, {Qt::Key_Down}}, {2}},
        {"down stops at the end", {{Qt::Key_End}, {Qt::Key_Down}}, {3}},
        {"up stops at the start", {{Qt::Key_Up}}, {0}},
        {"end then home", {{Qt::Key_End}, {Qt::Key_Home}}, {0}},
        {"shift extends from where it started",
         {{Qt::Key_Down}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}},
         {1, 2, 3}},
        {"shift back shrinks",
         {{Qt::Key_Down, Qt::ShiftModifier},
          {Qt::Key_Down, Qt::ShiftModifier},
          {Qt::Key_Up, Qt::ShiftModifier}},
         {0, 1}},
        {"a plain key drops the extension", {{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Up}}, {2}},
        {"delete removes and keeps the place", {{Qt::Key_Down}, {Qt::Key_Delete}}, {1}, 3},
        {"backspace removes the extension",
         {{Qt::Key_Down}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Backspace}},
         {1},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so the rows left by the previous case are removed first;
        // otherwise they would shift the indexes and the count.
        while (!records().empty()) {
            table().deselectAll();
            source().selectAll();
            source().deleteFilesAction();
        }
        import({file("a.wav"), file("b.wav"), file("c.wav"), file("d.wav")});
        activate();
        // Setting focus on a widget that already has it sends no focus event, so it is dropped
        // first to make each case a real arrival by Tab.
        table().clearFocus();
        table().setFocus(Qt::TabFocusReason);
        for (const Key& k : c.keys)
            QTest::keyClick(&table(), k.key, k.modifiers);
        finishAnimations();
        ASSERT_EQ(static_cast<int>(records().size()), c.count);
        // The comparison also covers order, so the indexes have to come out ascending to match the
        // table.
        std::vector<int> selected;
        for (int i : table().getSeletedIndexset())
            selected.push_back(i);
        EXPECT_EQ(selected, c.selected);
        const bool any = !selected.empty();
        EXPECT_EQ(source().deleteButton()->isEnabled(), any);
    }
}

// The format buttons act as one group: arrows move the focus and usually the choice with it, while
// Tab should find a single stop, the checked button.
TEST_F(ConverterKeyboardTest, ArrowsChooseTheFormatAndTabStopsOnTheChosenOne) {
    BCFormatViewController& format = *window_->formatViewController();
    const auto& buttons = format.formatButtonArray();
    struct Case {
        std::vector<Qt::Key> keys;
        const char* chosen; // the start of the format's name
    };
    // Each case starts on MP3, at index 1. One Left chooses M4A; a second moves onto Others but
    // leaves M4A chosen; a third goes on to Audio IFF.
    const Case cases[] = {
        {{}, "MP3"},
        {{Qt::Key_Right}, "AAC"},
        {{Qt::Key_Left}, "M4A"},
        {{Qt::Key_Down}, "FLAC"},
        {{Qt::Key_Left, Qt::Key_Left}, "M4A"}, // Others is reached, not pressed
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "Audio IFF"},
        {{Qt::Key_Down, Qt::Key_Up}, "MP3"},
    };
    for (const Case& c : cases) {
        // Both the choice and the focus are reset, because the previous case may have left them on
        // different buttons.
        format.changeButtonStatesAndUpdate(1);
        buttons[1]->setFocus(Qt::TabFocusReason);
        // An arrow can move the focus, so each key goes to whichever widget holds it at that
        // moment, as a real key press would.
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(format.selectedFormat().startsWith(QLatin1String(c.chosen)))
            << c.chosen << " but " << format.selectedFormat().toStdString();
        int tabStops = 0;
        for (CustomButton* b : buttons)
            if (b->focusPolicy() & Qt::TabFocus) {
                ++tabStops;
                EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
            }
        EXPECT_EQ(tabStops, 1);
    }
}

TEST_F(ConverterKeyboardTest, TabReadsTheWindowLeftToRight) {
    import({file("a.wav")});
    activate();
    table().setFocus(Qt::TabFocusReason);
    const auto& formats = window_->formatViewController()->formatButtonArray();
    // These are landmarks in their required order, not the whole Tab chain; other widgets may come
    // between them.
    const std::vector<QWidget*> expected = {
        &table(),
        source().addButton(),
        source().addFolderButton(),
        source().deleteButton(),
        formats[1], // the chosen format, the group's one stop
        window_->formatViewController()->sampleRatePopButton(),
        convert().outputPathField(),
        convert().convertButton(),
        window_->bigMediaViewButton(),
    };
    std::vector<QWidget*> reached{QApplication::focusWidget()};
    // The walk ends when Tab returns to the widget it started from. The limit of 40 ends it even
    // if the chain loops without passing that widget again.
    for (int i = 0; i < 40 && reached.size() < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == reached.front()) break;
        reached.push_back(QApplication::focusWidget());
    }
    // Matches expected as an ordered subsequence of reached. If the delete button came before the
    // add-folder button, at would go to 3 on the latter and stay there, since the delete button
    // had already gone by.
    size_t at = 0;
    for (QWidget* w : reached)
        if (at < expected.size() && w == expected[at]) ++at;
    // The message is built only on failure, when at is below the size, so expected[at] is a valid
    // element there.
    EXPECT_EQ(at, expected.size()) << "stopped before " << expected[at]->metaObject()->className();
}

// While a batch runs, the keys stay with the cover, but its Cancel holds the focus under its
// name, Tab cannot leave it, and Escape stops the batch.
TEST_F(ConverterKeyboardTest, EscapeCancelsABatchWhoseCancelKeepsTheFocus) {
    import({file("long.wav", 40)});
    activate();
    convert().convertAction();
    // The rest of the test needs a batch in progress, so there is no point in going on without
    // one.
    ASSERT_TRUE(convert().isBatchRunning());
    QPushButton* cancel = convert().cancelButton();
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(cancel);
    ASSERT_NE(named, nullptr);
    EXPECT_FALSE(named->text(QAccessible::Name).isEmpty());

    FullWindowConvertView* cover = convert().fullWindowConvertingView();
    // Beeps are compared with this starting count, so earlier ones do not matter.
    const int beeps = cover->beepCount();
    QTest::keyClick(cancel, Qt::Key_Tab);
    QTest::keyClick(cancel, Qt::Key_Delete);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_EQ(cover->beepCount(), beeps + 1); // Delete is refused, Tab only stays
    // Delete must not have reached the list behind the cover.
    EXPECT_EQ(records().size(), 1u);

    QSignalSpy ended(&convert(), &BCConvertViewController::batchEnded);
    QTest::keyClick(cancel, Qt::Key_Escape);
    // The wait is satisfied only by a signal emitted while it runs, so the batch has to end from
    // the event loop after the key press has returned. The summary is read only after that.
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_TRUE(convert().lastSummary().contains(QLatin1String("(stopped)")))
        << convert().lastSummary().toStdString();
}

TEST_F(ConverterKeyboardTest, OpenAddsFilesThroughTheChooser) {
    const QString added = file("chosen.wav");
    QString caption;
    // Replaces the file chooser with a function that records the caption and returns one path at
    // once, so no dialog waits for a user.
    PromptHook::setChooseFiles([&](QWidget*, const QString& asked) {
        caption = asked;
        return QStringList{added};
    });
    ASSERT_TRUE(window_->validateMenuCommand(MenuCommand::Open));
    QSignalSpy done(&source(), &BCSourceViewController::importFinished);
    window_->performMenuCommand(MenuCommand::Open);
    ASSERT_TRUE(done.wait(20000));
    // The hook refers to this test's local variables, so it is removed before they go out of
    // scope.
    PromptHook::setChooseFiles({});
    EXPECT_EQ(caption, QStringLiteral("Add Files"));
    EXPECT_EQ(names(), QStringList{"chosen.wav"});
}

// Every control a keyboard reaches is named for a screen reader; every button and check box
// with a title has a mnemonic of its own. The format buttons are one group that the arrows move
// through, and the row-size buttons show icons only.
TEST_F(ConverterKeyboardTest, EveryControlIsNamedAndEveryTitledButtonHasItsOwnMnemonic) {
    import({file("a.wav")});
    const auto& formats = window_->formatViewController()->formatButtonArray();
    // Holds each mnemonic as key and modifiers combined into one number, so that a repeat can be
    // detected.
    std::set<int> mnemonics;
    for (QWidget* w : window_->mainWindow()->findChildren<QWidget*>()) {
        // Hidden widgets and those that take no focus are out of a keyboard's reach. Visibility is
        // asked relative to the main window, so it does not depend on whether the window itself is
        // showing.
        if (!w->isVisibleTo(window_->mainWindow()) || w->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Leaves out widgets that are not buttons, buttons without text and the format group, none
        // of which need a mnemonic here.
        if (!button || button->text().isEmpty() ||
            std::find(formats.begin(), formats.end(), button) != formats.end())
            continue;
        // A title such as "&Add" yields Alt+A; one without a marked letter yields an empty
        // sequence.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << button->text().toStdString();
        // insert reports false in second when the key is already present, as for two titles that
        // both mark the letter A.
        EXPECT_TRUE(mnemonics.insert(mnemonic[0].toCombined()).second)
            << "taken twice: " << button->text().toStdString();
    }
    // A lower bound, so that the loop cannot pass merely because it met few or no buttons.
    EXPECT_GE(mnemonics.size(), 12u);
}
