#pragma once

#include "Editor/Control/EffectLevels.h"
#include "Editor/Control/NoiseReductionJob.h"
#include "Editor/Model/EditEffect.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class AudioDataManager;
class AudioEditController;
class AudioEditViewController;
class EditDocumentHost;
class EditWindowPlayback;
class QTimer;
class UndoManager;
class WaittingAudioConvertWndController;

// The editor window's effects, on the chosen channels of the selection or, when nothing is
// selected, the whole document, each one undo step: amplify and normalise as gains on the
// channels' envelopes; noise reduction as new audio rendered on a worker (with the progress
// sheet and Cancel) into the store, which the span then refers to, as a recording is; and the
// last effect applied, for Repeat Last Effect. Owned by the window; the pane, the channels, the
// undo stack and the store are the window's and outlive it. UI thread only.
class EditWindowEffects : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool applied = false;
        bool pending = false; // runs on the worker: the finished callback tells the outcome
        QString reason;       // why not, when not applied
        QString note;         // what the user should know about what was applied
    };
    // The span an effect works on: seconds, and the channel controllers, left first.
    struct Target {
        double from = 0.0, to = 0.0;
        std::vector<AudioEditController*> channels;
    };

    using Finished = std::function<void(const Outcome&)>;

    EditWindowEffects(EditDocumentHost& host, AudioEditViewController& pane,
                      AudioEditController& left, AudioEditController& right, UndoManager& undo,
                      AudioDataManager* store, EditWindowPlayback* playback = nullptr,
                      QObject* parent = nullptr);
    // A noise reduction still running is cancelled and waited for; nothing it made is used.
    ~EditWindowEffects() override;

    // Idle with a document and no noise reduction running: what the effect commands need.
    bool canApplyEffect() const;
    bool canRepeatLastEffect() const { return canApplyEffect() && lastEffect_.has_value(); }
    Target currentTarget() const;
    // Why no effect can be applied now; empty when one can.
    QString unavailableReason() const;

    // Applies the effect, and it becomes the last effect when it did. A noise reduction comes
    // back pending and tells `finished` when it ends; every other outcome is told to it at once.
    Outcome applyEffect(const EditEffect& effect, const Finished& finished = {});
    Outcome repeatLastEffect(const Finished& finished = {});

    // "Learn noise from selection": the level of the noise on each chosen channel of the
    // selection (the whole document when none; its first 30 s at most), which Reduce Noise then
    // takes out.
    Outcome learnNoise();
    bool hasNoiseProfile() const { return noiseDb_[0] || noiseDb_[1]; }
    bool isReducingNoise() const { return job_ != nullptr; }
    // What the progress sheet's Cancel does, for a measurement or a noise reduction.
    void cancelEffect();
    // Seconds of a span measured for its loudness without the progress sheet (twenty times as
    // many for its peak alone, which is quicker).
    void setSecondsMeasuredInline(double seconds) { secondsMeasuredInline_ = seconds; }

    // Reduce Noise's preview: the first seconds of the selection cleaned with `effect` (on this
    // thread: a blink), played through the window's player, or, while it plays, played from
    // now on instead of what it played. False, with `reason`, when it cannot.
    bool previewNoiseReduction(const EditEffect& effect, QString* reason);
    const std::optional<EditEffect>& lastEffect() const { return lastEffect_; }

    // The dialog of Amplify, Normalise or Reduce Noise (by `kind`), shown window-modal and
    // started from the settings used last; Apply applies, a refusal is told in words.
    void runEffectDialog(EditEffect::Kind kind);
    // What `effect` will do to what was measured: the dialog's summary line.
    static QString summaryOf(const EditEffect& effect, const EffectLevels::Levels& levels,
                             bool* applicable, QString* warning);
    QString noiseSummaryOf(const EditEffect& effect, bool* applicable) const;

    // Seconds of the selection a dialog's Preview plays.
    static constexpr double kPreviewSeconds = 3.0;
    // After the last change of a burst; with the cleaning, well within the 0.3 s a change of
    // setting must be heard in.
    static constexpr int kNoisePreviewDelayMs = 80;
    // The gains (left, right) a level effect gives, for its preview; unity where none.
    std::array<float, 2> previewGainsOf(const EditEffect& effect, const Target& target,
                                        const EffectLevels::Levels& levels) const;

private:
    static int64_t frameOf(double seconds); // frames at 44100 Hz
    // "the reason" -> "The reason."
    static QString sentence(const QString& text);
    Outcome applyGains(const Target& target, const std::vector<double>& ratios);
    Outcome applyLevelEffect(const EditEffect& effect, const Target& target,
                             const EffectLevels::Levels& levels);
    // On a worker under the progress sheet (Cancel stops it) when the span is long, at once
    // otherwise; none when cancelled or the document changed meanwhile.
    std::optional<EffectLevels::Levels> measureWithProgress(const Target& target, bool loudness);
    Outcome startNoiseReduction(const EditEffect& effect, const Finished& finished);
    // What the job gets for each chosen channel; empty, with `reason`, when it cannot run.
    std::vector<NoiseReductionJob::Channel>
    noiseChannelsFor(const EditEffect& effect, const Target& target, QString* reason) const;
    QString cleanedAudioPath() const;
    void finishNoiseReduction();
    // The worker's file replaces the span on the channels it was made from.
    void insertCleanedAudio(const Target& target, const QString& path);
    EffectLevels::Levels measure(const Target& target, bool loudness) const;
    struct DialogRun;
    void connectSummary(DialogRun& run);
    void connectPreview(DialogRun& run);
    // Where each dialog starts: the settings it was last applied with.
    EditEffect& settingsOf(EditEffect::Kind kind);

    EditDocumentHost& host_;
    AudioEditViewController& pane_;
    AudioEditController& left_;
    AudioEditController& right_;
    UndoManager& undo_;
    std::optional<EditEffect> lastEffect_;
    EditEffect gainSettings_;
    EditEffect normalizeSettings_;
    EditEffect noiseSettings_;

    AudioDataManager* store_ = nullptr;
    EditWindowPlayback* playback_ = nullptr;
    double secondsMeasuredInline_ = 30.0;
    // The measurement running under the progress sheet, while it runs.
    std::atomic<bool>* cancelMeasuring_ = nullptr;
    // Learned RMS level in dBFS of the left and right channel's noise.
    std::array<std::optional<double>, 2> noiseDb_;
    // The running noise reduction: its job, worker, what it works on and whom it tells.
    std::unique_ptr<NoiseReductionJob> job_;
    std::unique_ptr<std::thread> worker_;
    struct Running {
        Target target;
        EditEffect effect;
        Finished finished;
        // The document as the job began; a change meanwhile drops what the job made.
        int undoIndex = 0;
        // Cancel was pressed: even a job that finished just before is not used.
        bool cancelled = false;
        NoiseReductionJob::Result result;
    };
    std::unique_ptr<Running> running_;
    std::unique_ptr<WaittingAudioConvertWndController> progressSheet_;
    QTimer* progressTimer_ = nullptr;
};
