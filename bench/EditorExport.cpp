// tessaro-bench editor: the export commands.
//   tag FIELD VALUE    the tag of the segment at the edit line (that of the last mark at or before
//                      it); FIELD is title, artist, album, composer, genre, comments, year, track,
//                      tracks, disk or disks; VALUE, the rest of the line, is stored as typed and
//                      an empty one clears the field
//   cover PATH         the cover of that segment ("refused PATH" when it is no image)
//   export FOLDER "FORMAT NAME" [--sample-rate SHOW] [--channels SHOW] [--bitrate SHOW]
//          [--sequential] [single] [name PATTERN]
//                      through the window's Export command with the settings chosen as in its
//                      dialog and FOLDER as if chosen; PATTERN, the rest of the line, is typed
//                      into its File names field ("refused name: REASON" when it is no
//                      pattern; without it, the export's own names); prints each written file,
//                      then "exported N files in S s" ("refused FOLDER" when it is no folder);
//                      with single, one file with chapters is written and the path of the cue
//                      sheet beside it is printed after it (N counts the audio files); when
//                      a file could not be written, the files kept are printed and then
//                      "export failed: REASON" for each failure, and the script stops with exit
//                      status 1
#include "EditorExport.h"

#include "AudioData/AudioConvertManager.h"
#include "AudioData/AudioDataManager.h"
#include "Control/FileManagerReveal.h"
#include "Control/UserDefaultControl.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/NamePatternField.h"
#include "WndController/PromptHook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

#include <cstdio>
#include <map>

namespace {

using Setter = void (ID3Information::*)(const QString&);

const std::map<QString, Setter>& tagFields() {
    static const std::map<QString, Setter> fields = {
        {QStringLiteral("title"), &ID3Information::setId3Title},
        {QStringLiteral("artist"), &ID3Information::setId3Artist},
        {QStringLiteral("album"), &ID3Information::setId3Album},
        {QStringLiteral("composer"), &ID3Information::setId3Composer},
        {QStringLiteral("genre"), &ID3Information::setId3Genre},
        {QStringLiteral("comments"), &ID3Information::setId3Comments},
        {QStringLiteral("year"), &ID3Information::setId3Year},
        {QStringLiteral("track"), &ID3Information::setId3TrackOf},
        {QStringLiteral("tracks"), &ID3Information::setId3Track},
        {QStringLiteral("disk"), &ID3Information::setId3DiskOf},
        {QStringLiteral("disks"), &ID3Information::setId3Disk},
    };
    return fields;
}

void unavailable(const char* name) {
    std::printf("unavailable %s\n", name);
}

// The tags of the segment the edit line is in; null while the window is busy.
ID3Information* segmentTagsAtEditLine(EditWindowController& window) {
    if (window.operationStatus() != DocumentStatus::Idle) return nullptr;
    AudioEditViewController* pane = window.audioEditViewController();
    const SplitMarkInforManager* marks = pane->splitMarkInforManager();
    const QString markID = marks->validSplitIDOfTime(pane->audioEditView()->editLineValue());
    if (markID.isEmpty()) return marks->startSplitMarkInformation()->ID3Infor();
    return marks->ID3InformationByMarkID(markID);
}

// Everything after the first `count` words of `line`, with the spaces after them.
QString afterWords(const QString& line, const QStringList& words, int count) {
    qsizetype at = 0;
    for (int i = 0; i < count; ++i)
        at = line.indexOf(words[i], at) + words[i].size();
    qsizetype start = at;
    while (start < line.size() && line[start].isSpace())
        ++start;
    return line.mid(start);
}

EditorCommandParse prepareTag(EditWindowController& window, const QStringList& words,
                              const QString& line, std::function<void()>* action, QString* error) {
    const auto field = words.size() >= 2 ? tagFields().find(words[1]) : tagFields().end();
    if (field == tagFields().end()) {
        *error = QStringLiteral("usage: tag title|artist|album|composer|genre|comments|year|"
                                "track|tracks|disk|disks VALUE");
        return EditorCommandParse::Malformed;
    }
    const QString value = afterWords(line, words, 2);
    const Setter set = field->second;
    *action = [&window, set, value] {
        ID3Information* tags = segmentTagsAtEditLine(window);
        if (!tags) return unavailable("tag");
        (tags->*set)(value);
        window.audioEditViewController()->splitMarkInforManager()->noteTagsEdited();
    };
    return EditorCommandParse::Ready;
}

EditorCommandParse prepareCover(EditWindowController& window, const QStringList& words,
                                const QString& line, std::function<void()>* action,
                                QString* error) {
    if (words.size() < 2) {
        *error = QStringLiteral("usage: cover PATH");
        return EditorCommandParse::Malformed;
    }
    const QString path = afterWords(line, words, 1);
    *action = [&window, path] {
        ID3Information* tags = segmentTagsAtEditLine(window);
        if (!tags) return unavailable("cover");
        const QImage image(path);
        if (image.isNull()) return void(std::printf("refused %s\n", qPrintable(path)));
        tags->setThumbnailImage(image);
        window.audioEditViewController()->splitMarkInforManager()->noteTagsEdited();
    };
    return EditorCommandParse::Ready;
}

struct ExportRequest {
    QString folder;
    QString format;
    // Pop-up of the settings view and the title to choose in it.
    std::vector<std::pair<QComboBox* (ExportSettingsView::*)() const, QString>> choices;
    bool sequential = false;
    QString namePattern; // as typed; empty for the export's own names
    bool single = false;
};

// The words of `line` as a shell splits them ("..." keeps spaces), each with the offset just
// past it, so that a word can take the rest of the line as it was typed.
std::vector<std::pair<QString, qsizetype>> splitWords(const QString& line) {
    std::vector<std::pair<QString, qsizetype>> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        if (i == line.size()) break;
        QString word;
        bool quoted = false;
        for (; i < line.size() && (quoted || !line[i].isSpace()); ++i) {
            if (line[i] == QLatin1Char('"'))
                quoted = !quoted;
            else
                word += line[i];
        }
        words.emplace_back(word, i);
    }
    return words;
}

bool parseExport(const QString& line, ExportRequest* request, QString* error) {
    const std::vector<std::pair<QString, qsizetype>> words = splitWords(line);
    QStringList args;
    for (const auto& word : words)
        args << word.first;
    static const std::map<QString, QComboBox* (ExportSettingsView::*)() const> options = {
        {QStringLiteral("--sample-rate"), &ExportSettingsView::sampleRatePopButton},
        {QStringLiteral("--channels"), &ExportSettingsView::channelsPopButton},
        {QStringLiteral("--bitrate"), &ExportSettingsView::bitRatePopButton},
    };
    *error = QStringLiteral("usage: export FOLDER \"FORMAT NAME\" [--sample-rate SHOW] "
                            "[--channels SHOW] [--bitrate SHOW] [--sequential] [single] "
                            "[name PATTERN]");
    if (args.size() < 3) return false;
    request->folder = args[1];
    request->format = args[2];
    const FormatInfo table = FormatInfo::fromResource();
    bool editorFormat = false;
    for (int i = 0; i < FormatInfo::editorShortNames().size(); ++i)
        editorFormat = editorFormat || table.editorFormatForNumber(i) == request->format;
    if (!editorFormat) {
        *error = QStringLiteral("export: \"%1\" is not an editor format").arg(request->format);
        return false;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sequential")) {
            request->sequential = true;
            continue;
        }
        if (args[i] == QLatin1String("single")) {
            request->single = true;
            continue;
        }
        if (args[i] == QLatin1String("name")) {
            QString pattern = line.mid(words[size_t(i)].second).trimmed();
            if (pattern.size() >= 2 && pattern.startsWith(QLatin1Char('"')) &&
                pattern.endsWith(QLatin1Char('"')))
                pattern = pattern.mid(1, pattern.size() - 2);
            if (pattern.isEmpty()) return false;
            request->namePattern = pattern;
            break;
        }
        const auto option = options.find(args[i]);
        if (option == options.end() || i + 1 >= args.size()) return false;
        request->choices.emplace_back(option->second, args[++i]);
    }
    return true;
}

// Chooses as the user would in the dialog; false, with the reason on stderr, for a title the
// format does not offer.
bool chooseSettings(ExportSettingsView& settings, const ExportRequest& request) {
    settings.formatSettingButton()->setCurrentText(request.format);
    if (settings.formatSettingButton()->currentText() != request.format) {
        std::fprintf(stderr, "editor: export: no format \"%s\"\n", qPrintable(request.format));
        return false;
    }
    for (const auto& [popUp, title] : request.choices) {
        QComboBox* box = (settings.*popUp)();
        const int index = box->findText(title);
        if (index < 0) {
            std::fprintf(stderr, "editor: export: \"%s\" is not offered for %s\n",
                         qPrintable(title), qPrintable(request.format));
            return false;
        }
        box->setCurrentIndex(index);
    }
    settings.parallelCheckBox()->setChecked(!request.sequential);
    settings.exportLayoutPopButton()->setCurrentIndex(request.single ? 1 : 0);
    NamePatternField* names = settings.namePatternField();
    names->patternEdit()->setText(request.namePattern);
    if (!names->isValid()) {
        std::printf("refused name: %s\n", qPrintable(names->previewText()));
        return false;
    }
    return true;
}

void runExport(EditWindowController& window, const ExportRequest& request, bool* failed) {
    if (!window.validateMenuCommand(MenuCommand::Export)) return unavailable("export");
    if (!QFileInfo(request.folder).isDir())
        return void(std::printf("refused %s\n", qPrintable(request.folder)));
    AudioExportController* exporter = window.audioExportController();
    // The parallel choice is a user default: kept in the run's workspace, not the user's.
    UserDefaultControl::setStoreFile(
        QDir(window.audioDataManager()->workspacePath()).filePath(QStringLiteral("bench.ini")));
    if (!chooseSettings(*exporter->accessoryView(), request)) {
        *failed = true;
        return;
    }
    const QString folder = request.folder;
    PromptHook::setChooseFolder(
        [folder](QWidget*, const QString&, const QString&) { return folder; });
    // Printed from the outcome instead, which also names the files a failed export kept.
    FileManagerReveal::setShower([](const QList<QUrl>&) {});
    QEventLoop loop;
    QList<QUrl> written;
    QStringList errors;
    const auto connection = QObject::connect(exporter, &AudioExportController::exportEnded,
                                             [&](const AudioExportController::Outcome& outcome) {
                                                 written = outcome.files;
                                                 errors = outcome.errors;
                                                 loop.quit();
                                             });
    QElapsedTimer timer;
    timer.start();
    window.performMenuCommand(MenuCommand::Export);
    if (exporter->settingsDialog() && exporter->settingsDialog()->isVisible())
        exporter->settingsDialog()->accept();
    if (exporter->isExporting()) loop.exec();
    QObject::disconnect(connection);
    PromptHook::setChooseFolder({});
    UserDefaultControl::setStoreFile(QString());
    long long audioFiles = 0;
    for (const QUrl& file : std::as_const(written)) {
        std::printf("%s\n", qPrintable(file.toLocalFile()));
        if (!file.toLocalFile().endsWith(QLatin1String(".cue"))) ++audioFiles;
    }
    if (errors.isEmpty())
        std::printf("exported %lld files in %.2f s\n", audioFiles,
                    double(timer.nsecsElapsed()) / 1e9);
    for (const QString& error : std::as_const(errors))
        std::printf("export failed: %s\n", qPrintable(error));
    if (!errors.isEmpty()) *failed = true;
}

} // namespace

EditorCommandParse prepareEditorExportCommand(EditWindowController& window,
                                              const QStringList& words, const QString& line,
                                              std::function<void()>* action, QString* error,
                                              bool* failed) {
    const QString& command = words.front();
    if (command == QLatin1String("tag")) return prepareTag(window, words, line, action, error);
    if (command == QLatin1String("cover")) return prepareCover(window, words, line, action, error);
    if (command != QLatin1String("export")) return EditorCommandParse::NotMine;
    ExportRequest request;
    if (!parseExport(line, &request, error)) return EditorCommandParse::Malformed;
    *action = [&window, request, failed] { runExport(window, request, failed); };
    return EditorCommandParse::Ready;
}
