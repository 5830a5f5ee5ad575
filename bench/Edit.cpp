// tessaro-bench edit SCRIPT: edits a two-channel document from a script, one command a line, each
// line one undo step, over the real audio data store. Times are seconds, handed to the controller
// as written: the lists clamp them to the document, and a delete from A to A reaches to the end.
// CH is 0 (left), 1 (right) or 2 (both, left first). Lines that are empty or start with '#' are
// skipped.
//   insert PATH T      load PATH and insert both its channels at T at unity gain
//   copy A B CH        put the channel copies of A..B on a one-slot clipboard
//   delete A B CH | mute A B CH | fadein A B CH | fadeout A B CH
//   paste T CH         insert the clipboard at T (one copied channel pastes into either)
//   silence T L CH     insert L seconds of silence at T
//   undo | redo
//   length             print "length L0 L1"
//   render OUT.wav     write both channels as playback reads them (44100 Hz, 2-channel float)
// The channels are not brought to equal length; render writes as long as the longer one.
#include "BenchCommand.h"
#include "RenderChannels.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/ReferenceListArchive.h"
#include "Editor/Model/UndoManager.h"

#include <QCborMap>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

const QString kLeftKey = QStringLiteral("TSRKeyOfDoubleLeftTypeValue");
const QString kRightKey = QStringLiteral("TSRKeyOfDoubleRightTypeValue");

class EditScript {
public:
    explicit EditScript(AudioDataManager* store) : store_(store) {
        undoManager_.setGroupsByEvent(false);
        for (auto& channel : channels_) {
            channel->setDataManager(store_);
            channel->setUndoManager(&undoManager_);
        }
    }
    ~EditScript() {
        for (auto& channel : channels_)
            channel->setUndoManager(nullptr);
    }

    // False with `error` set when the line cannot be run.
    bool runLine(const QString& line, QString* error) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return true;
        const QStringList words = trimmed.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString& command = words.front();
        error_.clear();
        bool ok = false;
        if (command == QLatin1String("undo") || command == QLatin1String("redo"))
            ok = runUndoRedo(words);
        else if (command == QLatin1String("length"))
            ok = runLength(words);
        else if (command == QLatin1String("render"))
            ok = runRender(trimmed, words);
        else if (command == QLatin1String("copy"))
            ok = runCopy(words);
        else
            ok = runEdit(trimmed, words);
        if (!ok) *error = error_;
        return ok;
    }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }

    // Any number, out of range or not: range is the lists' business.
    bool number(const QString& text, const char* what, double* value) {
        bool ok = false;
        *value = text.toDouble(&ok);
        if (!ok || std::isnan(*value))
            return fail(QStringLiteral("%1 must be a number of seconds, not \"%2\"")
                            .arg(QLatin1String(what), text));
        return true;
    }

    bool channelChoice(const QString& text, int* choice) {
        bool ok = false;
        *choice = text.toInt(&ok);
        if (!ok || *choice < 0 || *choice > 2)
            return fail(QStringLiteral("CH must be 0, 1 or 2, not \"%1\"").arg(text));
        return true;
    }

    bool span(const QStringList& words, double* a, double* b, int* choice) {
        if (words.size() != 4) return fail(QStringLiteral("usage: %1 A B CH").arg(words.front()));
        return number(words[1], "A", a) && number(words[2], "B", b) &&
               channelChoice(words[3], choice);
    }

    void forChannels(int choice, const std::function<void(AudioEditController&, int)>& edit) {
        if (choice == 0 || choice == 2) edit(*channels_[0], 0);
        if (choice == 1 || choice == 2) edit(*channels_[1], 1);
    }

    bool runUndoRedo(const QStringList& words) {
        if (words.size() != 1) return fail(QStringLiteral("usage: %1").arg(words.front()));
        const bool undo = words.front() == QLatin1String("undo");
        if (undo ? !undoManager_.canUndo() : !undoManager_.canRedo())
            std::fprintf(stderr, "note: nothing to %s\n", qPrintable(words.front()));
        else if (undo)
            undoManager_.undo();
        else
            undoManager_.redo();
        return true;
    }

    bool runLength(const QStringList& words) {
        if (words.size() != 1) return fail(QStringLiteral("usage: length"));
        std::printf("length %.6f %.6f\n", channels_[0]->lengthOfDataSource(),
                    channels_[1]->lengthOfDataSource());
        return true;
    }

    bool runCopy(const QStringList& words) {
        double a = 0, b = 0;
        int choice = 0;
        if (!span(words, &a, &b, &choice)) return false;
        QCborMap record;
        forChannels(choice, [&](AudioEditController& channel, int index) {
            record.insert(index == 0 ? kLeftKey : kRightKey,
                          channel.copyFromTimeToTime(a, b).archivedMap());
        });
        // Through the archive, as the clipboard carries it.
        clipboard_ = ReferenceListArchive::archivedDataWithRootObject(record);
        return true;
    }

    // Commands that change the document: one undo step each.
    bool runEdit(const QString& line, const QStringList& words) {
        std::function<void()> edit;
        if (!prepareEdit(line, words, &edit)) return false;
        undoManager_.beginUndoGrouping();
        edit();
        undoManager_.endUndoGrouping();
        return true;
    }

    bool prepareEdit(const QString& line, const QStringList& words, std::function<void()>* edit) {
        const QString& command = words.front();
        double a = 0, b = 0;
        int choice = 0;
        using Operation = void (AudioEditController::*)(double, double);
        const std::pair<const char*, Operation> spanCommands[] = {
            {"delete", &AudioEditController::deleFromTimeToTime},
            {"mute", &AudioEditController::muteFromTimeToTime},
            {"fadein", &AudioEditController::fadeInFromTimeToTime},
            {"fadeout", &AudioEditController::fadeOutFromTimeToTime},
        };
        for (const auto& [name, operation] : spanCommands) {
            if (command != QLatin1String(name)) continue;
            if (!span(words, &a, &b, &choice)) return false;
            *edit = [=, this, operation = operation] {
                forChannels(choice,
                            [&](AudioEditController& channel, int) { (channel.*operation)(a, b); });
            };
            return true;
        }
        if (command == QLatin1String("insert")) return prepareInsert(line, words, edit);
        if (command == QLatin1String("paste")) return preparePaste(words, edit);
        if (command == QLatin1String("silence")) {
            if (words.size() != 4) return fail(QStringLiteral("usage: silence T L CH"));
            if (!number(words[1], "T", &a) || !number(words[2], "L", &b) ||
                !channelChoice(words[3], &choice))
                return false;
            if (!(b > 0.0)) return fail(QStringLiteral("silence: L must be greater than 0"));
            *edit = [=, this] {
                forChannels(choice, [&](AudioEditController& channel, int) {
                    const AudioReferenceListItem silence(QString(), 0.0, b);
                    const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&silence);
                    channel.insertExistedAudioListRangeLengthAtTime(list.get(), b, a);
                });
            };
            return true;
        }
        return fail(QStringLiteral("unknown command \"%1\"").arg(command));
    }

    // PATH may hold spaces: it is everything between the command and the last word.
    bool prepareInsert(const QString& line, const QStringList& words, std::function<void()>* edit) {
        if (words.size() < 3) return fail(QStringLiteral("usage: insert PATH T"));
        double t = 0;
        if (!number(words.back(), "T", &t)) return false;
        const QString path =
            line.mid(words[0].size()).trimmed().chopped(words.back().size()).trimmed();
        if (!store_->findAudioDataItem(path + QStringLiteral("_0")) &&
            !store_->loadAudioDataFromPath(path))
            return fail(QStringLiteral("insert: the data store refused \"%1\"").arg(path));
        *edit = [=, this] {
            for (int index = 0; index < 2; ++index) {
                const QString nameID =
                    path + (index == 0 ? QStringLiteral("_0") : QStringLiteral("_1"));
                const double length = store_->audioLengthForIDStringTag(nameID);
                const AudioReferenceListItem whole(nameID, 0.0, length);
                const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
                channels_[size_t(index)]->insertExistedAudioListRangeLengthAtTime(list.get(),
                                                                                  length, t);
            }
        };
        return true;
    }

    bool preparePaste(const QStringList& words, std::function<void()>* edit) {
        double t = 0;
        int choice = 0;
        if (words.size() != 3) return fail(QStringLiteral("usage: paste T CH"));
        if (!number(words[1], "T", &t) || !channelChoice(words[2], &choice)) return false;
        if (clipboard_.isEmpty()) return fail(QStringLiteral("paste: nothing has been copied"));
        const QCborMap record = ReferenceListArchive::unarchiveObjectWithData(clipboard_).toMap();
        const auto left = AudioEditChannelCopy::fromArchivedMap(record.value(kLeftKey));
        const auto right = AudioEditChannelCopy::fromArchivedMap(record.value(kRightKey));
        // A copy of one channel goes into whichever channel is chosen.
        std::array<std::optional<AudioEditChannelCopy>, 2> copies{left ? left : right,
                                                                  right ? right : left};
        *edit = [=, this] {
            forChannels(choice, [&](AudioEditController& channel, int index) {
                channel.insertAtTime(copies[size_t(index)] ? &*copies[size_t(index)] : nullptr, t);
            });
        };
        return true;
    }

    bool runRender(const QString& line, const QStringList& words) {
        if (words.size() < 2) return fail(QStringLiteral("usage: render OUT.wav"));
        const QString path = line.mid(words[0].size()).trimmed();
        if (!renderChannelsToWav(*channels_[0], *channels_[1], path))
            return fail(QStringLiteral("render: could not write \"%1\"").arg(path));
        return true;
    }

    AudioDataManager* store_;
    UndoManager undoManager_;
    std::array<std::unique_ptr<AudioEditController>, 2> channels_{
        AudioEditController::audioEditControllerWithID(QStringLiteral("_0")),
        AudioEditController::audioEditControllerWithID(QStringLiteral("_1"))};
    QByteArray clipboard_;
    QString error_;
};

int run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: tessaro-bench edit SCRIPT\n");
        return 2;
    }
    const QString scriptPath = QString::fromStdString(args[0]);
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "edit: cannot read %s\n", args[0].c_str());
        return 1;
    }
    // The channel files of loaded audio live here for the run only.
    QTemporaryDir workspace;
    if (!workspace.isValid()) {
        std::fprintf(stderr, "edit: no temporary directory\n");
        return 1;
    }
    AudioDataManager store(workspace.path());

    int status = 0;
    {
        EditScript editor(&store);
        QTextStream in(&script);
        for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
            QString error;
            if (!editor.runLine(in.readLine(), &error)) {
                std::fprintf(stderr, "edit: %s:%d: %s\n", args[0].c_str(), lineNumber,
                             qPrintable(error));
                status = 1;
                break;
            }
        }
    }
    return status;
}

const bool registered = registerBenchCommand(
    {"edit", "SCRIPT   edit a two-channel document from a script, one command a line", run});

} // namespace
