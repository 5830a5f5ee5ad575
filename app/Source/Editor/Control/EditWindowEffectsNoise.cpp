// Reduce Noise: learning the noise, the worker that cleans, its preview, and the cleaned audio
// going into the document.
#include "Editor/Control/EditWindowEffects.h"

#include "AudioData/AudioDataManager.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EditWindowPlayback.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QDir>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

// The store refuses audio shorter than this, and a stretch of noise that short says little.
constexpr double kShortestNoiseSpan = 0.1; // seconds
// The start of a longer stretch is enough to know its noise.
constexpr double kLongestNoiseSpan = 30.0; // seconds

// The filter's noise floor for noise of `rmsDb`: about 10 dB above the noise's RMS level takes
// it out fully (measured on white noise at -39 and -59 dBFS); sensitivity moves it 5 dB either
// way.
double noiseFloorFor(double rmsDb, double sensitivity) {
    // Noise at -50 dBFS gives a floor of -40 at sensitivity 0 and -35 at 1. Noise at -95 would
    // give -85 and is held at -80.
    return std::clamp(rmsDb + 10.0 + 5.0 * std::clamp(sensitivity, -1.0, 1.0), -80.0, -20.0);
}

} // namespace

// Takes the mean square of each chosen channel's samples as its noise level. The results gather in
// a local array and replace the profile only when every chosen channel gave one, so a refusal
// leaves the earlier profile as it was.
EditWindowEffects::Outcome EditWindowEffects::learnNoise() {
    Outcome outcome;
    outcome.reason = unavailableReason();
    if (!outcome.reason.isEmpty()) return outcome;
    const Target target = currentTarget();
    // Written as a negated comparison so that a span that is not a number is refused too.
    if (!(target.to - target.from >= kShortestNoiseSpan)) {
        outcome.reason = tr("the selection is shorter than 0.1 s");
        return outcome;
    }
    const int64_t a = frameOf(target.from);
    // At most 30 s are read, which is 1,323,000 frames at 44100 Hz.
    const int64_t b = std::min(frameOf(target.to), a + frameOf(kLongestNoiseSpan));
    constexpr int64_t kChunk = 1 << 16;
    // One buffer serves all chunks and channels; a span shorter than a chunk gets only what it
    // needs.
    std::vector<float> samples(size_t(std::min(kChunk, b - a)));
    std::array<std::optional<double>, 2> learned;
    for (const AudioEditController* channel : target.channels) {
        double sum = 0;
        for (int64_t at = a; at < b; at += kChunk) {
            // The last chunk is cut to what remains, so nothing past the span is counted.
            const int64_t n = std::min(kChunk, b - at);
            channel->renderFramesFromFrame(samples.data(), at, n);
            for (int64_t i = 0; i < n; ++i)
                sum += double(samples[size_t(i)]) * samples[size_t(i)];
        }
        // The logarithm of zero has no finite value, so a silent channel ends the learning, even
        // if the other one has noise.
        if (!(sum > 0)) {
            outcome.reason = tr("the selection is silent, there is no noise to learn");
            return outcome;
        }
        // Ten times the logarithm of the mean square equals twenty times that of the RMS: an RMS
        // of 0.01 has a mean square of 0.0001 and gives -40 dBFS.
        learned[channel == &left_ ? 0 : 1] = 10.0 * std::log10(sum / double(b - a));
    }
    // Both sides are replaced. A channel that was not chosen loses its old level and later borrows
    // the other's.
    noiseDb_ = learned;
    outcome.applied = true;
    return outcome;
}

// Gate for both the preview and the real run: an empty result means a refusal, with the words in
// `reason`. The callers go on to use store_ and the workspace path without testing them again.
std::vector<NoiseReductionJob::Channel>
EditWindowEffects::noiseChannelsFor(const EditEffect& effect, const Target& target,
                                    QString* reason) const {
    if (!hasNoiseProfile()) {
        *reason = tr("learn the noise from a stretch of pure noise first");
        return {};
    }
    // The negated form also refuses a reduction that is not a number.
    if (!(effect.reductionDb >= EditEffect::kLowestReduction &&
          effect.reductionDb <= EditEffect::kHighestReduction)) {
        *reason = tr("the reduction must lie between 1 and 60 dB");
        return {};
    }
    if (!store_ || store_->workspacePath().isEmpty()) {
        *reason = tr("there is no workspace to write the cleaned audio to");
        return {};
    }
    if (!(target.to - target.from >= kShortestNoiseSpan)) {
        *reason = tr("the selection is shorter than 0.1 s");
        return {};
    }
    std::vector<NoiseReductionJob::Channel> channels;
    for (AudioEditController* controller : target.channels) {
        // A channel that learned nothing takes the other's noise.
        const size_t side = controller == &left_ ? 0 : 1;
        // hasNoiseProfile above guarantees at least one level, so when this side has none the
        // other must.
        const double noiseDb = noiseDb_[side] ? *noiseDb_[side] : *noiseDb_[1 - side];
        NoiseReductionJob::Channel channel;
        channel.controller = controller;
        channel.reductionDb = effect.reductionDb;
        channel.noiseFloorDb = noiseFloorFor(noiseDb, effect.sensitivity);
        // Maps 0 to 1 onto whole steps from 0 to 10: 0.25 becomes 2.5 and rounds to 3.
        channel.gainSmoothing = int(std::lround(std::clamp(effect.smoothing, 0.0, 1.0) * 10));
        channels.push_back(channel);
    }
    return channels;
}

// The tick in the name keeps files made at different moments apart, which matters because the
// document refers to cleaned audio by its path. Needs store_ set, as noiseChannelsFor has checked.
QString EditWindowEffects::cleanedAudioPath() const {
    return QDir(store_->workspacePath())
        .filePath(QString::asprintf("denoised_%lld.wav",
                                    static_cast<long long>(ToolControl::monotonicTick())));
}

// Cleans first and touches the player afterwards, so a failed cleaning leaves a preview that is
// already playing as it was.
bool EditWindowEffects::previewNoiseReduction(const EditEffect& effect, QString* reason) {
    if (!playback_) {
        *reason = tr("there is no player");
        return false;
    }
    const bool previewing = playback_->isPreviewing();
    // While a preview plays the availability check is passed over, so that a changed setting can
    // be heard without stopping it.
    if (!previewing) {
        *reason = unavailableReason();
        if (!reason->isEmpty()) return false;
    }
    const Target target = currentTarget();
    const double to = std::min(target.to, target.from + kPreviewSeconds);
    const Target stretch{target.from, to, target.channels};
    std::vector<NoiseReductionJob::Channel> channels = noiseChannelsFor(effect, stretch, reason);
    if (channels.empty()) return false;
    const QString path = cleanedAudioPath();
    NoiseReductionJob job(std::move(channels), frameOf(stretch.from), frameOf(stretch.to), *store_,
                          path);
    // Runs the job on the calling thread, which waits for it; the stretch of at most
    // kPreviewSeconds keeps that short.
    const NoiseReductionJob::Result result = job.run();
    if (!result.written) {
        *reason = tr("the preview could not be made: %1").arg(result.error);
        return false;
    }
    // Started only when nothing is previewing yet, at unity because the cleaned audio is to be
    // heard as rendered.
    if (!previewing &&
        !playback_->startPreview(stretch.from, stretch.to, pane_.getCurrentAudioReferenceEditType(),
                                 {1.0f, 1.0f})) {
        *reason = tr("nothing can be heard now");
        return false;
    }
    // The store knows the file's first channel by its path with "_0" added. Set after
    // startPreview, since it changes what a running preview plays.
    playback_->setPreviewAudio(store_->findAudioDataItem(result.path + QStringLiteral("_0")));
    return true;
}

// Sets up the job and what is needed to judge it later, shows the sheet, then starts the worker
// and returns pending. The worker only runs the job and posts its result back;
// finishNoiseReduction does the rest on this object's thread.
EditWindowEffects::Outcome EditWindowEffects::startNoiseReduction(const EditEffect& effect,
                                                                  const Finished& finished) {
    Outcome outcome;
    const Target target = currentTarget();
    std::vector<NoiseReductionJob::Channel> channels =
        noiseChannelsFor(effect, target, &outcome.reason);
    if (channels.empty()) return outcome;
    job_ = std::make_unique<NoiseReductionJob>(std::move(channels), frameOf(target.from),
                                               frameOf(target.to), *store_, cleanedAudioPath());
    running_ = std::make_unique<Running>();
    running_->target = target;
    running_->effect = effect;
    running_->finished = finished;
    // Compared again when the job ends, to notice an edit made meanwhile.
    running_->undoIndex = undo_.undoStack()->index();

    // The sheet and timer are made once and kept, so Cancel and the timeout are not connected
    // again for each run.
    if (!progressSheet_) {
        progressSheet_ =
            std::make_unique<WaittingAudioConvertWndController>(QStringLiteral("WaitWndEffect"));
        progressSheet_->setCancellable(true);
        connect(progressSheet_.get(), &WaittingAudioConvertWndController::cancelClicked, this,
                &EditWindowEffects::cancelEffect);
        progressTimer_ = new QTimer(this);
        progressTimer_->setInterval(100);
        connect(progressTimer_, &QTimer::timeout, this, [this] {
            // A plain poll: the worker updates the progress and this thread reads it ten times a
            // second.
            if (job_) progressSheet_->showProgressValue(float(job_->progress().load()));
        });
    }
    progressSheet_->beginSheetForWindow(host_.documentWindow());
    progressSheet_->startProgress();
    progressSheet_->showProgressValue(0.0f);
    progressTimer_->start();
    // Comes after job_ is set, so whoever asks now finds a noise reduction running.
    host_.availabilityChanged();

    // The worker gets the bare pointer; job_ keeps the object alive until finishNoiseReduction has
    // joined the thread.
    NoiseReductionJob* job = job_.get();
    worker_ = std::make_unique<std::thread>([this, job] {
        NoiseReductionJob::Result result = job->run();
        // Queued to this object's thread with the result copied along, so running_ is never
        // touched from the worker.
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                running_->result = result;
                finishNoiseReduction();
            },
            Qt::QueuedConnection);
    });
    outcome.pending = true;
    return outcome;
}

void EditWindowEffects::finishNoiseReduction() {
    // The thread must have ended before the job it ran is destroyed below.
    if (worker_ && worker_->joinable()) worker_->join();
    worker_.reset();
    job_.reset();
    progressTimer_->stop();
    progressSheet_->endProgress();
    // Moved out first, so that `finished` may start another noise reduction without overwriting
    // the one being reported.
    const std::unique_ptr<Running> running = std::move(running_);
    Outcome outcome;
    const NoiseReductionJob::Result& result = running->result;
    // Cancel is tested before all else: a file that was fully written is still dropped if Cancel
    // came before this call.
    if (result.cancelled || running->cancelled) {
        outcome.reason = tr("cancelled, the document is as it was");
    } else if (!result.written) {
        outcome.reason = tr("the cleaned audio could not be written: %1").arg(result.error);
    } else if (undo_.undoStack()->index() != running->undoIndex ||
               host_.operationStatus() != DocumentStatus::Idle) {
        outcome.reason = tr("the document changed meanwhile; it is left as it is");
    } else {
        insertCleanedAudio(running->target, result.path);
        outcome.applied = true;
        lastEffect_ = running->effect;
        settingsOf(EditEffect::Kind::ReduceNoise) = running->effect;
    }
    // Told before the callback or the alert, when job_ is already gone, so the commands can be
    // enabled again.
    host_.availabilityChanged();
    // A callback hears every outcome, a cancelled one included. Without one only a failure is
    // shown, as the user who cancelled knows it.
    if (running->finished) {
        running->finished(outcome);
    } else if (!outcome.applied && !result.cancelled && !running->cancelled) {
        PromptHook::tell(host_.documentWindow(), PromptHook::alert(tr("The noise was not reduced"),
                                                                   sentence(outcome.reason)));
    }
}

void EditWindowEffects::insertCleanedAudio(const Target& target, const QString& path) {
    const double length = target.to - target.from;
    {
        // Makes the deletions and insertions on all channels one undo step; it closes with the
        // inner block, before the pane is refreshed.
        const UndoManager::Group group(undo_);
        host_.registerRefreshForUndo();
        for (size_t i = 0; i < target.channels.size(); ++i) {
            // The file's first channel holds the first channel cleaned, its second the last.
            const QString nameID = path + (i == 0 ? QStringLiteral("_0") : QStringLiteral("_1"));
            const AudioReferenceListItem cleaned(nameID, 0.0, length);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&cleaned);
            // The gains are in the cleaned audio: the span plays it at unity.
            target.channels[i]->deleFromTimeToTime(target.from, target.to);
            // Puts back exactly the length just deleted, so later audio returns to its place: for
            // a span from 10 to 14 s, what followed moves to 10 and then back to 14.
            target.channels[i]->insertExistedAudioListRangeLengthAtTime(list.get(), length,
                                                                        target.from);
        }
        // Registered at both ends of the group because undo runs through it backwards and redo
        // forwards.
        host_.registerRefreshForUndo();
    }
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
}
