#pragma once

#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "Editor/Control/EditWindowController.h"
#include "WndController/AudioRecordWndController.h"
#include "WndController/GuideWndController.h"
#include "WndController/HelpWndController.h"
#include "WndController/MenuCommand.h"
#include "WndController/WindowDelegate.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class FunctionWndController;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class Workspace;

// The application: prepares the workspace, owns the launcher and the function windows,
// switches between them, and keeps the menus every window shares.
class AppDelegate : public QObject,
                    public GuideWndControllerDelegate,
                    public AudioRecordWndControllerDelegate,
                    public AudioConvertWindowControllerDelegate,
                    public EditWindowControllerDelegate,
                    public WindowDelegate {
    Q_OBJECT
public:
    AppDelegate();
    ~AppDelegate() override;

    // The desktop's light, dark or high-contrast look (or TESSARO_THEME's), followed live.
    static void applyDesktopLook();
    // The dark look whatever the desktop says; tests that need one fixed palette.
    static void applyDarkLook();
    void applicationDidFinishLaunching();

    void audioEditorIntoInterface() override;
    void audioRecorderIntoInterface() override;
    void batchConverterIntoInterface() override;
    void showFunctionWnd() override;
    void showGuideWnd() override;

    void newDocumentEditAudio() override;
    // The files named on the command line: each opens in an editor window of its own, as if
    // chosen in the launcher and opened there (a file that cannot be read leaves its window
    // empty, quietly, as Open does). Nothing for none.
    void openFilesInEditor(const QStringList& paths);
    void openSessionInNewWindow(const QString& path) override;
    void makeNewEditWindowController();
    EditWindowController* findWndControllerFromWindow(QWidget* window) const;
    bool windowShouldClose(QWidget* window) override;
    void editWindowControllerStartUndoProtection() override;
    void editWindowControllerEndUndoProtection() override;
    void editWindowControllerDidEndExport() override;
    // Quit asks once for all editor windows: "Stop exporting?" while any exports (and quits
    // when they have stopped), then whether to discard the changes of every window that has
    // some. A window being recorded into refuses on its own when it is closed.
    bool applicationShouldTerminate() override;
    // Opens the editor's help movie with the desktop's default player.
    void showAudioEditHelpVideo();
    // Where the help movie is bundled; empty when this build ships none.
    static QString audioEditHelpVideoResource();

    int functionType() const { return functionType_; }
    GuideWndController* guideWndController() const { return guideWndController_.get(); }
    AudioRecordWndController* audioRecordWndController() const {
        return audioRecordWndController_.get();
    }
    AudioConvertWindowController* converterWndController() const {
        return converterWndController_.get();
    }
    const std::vector<std::unique_ptr<EditWindowController>>& audioEditWindowControllers() const {
        return mtAryAudioEditWindowControllers_;
    }
    QAction* undoMenuItem() const { return undoMenuItem_; }
    QAction* redoMenuItem() const { return redoMenuItem_; }
    QAction* menuAction(MenuCommand command) const;
    QAction* helpVideoMenuItem() const { return helpVideoMenuItem_; }
    QAction* keyboardShortcutsMenuItem() const { return keyboardShortcutsMenuItem_; }
    QAction* aboutMenuItem() const { return aboutMenuItem_; }
    HelpWndController* helpWndController() const { return helpWndController_.get(); }
    // Every shared menu action, as Help › Keyboard Shortcuts lists them.
    QList<QAction*> shortcutActions() const;

    // Re-reads which menu commands the active window allows.
    void validateMenuItems();

private:
    // Asks whether to recover the documents a run that is gone left; true when editor windows
    // now show them (the launcher stays closed).
    bool recoverLastRun();
    void createAudioDataStore();
    void createMenuActions();
    // `editor` adds the editor's Audio menu.
    void installMainMenu(QMainWindow* window, bool editor = false);
    // The editor's Effect menu, after its Audio menu.
    QMenu* installEffectMenu(QMenuBar* bar);
    void showFunctionController(FunctionWndController* controller);
    static void centreOnScreen(QWidget* window);
    FunctionWndController* activeFunctionController() const;

    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<GuideWndController> guideWndController_;
    std::unique_ptr<AudioRecordWndController> audioRecordWndController_;
    std::unique_ptr<AudioConvertWindowController> converterWndController_;
    std::vector<std::unique_ptr<EditWindowController>> mtAryAudioEditWindowControllers_;
    int functionType_ = -1;

    // Shared by every window's menu bar; owned by this object.
    std::map<MenuCommand, QAction*> commandActions_;
    QAction* undoMenuItem_ = nullptr;
    QAction* redoMenuItem_ = nullptr;
    QAction* quitMenuItem_ = nullptr;
    QAction* helpVideoMenuItem_ = nullptr;
    QAction* keyboardShortcutsMenuItem_ = nullptr;
    QAction* aboutMenuItem_ = nullptr;
    std::unique_ptr<HelpWndController> helpWndController_;
    bool undoProtection_ = false;
    // Quit goes on once the exports it stopped have ended.
    bool quitAfterExports_ = false;
};
