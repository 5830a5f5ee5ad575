// Split marks at the silences of the document: the stored peaks are read in one walk over the
// edit lists, so a long recording is scanned without touching its audio files.
#include "Editor/Control/EditWindowController.h"

#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SilenceMarksWindowController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "WndController/PromptHook.h"

#include <algorithm>

namespace {

// Writes up to six significant digits without trailing zeros, so 0.5 stays "0.5" and 2.0 becomes
// "2". It serves the decibel threshold as well as the times.
QString secondsText(double seconds) {
    return QString::number(seconds, 'g', 6);
}

// Why a search added nothing, in the user's own numbers.
QString noMarksReason(const SilenceSplitter::Settings& settings, size_t silencesFound) {
    // Separates two cases: nothing was quiet for long enough, or silences were found but none
    // could take a mark. Each message quotes the settings that ruled the marks out.
    if (silencesFound == 0)
        return EditWindowController::tr(
                   "No silence below %1 dBFS lasts %2 s or more between two sounds.")
            .arg(secondsText(settings.thresholdDb), secondsText(settings.shortestSilence));
    return EditWindowController::tr(
               "Each silence found would leave a segment shorter than %1 s, or has "
               "a split mark already.")
        .arg(secondsText(settings.shortestSegment));
}

} // namespace

void EditWindowController::addSplitMarksAtSilencesAction() {
    if (!validateMenuCommand(MenuCommand::AddSplitMarksAtSilences)) return;
    SilenceSplitter::Settings settings;
    if (!silenceMarksWndController_->askSettings(window(), &settings)) return;
    addSplitMarksAtSilences(settings);
}

// Searches the selection, or the whole document if there is none, and returns how many marks were
// added. It also returns 0, without a message, when the command is not available.
int EditWindowController::addSplitMarksAtSilences(const SilenceSplitter::Settings& settings) {
    // The dialog ran an event loop: the document may have started playing meanwhile.
    if (!validateMenuCommand(MenuCommand::AddSplitMarksAtSilences)) return 0;
    AudioEditViewController* pane = audioEditViewController_.get();
    const double length = lengthOfDataSource();
    double from = 0, to = 0;
    pane->getEditLineOfTimeFromTimeTo(&from, &to);
    if (from > to) std::swap(from, to);
    // A selection wholly past the end shrinks to nothing here: with a length of 10, 12 to 15
    // becomes 10 to 10, and the search then covers 0 to 10.
    from = std::clamp(from, 0.0, length);
    to = std::clamp(to, 0.0, length);
    if (!(to > from)) {
        from = 0;
        to = length;
    }
    const int rate = SilenceSplitter::kLevelsPerSecond;
    std::vector<float> levels = leftAudioEditController_->levelsFromTimeToTime(from, to, rate);
    const std::vector<float> right =
        rightAudioEditController_->levelsFromTimeToTime(from, to, rate);
    // The louder channel decides, so a passage counts as silent only when both are quiet.
    for (size_t k = 0; k < levels.size() && k < right.size(); ++k)
        levels[k] = std::max(levels[k], right[k]);

    SplitMarkInforManager& marks = *pane->splitMarkInforManager();
    // Holds the document's ends and all existing marks, even those outside the selection, so that
    // new segments are measured against their real neighbours. The list is not sorted here: a mark
    // at 20 in a document of 60 gives 0, 60, 20.
    std::vector<double> boundaries = {0.0, length};
    for (qsizetype i = 0; i < marks.countOfSplitMarks(); ++i)
        boundaries.push_back(marks.SplitMarkInformationByIndex(i)->markTime());
    const SilenceSplitter::Result found =
        SilenceSplitter::marksAtSilences(levels, from, std::move(boundaries), settings);

    if (!found.marks.empty()) {
        std::vector<std::unique_ptr<SplitMarkInformation>> added;
        for (double time : found.marks)
            added.push_back(std::make_unique<SplitMarkInformation>(time));
        // Makes all the new marks a single undo step. The group ends with this block, before the
        // message below is shown.
        const UndoManager::Group group(*undoManager_);
        marks.addSplitMarks(std::move(added));
    }
    const qsizetype count = qsizetype(found.marks.size());
    PromptHook::tell(
        window(),
        count > 0 ? PromptHook::alert(count == 1 ? tr("Added %n split mark", nullptr, int(count))
                                                 : tr("Added %n split marks", nullptr, int(count)))
                  : PromptHook::alert(tr("No split marks were added"),
                                      noMarksReason(settings, found.silencesFound)));
    return int(count);
}
