// tessaro-bench editor SCRIPT [--timing] [--workspace DIR]: drives a real editor window offscreen,
// one command a line, each through the window's own action and availability check; a command the
// window does not allow now does nothing and prints "unavailable CMD". The window is set up as a
// user's would be, with a pane 1200 points wide. Times are seconds; CH is 0 (left), 1 (right), 2
// (both).
//   zoom PPS           the pane's points per second, clamped as the pane clamps them
//   view spectrogram|both|waveform   what the channels show, as chosen in the View menu
//   open PATH          as if chosen in the Open dialog; waits for the import ("refused PATH"); a
//                      cue sheet opens its audio with a mark at each track after the first
//   drop PATH T        as if dropped at time T
//   select A B CH      what a drag from A to B over channel choice CH leaves (no mark chosen)
//   line T             both lines at T, as a click
//   copy | cut | paste | delete | mute | fadein | fadeout | split | selectall | origin
//   silence L          insert L seconds of silence (the dialog's answer)
//   undo | redo
//   length             prints "length L0 L1"
//   marks              prints "marks T1 T2 ..." (the user's split marks)
//   render OUT.wav     writes both channels as edited (44100 Hz, 2-channel float)
//   play S             plays from the edit line through the sound server for S seconds, then
//                      pauses and prints "played to T" (T the start when nothing could play)
//   loop on|off        the loop toggle
//   record S           records S seconds from the input device chosen at set-up into the
//                      document at the edit line, then stops; prints "recorded L" (its length);
//                      "unavailable record" when there is no input device
//   next | previous    the split seeks (playing on from there when playing)
//   silences TH MIN [SEG]  Add Split Marks at Silences with its dialog answered: silence below
//                      TH dBFS lasting MIN s or more, segments of SEG s or more (default 10),
//                      in the selection or the whole document; prints "added N marks"
//   tag | cover | export   see EditorExport.cpp
//   gain | normalize | noise | repeat   see EditorEffects.cpp
//   save | session | crash | recover   see EditorSession.cpp
//   answer BUTTON      the button the next question is answered with (by default its cancel
//                      button, else its first)
// Every alert and question the window puts is printed on standard error as "prompt: TEXT", its
// details each on a line of its own after "  ", and the button chosen as "answered BUTTON"
// (none for an alert).
// With --timing every command also prints "CMD took M ms", its refresh included. An unknown
// command or a malformed line stops the script with exit status 2.
// --workspace DIR: DIR is the workspace, with its lock inside, emptied at a normal end as the
// application's is (unless a recovery left documents in it to try again); a run whose first command
// is not "recover" discards what an earlier run left there. Without it the workspace is a temporary
// folder of the run. File choosers are cancelled.
#include "BenchCommand.h"
#include "EditorEffects.h"
#include "EditorExport.h"
#include "EditorSession.h"
#include "RenderChannels.h"

#include "AppDelegate.h"
#include "AudioData/AudioDataManager.h"
#include "Control/UserDefaultControl.h"
#include "Control/Workspace.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/EditWindowSpectrogram.h"
#include "Editor/Control/EditorViewMode.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/View/AudioEditView.h"
#include "WndController/PromptHook.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kPaneWidth = 1200;

class EditorScript {
public:
    EditorScript(bool timing, Workspace* workspace, AudioDataManager* store)
        : timing_(timing), workspace_(workspace),
          window_(QStringLiteral("EditWindowController"), store) {
        QMainWindow* main = window_.mainWindow();
        main->setWindowOpacity(1.0);
        main->show();
        QCoreApplication::processEvents();
        const int extra =
            kPaneWidth - main->findChild<QWidget*>(QStringLiteral("audioEditViewHost"))->width();
        main->resize(main->width() + extra, main->height());
        QCoreApplication::processEvents();
    }

    // False with `error` set when the line is malformed or its command unknown.
    bool runLine(const QString& line, QString* error) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return true;
        words_ = trimmed.split(QRegularExpression(QStringLiteral("\\s+")));
        line_ = trimmed;
        const QString command = words_.front();
        std::function<void()> action;
        error_.clear();
        if (!prepare(command, &action)) {
            *error = error_;
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        ++commandsRun_;
        action();
        // The refresh the command causes: the window draws what changed.
        window_.mainWindow()->repaint();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (timing_) std::printf("%s took %.3f ms\n", qPrintable(command), ms);
        std::fflush(stdout);
        QCoreApplication::processEvents();
        return true;
    }

    bool failed() const { return ioFailed_; }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    bool number(const QString& text, double* value) {
        bool ok = false;
        *value = text.toDouble(&ok);
        if (!ok || !std::isfinite(*value))
            return fail(QStringLiteral("\"%1\" is not a number").arg(text));
        return true;
    }

    bool arity(qsizetype count, const char* usage) {
        if (words_.size() == count) return true;
        return fail(QStringLiteral("usage: %1").arg(QLatin1String(usage)));
    }

    // Everything after the command; for a drop, up to the last word.
    QString restOfLine(bool withoutLastWord) const {
        QString rest = line_.mid(words_.front().size()).trimmed();
        if (withoutLastWord) rest = rest.chopped(words_.back().size()).trimmed();
        return rest;
    }

    // Through the window's menu command, when it allows it now.
    std::function<void()> menu(MenuCommand command, const QString& name) {
        return [this, command, name] {
            if (window_.validateMenuCommand(command))
                window_.performMenuCommand(command);
            else
                unavailable(name);
        };
    }

    void unavailable(const QString& name) { std::printf("unavailable %s\n", qPrintable(name)); }

    AudioEditViewController* pane() const { return window_.audioEditViewController(); }
    AudioEditView* overlay() const { return pane()->audioEditView(); }

    bool prepare(const QString& command, std::function<void()>* action) {
        static const std::map<QString, MenuCommand> menuCommands = {
            {QStringLiteral("copy"), MenuCommand::Copy},
            {QStringLiteral("cut"), MenuCommand::Cut},
            {QStringLiteral("paste"), MenuCommand::Paste},
            {QStringLiteral("delete"), MenuCommand::Delete},
            {QStringLiteral("mute"), MenuCommand::Mute},
            {QStringLiteral("fadein"), MenuCommand::FadeIn},
            {QStringLiteral("fadeout"), MenuCommand::FadeOut},
            {QStringLiteral("split"), MenuCommand::Split},
            {QStringLiteral("selectall"), MenuCommand::SelectAll},
            {QStringLiteral("origin"), MenuCommand::ReturnToOrigin},
            {QStringLiteral("undo"), MenuCommand::Undo},
            {QStringLiteral("redo"), MenuCommand::Redo},
        };
        if (auto it = menuCommands.find(command); it != menuCommands.end()) {
            if (!arity(1, qPrintable(command))) return false;
            *action = menu(it->second, command);
            return true;
        }
        if (command == QLatin1String("zoom")) return prepareZoom(action);
        if (command == QLatin1String("view")) return prepareView(action);
        if (command == QLatin1String("open")) return prepareOpen(action);
        if (command == QLatin1String("drop")) return prepareDrop(action);
        if (command == QLatin1String("select")) return prepareSelect(action);
        if (command == QLatin1String("line")) return prepareLine(action);
        if (command == QLatin1String("silence")) return prepareSilence(action);
        if (command == QLatin1String("length")) return prepareLength(action);
        if (command == QLatin1String("marks")) return prepareMarks(action);
        if (command == QLatin1String("render")) return prepareRender(action);
        if (command == QLatin1String("play")) return preparePlay(action);
        if (command == QLatin1String("loop")) return prepareLoop(action);
        if (command == QLatin1String("record")) return prepareRecord(action);
        if (command == QLatin1String("answer")) {
            if (words_.size() < 2) return fail(QStringLiteral("usage: answer BUTTON"));
            *action = [this, button = restOfLine(false)] { nextAnswer_ = button; };
            return true;
        }
        if (command == QLatin1String("next") || command == QLatin1String("previous"))
            return prepareSplitSeek(command == QLatin1String("next"), action);
        if (command == QLatin1String("silences")) return prepareSilences(action);
        // The session and export commands parse themselves; the first that knows the word wins.
        EditorCommandParse parse =
            prepareEditorSessionCommand({window_, workspace_, &recovered_, commandsRun_ == 0},
                                        words_, line_, action, &error_, &ioFailed_);
        if (parse == EditorCommandParse::NotMine)
            parse = prepareEditorExportCommand(window_, words_, line_, action, &error_, &ioFailed_);
        if (parse == EditorCommandParse::NotMine)
            parse = prepareEditorEffectCommand(window_, words_, action, &error_);
        if (parse != EditorCommandParse::NotMine) return parse == EditorCommandParse::Ready;
        return fail(QStringLiteral("unknown command \"%1\"").arg(command));
    }

    bool prepareZoom(std::function<void()>* action) {
        double pps = 0;
        if (!arity(2, "zoom PPS") || !number(words_[1], &pps)) return false;
        if (!(pps > 0)) return fail(QStringLiteral("zoom: PPS must be greater than 0"));
        *action = [this, pps] {
            pane()->updateResizeRatio(1000.0 / pps);
            pane()->updatePreivewFrame();
            window_.updateResizeRatio();
        };
        return true;
    }

    // The choice is a user default: kept in the run's workspace, not the user's.
    bool prepareView(std::function<void()>* action) {
        EditorViewMode mode = EditorViewMode::Waveform;
        if (words_.size() != 2 || !editorViewModeOfName(words_[1], mode))
            return fail(QStringLiteral("usage: view spectrogram|both|waveform"));
        *action = [this, mode] {
            UserDefaultControl::setStoreFile(QDir(window_.audioDataManager()->workspacePath())
                                                 .filePath(QStringLiteral("bench.ini")));
            window_.spectrogram()->viewModeAction(mode)->trigger();
            UserDefaultControl::setStoreFile(QString());
        };
        return true;
    }

    bool prepareOpen(std::function<void()>* action) {
        if (words_.size() < 2) return fail(QStringLiteral("usage: open PATH"));
        const QString path = restOfLine(false);
        *action = [this, path] {
            if (!window_.validateMenuCommand(MenuCommand::Open)) return unavailable("open");
            QEventLoop loop;
            bool accepted = false;
            window_.opening()->openActionThread(path, [&](bool ok) {
                accepted = ok;
                loop.quit();
            });
            if (window_.isOpeningFile()) loop.exec();
            if (!accepted) std::printf("refused %s\n", qPrintable(path));
        };
        return true;
    }

    bool prepareDrop(std::function<void()>* action) {
        double t = 0;
        if (words_.size() < 3 || !number(words_.back(), &t))
            return fail(QStringLiteral("usage: drop PATH T"));
        const QString path = restOfLine(true);
        *action = [this, path, t] {
            if (window_.operationStatus() != DocumentStatus::Idle) return unavailable("drop");
            const double before = pane()->lengthOfDataSource();
            dropFileAt(path, std::clamp(t, 0.0, before));
            // The drop decodes on the window's worker.
            QEventLoop wait;
            while (window_.isOpeningFile())
                wait.processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (pane()->lengthOfDataSource() == before)
                std::printf("refused %s\n", qPrintable(path));
        };
        return true;
    }

    // The events a file manager's drag sends to the overlay, ending in a drop at time t.
    void dropFileAt(const QString& path, double t) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPointF at(t * overlay()->pixelsCountPerSecond(), overlay()->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay(), &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay(), &drop);
    }

    bool prepareSelect(std::function<void()>* action) {
        double a = 0, b = 0, ch = 0;
        if (!arity(4, "select A B CH") || !number(words_[1], &a) || !number(words_[2], &b) ||
            !number(words_[3], &ch))
            return false;
        if (ch != 0 && ch != 1 && ch != 2) return fail(QStringLiteral("select: CH is 0, 1 or 2"));
        *action = [this, a, b, ch] {
            if (window_.operationStatus() != DocumentStatus::Idle) return unavailable("select");
            const double length = pane()->lengthOfDataSource();
            overlay()->setDraggingMarkLineID(QString());
            overlay()->setEnumEditType(int(ch));
            overlay()->setEditLineValue(std::clamp(std::min(a, b), 0.0, length));
            overlay()->setAssistLineValue(std::clamp(std::max(a, b), 0.0, length));
            pane()->didClickOnce();
        };
        return true;
    }

    bool prepareLine(std::function<void()>* action) {
        double t = 0;
        if (!arity(2, "line T") || !number(words_[1], &t)) return false;
        *action = [this, t] {
            if (window_.operationStatus() != DocumentStatus::Idle) return unavailable("line");
            const double at = std::clamp(t, 0.0, pane()->lengthOfDataSource());
            overlay()->setDraggingMarkLineID(QString());
            overlay()->setEditLineValue(at);
            overlay()->setAssistLineValue(at);
            pane()->didClickOnce();
        };
        return true;
    }

    bool prepareSilence(std::function<void()>* action) {
        double length = 0;
        if (!arity(2, "silence L") || !number(words_[1], &length)) return false;
        *action = [this, length] {
            if (!window_.validateMenuCommand(MenuCommand::InsertSilence) ||
                window_.operationStatus() != DocumentStatus::Idle)
                return unavailable("silence");
            window_.insertMuteOfLength(length);
        };
        return true;
    }

    bool prepareLength(std::function<void()>* action) {
        if (!arity(1, "length")) return false;
        *action = [this] {
            std::printf("length %.3f %.3f\n",
                        window_.leftAudioEditController()->lengthOfDataSource(),
                        window_.rightAudioEditController()->lengthOfDataSource());
        };
        return true;
    }

    bool prepareMarks(std::function<void()>* action) {
        if (!arity(1, "marks")) return false;
        *action = [this] {
            const SplitMarkInforManager* marks = pane()->splitMarkInforManager();
            std::printf("marks");
            for (qsizetype i = 0; i < marks->countOfSplitMarks(); ++i)
                std::printf(" %.3f", marks->SplitMarkInformationByIndex(i)->markTime());
            std::printf("\n");
        };
        return true;
    }

    bool preparePlay(std::function<void()>* action) {
        double seconds = 0;
        if (!arity(2, "play SECONDS") || !number(words_[1], &seconds)) return false;
        if (seconds < 0) return fail(QStringLiteral("play: SECONDS must not be negative"));
        *action = [this, seconds] {
            if (window_.operationStatus() != DocumentStatus::Idle) return unavailable("play");
            const QString said = window_.soundServerMessage();
            window_.playback()->startPlayingAction();
            QElapsedTimer played;
            played.start();
            // Playback may pause by itself at the document's end.
            while (window_.operationStatus() == DocumentStatus::Playing &&
                   played.elapsed() < qint64(seconds * 1000)) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            window_.stopPlaying();
            if (window_.soundServerMessage() != said)
                std::printf("%s\n", qPrintable(window_.soundServerMessage()));
            std::printf("played to %.3f\n", pane()->getRecordLineOfTime());
        };
        return true;
    }

    bool prepareRecord(std::function<void()>* action) {
        double seconds = 0;
        if (!arity(2, "record SECONDS") || !number(words_[1], &seconds)) return false;
        if (seconds < 0) return fail(QStringLiteral("record: SECONDS must not be negative"));
        *action = [this, seconds] {
            if (!window_.validateMenuCommand(MenuCommand::StartRecording))
                return unavailable("record");
            const QString said = window_.soundServerMessage();
            const double before = window_.lengthOfDataSource();
            window_.recording()->startRecordingAction();
            QElapsedTimer recorded;
            recorded.start();
            while (window_.operationStatus() == DocumentStatus::Recording &&
                   recorded.elapsed() < qint64(seconds * 1000)) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            QEventLoop loop;
            bool inserted = false;
            window_.recording()->stopRecordingAction([&] {
                inserted = true;
                loop.quit();
            });
            if (!inserted && window_.recording()->isFinishing()) loop.exec();
            if (window_.soundServerMessage() != said)
                std::printf("%s\n", qPrintable(window_.soundServerMessage()));
            std::printf("recorded %.3f\n", window_.lengthOfDataSource() - before);
        };
        return true;
    }

    bool prepareLoop(std::function<void()>* action) {
        if (!arity(2, "loop on|off")) return false;
        const QString value = words_[1];
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return fail(QStringLiteral("usage: loop on|off"));
        *action = [this, on = value == QLatin1String("on")] {
            auto* loop = window_.window()->findChild<QPushButton*>(QStringLiteral("playLoop"));
            if (!loop->isEnabled()) return unavailable("loop");
            loop->setChecked(on);
        };
        return true;
    }

    bool prepareSplitSeek(bool next, std::function<void()>* action) {
        if (!arity(1, next ? "next" : "previous")) return false;
        *action = [this, next] {
            if (window_.operationStatus() == DocumentStatus::Recording ||
                window_.lengthOfDataSource() == 0)
                return unavailable(next ? "next" : "previous");
            if (next)
                window_.playback()->seekToNextSplitAction();
            else
                window_.playback()->seekToLastSplitAction();
        };
        return true;
    }

    bool prepareSilences(std::function<void()>* action) {
        SilenceSplitter::Settings settings;
        if (words_.size() != 3 && words_.size() != 4)
            return fail(QStringLiteral("usage: silences THRESHOLD_DB SHORTEST_SILENCE "
                                       "[SHORTEST_SEGMENT]"));
        if (!number(words_[1], &settings.thresholdDb) ||
            !number(words_[2], &settings.shortestSilence) ||
            (words_.size() == 4 && !number(words_[3], &settings.shortestSegment)))
            return false;
        if (!(settings.shortestSilence > 0) || settings.shortestSegment < 0)
            return fail(QStringLiteral("silences: SHORTEST_SILENCE must be greater than 0 and "
                                       "SHORTEST_SEGMENT not negative"));
        *action = [this, settings] {
            if (!window_.validateMenuCommand(MenuCommand::AddSplitMarksAtSilences))
                return unavailable("silences");
            std::printf("added %d marks\n", window_.addSplitMarksAtSilences(settings));
        };
        return true;
    }

    bool prepareRender(std::function<void()>* action) {
        if (words_.size() < 2) return fail(QStringLiteral("usage: render OUT.wav"));
        const QString path = restOfLine(false);
        *action = [this, path] {
            if (!renderChannelsToWav(*window_.leftAudioEditController(),
                                     *window_.rightAudioEditController(), path)) {
                std::fprintf(stderr, "editor: could not write %s\n", qPrintable(path));
                ioFailed_ = true;
            }
        };
        return true;
    }

public:
    // The driver's answer to the window's prompts: printed on standard error, so that standard
    // output keeps one line per result, and answered at once.
    int answerPrompt(const PromptHook::Question& question) {
        std::fprintf(stderr, "prompt: %s\n", qPrintable(question.text));
        for (const QString& line :
             question.informativeText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        if (question.buttons.size() < 2) return 0;
        int chosen = question.cancelButton >= 0 ? question.cancelButton : 0;
        if (!nextAnswer_.isEmpty()) {
            const qsizetype asked = question.buttons.indexOf(nextAnswer_);
            if (asked >= 0) chosen = int(asked);
            nextAnswer_.clear();
        }
        std::fprintf(stderr, "answered %s\n", qPrintable(question.buttons.at(chosen)));
        return chosen;
    }

private:
    bool timing_ = false;
    bool ioFailed_ = false;
    Workspace* workspace_ = nullptr;
    int commandsRun_ = 0;
    QString nextAnswer_;
    EditWindowController window_;
    // Documents recovered beyond the first.
    std::vector<std::unique_ptr<EditWindowController>> recovered_;
    QStringList words_;
    QString line_;
    QString error_;
};

// The first word of the script's first command, or empty.
QString firstCommandOf(QFile& script) {
    QTextStream in(&script);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            return line.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
    }
    return {};
}

// After the script, `show` leaves the window up until it is closed.
int runScript(const std::vector<std::string>& args, bool show) {
    bool timing = false;
    QString workspaceDir;
    bool usage = args.empty();
    for (size_t i = 1; i < args.size() && !usage; ++i) {
        if (args[i] == "--timing" && !show)
            timing = true;
        else if (args[i] == "--workspace" && i + 1 < args.size())
            workspaceDir = QString::fromStdString(args[++i]);
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, show ? "usage: tessaro-bench show-editor SCRIPT [--workspace DIR]\n"
                                  : "usage: tessaro-bench editor SCRIPT [--timing] "
                                    "[--workspace DIR]\n");
        return 2;
    }
    QFile script(QString::fromStdString(args[0]));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "editor: cannot read %s\n", args[0].c_str());
        return 1;
    }
    // The channel files of loaded audio, recordings and autosaves live here.
    QTemporaryDir temporary;
    std::unique_ptr<Workspace> workspace;
    if (!workspaceDir.isEmpty()) {
        QString error;
        workspace = Workspace::claimAt(workspaceDir, &error);
        if (!workspace) {
            std::fprintf(stderr, "editor: %s\n", qPrintable(error));
            return 1;
        }
        if (firstCommandOf(script) != QLatin1String("recover")) {
            workspace->discardLeftovers();
            workspace->empty();
        }
        script.seek(0);
    } else if (!temporary.isValid()) {
        std::fprintf(stderr, "editor: no temporary directory\n");
        return 1;
    }
    const QString workspacePath = workspace ? workspace->path() : temporary.path();
    AudioDataManager store(workspacePath);
    PromptHook::setChooseFile(
        [](QWidget*, const QString&, const QString&, const QString&, bool) { return QString(); });

    // Looked at as the application shows it.
    if (show) AppDelegate::applyDesktopLook();
    int status = 0;
    {
        EditorScript editor(timing, workspace.get(), &store);
        // Shown, the window's prompts are the real dialogs to be looked at.
        if (show) {
            PromptHook::setAsk({});
            PromptHook::setChooseFile({});
        } else {
            PromptHook::setAsk([&editor](QWidget*, const PromptHook::Question& question) {
                return editor.answerPrompt(question);
            });
        }
        QTextStream in(&script);
        for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
            const QString line = in.readLine();
            QString error;
            if (!editor.runLine(line, &error)) {
                std::fprintf(stderr, "editor: %s:%d: %s: %s\n", args[0].c_str(), lineNumber,
                             qPrintable(line.trimmed()), qPrintable(error));
                status = 2;
                break;
            }
            if (editor.failed()) {
                status = 1;
                break;
            }
        }
        // A failed command is looked at too; a malformed script is not.
        if (show && status != 2) QApplication::exec();
        PromptHook::setAsk({});
    }
    PromptHook::setAsk({});
    PromptHook::setChooseFile({});
    // A recovery that did not fully succeed keeps the workspace for a later try.
    if (workspace && workspace->leftovers().isEmpty()) workspace->empty();
    return status;
}

int run(const std::vector<std::string>& args) {
    return runScript(args, false);
}

int show(const std::vector<std::string>& args) {
    return runScript(args, true);
}

const bool registered = registerBenchCommand(
    {"editor",
     "SCRIPT [--timing] [--workspace DIR]   drive an editor window from a script, one command a "
     "line",
     run, true});

const bool registeredShow = registerBenchCommand(
    {"show-editor",
     "SCRIPT [--workspace DIR]   run an editor script, then leave its window up to be looked at",
     show, true});

} // namespace
