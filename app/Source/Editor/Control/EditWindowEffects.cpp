#include "Editor/Control/EditWindowEffects.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioSourceItem.h"
#include "Control/ToolControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EditWindowPlayback.h"
#include "Editor/Control/EffectGain.h"
#include "Editor/Control/EffectLevels.h"
#include "Editor/Control/NoiseReductionJob.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/EffectSettingsDialog.h"
#include "WndController/PromptHook.h"
#include "WndController/WaittingAudioConvertWndController.h"

#include <QDir>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

int64_t frameOf(double seconds) {
    return int64_t(std::llround(seconds * AudioSourceItem::kSampleRate));
}

// The store refuses audio shorter than this, and a stretch of noise that short says little.
constexpr double kShortestNoiseSpan = 0.1; // seconds

// The filter's noise floor for noise of `rmsDb`: about 10 dB above the noise's RMS level takes
// it out fully (measured on white noise at -39 and -59 dBFS); sensitivity moves it 5 dB either
// way.
double noiseFloorFor(double rmsDb, double sensitivity) {
    return std::clamp(rmsDb + 10.0 + 5.0 * std::clamp(sensitivity, -1.0, 1.0), -80.0, -20.0);
}

QString sentence(const QString& text) {
    return text.left(1).toUpper() + text.mid(1) + QLatin1Char('.');
}

} // namespace

EditWindowEffects::EditWindowEffects(EditDocumentHost& host, AudioEditViewController& pane,
                                     AudioEditController& left, AudioEditController& right,
                                     UndoManager& undo, AudioDataManager* store,
                                     EditWindowPlayback* playback, QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right), undo_(undo),
      store_(store), playback_(playback) {
    normalizeSettings_.kind = EditEffect::Kind::NormalizePeak;
    noiseSettings_.kind = EditEffect::Kind::ReduceNoise;
}

struct EditWindowEffects::Running {
    Target target;
    EditEffect effect;
    Finished finished;
    // The document as the job began; a change meanwhile drops what the job made.
    int undoIndex = 0;
    // Cancel was pressed: even a job that finished just before is not used.
    bool cancelled = false;
    NoiseReductionJob::Result result;
};

EditWindowEffects::~EditWindowEffects() {
    if (job_) job_->cancel();
    if (worker_ && worker_->joinable()) worker_->join();
}

void EditWindowEffects::cancelEffect() {
    if (cancelMeasuring_) cancelMeasuring_->store(true);
    if (job_) job_->cancel();
    if (running_) running_->cancelled = true;
}

bool EditWindowEffects::canApplyEffect() const {
    return host_.operationStatus() == DocumentStatus::Idle && host_.lengthOfDataSource() > 0.0 &&
           !isReducingNoise() && !cancelMeasuring_;
}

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
    const auto told = [&]() -> Outcome {
        if (finished) finished(outcome);
        return outcome;
    };
    outcome.reason = unavailableReason();
    if (!outcome.reason.isEmpty()) return told();
    if (effect.kind == EditEffect::Kind::ReduceNoise) {
        outcome = startNoiseReduction(effect, finished);
        return outcome.pending ? outcome : told();
    }
    const Target target = currentTarget();
    const std::optional<EffectLevels::Levels> levels =
        measureWithProgress(target, EffectGain::needsLoudness(effect));
    if (!levels) {
        outcome.reason = QStringLiteral("cancelled, the document is as it was");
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
    if (plan.ratios.empty()) {
        outcome.reason = plan.refusal;
        return outcome;
    }
    outcome = applyGains(target, plan.ratios);
    outcome.note = plan.note;
    if (outcome.applied) lastEffect_ = effect;
    return outcome;
}

std::optional<EffectLevels::Levels> EditWindowEffects::measureWithProgress(const Target& target,
                                                                           bool loudness) {
    const double inline_ = loudness ? secondsMeasuredInline_ : 20 * secondsMeasuredInline_;
    if (target.to - target.from < inline_) return measure(target, loudness);

    const std::vector<const AudioEditController*> channels(target.channels.begin(),
                                                           target.channels.end());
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
    cancelMeasuring_ = &cancel;
    sheet.beginSheetForWindow(host_.documentWindow());
    sheet.startProgress();
    poll.start();
    host_.availabilityChanged();
    // The sheet keeps the window from being edited meanwhile; the loop keeps it drawn.
    std::thread worker([&] {
        levels = EffectLevels::measure(channels, frameOf(target.from), frameOf(target.to), loudness,
                                       &cancel, &progress);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    cancelMeasuring_ = nullptr;
    poll.stop();
    sheet.endProgress();
    host_.availabilityChanged();
    if (levels.cancelled || undo_.undoStack()->index() != undoIndex) return std::nullopt;
    return levels;
}

QString EditWindowEffects::unavailableReason() const {
    if (isReducingNoise()) return QStringLiteral("noise is being reduced");
    if (cancelMeasuring_) return QStringLiteral("the selection is being measured");
    if (host_.operationStatus() != DocumentStatus::Idle)
        return QStringLiteral("the document is playing, recording or exporting");
    if (!(host_.lengthOfDataSource() > 0.0)) return QStringLiteral("the document is empty");
    return {};
}

EditWindowEffects::Outcome EditWindowEffects::repeatLastEffect(const Finished& finished) {
    if (!lastEffect_) {
        Outcome outcome;
        outcome.reason = unavailableReason();
        if (outcome.reason.isEmpty())
            outcome.reason = QStringLiteral("no effect has been applied yet");
        if (finished) finished(outcome);
        return outcome;
    }
    return applyEffect(*lastEffect_, finished);
}

EditWindowEffects::Outcome EditWindowEffects::learnNoise() {
    Outcome outcome;
    outcome.reason = unavailableReason();
    if (!outcome.reason.isEmpty()) return outcome;
    double from = 0, to = 0;
    pane_.getEditLineOfTimeFromTimeTo(&from, &to);
    if (!(to - from >= kShortestNoiseSpan)) {
        outcome.reason = QStringLiteral("select at least 0.1 s of pure noise first");
        return outcome;
    }
    const Target target = currentTarget();
    const std::vector<const AudioEditController*> channels(target.channels.begin(),
                                                           target.channels.end());
    const int64_t a = frameOf(target.from), b = frameOf(target.to);
    std::array<std::optional<double>, 2> learned;
    std::vector<float> samples(size_t(b - a));
    for (const AudioEditController* channel : channels) {
        channel->renderFramesFromFrame(samples.data(), a, b - a);
        double sum = 0;
        for (float s : samples)
            sum += double(s) * s;
        if (!(sum > 0)) {
            outcome.reason = QStringLiteral("the selection is silent, there is no noise to learn");
            return outcome;
        }
        learned[channel == &left_ ? 0 : 1] = 10.0 * std::log10(sum / double(samples.size()));
    }
    noiseDb_ = learned;
    outcome.applied = true;
    return outcome;
}

std::vector<NoiseReductionJob::Channel>
EditWindowEffects::noiseChannelsFor(const EditEffect& effect, const Target& target,
                                    QString* reason) const {
    if (!hasNoiseProfile()) {
        *reason = QStringLiteral("learn the noise from a stretch of pure noise first");
        return {};
    }
    if (!(effect.reductionDb >= EditEffect::kLowestReduction &&
          effect.reductionDb <= EditEffect::kHighestReduction)) {
        *reason = QStringLiteral("the reduction must lie between 1 and 60 dB");
        return {};
    }
    if (!store_ || store_->workspacePath().isEmpty()) {
        *reason = QStringLiteral("there is no workspace to write the cleaned audio to");
        return {};
    }
    if (!(target.to - target.from >= kShortestNoiseSpan)) {
        *reason = QStringLiteral("the selection is shorter than 0.1 s");
        return {};
    }
    std::vector<NoiseReductionJob::Channel> channels;
    for (AudioEditController* controller : target.channels) {
        // A channel that learned nothing takes the other's noise.
        const size_t side = controller == &left_ ? 0 : 1;
        const double noiseDb = noiseDb_[side] ? *noiseDb_[side] : *noiseDb_[1 - side];
        NoiseReductionJob::Channel channel;
        channel.controller = controller;
        channel.reductionDb = effect.reductionDb;
        channel.noiseFloorDb = noiseFloorFor(noiseDb, effect.sensitivity);
        channel.gainSmoothing = int(std::lround(std::clamp(effect.smoothing, 0.0, 1.0) * 10));
        channels.push_back(channel);
    }
    return channels;
}

QString EditWindowEffects::cleanedAudioPath() const {
    return QDir(store_->workspacePath())
        .filePath(QString::asprintf("denoised_%lld.wav",
                                    static_cast<long long>(ToolControl::monotonicTick())));
}

bool EditWindowEffects::previewNoiseReduction(const EditEffect& effect, QString* reason) {
    if (!playback_) {
        *reason = QStringLiteral("there is no player");
        return false;
    }
    const bool previewing = playback_->isPreviewing();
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
    const NoiseReductionJob::Result result = job.run();
    if (!result.written) {
        *reason = QStringLiteral("the preview could not be made: %1").arg(result.error);
        return false;
    }
    if (!previewing &&
        !playback_->startPreview(stretch.from, stretch.to, pane_.getCurrentAudioReferenceEditType(),
                                 {1.0f, 1.0f})) {
        *reason = QStringLiteral("nothing can be heard now");
        return false;
    }
    playback_->setPreviewAudio(store_->findAudioDataItem(result.path + QStringLiteral("_0")));
    return true;
}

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
    running_->undoIndex = undo_.undoStack()->index();

    if (!progressSheet_) {
        progressSheet_ =
            std::make_unique<WaittingAudioConvertWndController>(QStringLiteral("WaitWndEffect"));
        progressSheet_->setCancellable(true);
        connect(progressSheet_.get(), &WaittingAudioConvertWndController::cancelClicked, this,
                &EditWindowEffects::cancelEffect);
        progressTimer_ = new QTimer(this);
        progressTimer_->setInterval(100);
        connect(progressTimer_, &QTimer::timeout, this, [this] {
            if (job_) progressSheet_->showProgressValue(float(job_->progress().load()));
        });
    }
    progressSheet_->beginSheetForWindow(host_.documentWindow());
    progressSheet_->startProgress();
    progressSheet_->showProgressValue(0.0f);
    progressTimer_->start();
    host_.availabilityChanged();

    NoiseReductionJob* job = job_.get();
    worker_ = std::make_unique<std::thread>([this, job] {
        NoiseReductionJob::Result result = job->run();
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
    if (worker_ && worker_->joinable()) worker_->join();
    worker_.reset();
    job_.reset();
    progressTimer_->stop();
    progressSheet_->endProgress();
    const std::unique_ptr<Running> running = std::move(running_);
    Outcome outcome;
    const NoiseReductionJob::Result& result = running->result;
    if (result.cancelled || running->cancelled) {
        outcome.reason = QStringLiteral("cancelled, the document is as it was");
    } else if (!result.written) {
        outcome.reason =
            QStringLiteral("the cleaned audio could not be written: %1").arg(result.error);
    } else if (undo_.undoStack()->index() != running->undoIndex ||
               host_.operationStatus() != DocumentStatus::Idle) {
        outcome.reason = QStringLiteral("the document changed meanwhile; it is left as it is");
    } else {
        insertCleanedAudio(running->target, result.path);
        outcome.applied = true;
        lastEffect_ = running->effect;
        settingsOf(EditEffect::Kind::ReduceNoise) = running->effect;
    }
    host_.availabilityChanged();
    if (running->finished) {
        running->finished(outcome);
    } else if (!outcome.applied && !result.cancelled && !running->cancelled) {
        PromptHook::tell(host_.documentWindow(),
                         PromptHook::alert(QStringLiteral("The noise was not reduced"),
                                           sentence(outcome.reason)));
    }
}

void EditWindowEffects::insertCleanedAudio(const Target& target, const QString& path) {
    const double length = target.to - target.from;
    {
        const UndoManager::Group group(undo_);
        host_.registerRefreshForUndo();
        for (size_t i = 0; i < target.channels.size(); ++i) {
            // The file's first channel holds the first channel cleaned, its second the last.
            const QString nameID = path + (i == 0 ? QStringLiteral("_0") : QStringLiteral("_1"));
            const AudioReferenceListItem cleaned(nameID, 0.0, length);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&cleaned);
            // The gains are in the cleaned audio: the span plays it at unity.
            target.channels[i]->deleFromTimeToTime(target.from, target.to);
            target.channels[i]->insertExistedAudioListRangeLengthAtTime(list.get(), length,
                                                                        target.from);
        }
        host_.registerRefreshForUndo();
    }
    pane_.updatePreview();
    pane_.updatePreivewFrame();
    pane_.updateBackgroundView();
}

EditWindowEffects::Outcome EditWindowEffects::applyGains(const Target& target,
                                                         const std::vector<double>& ratios) {
    {
        const UndoManager::Group group(undo_);
        pane_.updateBackgroundViewForUndo();
        pane_.updatePreviewForUndo();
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
    const std::vector<const AudioEditController*> channels(target.channels.begin(),
                                                           target.channels.end());
    return EffectLevels::measure(channels, frameOf(target.from), frameOf(target.to), loudness);
}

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

QString EditWindowEffects::summaryOf(const EditEffect& effect, const EffectLevels::Levels& levels,
                                     bool* applicable, QString* warning) {
    *applicable = false;
    warning->clear();
    if (effect.kind == EditEffect::Kind::ReduceNoise) {
        *applicable = true;
        return QStringLiteral("Reduces what matches the learned noise by %1 dB.")
            .arg(effect.reductionDb, 0, 'f', 1);
    }
    const EffectGain::Plan plan = EffectGain::forEffect(effect, levels);
    if (plan.ratios.empty()) return QStringLiteral("Nothing to apply: %1.").arg(plan.refusal);
    *applicable = true;
    double before = 0.0, after = 0.0;
    for (size_t i = 0; i < levels.peaks.size() && i < plan.ratios.size(); ++i) {
        before = std::max(before, levels.peaks[i]);
        after = std::max(after, levels.peaks[i] * plan.ratios[i]);
    }
    if (plan.limited) *warning = plan.note.left(1).toUpper() + plan.note.mid(1) + QLatin1Char('.');
    if (effect.kind != EditEffect::Kind::Gain || !plan.limited) {
        if (effect.allowClipping && after > 1.0)
            *warning = QStringLiteral("The peak goes above 0 dBFS: it will clip when exported.");
    }
    return QStringLiteral("Gain %1 dB: the peak %2 becomes %3.")
        .arg(plan.appliedDb, 0, 'f', 2)
        .arg(EffectGain::dbfsText(before), EffectGain::dbfsText(after));
}

std::array<float, 2> EditWindowEffects::previewGainsOf(const EditEffect& effect,
                                                       const Target& target,
                                                       const EffectLevels::Levels& levels) const {
    std::array<float, 2> gains = {1.0f, 1.0f};
    const EffectGain::Plan plan = EffectGain::forEffect(effect, levels);
    for (size_t i = 0; i < plan.ratios.size() && i < target.channels.size(); ++i)
        gains[target.channels[i] == &left_ ? 0 : 1] = float(plan.ratios[i]);
    return gains;
}

QString EditWindowEffects::noiseSummaryOf(const EditEffect& effect, bool* applicable) const {
    *applicable = hasNoiseProfile();
    if (!*applicable)
        return QStringLiteral("No noise learned yet: select a stretch of pure noise, then Learn "
                              "noise from selection.");
    QStringList levels;
    for (const auto& level : noiseDb_)
        if (level) levels << QStringLiteral("%1 dBFS").arg(*level, 0, 'f', 1);
    return QStringLiteral("Lowers the noise learned (%1) by %2 dB.")
        .arg(levels.join(QStringLiteral(", ")))
        .arg(effect.reductionDb, 0, 'f', 1);
}

void EditWindowEffects::runEffectDialog(EditEffect::Kind kind) {
    if (!canApplyEffect()) return;
    EditEffect& settings = settingsOf(kind);
    const Target target = currentTarget();
    // Measured once, for the summary and for Apply: the sheet keeps the document as it is.
    std::optional<EffectLevels::Levels> measured = EffectLevels::Levels{};
    if (kind != EditEffect::Kind::ReduceNoise)
        measured = measureWithProgress(target, kind != EditEffect::Kind::Gain);
    if (!measured) return;
    const EffectLevels::Levels& levels = *measured;
    const int undoIndex = undo_.undoStack()->index();
    EffectSettingsDialog dialog(settings, host_.documentWindow());
    dialog.setWindowModality(Qt::WindowModal);
    const auto update = [&] {
        bool applicable = false;
        QString warning;
        const QString summary = kind == EditEffect::Kind::ReduceNoise
                                    ? noiseSummaryOf(dialog.effect(), &applicable)
                                    : summaryOf(dialog.effect(), levels, &applicable, &warning);
        dialog.setSummary(summary, warning);
        dialog.setApplicable(applicable);
    };
    connect(&dialog, &EffectSettingsDialog::settingsChanged, &dialog, update);
    connect(&dialog, &EffectSettingsDialog::learnNoiseRequested, &dialog, [&] {
        const Outcome learned = learnNoise();
        if (!learned.applied) {
            dialog.setSummary(sentence(learned.reason));
            return;
        }
        // The stretch learned from is not the one to clean: the user selects that next.
        settings = dialog.effect();
        dialog.reject();
        host_.showStateMessage(
            QStringLiteral("Noise learned. Select what to clean and choose Reduce Noise again."));
    });
    // Level effects preview as gains on what plays, noise reduction as its first seconds
    // cleaned again after each change (a slider sends many: the last of a burst counts).
    const bool noise = kind == EditEffect::Kind::ReduceNoise;
    const bool previewable = playback_ != nullptr;
    dialog.setPreviewAvailable(previewable);
    QTimer noisePreviewDelay;
    noisePreviewDelay.setSingleShot(true);
    noisePreviewDelay.setInterval(kNoisePreviewDelayMs);
    const auto previewNoise = [&] {
        QString reason;
        if (previewNoiseReduction(dialog.effect(), &reason)) return true;
        dialog.setSummary(sentence(reason));
        return false;
    };
    connect(&noisePreviewDelay, &QTimer::timeout, &dialog, [&] {
        if (playback_->isPreviewing()) previewNoise();
    });
    if (previewable) {
        connect(&dialog, &EffectSettingsDialog::previewToggled, &dialog, [&](bool on) {
            if (!on) return playback_->stopPreview();
            const bool started =
                noise ? previewNoise()
                      : playback_->startPreview(target.from,
                                                std::min(target.to, target.from + kPreviewSeconds),
                                                pane_.getCurrentAudioReferenceEditType(),
                                                previewGainsOf(dialog.effect(), target, levels));
            dialog.setPreviewing(started);
        });
        connect(&dialog, &EffectSettingsDialog::settingsChanged, &dialog, [&] {
            if (!playback_->isPreviewing()) return;
            if (noise)
                noisePreviewDelay.start();
            else
                playback_->setPreviewGains(previewGainsOf(dialog.effect(), target, levels));
        });
        connect(playback_, &EditWindowPlayback::previewEnded, &dialog,
                [&] { dialog.setPreviewing(false); });
    }
    update();
    const int answer = dialog.exec();
    if (previewable) playback_->stopPreview();
    if (answer != QDialog::Accepted) return;
    // The dialog ran an event loop: the document may have started playing meanwhile.
    const EditEffect chosen = dialog.effect();
    settings = chosen;
    const bool asMeasured = chosen.kind != EditEffect::Kind::ReduceNoise &&
                            unavailableReason().isEmpty() &&
                            undo_.undoStack()->index() == undoIndex;
    const Outcome outcome =
        asMeasured ? applyLevelEffect(chosen, target, levels) : applyEffect(chosen);
    // A noise reduction tells its own outcome when it ends.
    if (outcome.pending) return;
    if (!outcome.applied) {
        PromptHook::tell(host_.documentWindow(),
                         PromptHook::alert(QStringLiteral("The effect was not applied"),
                                           sentence(outcome.reason)));
        return;
    }
    if (!outcome.note.isEmpty())
        host_.showStateMessage(chosen.name() + QStringLiteral(": ") + outcome.note);
}
