/*
 * Turns the menu's actions and a fixed list of keys into rows and draws them as a grouped table,
 * and shows a second dialog with rich text made from the library table. Both dialogs are held by
 * QPointer, which becomes null when a parent deletes its dialog, so the next call builds a new
 * one. The shortcuts table is refilled at each showing, while the about text is composed once per
 * dialog.
 */
#include "WndController/HelpWndController.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>

#ifndef TESSARO_VERSION
// Must be a string literal, here and when the build defines it, because aboutText hands it to
// QStringLiteral.
#define TESSARO_VERSION "unknown"
#endif

namespace {

// The table holds source texts; aboutText passes them through tr when it runs, so the language in
// use then applies. The context in QT_TRANSLATE_NOOP has to stay HelpWndController, the class
// whose tr looks them up. The strings enter the rich text as they are, so a "<" in one would be
// read as markup.
struct Library {
    // A name without the translation mark, such as "Qt", still goes through tr, which returns it
    // unchanged when it finds no translation.
    const char* name;
    const char* use;
    const char* licence;
};

// What the application links; FFmpeg as Debian builds it includes its GPL parts.
const Library kLibraries[] = {
    {"Qt", QT_TRANSLATE_NOOP("HelpWndController", "windows and drawing"),
     QT_TRANSLATE_NOOP("HelpWndController", "GNU LGPL version 3")},
    {"FFmpeg", QT_TRANSLATE_NOOP("HelpWndController", "decoding and encoding"),
     QT_TRANSLATE_NOOP("HelpWndController",
                       "GNU LGPL version 2.1 or later"
                       "; as built by Debian (with its GPL parts) GNU GPL version 2 or later")},
    {QT_TRANSLATE_NOOP("HelpWndController", "PulseAudio client library (libpulse)"),
     QT_TRANSLATE_NOOP("HelpWndController", "playback and recording"),
     QT_TRANSLATE_NOOP("HelpWndController", "GNU LGPL version 2.1 or later")},
    {"TagLib", QT_TRANSLATE_NOOP("HelpWndController", "reading and writing tags"),
     QT_TRANSLATE_NOOP("HelpWndController", "GNU LGPL version 2.1 or Mozilla Public License 1.1")},
    {"libplist", QT_TRANSLATE_NOOP("HelpWndController", "the format table"),
     QT_TRANSLATE_NOOP("HelpWndController", "GNU LGPL version 2.1 or later")},
    {"libebur128", QT_TRANSLATE_NOOP("HelpWndController", "measuring loudness"),
     QT_TRANSLATE_NOOP("HelpWndController", "MIT licence")},
};

// Keys as Qt names them in the user's language.
QString keyName(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// Both names go into a single arg call, so a percent sign in the first name is not taken for a
// place to fill. The pattern is translated, which lets a language change the separator.
QString keyPair(QKeyCombination first, QKeyCombination second) {
    //: Two keys that do the same thing in opposite directions, as in "Left, Right"
    return HelpWndController::tr("%1, %2").arg(keyName(first), keyName(second));
}

// The text as the menu shows it: mnemonic marks gone, "&&" a plain "&".
QString menuText(const QAction* action) {
    QString text;
    const QString marked = action->text();
    // A mark is stepped over and the character after it is copied without a test: "&Save" gives
    // "Save" and "Cut && Paste" gives "Cut & Paste". A mark at the very end has nothing after it
    // and ends the loop.
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == QLatin1Char('&') && ++i == marked.size()) break;
        text += marked[i];
    }
    // "Open..." becomes "Open"; only three separate dots are dropped, not a single ellipsis
    // character.
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text;
}

} // namespace

HelpWndController::HelpWndController(QObject* parent) : QObject(parent) {}

HelpWndController::~HelpWndController() {
    // A parent may already have deleted its dialog; the pointer is then null and delete does
    // nothing. A dialog that still lives takes itself off its parent's child list.
    delete shortcutsWindow_.data();
    delete aboutWindow_.data();
}

// Rows of one group must stay together: showKeyboardShortcuts starts a heading whenever the group
// differs from that of the row before, so a scattered group would get several headings.
QList<HelpWndController::ShortcutRow>
HelpWndController::shortcutRows(const QList<QAction*>& actions) {
    QList<ShortcutRow> rows;
    const QString menus = tr("Menus");
    // Null actions and actions without a shortcut give no row, and an action with several
    // shortcuts shows its primary one. If no action has a key, the list starts with the waveform
    // pane.
    for (const QAction* action : actions)
        if (action && !action->shortcut().isEmpty())
            rows.append(
                {menus, action->shortcut().toString(QKeySequence::NativeText), menuText(action)});
    // Taken by the editor's views and dialogs, not by menu items.
    const QString pane = tr("Waveform pane");
    // The rows from here on are written by hand rather than read from the widgets, so a key
    // changed there has to be changed here as well.
    rows.append({pane, keyName(Qt::Key_Tab), tr("Give the waveform pane the focus (or a click)")});
    rows.append({pane, keyName(Qt::Key_Space), tr("Play or stop")});
    rows.append({pane, keyPair(Qt::Key_Left, Qt::Key_Right),
                 tr("Move the edit line by one step, or the chosen split mark")});
    rows.append({pane, keyPair(Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Right),
                 tr("Extend or shrink the selection from the edit line")});
    rows.append({pane, keyPair(Qt::Key_Home, Qt::Key_End),
                 tr("Move the edit line to the start or the end")});
    rows.append({pane, keyPair(Qt::SHIFT | Qt::Key_Home, Qt::SHIFT | Qt::Key_End),
                 tr("Select from the edit line to the start or the end")});
    rows.append(
        {pane, keyPair(Qt::Key_Delete, Qt::Key_Backspace), tr("Remove the chosen split mark")});
    rows.append({pane, keyName(Qt::Key_Escape), tr("Drop the choice of a split mark")});
    // Scrolling has no key code that keyName could turn into text, so the whole description is
    // translated.
    rows.append({pane, tr("Scroll up, down"), tr("Zoom in, out")});
    rows.append({pane, tr("Scroll sideways"), tr("Move along the document")});
    const QString panel = tr("Splits & Tags panel");
    rows.append({panel, keyName(Qt::Key_Escape), tr("Hide the panel and return to the waveform")});
    rows.append({panel, keyName(Qt::Key_F2), tr("Edit the time or title chosen in the table")});
    rows.append({panel, keyPair(Qt::Key_Delete, Qt::Key_Backspace),
                 tr("Remove the split mark chosen in the table")});
    const QString dialogs = tr("Dialogs");
    rows.append({dialogs, keyName(Qt::Key_Return), tr("Press the default button")});
    rows.append({dialogs, keyName(Qt::Key_Escape), tr("Cancel or close")});
    rows.append({dialogs, keyPair(Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab),
                 tr("Go to the next or previous control")});
    //: The underlined letter of a button or label
    rows.append(
        {dialogs, tr("Alt+underlined letter"), tr("Press that button, or go to that field")});
    return rows;
}

QString HelpWndController::aboutText() {
    // The second place is the Qt version this was compiled with, the third the one loaded at run
    // time; they can differ when Qt is a shared library. The list opened here is closed after the
    // loop.
    QString text = tr("<h3>Tessaro %1</h3>"
                      "<p>An audio editor, recorder and batch converter.</p>"
                      "<p>Built with Qt %2, running on Qt %3. It uses these libraries, each "
                      "under its own licence:</p><ul>")
                       .arg(QStringLiteral(TESSARO_VERSION), QStringLiteral(QT_VERSION_STR),
                            QString::fromLatin1(qVersion()));
    for (const Library& library : kLibraries)
        text += QStringLiteral("<li><b>%1</b> (%2): %3</li>")
                    .arg(tr(library.name), tr(library.use), tr(library.licence));
    text += QStringLiteral("</ul>");
    return text;
}

void HelpWndController::present(QDialog* window) {
    // On a dialog that is already open, show changes nothing; raise and activateWindow then bring
    // it forward from behind other windows.
    window->show();
    window->raise();
    window->activateWindow();
}

void HelpWndController::showKeyboardShortcuts(const QList<QAction*>& actions, QWidget* parent) {
    // Closing the dialog only hides it, so a later call finds it again. The parent therefore
    // counts only in the call that builds the dialog.
    if (!shortcutsWindow_) {
        auto* window = new QDialog(parent);
        window->setWindowTitle(tr("Keyboard Shortcuts"));
        auto* layout = new QVBoxLayout(window);
        auto* table = new QTableWidget(window);
        table->setObjectName(QStringLiteral("shortcutsTable"));
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({tr("Keys"), tr("Does")});
        table->setAccessibleName(tr("Keyboard shortcuts"));
        table->setAccessibleDescription(
            tr("Groups of keys, each group headed by where its keys work"));
        table->verticalHeader()->hide();
        // Rows follow the wrapped texts as the window is resized.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The second column takes the width that the keys column, sized after filling, leaves
        // over.
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The focus and a row cursor let the arrow keys, and a screen reader, walk the rows.
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setFocusPolicy(Qt::StrongFocus);
        table->setWordWrap(true);
        layout->addWidget(table);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        // The Close button has the reject role, so its click arrives as rejected.
        connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        window->resize(640, 560);
        shortcutsWindow_ = window;
    }
    // Filled on every showing: the keys are read from the menu as it is now.
    auto* table = shortcutsWindow_->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
    const QList<ShortcutRow> rows = shortcutRows(actions);
    // The number of menu rows may have changed since the last showing, which moves the headings,
    // so spans and rows both start afresh.
    table->clearSpans();
    table->setRowCount(0);
    QString group;
    for (const ShortcutRow& row : rows) {
        // The count before inserting is the index of the new row. With two menu keys, the first
        // heading is row 0, the keys are rows 1 and 2, the next heading is row 3 and its first
        // keys are row 4.
        const int at = table->rowCount();
        if (row.group != group) {
            // A heading row across both columns starts each group.
            group = row.group;
            table->insertRow(at);
            auto* heading = new QTableWidgetItem(group);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            table->setItem(at, 0, heading);
            // One row high and two columns wide, starting at the first column.
            table->setSpan(at, 0, 1, 2);
            table->insertRow(at + 1);
            table->setItem(at + 1, 0, new QTableWidgetItem(row.keys));
            table->setItem(at + 1, 1, new QTableWidgetItem(row.action));
            continue;
        }
        table->insertRow(at);
        table->setItem(at, 0, new QTableWidgetItem(row.keys));
        table->setItem(at, 1, new QTableWidgetItem(row.action));
    }
    // The keys column as wide as its widest keys: a heading spans both columns and must not
    // widen it.
    int keysWidth = 0;
    for (const ShortcutRow& row : rows)
        keysWidth = std::max(keysWidth, table->fontMetrics().horizontalAdvance(row.keys));
    // The extra three average characters keep the text off the cell's edges: a widest text of 120
    // pixels with an average of 7 gives a column of 141.
    table->setColumnWidth(0, keysWidth + 3 * table->fontMetrics().averageCharWidth());
    // Emptying the table also dropped the current cell; setting it again gives the arrow keys a
    // row to start from, here the first heading.
    table->setCurrentCell(0, 0);
    present(shortcutsWindow_);
}

void HelpWndController::showAbout(QWidget* parent) {
    if (!aboutWindow_) {
        auto* window = new QDialog(parent);
        window->setWindowTitle(tr("About Tessaro"));
        auto* layout = new QVBoxLayout(window);
        auto* text = new QLabel(aboutText(), window);
        text->setObjectName(QStringLiteral("aboutText"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        // The height is asked for only now, when the text and the buttons are both in the layout
        // and count towards it.
        window->resize(520, window->sizeHint().height());
        aboutWindow_ = window;
    }
    present(aboutWindow_);
}
