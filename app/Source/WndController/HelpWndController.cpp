/*
 * Fills and shows the two Help dialogs, one listing keys and one describing the application. Each
 * show method builds its dialog if its QPointer is null, keeps it for later calls and hands it to
 * present. The key table is refilled on each call, while the about text is set once, when its
 * dialog is built. The static text builders need no dialog and can be called alone.
 */
#include "WndController/HelpWndController.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtGlobal>

#ifndef TESSARO_VERSION
// Used when the build defines no version. A replacement must be a string literal too, since
// aboutText passes it to QStringLiteral.
#define TESSARO_VERSION "unknown"
#endif

namespace {

struct Library {
    const char* name;
    const char* use;
    const char* licence;
};

// What the application links; FFmpeg as Debian builds it includes its GPL parts.
const Library kLibraries[] = {
    {"Qt", "windows and drawing", "GNU LGPL version 3"},
    {"FFmpeg", "decoding and encoding",
     "GNU LGPL version 2.1 or later; as built by Debian (with its GPL parts) GNU GPL version 2 "
     "or later"},
    {"PulseAudio client library (libpulse)", "playback and recording",
     "GNU LGPL version 2.1 or later"},
    {"TagLib", "reading and writing tags", "GNU LGPL version 2.1 or Mozilla Public License 1.1"},
    {"libplist", "the format table", "GNU LGPL version 2.1 or later"},
    {"libebur128", "measuring loudness", "MIT licence"},
};

// Turns a menu title into plain text by dropping each ampersand, which marks the mnemonic, and one
// trailing "...": "&Export..." becomes "Export". A doubled "&&" disappears as well.
QString menuText(const QAction* action) {
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text;
}

} // namespace

HelpWndController::HelpWndController(QObject* parent) : QObject(parent) {}

// A dialog with a parent widget may already have been deleted by it. The QPointer is then null and
// delete does nothing; otherwise the dialog is deleted here, which also covers one made without a
// parent.
HelpWndController::~HelpWndController() {
    delete shortcutsWindow_.data();
    delete aboutWindow_.data();
}

QList<HelpWndController::ShortcutRow>
HelpWndController::shortcutRows(const QList<QAction*>& actions) {
    QList<ShortcutRow> rows;
    // Null entries and actions without a shortcut are skipped, so the list may hold both. Menu
    // order is kept, and an action with several shortcuts is listed with its primary one.
    for (const QAction* action : actions)
        if (action && !action->shortcut().isEmpty())
            rows.append({action->shortcut().toString(QKeySequence::NativeText), menuText(action)});
    // Taken by the editor's views, not by menu items.
    rows.append({QStringLiteral("Space"), QStringLiteral("Play or pause")});
    // The rows from here on are fixed text, not read from an action, so a key changed in a view
    // has to be changed here by hand.
    rows.append({QStringLiteral("Left, Right"),
                 QStringLiteral("Move the edit line, or the chosen split mark, by one point")});
    rows.append(
        {QStringLiteral("Delete, Backspace"), QStringLiteral("Remove the chosen split mark")});
    rows.append({QStringLiteral("Scroll up, down"), QStringLiteral("Zoom in, out")});
    rows.append({QStringLiteral("Scroll sideways"), QStringLiteral("Move along the document")});
    return rows;
}

QString HelpWndController::aboutText() {
    // All three values go into a single arg call, so a percent sign inside one is not taken for a
    // placeholder. QT_VERSION_STR is the Qt compiled against and qVersion() the one loaded at run
    // time; the two can differ.
    QString text = QStringLiteral("<h3>Tessaro %1</h3>"
                                  "<p>An audio editor, recorder and batch converter.</p>"
                                  "<p>Built with Qt %2, running on Qt %3. It uses these "
                                  "libraries, each under its own licence:</p><ul>")
                       .arg(QStringLiteral(TESSARO_VERSION), QStringLiteral(QT_VERSION_STR),
                            QString::fromLatin1(qVersion()));
    // The table's strings are inserted as they are into rich text, so a "<" or "&" in a new entry
    // must be written as an HTML entity.
    for (const Library& library : kLibraries)
        text += QStringLiteral("<li><b>%1</b> (%2): %3</li>")
                    .arg(QString::fromUtf8(library.name), QString::fromUtf8(library.use),
                         QString::fromUtf8(library.licence));
    text += QStringLiteral("</ul>");
    return text;
}

// On a dialog that is already visible show() changes nothing, so raise and activate are what bring
// it out from behind the editor.
void HelpWndController::present(QDialog* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void HelpWndController::showKeyboardShortcuts(const QList<QAction*>& actions, QWidget* parent) {
    // Null on first use, and again once a parent has taken the dialog down with it. While the
    // dialog lives, the parent passed by later calls is ignored.
    if (!shortcutsWindow_) {
        auto* window = new QDialog(parent);
        window->setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
        auto* layout = new QVBoxLayout(window);
        auto* table = new QTableWidget(window);
        // The refill below finds the table by this name, so the two strings must stay equal.
        table->setObjectName(QStringLiteral("shortcutsTable"));
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("Does")});
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(table);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        // The Close button has the reject role, hence this signal. Closing merely hides the
        // dialog, as WA_DeleteOnClose is not set, so the pointer stays valid for the next showing.
        connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        window->resize(520, 520);
        shortcutsWindow_ = window;
    }
    // Filled on every showing: the keys are read from the menu as it is now.
    auto* table = shortcutsWindow_->findChild<QTableWidget*>(QStringLiteral("shortcutsTable"));
    const QList<ShortcutRow> rows = shortcutRows(actions);
    // Shrinking the count removes rows left from an earlier, longer list.
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        // The table owns its items and deletes the one it held in this cell before.
        table->setItem(i, 0, new QTableWidgetItem(rows[i].keys));
        table->setItem(i, 1, new QTableWidgetItem(rows[i].action));
    }
    table->resizeColumnToContents(0);
    present(shortcutsWindow_);
}

void HelpWndController::showAbout(QWidget* parent) {
    if (!aboutWindow_) {
        auto* window = new QDialog(parent);
        window->setWindowTitle(QStringLiteral("About Tessaro"));
        auto* layout = new QVBoxLayout(window);
        auto* text = new QLabel(aboutText(), window);
        text->setObjectName(QStringLiteral("aboutText"));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        window->resize(520, window->sizeHint().height());
        aboutWindow_ = window;
    }
    present(aboutWindow_);
}
