/*
 * Checks the help controller's shortcut list as plain data first, then the windows built from it.
 * The static row builder takes the menu actions and puts the views' fixed keys after them; the
 * table adds heading rows to the same rows. Showing the shortcuts again must reuse the window
 * already made.
 */
#include "WndController/HelpWndController.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Joins each row into one string, so a single comparison covers both the keys and the action's
// cleaned title.
QStringList keysOf(const QList<HelpWndController::ShortcutRow>& rows) {
    QStringList keys;
    for (const auto& row : rows)
        keys << row.keys + " = " + row.action;
    return keys;
}

} // namespace

TEST(HelpWndControllerTest, TheShortcutsAreTheMenusKeysThenTheViewsKeys) {
    QAction open(QStringLiteral("&Open..."));
    open.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction fade(QStringLiteral("Fade &In")); // no key: not listed
    QAction redo(QStringLiteral("&Redo"));
    redo.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    const QStringList keys = keysOf(HelpWndController::shortcutRows({&open, &fade, &redo}));
    // Guards the indexing below: two menu rows plus at least one row from the views.
    ASSERT_GE(keys.size(), 3);
    EXPECT_EQ(keys[0], "Ctrl+O = Open");
    EXPECT_EQ(keys[1], "Ctrl+Shift+Z = Redo");
    EXPECT_TRUE(keys.contains("Space = Play or stop"));
    EXPECT_FALSE(keys.join('\n').contains("Fade"));
}

TEST(HelpWndControllerTest, TheWindowsShowTheRowsAndTheLicencesAndAreMadeOnce) {
    HelpWndController help;
    QAction open(QStringLiteral("&Open..."));
    open.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    help.showKeyboardShortcuts({&open}, nullptr);
    QDialog* shortcuts = help.shortcutsWindow();
    ASSERT_NE(shortcuts, nullptr);
    EXPECT_TRUE(shortcuts->isVisible());
    auto* table = shortcuts->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // A heading row opens each group.
    EXPECT_EQ(table->item(0, 0)->text(), "Menus");
    EXPECT_EQ(table->columnSpan(0, 0), 2);
    EXPECT_EQ(table->item(1, 0)->text(), "Ctrl+O");
    // Four heading rows come on top of the shortcut rows, so a new group changes this 4.
    EXPECT_EQ(table->rowCount(), HelpWndController::shortcutRows({&open}).size() + 4);
    help.showKeyboardShortcuts({&open}, nullptr);
    EXPECT_EQ(help.shortcutsWindow(), shortcuts);

    help.showAbout(nullptr);
    ASSERT_NE(help.aboutWindow(), nullptr);
    const QString about = help.aboutWindow()->findChild<QLabel*>()->text();
    EXPECT_TRUE(about.contains("Tessaro "));
    for (const char* library : {"Qt", "FFmpeg", "libpulse", "TagLib", "libplist", "libebur128"})
        EXPECT_TRUE(about.contains(library)) << library;
    // Counts occurrences in the whole text, not libraries, so one library naming the licence twice
    // counts twice.
    EXPECT_GE(about.count("LGPL"), 5);
}
