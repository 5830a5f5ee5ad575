#include "Editor/Control/EditWindowEffects.h"

#include "AudioData/AudioSourceItem.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditDocumentHost.h"
#include "Editor/Control/EffectGain.h"
#include "Editor/Control/EffectLevels.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/EffectSettingsDialog.h"
#include "WndController/PromptHook.h"

#include <algorithm>
#include <cmath>

namespace {

int64_t frameOf(double seconds) {
    return int64_t(std::llround(seconds * AudioSourceItem::kSampleRate));
}

} // namespace

EditWindowEffects::EditWindowEffects(EditDocumentHost& host, AudioEditViewController& pane,
                                     AudioEditController& left, AudioEditController& right,
                                     UndoManager& undo, QObject* parent)
    : QObject(parent), host_(host), pane_(pane), left_(left), right_(right), undo_(undo) {
    normalizeSettings_.kind = EditEffect::Kind::NormalizePeak;
    noiseSettings_.kind = EditEffect::Kind::ReduceNoise;
}

bool EditWindowEffects::canApplyEffect() const {
    return host_.operationStatus() == DocumentStatus::Idle && host_.lengthOfDataSource() > 0.0;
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

EditWindowEffects::Outcome EditWindowEffects::applyEffect(const EditEffect& effect) {
    Outcome outcome;
    outcome.reason = unavailableReason();
    if (!outcome.reason.isEmpty()) return outcome;
    const Target target = currentTarget();
    if (effect.kind == EditEffect::Kind::ReduceNoise) {
        outcome.reason = QStringLiteral("noise reduction is not built yet");
        return outcome;
    }
    const EffectLevels::Levels levels = measure(target, EffectGain::needsLoudness(effect));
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

QString EditWindowEffects::unavailableReason() const {
    if (host_.operationStatus() != DocumentStatus::Idle)
        return QStringLiteral("the document is playing, recording or exporting");
    if (!(host_.lengthOfDataSource() > 0.0)) return QStringLiteral("the document is empty");
    return {};
}

EditWindowEffects::Outcome EditWindowEffects::repeatLastEffect() {
    if (!lastEffect_) {
        Outcome outcome;
        outcome.reason = unavailableReason();
        if (outcome.reason.isEmpty())
            outcome.reason = QStringLiteral("no effect has been applied yet");
        return outcome;
    }
    return applyEffect(*lastEffect_);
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

void EditWindowEffects::runEffectDialog(EditEffect::Kind kind) {
    if (!canApplyEffect()) return;
    EditEffect& settings = settingsOf(kind);
    const Target target = currentTarget();
    // Measured once for the summary; Apply measures again what it applies to.
    const EffectLevels::Levels levels = kind == EditEffect::Kind::ReduceNoise
                                            ? EffectLevels::Levels{}
                                            : measure(target, kind != EditEffect::Kind::Gain);
    EffectSettingsDialog dialog(settings, host_.documentWindow());
    dialog.setWindowModality(Qt::WindowModal);
    const auto update = [&] {
        bool applicable = false;
        QString warning;
        const QString summary = summaryOf(dialog.effect(), levels, &applicable, &warning);
        dialog.setSummary(summary, warning);
        dialog.setApplicable(applicable);
    };
    connect(&dialog, &EffectSettingsDialog::settingsChanged, &dialog, update);
    update();
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog ran an event loop: the document may have started playing meanwhile.
    const EditEffect chosen = dialog.effect();
    const Outcome outcome = applyEffect(chosen);
    if (!outcome.applied) {
        PromptHook::tell(host_.documentWindow(),
                         PromptHook::alert(QStringLiteral("The effect was not applied"),
                                           outcome.reason.left(1).toUpper() +
                                               outcome.reason.mid(1) + QLatin1Char('.')));
        return;
    }
    settings = chosen;
    if (!outcome.note.isEmpty())
        host_.showStateMessage(chosen.name() + QStringLiteral(": ") + outcome.note);
}
