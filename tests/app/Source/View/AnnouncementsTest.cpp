// What a screen reader can read: names and descriptions kept up to date where state changes.
// (The events sent with them need a live accessibility bridge, which the offscreen platform
// has not.)
#include "View/IndicatorView.h"
#include "View/ResultLineView.h"
#include "View/StatusLineLabel.h"
#include "WndController/PromptHook.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window is never shown, so the texts must be in place without waiting for a paint or a show
// event.
TEST(Announcements, TheStateLineAndTheResultLineKeepTheirTextReadable) {
    QWidget window;
    auto* state = new StatusLineLabel(&window);
    auto* result = new ResultLineView(&window);
    state->showStatus(QStringLiteral("Recording…"), false);
    EXPECT_EQ(state->accessibleDescription(), "Recording…");
    EXPECT_FALSE(state->isProblem());
    state->showStatus(QStringLiteral("Could not start recording"), true);
    EXPECT_TRUE(state->isProblem());
    EXPECT_EQ(state->accessibleDescription(), "Could not start recording");

    // Read through the accessible interface rather than the widget's property, so a text supplied
    // by either route is seen as a screen reader would get it.
    result->showResult(QStringLiteral("Saved a.mp3 in ~/Music"), [] {});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
              "Saved a.mp3 in ~/Music");
    EXPECT_FALSE(result->showButton()->accessibleName().isEmpty());
    // Tests the bit and not the whole value, since StrongFocus and WheelFocus contain TabFocus
    // too.
    EXPECT_NE(result->showButton()->focusPolicy() & Qt::TabFocus, 0);
}

TEST(Announcements, AnAlertBoxIsNamedAndAnsweredFromTheKeyboard) {
    // `cancel` and `answer` are indexes into `buttons`; a `cancel` of -1 goes with the alert,
    // which lists no buttons and whose single OK answers 0.
    struct Case {
        QStringList buttons;
        int cancel;
        int key;
        int answer;
    };
    const Case cases[] = {
        {{QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}, 2,
         Qt::Key_Escape, 2},
        {{QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}, 2,
         Qt::Key_Return, 0},
        {{}, -1, Qt::Key_Escape, 0}, // an alert's OK
    };
    for (const Case& c : cases) {
        QStringList named;
        QString boxName;
        // Has to be queued before ask(), which doesn't return until the box is answered; the timer
        // fires inside the box's own event loop. Capturing the locals by reference works because
        // ask() returns before they go out of scope.
        QTimer::singleShot(0, [&] {
            auto* seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen) return;
            boxName = seen->accessibleName();
            for (QAbstractButton* button : seen->buttons())
                named << button->accessibleName() + QLatin1Char('=') + button->text();
            // The key goes to the box and not to a button, so the box itself must know its
            // buttons: Escape has to find Cancel (2) and Return has to find Save (0).
            QTest::keyClick(seen, Qt::Key(c.key));
        });
        const PromptHook::Question question =
            c.buttons.isEmpty() ? PromptHook::alert(QStringLiteral("Disk full"))
                                : PromptHook::question(QStringLiteral("Discard the changes?"),
                                                       QString(), c.buttons, c.cancel);
        EXPECT_EQ(PromptHook::ask(nullptr, question), c.answer);
        EXPECT_EQ(boxName, question.text);
        // Sorting keeps the check free of the order in which the box lists its buttons. In each
        // entry the accessible name is the plain title, while the text carries the mnemonic mark.
        named.sort();
        EXPECT_EQ(named, c.buttons.isEmpty()
                             ? QStringList{"OK=&OK"}
                             : QStringList({"Cancel=&Cancel", "Discard=&Discard", "Save=&Save"}));
    }
}

// A title takes the first free letter, with the starts of words tried before the letters inside
// them: after "Save" has S, "Save All" takes the A of "All", not the a of "Save". "Sort" has no
// second word and falls back to its o. A mark already present, as in "Sa&ve As", is kept, and
// titles without letters stay unmarked.
TEST(PromptHookMnemonics, EachButtonGetsItsOwnLetter) {
    const std::pair<QStringList, QStringList> cases[] = {
        {{"Save", "Discard", "Cancel"}, {"&Save", "&Discard", "&Cancel"}},
        {{"Stop Exporting", "Keep Exporting"}, {"&Stop Exporting", "&Keep Exporting"}},
        {{"Save", "Save All"}, {"&Save", "Save &All"}},
        {{"Save", "Sa&ve As", "Sort"}, {"&Save", "Sa&ve As", "S&ort"}},
        {{"OK"}, {"&OK"}},
        {{"…", "?"}, {"…", "?"}},
    };
    for (const auto& [titles, marked] : cases)
        EXPECT_EQ(PromptHook::withMnemonics(titles), marked) << titles.join(' ').toStdString();
}

// The interface is fetched once and read after each change, so it must follow the meter and not
// hold a snapshot. A ratio of 0.1 gives 20 × log10(0.1) = -20 dB. Zero has no logarithm and rests
// on the minimum of -60, and a ratio above 1 is described as "clipped" instead of by a number.
TEST(IndicatorViewAccessibility, AMeterIsAValueInDecibels) {
    IndicatorView meter;
    meter.setAccessibleName(QStringLiteral("Microphone level"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&meter);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(QAccessible::Name), "Microphone level");
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->maximumValue().toDouble(), 0.0);
    EXPECT_EQ(value->minimumValue().toDouble(), -60.0);
    meter.setCurrentDisplayRatio(0.1);
    EXPECT_EQ(value->currentValue().toDouble(), -20.0);
    EXPECT_EQ(a->text(QAccessible::Description), "-20 dB");
    meter.setCurrentDisplayRatio(0);
    EXPECT_EQ(value->currentValue().toDouble(), -60.0);
    meter.setCurrentDisplayRatio(1.5);
    EXPECT_EQ(a->text(QAccessible::Description), "clipped");
}

} // namespace
