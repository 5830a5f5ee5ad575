// tessaro-bench editor: the session commands.
//   save PATH       saves the document as a session; prints "saved PATH"
//   session PATH    replaces the document by the session; prints "opened PATH", or
//                   "refused PATH" with the reason on standard error (exit 1). A source that
//                   moved or changed is declined, not located
//   crash           waits for the pending autosave, then ends the process with SIGKILL
//   recover         only as the first command: recovers what the last run with the same
//                   --workspace left; prints "recovered N documents", the first one becoming
//                   the window's document. What did not come back is kept for a later try
//                   (said on standard error), and the workspace is then not emptied at the end
#include "EditorSession.h"

#include "AudioData/EditSessionFile.h"
#include "Control/Workspace.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/EditWindowSession.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

QString pathAfterCommand(const QString& line, const QStringList& words) {
    return line.mid(words.front().size()).trimmed();
}

// The documents of the last run, in the window and then in windows of their own.
void recover(EditorSessionContext context) {
    const QStringList leftovers =
        context.workspace ? context.workspace->leftovers() : QStringList();
    int recovered = 0;
    QStringList kept;
    for (const QString& from : leftovers)
        for (const QString& autosave : EditSessionFile::autosavesIn(from)) {
            EditWindowController* window = &context.window;
            if (recovered > 0) {
                context.windows->push_back(std::make_unique<EditWindowController>(
                    QStringLiteral("EditWindowController"), context.window.audioDataManager()));
                window = context.windows->back().get();
            }
            QString reason;
            if (window->editWindowSession()->recoverSession(autosave, from, &reason)) {
                ++recovered;
            } else {
                if (recovered > 0) context.windows->pop_back();
                std::fprintf(stderr, "editor: could not recover %s: %s\n", qPrintable(autosave),
                             qPrintable(reason));
                if (!kept.contains(from)) kept << from;
            }
        }
    if (context.workspace) context.workspace->leftoversRecovered(kept);
    if (!kept.isEmpty())
        std::fprintf(stderr, "editor: kept for a later try in %s\n",
                     qPrintable(kept.join(QStringLiteral(", "))));
    std::printf("recovered %d documents\n", recovered);
}

} // namespace

EditorCommandParse prepareEditorSessionCommand(EditorSessionContext context,
                                               const QStringList& words, const QString& line,
                                               std::function<void()>* action, QString* error,
                                               bool* failed) {
    const QString& command = words.front();
    EditWindowController& window = context.window;
    if (command == QLatin1String("save") || command == QLatin1String("session")) {
        if (words.size() < 2) {
            *error = QStringLiteral("usage: %1 PATH").arg(command);
            return EditorCommandParse::Malformed;
        }
        const QString path = pathAfterCommand(line, words);
        const bool save = command == QLatin1String("save");
        *action = [&window, path, save, failed] {
            QString reason;
            EditWindowSession* session = window.editWindowSession();
            if (save ? session->saveSession(path, &reason) : session->openSession(path, &reason)) {
                std::printf("%s %s\n", save ? "saved" : "opened", qPrintable(path));
                return;
            }
            if (!save) std::printf("refused %s\n", qPrintable(path));
            std::fprintf(stderr, "editor: %s %s: %s\n", save ? "could not save" : "refused",
                         qPrintable(path), qPrintable(reason));
            *failed = true;
        };
        return EditorCommandParse::Ready;
    }
    if ((command == QLatin1String("crash") || command == QLatin1String("recover")) &&
        words.size() != 1) {
        *error = QStringLiteral("usage: %1").arg(command);
        return EditorCommandParse::Malformed;
    }
    if (command == QLatin1String("crash")) {
        *action = [&window] {
            while (window.editWindowSession()->hasPendingAutosave()) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            std::fflush(stdout);
            ::kill(::getpid(), SIGKILL);
        };
        return EditorCommandParse::Ready;
    }
    if (command == QLatin1String("recover")) {
        if (!context.firstCommand) {
            *error = QStringLiteral("recover: only as the first command of a script");
            return EditorCommandParse::Malformed;
        }
        *action = [context] { recover(context); };
        return EditorCommandParse::Ready;
    }
    return EditorCommandParse::NotMine;
}
