/*
 * Drives the insert-mute dialog and checks the length in seconds that it yields. The length is
 * typed in one of two styles, hours down to a fraction or seconds with a fraction; apply() turns
 * the active style's fields into timeLength() and then puts the dialog back to the hours style
 * with 3 s in both. showInsertMuteDialog() blocks until the dialog closes, while
 * beginInsertMuteDialog() returns at once and passes the length to a callback. A length of 0
 * stands both for unusable input and for leaving without inserting.
 */
#include "Editor/Control/InsertMuteWindowController.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Kept as text, not numbers, so that a row can hold empty or malformed input.
struct Typed {
    QString hour, minite, second, fraction;
};

// Every field of both styles, hours style first: what a freshly opened dialog shows.
std::vector<QString> allFields(const InsertMuteWindowController& c) {
    return {c.hour()->text(),     c.minite()->text(),        c.second()->text(),
            c.fraction()->text(), c.anotherSecond()->text(), c.anotherFraction()->text()};
}

// In the order of allFields(): 0 h 0 min 3 s and fraction 0, then 3 s and fraction 0.
const std::vector<QString> kThreeSeconds = {"0", "0", "3", "0", "3", "0"};

TEST(InsertMuteWindowControllerTest, HoursStyleLengths) {
    struct Case {
        Typed typed;
        double seconds;
    };
    // The fraction is read as the digits after a decimal point, so "5" adds 0.5 and "05" adds
    // 0.05: 1 min 30 s with "05" is 90.05. Minutes and seconds go up to 59, and one bad field
    // makes the whole length 0. The 400 nines are all digits but exceed what a double can hold,
    // and must give 0, not infinity.
    const Case cases[] = {
        {{"0", "1", "30", "5"}, 90.5},
        {{"0", "1", "30", "05"}, 90.05},
        {{"2", "0", "0", "0"}, 7200},
        {{"100", "0", "0", "0"}, 360000}, // hours have no upper bound
        {{"0", "59", "59", "999"}, 3599.999},
        {{"0", "60", "0", "0"}, 0},
        {{"0", "0", "60", "0"}, 0},
        {{"", "1", "", "5"}, 60.5}, // an empty field counts 0
        {{"", "", "", ""}, 0},
        {{"0", "1.5", "0", "0"}, 0},
        {{"0", "0", "3", "."}, 0},
        {{"-1", "0", "3", "0"}, 0},
        {{"0", "0", "3", "-5"}, 0},
        {{"0", "0", " 3", "0"}, 0},
        {{"0", "0", "\u0663", "0"}, 0}, // a digit, but not 0-9
        {{QString(400, '9'), "0", "0", "0"}, 0},
    };
    InsertMuteWindowController c;
    for (const Case& k : cases) {
        SCOPED_TRACE(
            (k.typed.hour + "|" + k.typed.minite + "|" + k.typed.second + "|" + k.typed.fraction)
                .toStdString());
        // One controller serves every row, so each pass relies on the previous apply() having
        // returned to this style.
        ASSERT_TRUE(c.isHouMinSecStyle());
        c.hour()->setText(k.typed.hour);
        c.minite()->setText(k.typed.minite);
        c.second()->setText(k.typed.second);
        c.fraction()->setText(k.typed.fraction);
        c.anotherSecond()->setText("junk"); // the other style's fields play no part
        c.apply();
        EXPECT_DOUBLE_EQ(c.timeLength(), k.seconds);
        EXPECT_EQ(allFields(c), kThreeSeconds);
    }
}

TEST(InsertMuteWindowControllerTest, SecondsStyleLengths) {
    struct Case {
        QString second, fraction;
        double seconds;
    };
    const Case cases[] = {
        {"125", "25", 125.25}, {"90", "0", 90}, // no 60 s limit in this style
        {"125", "", 125},      {"", "5", 0.5},  {"", "", 0},
        {"1.5", "0", 0},       {"3", "-1", 0},  {"3", "1e3", 0},
    };
    InsertMuteWindowController c;
    for (const Case& k : cases) {
        SCOPED_TRACE((k.second + "|" + k.fraction).toStdString());
        // The style has to be chosen before typing, as switching resets the fields, and again in
        // each pass, as apply() goes back to the hours style.
        c.chooseOnlySecondStyle();
        EXPECT_FALSE(c.hour()->isEnabled());
        EXPECT_TRUE(c.anotherSecond()->isEnabled());
        c.anotherSecond()->setText(k.second);
        c.anotherFraction()->setText(k.fraction);
        // Not a number, so the length would come out as 0 if the hours field were read in this
        // style.
        c.hour()->setText("-");
        c.apply();
        EXPECT_DOUBLE_EQ(c.timeLength(), k.seconds);
        // Closing goes back to the hours style with 3 s in both.
        EXPECT_TRUE(c.isHouMinSecStyle());
        EXPECT_TRUE(c.houMinSecStyle()->isChecked());
        EXPECT_FALSE(c.onlySecondStyle()->isChecked());
        EXPECT_TRUE(c.hour()->isEnabled());
        EXPECT_FALSE(c.anotherSecond()->isEnabled());
        EXPECT_EQ(allFields(c), kThreeSeconds);
    }
}

// Both groups are changed before the first switch, so the reset must cover the style being left as
// well as the one being entered.
TEST(InsertMuteWindowControllerTest, SwitchingStyleResetsTheFields) {
    InsertMuteWindowController c;
    c.hour()->setText("7");
    c.anotherSecond()->setText("8");
    c.chooseOnlySecondStyle();
    EXPECT_EQ(allFields(c), kThreeSeconds);
    c.anotherSecond()->setText("8");
    c.chooseHouMinSecStyle();
    EXPECT_EQ(allFields(c), kThreeSeconds);
}

TEST(InsertMuteWindowControllerTest, ReturnAppliesAsASheetOnItsOwner) {
    QMainWindow owner;
    owner.resize(600, 400);
    owner.show();
    InsertMuteWindowController c;
    bool checked = false;
    // Queued before the dialog opens, because showInsertMuteDialog() does not return until it
    // closes. The lambda runs in the dialog's event loop, and its Return key ends the wait.
    QTimer::singleShot(0, [&] {
        QDialog* dialog = c.window();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        // The hours field has the focus with its text selected, so typing replaces it.
        EXPECT_EQ(dialog->focusWidget(), c.hour());
        QTest::keyClicks(c.hour(), "1");
        QTest::keyClick(c.hour(), Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), "2");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        checked = true;
    });
    c.showInsertMuteDialog(&owner);
    ASSERT_TRUE(checked);
    // 1 h typed, 2 min typed after Tab, and the 3 s that was left alone: 3723.
    EXPECT_DOUBLE_EQ(c.timeLength(), 3600 + 120 + 3);
    EXPECT_FALSE(c.window()->isVisible());
    // Once closed, the dialog is no child of the owner, so Qt does not delete it along with that
    // window.
    EXPECT_EQ(c.window()->parentWidget(), nullptr);
    EXPECT_EQ(allFields(c), kThreeSeconds);
}

TEST(InsertMuteWindowControllerTest, EveryWayOutButInsertGivesZero) {
    QMainWindow owner;
    owner.show();
    InsertMuteWindowController c;
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(c.window(), Qt::Key_Escape); },
        [&] { c.window()->close(); },
        [&] {
            for (QPushButton* b : c.window()->findChildren<QPushButton*>())
                if (b->text() == "Cancel") b->click();
        },
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        // Starts empty in each pass, which tells a callback that never ran from one that reported
        // 0.
        std::optional<double> result;
        c.beginInsertMuteDialog(&owner, [&](double length) { result = length; });
        ASSERT_TRUE(c.window()->isVisible());
        QRadioButton* radio = c.onlySecondStyle();
        // A radio button answers clicks on its indicator and label only. A point 8 pixels from the
        // left edge hits it even when the widget is stretched wide, where the centre could miss.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        EXPECT_FALSE(c.isHouMinSecStyle());
        EXPECT_EQ(c.window()->focusWidget(), c.anotherSecond());
        // 12 is a valid length, so the 0 below must come from the way out and not from bad input.
        c.anotherSecond()->setText("12");
        ways[i]();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, 0);
        EXPECT_FALSE(c.window()->isVisible());
        EXPECT_TRUE(c.isHouMinSecStyle());
        EXPECT_EQ(allFields(c), kThreeSeconds);
    }
    // Reopened, it offers 3 s and takes them with Return.
    std::optional<double> result;
    c.beginInsertMuteDialog(&owner, [&](double length) { result = length; });
    // Beginning again while the dialog is open must be ignored: this callback never runs, and the
    // first one still receives the 3 s.
    c.beginInsertMuteDialog(&owner, [&](double) { ADD_FAILURE() << "opened twice"; });
    QTest::keyClick(c.window()->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, 3);
}

TEST(InsertMuteWindowControllerTest, OwnerClosingUnderTheSheetIsSurvived) {
    auto owner = std::make_unique<QMainWindow>();
    owner->show();
    InsertMuteWindowController c;
    std::optional<double> result;
    c.beginInsertMuteDialog(owner.get(), [&](double length) { result = length; });
    // The open sheet is a child of its owner, so Qt destroys it here. The controller has to
    // notice, give a null window() and still call the callback, and later calls must cope without
    // a dialog.
    owner.reset();
    EXPECT_EQ(c.window(), nullptr);
    c.apply();
    EXPECT_EQ(c.timeLength(), 0);
    ASSERT_TRUE(result);
    c.showInsertMuteDialog(nullptr); // returns at once, no dialog left to show
    EXPECT_FALSE(c.isAllTimeContentsValid());
}

} // namespace
