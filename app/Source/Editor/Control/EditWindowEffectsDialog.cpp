// The effects' dialogs: what the settings will do, their preview, and Apply.
#include "Editor/Control/EditWindowEffects.h"

#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EditWindowPlayback.h"
#include "Editor/Control/EffectGain.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/EffectSettingsDialog.h"
#include "WndController/PromptHook.h"

#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

// Turns an effect's settings into words and preview gains, and runs the modal dialog that shows
// them. runEffectDialog measures the target once, gathers dialog, target and levels in a
// DialogRun, and lets connectSummary and connectPreview hang their lambdas on the dialog before
// exec. Each change of setting then goes through EffectGain::forEffect, or through the learned
// noise levels, to the summary line and to a playing preview. On Apply, the levels measured at the
// start are used again only if the undo index has not moved; otherwise the effect goes through
// applyEffect.
QString EditWindowEffects::summaryOf(const EditEffect& effect, const EffectLevels::Levels& levels,
                                     bool* applicable, QString* warning) {
    *applicable = false;
    warning->clear();
    if (effect.kind == EditEffect::Kind::ReduceNoise) {
        *applicable = true;
        return tr("Reduces what matches the learned noise by %1 dB.")
            .arg(QLocale().toString(effect.reductionDb, 'f', 1));
    }
    const EffectGain::Plan plan = EffectGain::forEffect(effect, levels);
    // A plan without ratios is a refusal: `applicable` stays false and the plan's own words say
    // why.
    if (plan.ratios.empty()) return tr("Nothing to apply: %1.").arg(plan.refusal);
    *applicable = true;
    // Both figures are the loudest over the channels, each taken separately, so they may come from
    // different channels: peaks 0.5 and 0.4 with ratios 1 and 2 give 0.5 before and 0.8 after.
    double before = 0.0, after = 0.0;
    for (size_t i = 0; i < levels.peaks.size() && i < plan.ratios.size(); ++i) {
        before = std::max(before, levels.peaks[i]);
        after = std::max(after, levels.peaks[i] * plan.ratios[i]);
    }
    if (plan.limited) *warning = plan.note.left(1).toUpper() + plan.note.mid(1) + QLatin1Char('.');
    // Going above full scale replaces the limit's note, except for a limited Gain, which keeps it.
    if (effect.kind != EditEffect::Kind::Gain || !plan.limited) {
        if (effect.allowClipping && after > 1.0)
            *warning = tr("The peak goes above 0 dBFS: it will clip when exported.");
    }
    return tr("Gain %1 dB: the peak %2 becomes %3.")
        .arg(QLocale().toString(plan.appliedDb, 'f', 2), EffectGain::dbfsText(before),
             EffectGain::dbfsText(after));
}

// Ratios come in the order of the target's channels, the result is always left, right. With only
// the right channel chosen and a ratio of 2 the gains are 1 and 2, so the channel left out is
// heard unchanged.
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
        return tr("No noise learned yet: select a stretch of pure noise, then Learn "
                  "noise from selection.");
    // A side that learned nothing is left out, so the text names one level or two.
    QStringList levels;
    for (const auto& level : noiseDb_)
        if (level) levels << QStringLiteral("%1 dBFS").arg(QLocale().toString(*level, 'f', 1));
    return tr("Lowers the noise learned (%1) by %2 dB.")
        .arg(levels.join(QStringLiteral(", ")), QLocale().toString(effect.reductionDb, 'f', 1));
}

// One dialog while it is up: what it shows and previews.
struct EditWindowEffects::DialogRun {
    DialogRun(EditEffect::Kind kind, EditEffect& settings, Target target,
              EffectLevels::Levels levels, EffectSettingsDialog& dialog)
        : kind(kind), settings(settings), target(std::move(target)), levels(std::move(levels)),
          dialog(dialog) {}

    EditEffect::Kind kind;
    // Refers to the window's stored settings, not a copy: writing here changes where the next
    // dialog starts.
    EditEffect& settings;
    Target target;
    // Stays empty for Reduce Noise, which is not measured. For the others its peaks pair by index
    // with the target's channels.
    EffectLevels::Levels levels;
    EffectSettingsDialog& dialog;
    QTimer noisePreviewDelay;
};

void EditWindowEffects::runEffectDialog(EditEffect::Kind kind) {
    if (!canApplyEffect()) return;
    const Target target = currentTarget();
    // Measured once, for the summary and for Apply: the sheet keeps the document as it is.
    std::optional<EffectLevels::Levels> measured = EffectLevels::Levels{};
    // Only effects other than Gain need the loudness besides the peak.
    if (kind != EditEffect::Kind::ReduceNoise)
        measured = measureWithProgress(target, kind != EditEffect::Kind::Gain);
    if (!measured) return;
    // Taken after the measurement, so a later difference means an edit made while the dialog was
    // up.
    const int undoIndex = undo_.undoStack()->index();
    EditEffect& settings = settingsOf(kind);
    EffectSettingsDialog dialog(settings, host_.documentWindow());
    dialog.setWindowModality(Qt::WindowModal);
    // The lambdas connected below hold `run` by reference, so it must live as long as exec can
    // deliver signals to them.
    DialogRun run(kind, settings, target, *measured, dialog);
    connectSummary(run);
    connectPreview(run);
    const int answer = dialog.exec();
    // Done for either answer and before availability is asked, so that no preview outlasts the
    // dialog.
    if (playback_) playback_->stopPreview();
    if (answer != QDialog::Accepted) return;
    // The dialog ran an event loop: the document may have started playing meanwhile.
    const EditEffect chosen = dialog.effect();
    // Stored before the outcome is known: settings that are then refused still greet the user next
    // time.
    settings = chosen;
    const bool asMeasured = chosen.kind != EditEffect::Kind::ReduceNoise &&
                            unavailableReason().isEmpty() &&
                            undo_.undoStack()->index() == undoIndex;
    // applyLevelEffect must get levels that still describe the target; after an edit, or for noise
    // reduction, applyEffect takes the effect without them.
    const Outcome outcome =
        asMeasured ? applyLevelEffect(chosen, target, run.levels) : applyEffect(chosen);
    // A noise reduction tells its own outcome when it ends.
    if (outcome.pending) return;
    if (!outcome.applied) {
        PromptHook::tell(host_.documentWindow(), PromptHook::alert(tr("The effect was not applied"),
                                                                   sentence(outcome.reason)));
        return;
    }
    if (!outcome.note.isEmpty())
        //: An effect's name, then a note on how it was applied
        host_.showStateMessage(tr("%1: %2").arg(chosen.title(), outcome.note));
}

void EditWindowEffects::connectSummary(DialogRun& run) {
    EffectSettingsDialog& dialog = run.dialog;
    const auto update = [this, &run] {
        bool applicable = false;
        QString warning;
        const EditEffect effect = run.dialog.effect();
        const QString summary = run.kind == EditEffect::Kind::ReduceNoise
                                    ? noiseSummaryOf(effect, &applicable)
                                    : summaryOf(effect, run.levels, &applicable, &warning);
        run.dialog.setSummary(summary, warning);
        run.dialog.setApplicable(applicable);
    };
    // The dialog is the context object, so the connection ends with it and cannot reach a `run` of
    // an earlier dialog.
    connect(&dialog, &EffectSettingsDialog::settingsChanged, &dialog, update);
    connect(&dialog, &EffectSettingsDialog::learnNoiseRequested, &dialog, [this, &run] {
        const Outcome learned = learnNoise();
        // On failure the dialog stays up with the reason in place of the summary, until the next
        // change of setting writes it anew.
        if (!learned.applied) {
            run.dialog.setSummary(sentence(learned.reason));
            return;
        }
        // The stretch learned from is not the one to clean: the user selects that next.
        run.settings = run.dialog.effect();
        // Rejecting makes runEffectDialog return before it stores anything, which is why the
        // settings were saved just above.
        run.dialog.reject();
        host_.showStateMessage(
            tr("Noise learned. Select what to clean and choose Reduce Noise again."));
    });
    // Fills in the summary and the Apply state for the starting settings, before any change is
    // signalled.
    update();
}

// Level effects preview as gains on what plays, noise reduction as its first seconds cleaned
// again after each change (a slider sends many: the last of a burst counts).
void EditWindowEffects::connectPreview(DialogRun& run) {
    EffectSettingsDialog& dialog = run.dialog;
    dialog.setPreviewAvailable(playback_ != nullptr);
    // The lambdas below use playback_ unchecked and rely on this return.
    if (!playback_) return;
    const bool noise = run.kind == EditEffect::Kind::ReduceNoise;
    // Starting a running timer begins its wait again: changes at 0, 50 and 100 ms give one
    // cleaning, at 180 ms.
    run.noisePreviewDelay.setSingleShot(true);
    run.noisePreviewDelay.setInterval(kNoisePreviewDelayMs);
    const auto previewNoise = [this, &run] {
        QString reason;
        if (previewNoiseReduction(run.dialog.effect(), &reason)) return true;
        run.dialog.setSummary(sentence(reason));
        return false;
    };
    connect(&run.noisePreviewDelay, &QTimer::timeout, &dialog, [this, previewNoise] {
        // The preview may have stopped during the delay. Without this test previewNoiseReduction
        // would start a new one unasked.
        if (playback_->isPreviewing()) previewNoise();
    });
    connect(&dialog, &EffectSettingsDialog::previewToggled, &dialog,
            [this, &run, noise, previewNoise](bool on) {
                if (!on) return playback_->stopPreview();
                const Target& t = run.target;
                // A level effect plays the original audio with gains: a target from 10 to 20 s is
                // heard from 10 to 13 s.
                const bool started = noise
                                         ? previewNoise()
                                         : playback_->startPreview(
                                               t.from, std::min(t.to, t.from + kPreviewSeconds),
                                               pane_.getCurrentAudioReferenceEditType(),
                                               previewGainsOf(run.dialog.effect(), t, run.levels));
                // A preview that could not start puts the button back.
                run.dialog.setPreviewing(started);
            });
    connect(&dialog, &EffectSettingsDialog::settingsChanged, &dialog, [this, &run, noise] {
        if (!playback_->isPreviewing()) return;
        // Cleaning renders audio and waits for the burst to end; gains cost little and change at
        // once.
        if (noise)
            run.noisePreviewDelay.start();
        else
            playback_->setPreviewGains(previewGainsOf(run.dialog.effect(), run.target, run.levels));
    });
    // Also covers a preview that ends without the button being pressed.
    connect(playback_, &EditWindowPlayback::previewEnded, &dialog,
            [&run] { run.dialog.setPreviewing(false); });
}
