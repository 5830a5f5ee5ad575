/*
 * Puts questions, messages and file choices to the user, unless a hook set beforehand answers in
 * place of the window. Each public call looks at its hook first; ask and tell share one, while the
 * three choosers have one each. Without a hook, ask and the choosers wait in a nested event loop
 * and return the answer, but tell opens its box and returns at once. The hooks are shared by the
 * whole process and stay until they are replaced.
 */
#include "WndController/PromptHook.h"

#include "Window/FileChooser.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

QStringList buttonsOf(const PromptHook::Question& question) {
    return question.buttons.isEmpty() ? QStringList{PromptHook::tr("OK")} : question.buttons;
}

// The box with its buttons in order; `buttons` receives them so the answer can be found.
QMessageBox* makeBox(QWidget* parent, const PromptHook::Question& question,
                     QList<QAbstractButton*>& buttons) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, question.title, question.text,
                                QMessageBox::NoButton, parent);
    box->setInformativeText(question.informativeText);
    // Read by a screen reader as the box appears (QMessageBox sends the Alert event).
    box->setAccessibleName(question.title.isEmpty() ? question.text : question.title);
    // The text is the accessible name when there is no title, so it is put in the description only
    // when a title has taken that place.
    box->setAccessibleDescription(question.title.isEmpty()
                                      ? question.informativeText
                                      : question.text + QLatin1Char('\n') + question.informativeText);
    const QStringList titles = PromptHook::withMnemonics(buttonsOf(question));
    for (qsizetype i = 0; i < titles.size(); ++i) {
        // All buttons share one role, so the answer is found by a button's place in `buttons`, not
        // by its role.
        QPushButton* button = box->addButton(titles[i], QMessageBox::ActionRole);
        button->setAccessibleName(QString(titles[i]).remove(QLatin1Char('&')));
        buttons << button;
        if (i == 0) box->setDefaultButton(button);
        // A cancelButton outside the list, such as -1, matches no button and sets no escape button
        // here.
        if (i == question.cancelButton) box->setEscapeButton(button);
    }
    // The caller did not list this OK, so its cancelButton need not point at it; Escape is tied to
    // the button here.
    if (question.buttons.isEmpty()) box->setEscapeButton(buttons.front());
    return box;
}

// The chooser's dialog, waited for: the callers read the answer where they asked.
QStringList runChooser(QWidget* parent, const FileChooser::Request& request) {
    QStringList chosen;
    QEventLoop loop;
    // The lambda refers to locals of this function, so the answer must come while the loop runs. A
    // quit before exec has no effect, and a choice that is never reported would leave the loop
    // waiting.
    FileChooser::choose(parent, request, [&](const QStringList& paths) {
        chosen = paths;
        loop.quit();
    });
    loop.exec();
    return chosen;
}

} // namespace

// Letters the caller marked are gathered from all titles first, so an automatic mark on an early
// title cannot take a letter marked in a later one. Titles that hold a mark come back unchanged.
QStringList PromptHook::withMnemonics(const QStringList& titles) {
    QString taken;
    for (const QString& title : titles) {
        const qsizetype amp = title.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < title.size()) taken += title.at(amp + 1).toLower();
    }
    QStringList marked;
    for (const QString& title : titles) {
        if (title.contains(QLatin1Char('&'))) {
            marked << title;
            continue;
        }
        QString withMark = title;
        // The first letter of a word not taken yet, else any letter not taken yet.
        qsizetype at = -1;
        // "Save", "Skip" and "Skip All" become "&Save", "S&kip" and "Skip &All": the second finds
        // its S taken and no other word start, so the second pass gives it the k.
        for (int pass = 0; pass < 2 && at < 0; ++pass)
            for (qsizetype i = 0; i < title.size() && at < 0; ++i) {
                const QChar c = title.at(i);
                const bool wordStart = i == 0 || title.at(i - 1).isSpace();
                if (c.isLetterOrNumber() && (pass == 1 || wordStart) && !taken.contains(c.toLower()))
                    at = i;
            }
        // A title whose letters are all taken stays without a mark.
        if (at >= 0) {
            taken += title.at(at).toLower();
            withMark.insert(at, QLatin1Char('&'));
        }
        marked << withMark;
    }
    return marked;
}

PromptHook::Question PromptHook::alert(const QString& text, const QString& informativeText) {
    Question alert;
    alert.text = text;
    alert.informativeText = informativeText;
    alert.buttons = {tr("OK")};
    // OK is also the cancel answer, so Escape and a click give the same result.
    alert.cancelButton = 0;
    return alert;
}

PromptHook::Question PromptHook::question(const QString& text, const QString& informativeText,
                                          const QStringList& buttons, int cancelButton) {
    Question question;
    question.text = text;
    question.informativeText = informativeText;
    question.buttons = buttons;
    question.cancelButton = cancelButton;
    return question;
}

// A static inside the function is made on first use, so a hook can be set even during the start-up
// of other statics. The reference lets setAsk assign to it.
PromptHook::Ask& PromptHook::askHook() {
    static Ask hook;
    return hook;
}

PromptHook::ChooseFile& PromptHook::chooseFileHook() {
    static ChooseFile hook;
    return hook;
}

PromptHook::ChooseFolder& PromptHook::chooseFolderHook() {
    static ChooseFolder hook;
    return hook;
}

PromptHook::ChooseFiles& PromptHook::chooseFilesHook() {
    static ChooseFiles hook;
    return hook;
}

int PromptHook::ask(QWidget* parent, const Question& question) {
    if (askHook()) return askHook()(parent, question);
    QList<QAbstractButton*> buttons;
    std::unique_ptr<QMessageBox> box(makeBox(parent, question, buttons));
    box->exec();
    // Without a clicked button indexOf gives -1, and the question's cancelButton is returned even
    // if it is no valid index.
    const qsizetype chosen = buttons.indexOf(box->clickedButton());
    return chosen >= 0 ? int(chosen) : question.cancelButton;
}

void PromptHook::tell(QWidget* parent, const Question& alert) {
    if (askHook()) {
        askHook()(parent, alert);
        return;
    }
    QList<QAbstractButton*> buttons;
    QMessageBox* box = makeBox(parent, alert, buttons);
    // Nobody waits for this box, so it deletes itself on closing; `buttons` is needed only while
    // the box is being made.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
}

QString PromptHook::chooseFile(QWidget* parent, const QString& caption, const QString& startPath,
                               const QString& filter, bool save) {
    if (chooseFileHook()) return chooseFileHook()(parent, caption, startPath, filter, save);
    FileChooser::Request request;
    request.mode = save ? FileChooser::Mode::NewFile : FileChooser::Mode::OneFile;
    request.title = caption;
    request.startFolder = startPath;
    request.nameFilter = filter;
    // An empty list yields a null string here, so no choice reaches the caller as an empty path.
    return runChooser(parent, request).value(0);
}

QString PromptHook::chooseFolder(QWidget* parent, const QString& caption,
                                 const QString& startFolder) {
    if (chooseFolderHook()) return chooseFolderHook()(parent, caption, startFolder);
    FileChooser::Request request;
    request.mode = FileChooser::Mode::Folder;
    request.title = caption;
    request.acceptLabel = tr("Select");
    request.startFolder = startFolder;
    return runChooser(parent, request).value(0);
}

QStringList PromptHook::chooseFiles(QWidget* parent, const QString& caption) {
    if (chooseFilesHook()) return chooseFilesHook()(parent, caption);
    FileChooser::Request request;
    request.mode = FileChooser::Mode::Files;
    request.title = caption;
    request.acceptLabel = tr("Choose");
    return runChooser(parent, request);
}

void PromptHook::setAsk(Ask ask) {
    // Takes effect for both ask and tell; an empty Ask brings the boxes back.
    askHook() = std::move(ask);
}

void PromptHook::setChooseFile(ChooseFile chooseFile) {
    chooseFileHook() = std::move(chooseFile);
}

void PromptHook::setChooseFolder(ChooseFolder chooseFolder) {
    chooseFolderHook() = std::move(chooseFolder);
}

void PromptHook::setChooseFiles(ChooseFiles chooseFiles) {
    chooseFilesHook() = std::move(chooseFiles);
}
