/*
 * Runs the application from start to quit: it claims a workspace, builds the audio store and the
 * long-lived windows, then shows either recovered documents or the launcher. A choice in the
 * launcher is stored in functionType_, and showFunctionWnd turns that number into a window.
 * Editors are made anew for each document and kept in mtAryAudioEditWindowControllers_, whose last
 * entry is the one just made. One set of actions sits in the menu bar of every window set up here,
 * so enabling and triggering both go through the controller of the active window. The actions must
 * exist before the first installMainMenu call, and the workspace path before the store and the
 * windows that take it.
 */
#include "AppDelegate.h"
#include "ApplicationLook.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/EditSessionFile.h"
#include "Control/FileManagerReveal.h"
#include "Control/Workspace.h"
#include "Editor/Control/EditWindowSession.h"
#include "Editor/Control/EditWindowSpectrogram.h"
#include "Window/ToolControlWindow.h"
#include "WndController/ClosingQuestions.h"
#include "WndController/PromptHook.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

// The actions come first because installMainMenu only looks them up in commandActions_; for a
// command not made yet the lookup would yield a null action.
AppDelegate::AppDelegate() {
    createMenuActions();
}

// Left to themselves the members would go in reverse order of declaration, the help controller and
// commandActions_ before the windows. Clearing by hand keeps both until the last window is gone,
// and the workspace, declared first, outlives them all.
AppDelegate::~AppDelegate() {
    // Windows going away move the focus: the menus must not ask them while they go.
    disconnect(qApp, nullptr, this, nullptr);
    // Windows go before the actions their menus show.
    mtAryAudioEditWindowControllers_.clear();
    converterWndController_.reset();
    audioRecordWndController_.reset();
    guideWndController_.reset();
}

// The order matters. The workspace path feeds the store, the launcher and the converter; the store
// must exist before recoverLastRun makes editors, which take a raw pointer to it; and the signals
// are connected before a window is shown, so the first activation already updates the menus.
void AppDelegate::applicationDidFinishLaunching() {
    // -1 means nothing chosen yet, and showFunctionWnd then does nothing. 0 is the editor, 1 the
    // recorder, 2 the converter.
    functionType_ = -1;
    // A "Show" that opens nothing would look like a button that does not work.
    FileManagerReveal::setUnansweredHandler([](const QString& folder) {
        PromptHook::tell(QApplication::activeWindow(),
                         PromptHook::alert(FileManagerReveal::unansweredText(folder)));
    });

    // Claiming the workspace empties it: whatever an earlier run left is gone.
    workspace_ = Workspace::claim();
    // When no workspace could be claimed the path is empty: startup goes on, but recoverLastRun
    // returns false at once and the help movie does not open.
    g_strTmpPath = workspace_ ? workspace_->path() : QString();

    createAudioDataStore();

    guideWndController_ = std::make_unique<GuideWndController>(this);
    guideWndController_->setWorkspacePath(g_strTmpPath);
    installMainMenu(guideWndController_->mainWindow());

    audioRecordWndController_ = std::make_unique<AudioRecordWndController>(this);
    installMainMenu(audioRecordWndController_->mainWindow());

    converterWndController_ = std::make_unique<AudioConvertWindowController>(g_strTmpPath);
    converterWndController_->setDelegate(this);
    installMainMenu(converterWndController_->mainWindow());
    // Qt otherwise polishes a widget when it is first shown; doing it now gives the window its
    // styled font and palette before centreOnScreen measures it.
    converterWndController_->window()->ensurePolished();

    mtAryAudioEditWindowControllers_.clear();

    // These two controllers live as long as the application, so one connection at start is enough;
    // editors are connected in makeNewEditWindowController as each is made.
    for (FunctionWndController* c :
         {static_cast<FunctionWndController*>(audioRecordWndController_.get()),
          static_cast<FunctionWndController*>(converterWndController_.get())})
        connect(c, &FunctionWndController::menuValidationChanged, this,
                &AppDelegate::validateMenuItems);
    // A window becoming active changes what the shared menus act on.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &AppDelegate::validateMenuItems);
    // Focus moving between two widgets of one window leaves the focus window unchanged, so that
    // case needs a signal of its own.
    connect(qApp, &QApplication::focusChanged, this, &AppDelegate::validateMenuItems);

    // Recovered editors take the launcher's place. It is built all the same, because
    // windowShouldClose turns to it when the last editor closes.
    if (!recoverLastRun()) {
        centreOnScreen(guideWndController_->window());
        ToolControlWindow::showWindowNib(guideWndController_.get());
    }
    validateMenuItems();
}

// Collects the autosaves of all leftover workspaces, asks once for the lot, then opens each in its
// own editor. False means that no editor is open and the caller has to show the launcher: no
// workspace, nothing found, a discard, or every recovery failed.
bool AppDelegate::recoverLastRun() {
    if (!workspace_) return false;
    std::vector<std::pair<QString, QString>> autosaves; // (autosave, workspace it lies in)
    // One leftover workspace can hold several autosaves. Each is paired with its folder because
    // recoverSession takes both and the folder is what is kept after a failure.
    for (const QString& leftover : workspace_->leftovers())
        for (const QString& autosave : EditSessionFile::autosavesIn(leftover))
            autosaves.emplace_back(autosave, leftover);
    if (autosaves.empty()) return false;
    PromptHook::Question question;
    // Two sources so that English reads right with no translation loaded; each has its plurals.
    const int count = int(autosaves.size());
    question.text = count == 1 ? tr("Recover %n document from the last run?", nullptr, count)
                               : tr("Recover %n documents from the last run?", nullptr, count);
    question.informativeText =
        tr("Tessaro ended without closing them. Discarded documents are gone.");
    question.buttons = {tr("&Recover"), tr("&Discard")};
    question.cancelButton = 1;
    // Answers count from 0 in the order of the buttons, so 0 is Recover. There is no parent to
    // name, as no window has been shown yet.
    if (PromptHook::ask(nullptr, question) != 0) {
        workspace_->discardLeftovers();
        return false;
    }
    QStringList failures;
    // The workspaces of documents that did not come back: their autosaves and audio stay.
    QStringList kept;
    for (const auto& [autosave, from] : autosaves) {
        // The session belongs to a controller, so the controller is made before it is known
        // whether the document can be read. It is shown only after success, and a failed document
        // therefore flashes up no empty window.
        makeNewEditWindowController();
        QString reason;
        if (mtAryAudioEditWindowControllers_.back()->editWindowSession()->recoverSession(
                autosave, from, &reason)) {
            showFunctionController(mtAryAudioEditWindowControllers_.back().get());
        } else {
            // The failed editor is still the last entry, so this destroys exactly that one. It was
            // not shown and is in no close event, so it can go at once, unlike in
            // windowShouldClose.
            mtAryAudioEditWindowControllers_.pop_back();
            failures << reason;
            // A folder is listed once however many of its documents fail: two failures in the same
            // workspace give two reasons but one kept path.
            if (!kept.contains(from)) kept << from;
        }
    }
    // Has to wait for the end of the loop, since a folder whose first document came back may still
    // fail on a later one.
    workspace_->leftoversRecovered(kept);
    if (!failures.isEmpty()) {
        const QString text =
            tr("%n of the documents could not be recovered.", nullptr, int(failures.size()));
        // Added after the count was put into the text, so this line is not itself counted as a
        // failed document.
        failures << tr("Kept for a later try in %1.").arg(kept.join(QStringLiteral(", ")));
        PromptHook::ask(nullptr, PromptHook::alert(text, failures.join(QLatin1Char('\n'))));
    }
    if (mtAryAudioEditWindowControllers_.empty()) return false;
    // The same value a choice of the editor in the launcher would leave, so functionType() agrees
    // with the windows on screen.
    functionType_ = 0;
    return true;
}

// newDocumentEditAudio appends to the list, so back() is the window just shown and the session
// loads into that one, not into the editor the request came from.
void AppDelegate::openSessionInNewWindow(const QString& path) {
    newDocumentEditAudio();
    mtAryAudioEditWindowControllers_.back()->editWindowSession()->openSessionAtPath(path);
}

void AppDelegate::applyDarkLook() {
    ApplicationLook::apply(DesktopAppearance::Look::Dark);
}

void AppDelegate::applyDesktopLook() {
    ApplicationLook::followDesktop();
}

// Centres the frame, title bar included, in the part of the screen that panels leave free. A frame
// of 1000 by 600 in a free area of 1920 by 1040 starting at 0,0 gets its top left corner at
// 460,220.
void AppDelegate::centreOnScreen(QWidget* window) {
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    if (QLayout* layout = window->layout())
        layout->activate(); // a window not shown yet may not have its final size
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void AppDelegate::createAudioDataStore() {
    // Without a workspace the store refuses every load.
    g_audioDataManage = std::make_unique<AudioDataManager>(g_strTmpPath);
}

// This and the two choices below differ only in the number they store. It is stored before the
// fade begins, because showFunctionWnd reads it to decide which window comes next.
void AppDelegate::audioEditorIntoInterface() {
    functionType_ = 0;
    guideWndController_->windowAnimationAlpha(0.0f);
}

void AppDelegate::audioRecorderIntoInterface() {
    functionType_ = 1;
    guideWndController_->windowAnimationAlpha(0.0f);
}

void AppDelegate::batchConverterIntoInterface() {
    functionType_ = 2;
    guideWndController_->windowAnimationAlpha(0.0f);
}

// Opacity goes to 0 before the window is shown and only then fades up to 1. Showing it first would
// flash the window fully drawn before the fade.
void AppDelegate::showFunctionController(FunctionWndController* controller) {
    QWidget* w = controller->window();
    w->setWindowOpacity(0.0);
    centreOnScreen(w); // before it appears, so it does not jump
    ToolControlWindow::showWindowNib(controller);
    controller->windowAnimationAlpha(1.0f);
}

// The recorder and the converter are single windows that are shown again with the state they kept;
// the editor choice makes a new controller each time.
void AppDelegate::showFunctionWnd() {
    switch (functionType_) {
    case 2:
        showFunctionController(converterWndController_.get());
        break;
    case 1:
        showFunctionController(audioRecordWndController_.get());
        break;
    case 0:
        makeNewEditWindowController();
        showFunctionController(mtAryAudioEditWindowControllers_.back().get());
        break;
    default:
        break;
    }
}

void AppDelegate::showGuideWnd() {
    guideWndController_->windowAnimationAlpha(1.0f);
}

// Does the same as choice 0 in showFunctionWnd, but whatever functionType_ holds, and leaves that
// value alone.
void AppDelegate::newDocumentEditAudio() {
    makeNewEditWindowController();
    showFunctionController(mtAryAudioEditWindowControllers_.back().get());
}

void AppDelegate::openFilesInEditor(const QStringList& paths) {
    if (paths.isEmpty()) return;
    functionType_ = 0;
    // Faded out already: closing the last editor fades it back in from here.
    guideWndController_->window()->setWindowOpacity(0.0);
    guideWndController_->window()->hide();
    // Each pass adds its own window before back() is asked to open the file, so two paths end up
    // in two windows. Relative paths are resolved against the current directory here, and what is
    // handed on no longer depends on it.
    for (const QString& path : paths) {
        newDocumentEditAudio();
        // A session file opens as a session, not as audio.
        mtAryAudioEditWindowControllers_.back()->opening()->openActionThread(
            QFileInfo(path).absoluteFilePath());
    }
}

// Appends an editor without showing it; callers fetch it from back() straight away. The move into
// the vector at the end passes on ownership but does not change the controller's address, so the
// connections made before it stay good.
void AppDelegate::makeNewEditWindowController() {
    auto controller = std::make_unique<EditWindowController>(QStringLiteral("EditWindowController"),
                                                             g_audioDataManage.get());
    controller->setDelegate(this);
    controller->setWindowDelegate(this);
    installMainMenu(controller->mainWindow(), true);
    controller->spectrogram()->installViewMenu();
    // The menu is found by its object name among the direct children of the bar. Should there be
    // none, only the Splits & Tags entry and its separator are left out.
    if (auto* view = controller->mainWindow()->menuBar()->findChild<QMenu*>(
            QStringLiteral("viewMenu"), Qt::FindDirectChildrenOnly)) {
        // Both insertions go before the same action, which gives Splits & Tags, the separator,
        // then the menu's former items. In an empty menu value(0) is null, and inserting before
        // null appends.
        QAction* first = view->actions().value(0);
        view->insertAction(first, commandActions_[MenuCommand::SplitsAndTags]);
        view->insertSeparator(first);
        connect(view, &QMenu::aboutToShow, this, &AppDelegate::validateMenuItems);
    }
    connect(controller.get(), &FunctionWndController::menuValidationChanged, this,
            &AppDelegate::validateMenuItems);
    mtAryAudioEditWindowControllers_.push_back(std::move(controller));
}

// A null window matches no editor, so the result of QApplication::activeWindow() can be passed
// unchecked.
EditWindowController* AppDelegate::findWndControllerFromWindow(QWidget* window) const {
    for (const auto& c : mtAryAudioEditWindowControllers_)
        if (window && c->window() == window) return c.get();
    return nullptr;
}

// Answers only for editors: another window, or an editor that refuses to close, gets false. On
// true the controller has already left the list, so menus and a quit no longer ask it, though the
// object itself lives until the event loop deletes it.
bool AppDelegate::windowShouldClose(QWidget* window) {
    EditWindowController* controller = findWndControllerFromWindow(window);
    if (!controller || !controller->canCloseWindow()) return false;
    auto it = std::find_if(mtAryAudioEditWindowControllers_.begin(),
                           mtAryAudioEditWindowControllers_.end(),
                           [&](const auto& c) { return c.get() == controller; });
    // The window is in the middle of its own close event: destroy it once that is over.
    it->release()->deleteLater();
    // release() left a null pointer in the list. It must go before anything else runs, because
    // findWndControllerFromWindow and the quit loops call through every entry.
    mtAryAudioEditWindowControllers_.erase(it);
    if (mtAryAudioEditWindowControllers_.empty()) showGuideWnd();
    return true;
}

// The flag keeps the items off after this call: validateMenuItems and the triggered handler both
// test it, so neither a focus change nor a shortcut brings Undo back before the protection ends.
void AppDelegate::editWindowControllerStartUndoProtection() {
    undoProtection_ = true;
    undoMenuItem_->setEnabled(false);
    redoMenuItem_->setEnabled(false);
}

void AppDelegate::editWindowControllerEndUndoProtection() {
    undoProtection_ = false;
    validateMenuItems();
}

// Second half of a quit that had to stop exports first. With three windows exporting, the first
// two reports return from the loop and the third goes on. Reports outside such a quit are ignored.
void AppDelegate::editWindowControllerDidEndExport() {
    if (!quitAfterExports_) return;
    for (const auto& c : mtAryAudioEditWindowControllers_)
        if (c->isExporting()) return;
    // Cleared before quitting again; otherwise applicationShouldTerminate would take an export
    // started in the meantime for one it is already waiting for and refuse without asking.
    quitAfterExports_ = false;
    // Not from inside the window's own report.
    QTimer::singleShot(0, this, [this] {
        if (guideWndController_) guideWndController_->quitTheApp();
    });
}

// True lets the quit go on. Exports are settled before unsaved changes, and agreeing to stop them
// still returns false: editWindowControllerDidEndExport starts the quit again once they have
// ended, and only that later pass gets to the question about changes.
bool AppDelegate::applicationShouldTerminate() {
    QStringList exporting, changed;
    for (const auto& c : mtAryAudioEditWindowControllers_) {
        // A recording window refuses its own close, so answers about the other windows would be
        // asked for in vain.
        if (c->operationStatus() == DocumentStatus::Recording) return true;
        if (c->isExporting()) exporting << c->windowTitleText();
        if (c->hasUnsavedChanges()) changed << c->windowTitleText();
    }
    QWidget* parent = QApplication::activeWindow();
    if (!exporting.isEmpty()) {
        // The question was answered and the exports are still winding down: a second Quit neither
        // asks again nor gets through.
        if (quitAfterExports_) return false;
        if (PromptHook::ask(parent, ClosingQuestions::stopExporting(exporting)) !=
            ClosingQuestions::StopExporting)
            return false;
        // Set before the exports are stopped, since a window may report its end from inside
        // stopExporting, and without the flag that report would be ignored and the quit would
        // stall.
        quitAfterExports_ = true;
        for (const auto& c : mtAryAudioEditWindowControllers_)
            c->stopExporting(false);
        return false;
    }
    if (!changed.isEmpty()) {
        const int answer = PromptHook::ask(parent, ClosingQuestions::discardChanges(changed));
        if (answer != ClosingQuestions::Save && answer != ClosingQuestions::Discard) return false;
        for (const auto& c : mtAryAudioEditWindowControllers_) {
            // A save the user cancels keeps every window open.
            if (answer == ClosingQuestions::Save && c->hasUnsavedChanges() &&
                !c->editWindowSession()->saveSessionAction())
                return false;
            c->setDiscardConfirmed(true);
        }
    }
    return true;
}

// The first name found wins, WebM before MOV. An empty result also disables the help entry in
// createMenuActions.
QString AppDelegate::audioEditHelpVideoResource() {
    for (const char* name : {":/AudioEditHelp.webm", ":/AudioEditHelp.mov"})
        if (QFile::exists(QString::fromLatin1(name))) return QString::fromLatin1(name);
    return {};
}

void AppDelegate::showAudioEditHelpVideo() {
    const QString resource = audioEditHelpVideoResource();
    if (resource.isEmpty() || g_strTmpPath.isEmpty()) return;
    // The player is another program: it needs a real file, which the workspace holds.
    const QString path = QDir(g_strTmpPath).filePath(QFileInfo(resource).fileName());
    // A copy from an earlier call is used again. If copying fails, nothing opens and no message
    // appears.
    if (!QFile::exists(path) && !QFile::copy(resource, path)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Uses find because [] would add a null entry for an unknown command, and validateMenuItems walks
// all entries.
QAction* AppDelegate::menuAction(MenuCommand command) const {
    auto it = commandActions_.find(command);
    return it == commandActions_.end() ? nullptr : it->second;
}

// Makes one action per command, disabled until validateMenuItems allows it. An action knows its
// command but no window; the target is looked up when it is triggered, which is what lets all menu
// bars share it.
void AppDelegate::createMenuActions() {
    struct Item {
        MenuCommand command;
        const char* text;
        QKeySequence keys;
    };
    // Each text keeps its mnemonic, unique within its menu; translators may move it.
    const Item items[] = {
        {MenuCommand::New, QT_TR_NOOP("&New"), QKeySequence::New},
        {MenuCommand::Open, QT_TR_NOOP("&Open..."), QKeySequence::Open},
        {MenuCommand::SaveSession, QT_TR_NOOP("&Save Session..."), QKeySequence::Save},
        {MenuCommand::OpenSession, QT_TR_NOOP("Open Sess&ion..."), QKeySequence()},
        {MenuCommand::Export, QT_TR_NOOP("&Export..."), QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuCommand::Close, QT_TR_NOOP("&Close Window"), QKeySequence::Close},
        {MenuCommand::Undo, QT_TR_NOOP("&Undo"), QKeySequence::Undo},
        {MenuCommand::Redo, QT_TR_NOOP("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {MenuCommand::Cut, QT_TR_NOOP("Cu&t"), QKeySequence::Cut},
        {MenuCommand::Copy, QT_TR_NOOP("&Copy"), QKeySequence::Copy},
        {MenuCommand::Paste, QT_TR_NOOP("&Paste"), QKeySequence::Paste},
        {MenuCommand::Delete, QT_TR_NOOP("&Delete"), QKeySequence::Delete},
        {MenuCommand::SelectAll, QT_TR_NOOP("Select &All"), QKeySequence::SelectAll},
        {MenuCommand::ReturnToOrigin, QT_TR_NOOP("&Return to Origin"), QKeySequence()},
        {MenuCommand::FadeIn, QT_TR_NOOP("Fade &In"), QKeySequence()},
        {MenuCommand::FadeOut, QT_TR_NOOP("Fade &Out"), QKeySequence()},
        {MenuCommand::Mute, QT_TR_NOOP("&Silence Selection"), QKeySequence()},
        {MenuCommand::InsertSilence, QT_TR_NOOP("Insert Si&lence..."), QKeySequence()},
        {MenuCommand::Split, QT_TR_NOOP("Add S&plit Mark"), QKeySequence(Qt::CTRL | Qt::Key_M)},
        {MenuCommand::NextSplitMark, QT_TR_NOOP("&Next Split Mark"),
         QKeySequence(Qt::CTRL | Qt::Key_Right)},
        {MenuCommand::PreviousSplitMark, QT_TR_NOOP("Pre&vious Split Mark"),
         QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {MenuCommand::DeleteSplitMark, QT_TR_NOOP("&Delete Split Mark"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        //: The channel an edit acts on.
        {MenuCommand::LeftChannel, QT_TR_NOOP("&Left Channel"), QKeySequence(Qt::CTRL | Qt::Key_1)},
        {MenuCommand::RightChannel, QT_TR_NOOP("&Right Channel"),
         QKeySequence(Qt::CTRL | Qt::Key_2)},
        {MenuCommand::BothChannels, QT_TR_NOOP("&Both Channels"),
         QKeySequence(Qt::CTRL | Qt::Key_3)},
        {MenuCommand::Amplify, QT_TR_NOOP("&Amplify..."), QKeySequence()},
        {MenuCommand::Normalize, QT_TR_NOOP("&Normalise..."), QKeySequence()},
        {MenuCommand::ReduceNoise, QT_TR_NOOP("Reduce Noi&se..."), QKeySequence()},
        {MenuCommand::RepeatLastEffect, QT_TR_NOOP("&Repeat Last Effect"),
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {MenuCommand::AddSplitMarksAtSilences, QT_TR_NOOP("Add Split &Marks at Silences…"),
         QKeySequence()},
        {MenuCommand::StartRecording, QT_TR_NOOP("Start Re&cording"), QKeySequence()},
        {MenuCommand::StopRecording, QT_TR_NOOP("Stop Recordin&g"), QKeySequence()},
        {MenuCommand::SplitsAndTags, QT_TR_NOOP("Splits && &Tags"),
         QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    for (const Item& item : items) {
        // QT_TR_NOOP only marks the texts in the table; they are translated here, so a translator
        // installed after this object is built does not reach them.
        auto* action = new QAction(tr(item.text), this);
        action->setShortcut(item.keys);
        action->setEnabled(false);
        const MenuCommand command = item.command;
        // Asks again at the moment of use. The enabled state is only as fresh as the last
        // validateMenuItems call, and a shortcut opens no menu that would refresh it.
        connect(action, &QAction::triggered, this, [this, command] {
            if (FunctionWndController* c = activeFunctionController();
                c && c->validateMenuCommand(command) &&
                !(undoProtection_ &&
                  (command == MenuCommand::Undo || command == MenuCommand::Redo)))
                c->performMenuCommand(command);
        });
        commandActions_[command] = action;
    }
    // Second names for two entries of the map, not further actions.
    undoMenuItem_ = commandActions_[MenuCommand::Undo];
    redoMenuItem_ = commandActions_[MenuCommand::Redo];

    // Kept out of commandActions_ so that validateMenuItems cannot disable it: quitting has to
    // work from the launcher too. The launcher runs the quit while it exists; without it the event
    // loop is simply ended.
    quitMenuItem_ = new QAction(tr("&Quit Tessaro"), this);
    quitMenuItem_->setShortcut(QKeySequence::Quit);
    // Lets Qt move the entry into the application menu on macOS; elsewhere it stays in the File
    // menu.
    quitMenuItem_->setMenuRole(QAction::QuitRole);
    connect(quitMenuItem_, &QAction::triggered, this, [this] {
        if (guideWndController_)
            guideWndController_->quitTheApp();
        else
            QCoreApplication::quit();
    });

    helpVideoMenuItem_ = new QAction(tr("Audio Editor Help &Video"), this);
    helpVideoMenuItem_->setEnabled(!audioEditHelpVideoResource().isEmpty());
    connect(helpVideoMenuItem_, &QAction::triggered, this, &AppDelegate::showAudioEditHelpVideo);

    helpWndController_ = std::make_unique<HelpWndController>();
    keyboardShortcutsMenuItem_ = new QAction(tr("&Keyboard Shortcuts"), this);
    connect(keyboardShortcutsMenuItem_, &QAction::triggered, this, [this] {
        helpWndController_->showKeyboardShortcuts(shortcutActions(), QApplication::activeWindow());
    });
    aboutMenuItem_ = new QAction(tr("&About Tessaro"), this);
    aboutMenuItem_->setMenuRole(QAction::AboutRole);
    connect(aboutMenuItem_, &QAction::triggered, this,
            [this] { helpWndController_->showAbout(QApplication::activeWindow()); });
}

// Lists the actions in the order of the MenuCommand values, not menu by menu, including those with
// no shortcut. Quit is added by hand because the map does not hold it.
QList<QAction*> AppDelegate::shortcutActions() const {
    QList<QAction*> actions;
    for (const auto& [command, action] : commandActions_)
        actions << action;
    actions << quitMenuItem_;
    return actions;
}

// Puts the same action objects into each bar, so a state set once shows in every window. The menus
// belong to their bar and go with it, while the actions stay. SplitsAndTags is left out here, as
// makeNewEditWindowController puts it into the view menu.
void AppDelegate::installMainMenu(QMainWindow* window, bool editor) {
    QMenuBar* bar = window->menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->addAction(commandActions_[MenuCommand::New]);
    file->addAction(commandActions_[MenuCommand::Open]);
    if (editor) {
        file->addAction(commandActions_[MenuCommand::OpenSession]);
        file->addAction(commandActions_[MenuCommand::SaveSession]);
        file->addAction(commandActions_[MenuCommand::Export]);
    }
    file->addSeparator();
    file->addAction(commandActions_[MenuCommand::Close]);
    file->addAction(quitMenuItem_);
    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->addAction(undoMenuItem_);
    edit->addAction(redoMenuItem_);
    edit->addSeparator();
    for (MenuCommand c : {MenuCommand::Cut, MenuCommand::Copy, MenuCommand::Paste,
                          MenuCommand::Delete, MenuCommand::SelectAll})
        edit->addAction(commandActions_[c]);
    if (editor) {
        edit->addSeparator();
        edit->addAction(commandActions_[MenuCommand::AddSplitMarksAtSilences]);
    }
    QMenu* audio = nullptr;
    QMenu* channels = nullptr;
    if (editor) {
        audio = bar->addMenu(tr("&Audio"));
        for (MenuCommand c :
             {MenuCommand::ReturnToOrigin, MenuCommand::FadeIn, MenuCommand::FadeOut,
              MenuCommand::Mute, MenuCommand::InsertSilence, MenuCommand::Split})
            audio->addAction(commandActions_[c]);
        for (MenuCommand c : {MenuCommand::NextSplitMark, MenuCommand::PreviousSplitMark,
                              MenuCommand::DeleteSplitMark})
            audio->addAction(commandActions_[c]);
        channels = audio->addMenu(tr("C&hannels"));
        for (MenuCommand c :
             {MenuCommand::LeftChannel, MenuCommand::RightChannel, MenuCommand::BothChannels})
            channels->addAction(commandActions_[c]);
        // The record button's way from the keyboard.
        audio->addSeparator();
        audio->addAction(commandActions_[MenuCommand::StartRecording]);
        audio->addAction(commandActions_[MenuCommand::StopRecording]);
    }
    QMenu* effect = editor ? installEffectMenu(bar) : nullptr;
    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(helpVideoMenuItem_);
    help->addAction(keyboardShortcutsMenuItem_);
    help->addSeparator();
    help->addAction(aboutMenuItem_);
    // Refreshes the states just before a menu is seen, as not every change behind them has to come
    // with a signal. Without the editor menus the last three pointers are null and are skipped.
    for (QMenu* menu : {file, edit, audio, channels, effect})
        if (menu) connect(menu, &QMenu::aboutToShow, this, &AppDelegate::validateMenuItems);
}

QMenu* AppDelegate::installEffectMenu(QMenuBar* bar) {
    QMenu* effect = bar->addMenu(tr("Effe&ct"));
    for (MenuCommand c : {MenuCommand::Amplify, MenuCommand::Normalize, MenuCommand::ReduceNoise})
        effect->addAction(commandActions_[c]);
    effect->addSeparator();
    effect->addAction(commandActions_[MenuCommand::RepeatLastEffect]);
    return effect;
}

// Null when the launcher, a dialog or another program's window is active, and the shared commands
// are then all off. The null checks matter during startup, while the recorder and converter are
// still to be built.
FunctionWndController* AppDelegate::activeFunctionController() const {
    QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    if (EditWindowController* editor = findWndControllerFromWindow(active)) return editor;
    if (audioRecordWndController_ && audioRecordWndController_->window() == active)
        return audioRecordWndController_.get();
    if (converterWndController_ && converterWndController_->window() == active)
        return converterWndController_.get();
    return nullptr;
}

// Sets every action on each call, so nothing the previously active window allowed lingers. Undo
// and Redo stay off during protection even if the controller would allow them.
void AppDelegate::validateMenuItems() {
    FunctionWndController* active = activeFunctionController();
    for (auto& [command, action] : commandActions_) {
        bool enabled = active && active->validateMenuCommand(command);
        if (undoProtection_ && (command == MenuCommand::Undo || command == MenuCommand::Redo))
            enabled = false;
        action->setEnabled(enabled);
    }
}
