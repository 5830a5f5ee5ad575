#pragma once

#include "Editor/Control/EffectLevels.h"
#include "Editor/Model/EditEffect.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class AudioEditController;
class AudioEditViewController;
class EditDocumentHost;
class UndoManager;

// The editor window's effects: amplify and normalise as gains on the chosen channels' envelopes,
// each one undo step, on the selection or, when nothing is selected, the whole document; and the
// last effect applied, for Repeat Last Effect. Owned by the window; the pane, the channels and
// the undo stack are the window's and outlive it. UI thread only.
class EditWindowEffects : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool applied = false;
        QString reason; // why not, when not applied
        QString note;   // what the user should know about what was applied
    };
    // The span an effect works on: seconds, and the channel controllers, left first.
    struct Target {
        double from = 0.0, to = 0.0;
        std::vector<AudioEditController*> channels;
    };

    EditWindowEffects(EditDocumentHost& host, AudioEditViewController& pane,
                      AudioEditController& left, AudioEditController& right, UndoManager& undo,
                      QObject* parent = nullptr);

    // Idle with a document: what the effect commands need.
    bool canApplyEffect() const;
    bool canRepeatLastEffect() const { return canApplyEffect() && lastEffect_.has_value(); }
    Target currentTarget() const;
    // Why no effect can be applied now; empty when one can.
    QString unavailableReason() const;

    // Applies the effect now, and it becomes the last effect when it did.
    Outcome applyEffect(const EditEffect& effect);
    Outcome repeatLastEffect();
    const std::optional<EditEffect>& lastEffect() const { return lastEffect_; }

    // The dialog of Amplify, Normalise or Reduce Noise (by `kind`), shown window-modal and
    // started from the settings used last; Apply applies, a refusal is told in words.
    void runEffectDialog(EditEffect::Kind kind);
    // What `effect` will do to what was measured: the dialog's summary line.
    static QString summaryOf(const EditEffect& effect, const EffectLevels::Levels& levels,
                             bool* applicable, QString* warning);

private:
    Outcome applyGains(const Target& target, const std::vector<double>& ratios);
    EffectLevels::Levels measure(const Target& target, bool loudness) const;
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
};
