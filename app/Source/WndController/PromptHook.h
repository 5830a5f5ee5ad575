#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every alert and question the windows put to the user goes through this one replaceable hook,
// and so do their file and folder choosers: a script or a test replaces it and answers at once,
// without a modal loop, seeing the texts the user would read. Without a replacement they are
// message boxes and file dialogs. UI thread only.
class PromptHook {
    Q_DECLARE_TR_FUNCTIONS(PromptHook)
public:
    PromptHook() = delete;

    // `titles` with a mnemonic (&) on each that has none, unique among them: the first free
    // letter that starts a word, else any free letter.
    static QStringList withMnemonics(const QStringList& titles);

    struct Question {
        QString text;
        QString informativeText;
        // Left to right; the first is the default. An alert may leave it empty: it gets "OK".
        QStringList buttons;
        // Answered when the question is dismissed (Escape, closing it).
        int cancelButton = -1;
        // The box's window title, where the platform shows one.
        QString title;
    };
    // An alert with an OK button; a question whose buttons run left to right.
    static Question alert(const QString& text, const QString& informativeText = {});
    static Question question(const QString& text, const QString& informativeText,
                             const QStringList& buttons, int cancelButton);
    // The index of the button chosen.
    using Ask = std::function<int(QWidget* parent, const Question& question)>;
    // A path, or empty when the user declined. `save`: a new file may be named.
    using ChooseFile =
        std::function<QString(QWidget* parent, const QString& caption, const QString& startPath,
                              const QString& filter, bool save)>;

    // A folder, or empty when the user declined.
    using ChooseFolder =
        std::function<QString(QWidget* parent, const QString& caption, const QString& startFolder)>;
    // Existing files, none when the user declined.
    using ChooseFiles = std::function<QStringList(QWidget* parent, const QString& caption)>;

    // Waits for the answer: a modal box unless replaced.
    static int ask(QWidget* parent, const Question& question);
    // An alert that needs no answer: shown over `parent` (window-modal) and returned from at
    // once. Through the same hook as ask, whose answer is then ignored.
    static void tell(QWidget* parent, const Question& alert);
    static QString chooseFile(QWidget* parent, const QString& caption, const QString& startPath,
                              const QString& filter, bool save);
    static QString chooseFolder(QWidget* parent, const QString& caption,
                                const QString& startFolder);
    static QStringList chooseFiles(QWidget* parent, const QString& caption);
    // An empty function brings the dialogs back.
    static void setAsk(Ask ask);
    static void setChooseFile(ChooseFile chooseFile);
    static void setChooseFolder(ChooseFolder chooseFolder);
    static void setChooseFiles(ChooseFiles chooseFiles);
    static bool isReplaced() { return bool(askHook()); }

private:
    static Ask& askHook();
    static ChooseFile& chooseFileHook();
    static ChooseFolder& chooseFolderHook();
    static ChooseFiles& chooseFilesHook();
};
