// The effects' shared part: what they work on, the level effects and their measuring.
#include "Editor/Control/EditWindowEffects.h"

#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EffectGain.h"
#include "Editor/Model/UndoManager.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QEventLoop>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

// Rounds to the nearest frame, because a product that falls just short of a whole frame would lose
// one if truncated.
int64_t EditWindowEffects::frameOf(double seconds) {
    return int64_t(std::llround(seconds * AudioSourceItem::kSampleRate));
}

// Turns a reason into a sentence: "the document is empty" becomes "The document is empty." Reasons
// are therefore written in lower case and without a full stop.
QString EditWindowEffects::sentence(const QString& text) {
    return text.left(1).toUpper() + text.mid(1) + QLatin1Char('.');
}

EditWindowEffects::EditWindowEffects(EditDocumentHost& host, AudioEditViewController& pane,
                                     AudioEditController& left, AudioEditController& right,
                                     UndoManager& undo, AudioDataManager* store,
                                     EditWindowPlayback* playback, QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right), undo_(undo),
      store_(store), playback_(playback) {
    // The two normalize kinds share one settings object, which starts out as peak.
    normalizeSettings_.kind = EditEffect::Kind::NormalizePeak;
    noiseSettings_.kind = EditEffect::Kind::ReduceNoise;
}

EditWindowEffects::~EditWindowEffects() {
    // Cancelling first keeps the join short. The join itself is required, since destroying a
    // thread that is still joinable ends the program.
    if (job_) job_->cancel();
    if (worker_ && worker_->joinable()) worker_->join();
}

// Only asks for a stop and returns at once; the work ends when it notices the request. Each
// pointer is tested because usually little or nothing is running.
void EditWindowEffects::cancelEffect() {
    if (cancelMeasuring_) cancelMeasuring_->store(true);
    if (job_) job_->cancel();
    if (running_) running_->cancelled = true;
}

// Tests the same four conditions as unavailableReason, so a change to one must be made in the
// other too.
bool EditWindowEffects::canApplyEffect() const {
    return host_.operationStatus() == DocumentStatus::Idle && host_.lengthOfDataSource() > 0.0 &&
           !isReducingNoise() && !cancelMeasuring_;
}

// With no selection, or with its ends reversed, the target is the whole document. Type 0 gives the
// left channel, 1 the right and 2 both, always left first.
EditWindowEffects::Target EditWindowEffects::currentTarget() const {
    Target target;
    pane_.getEditLineOfTimeFromTimeTo(&target.from, &target.to);
    if (!(target.from < target.to)) {
        target.from = 0.0;
        target.to = host_.lengthOfDataSource();
    }
    const int type = pane_.getCurrentAudioReferenceEditType();
    if (type == 0 || type == 2) target.channels.push_back(&left_);
    if (type == 1 || type == 2) target.channels.push_back(&right_);
    return target;
}

EditWindowEffects::Outcome EditWindowEffects::applyEffect(const EditEffect& effect,
                                                          const Finished& finished) {
    Outcome outcome;
    // Captures the outcome by reference, so it reports whatever has been filled in by the time it
    // is called.
    const auto told = [&]() -> Outcome {
        if (finished) finished(outcome);
        return outcome;
    };
    outcome.reason = unavailableReason();
    if (!outcome.reason.isEmpty()) return told();
    if (effect.kind == EditEffect::Kind::ReduceNoise) {
        outcome = startNoiseReduction(effect, finished);
        // A pending noise reduction has already been given the callback, so calling it here as
        // well would report too early.
        return outcome.pending ? outcome : told();
    }
    const Target target = currentTarget();
    const std::optional<EffectLevels::Levels> levels =
        measureWithProgress(target, EffectGain::needsLoudness(effect));
    if (!levels) {
        outcome.reason = tr("cancelled, the document is as it was");
        return told();
    }
    outcome = applyLevelEffect(effect, target, *levels);
    return told();
}

EditWindowEffects::Outcome EditWindowEffects::applyLevelEffect(const EditEffect& effect,
                                                               const Target& target,
                                                               const EffectLevels::Levels& levels) {
    Outcome outcome;
    const EffectGain::Plan plan = EffectGain::forEffect(effect, levels);
    // No ratios means that the plan refused, and the document is left untouched.
    if (plan.ratios.empty()) {
        outcome.reason = plan.refusal;
        return outcome;
    }
    outcome = applyGains(target, plan.ratios);
    // Set after applyGains, which returns a fresh outcome and would overwrite an earlier note.
    outcome.note = plan.note;
    if (outcome.applied) lastEffect_ = effect;
    return outcome;
}

std::optional<EffectLevels::Levels> EditWindowEffects::measureWithProgress(const Target& target,
                                                                           bool loudness) {
    // Ranges shorter than this are measured directly, without a sheet. Without loudness the limit
    // is twenty times higher: a value of 30 would mean 30 seconds with loudness and 600 without.
    const double inline_ = loudness ? secondsMeasuredInline_ : 20 * secondsMeasuredInline_;
    if (target.to - target.from < inline_) return measure(target, loudness);

    const std::vector<const AudioEditController*> channels(target.channels.begin(),
                                                           target.channels.end());
    // Compared again after the loop; if the index moved, the levels may describe audio that has
    // since changed, and they are dropped.
    const int undoIndex = undo_.undoStack()->index();
    std::atomic<bool> cancel{false};
    std::atomic<double> progress{0.0};
    EffectLevels::Levels levels;
    WaittingAudioConvertWndController sheet(QStringLiteral("WaitWndMeasure"));
    sheet.setCancellable(true);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(100);
    connect(&poll, &QTimer::timeout, &loop,
            [&] { sheet.showProgressValue(float(progress.load())); });
    connect(&sheet, &WaittingAudioConvertWndController::cancelClicked, &loop,
            [&] { cancel.store(true); });
    // Set before availabilityChanged, so that listeners asking canApplyEffect already get a
    // refusal.
    cancelMeasuring_ = &cancel;
    sheet.beginSheetForWindow(host_.documentWindow());
    sheet.startProgress();
    poll.start();
    host_.availabilityChanged();
    // The sheet keeps the window from being edited meanwhile; the loop keeps it drawn.
    std::thread worker([&] {
        levels = EffectLevels::measure(channels, frameOf(target.from), frameOf(target.to), loudness,
                                       &cancel, &progress);
        // The quit is queued, so it is not lost even if the measuring ends before the loop has
        // started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    // Cleared before the flag it points to goes out of scope, and before availabilityChanged, so
    // that effects are offered again.
    cancelMeasuring_ = nullptr;
    poll.stop();
    sheet.endProgress();
    host_.availabilityChanged();
    if (levels.cancelled || undo_.undoStack()->index() != undoIndex) return std::nullopt;
    return levels;
}

// An empty text means that an effect may start.
QString EditWindowEffects::unavailableReason() const {
    if (isReducingNoise()) return tr("noise is being reduced");
    if (cancelMeasuring_) return tr("the selection is being measured");
    if (host_.operationStatus() != DocumentStatus::Idle)
        return tr("the document is playing, recording or exporting");
    if (!(host_.lengthOfDataSource() > 0.0)) return tr("the document is empty");
    return {};
}

EditWindowEffects::Outcome EditWindowEffects::repeatLastEffect(const Finished& finished) {
    if (!lastEffect_) {
        Outcome outcome;
        // A busy or empty document is reported ahead of the missing effect.
        outcome.reason = unavailableReason();
        if (outcome.reason.isEmpty()) outcome.reason = tr("no effect has been applied yet");
        if (finished) finished(outcome);
        return outcome;
    }
    return applyEffect(*lastEffect_, finished);
}

EditWindowEffects::Outcome EditWindowEffects::applyGains(const Target& target,
                                                         const std::vector<double>& ratios) {
    {
        // Makes the gains of both channels one undo step. The ForUndo calls stand on both sides of
        // the edits because a group is undone in reverse order.
        const UndoManager::Group group(undo_);
        pane_.updateBackgroundViewForUndo();
        pane_.updatePreviewForUndo();
        // The ratios are in the order of the target's channels, one for each.
        for (size_t i = 0; i < target.channels.size() && i < ratios.size(); ++i)
            target.channels[i]->amplifyFromTimeToTimeByRatio(target.from, target.to, ratios[i]);
        pane_.updateBackgroundViewForUndo();
        pane_.updatePreviewForUndo();
    }
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
    host_.availabilityChanged();
    Outcome outcome;
    outcome.applied = true;
    return outcome;
}

EffectLevels::Levels EditWindowEffects::measure(const Target& target, bool loudness) const {
    // Copied because a vector of plain pointers does not convert to one of const pointers.
    const std::vector<const AudioEditController*> channels(target.channels.begin(),
                                                           target.channels.end());
    return EffectLevels::measure(channels, frameOf(target.from), frameOf(target.to), loudness);
}

// Returns the stored object itself, so changes made through the reference are kept. For a
// normalize kind, the kind it holds may be the other of the two.
EditEffect& EditWindowEffects::settingsOf(EditEffect::Kind kind) {
    switch (kind) {
    case EditEffect::Kind::Gain:
        return gainSettings_;
    case EditEffect::Kind::NormalizePeak:
    case EditEffect::Kind::NormalizeLoudness:
        return normalizeSettings_;
    case EditEffect::Kind::ReduceNoise:
        break;
    }
    return noiseSettings_;
}
