#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// The Help menu's two windows: the editor's keys and "About Tessaro". Each is made on first
// use and shown again after that (not modal: it may stay open beside the editor). UI thread.
class HelpWndController : public QObject {
    Q_OBJECT
public:
    struct ShortcutRow {
        QString group; // where the keys work: "Menus", "Waveform pane", ...
        QString keys;
        QString action;
    };

    explicit HelpWndController(QObject* parent = nullptr);
    ~HelpWndController() override;

    // The editor's keys in groups: those of the menu commands in `actions` that have one (as
    // the menu shows them), then the keys the waveform pane, the Splits & Tags panel and the
    // dialogs take.
    static QList<ShortcutRow> shortcutRows(const QList<QAction*>& actions);
    // The version and the libraries used, each with its licence, as rich text.
    static QString aboutText();

    void showKeyboardShortcuts(const QList<QAction*>& actions, QWidget* parent);
    void showAbout(QWidget* parent);

    QDialog* shortcutsWindow() const { return shortcutsWindow_; }
    QDialog* aboutWindow() const { return aboutWindow_; }

private:
    static void present(QDialog* window);

    QPointer<QDialog> shortcutsWindow_;
    QPointer<QDialog> aboutWindow_;
};
