// The effect commands of `tessaro-bench editor`, on the current selection (the whole document
// when none), each printing "applied NAME" or "unavailable NAME: REASON":
//   gain DB [clip]             amplify by DB (-40..40); without "clip" the gain stops where the
//                              peak reaches 0 dBFS, as the dialog's default does
//   normalize peak DBFS [each] the peak to DBFS; "each": each chosen channel on its own
//   normalize loudness LUFS    the loudness to LUFS, the true peak at most -1 dBTP
//   noise learn                the selection's noise, for noise reduce
//   noise reduce DB            takes the learned noise out by DB (1..60), on the window's
//                              worker; waits for it
//   repeat                     the last effect applied, with its settings
// A note about what was applied (a gain held back) follows on standard error.
#include "EditorEffects.h"

#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/EditWindowEffects.h"

#include <QEventLoop>

#include <cmath>
#include <cstdio>

namespace {

bool numberOf(const QString& text, double* value, QString* error) {
    bool ok = false;
    *value = text.toDouble(&ok);
    if (ok && std::isfinite(*value)) return true;
    *error = QStringLiteral("\"%1\" is not a number").arg(text);
    return false;
}

void report(const QString& name, const EditWindowEffects::Outcome& outcome) {
    if (outcome.applied) {
        std::printf("applied %s\n", qPrintable(name));
        if (!outcome.note.isEmpty())
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(outcome.note));
    } else {
        std::printf("unavailable %s: %s\n", qPrintable(name), qPrintable(outcome.reason));
    }
}

// Runs `start` and waits for its outcome when it went to the worker.
void reportWhenDone(
    const QString& name,
    const std::function<EditWindowEffects::Outcome(const EditWindowEffects::Finished&)>& start) {
    QEventLoop loop;
    EditWindowEffects::Outcome told;
    bool finished = false;
    const EditWindowEffects::Outcome outcome = start([&](const EditWindowEffects::Outcome& o) {
        told = o;
        finished = true;
        loop.quit();
    });
    if (outcome.pending && !finished) loop.exec();
    report(name, told);
}

std::function<void()> applying(EditWindowController& window, const QString& name,
                               const EditEffect& effect) {
    return [&window, name, effect] {
        reportWhenDone(name, [&](const EditWindowEffects::Finished& finished) {
            return window.effects()->applyEffect(effect, finished);
        });
    };
}

EditorCommandParse malformed(QString* error, const char* usage) {
    *error = QStringLiteral("usage: %1").arg(QLatin1String(usage));
    return EditorCommandParse::Malformed;
}

} // namespace

EditorCommandParse prepareEditorEffectCommand(EditWindowController& window,
                                              const QStringList& words,
                                              std::function<void()>* action, QString* error) {
    const QString& command = words.front();
    EditEffect effect;
    if (command == QLatin1String("gain")) {
        const bool clip = words.size() == 3 && words[2] == QLatin1String("clip");
        if (words.size() != 2 && !clip) return malformed(error, "gain DB [clip]");
        if (!numberOf(words[1], &effect.gainDb, error)) return EditorCommandParse::Malformed;
        effect.kind = EditEffect::Kind::Gain;
        effect.allowClipping = clip;
        *action = applying(window, QStringLiteral("gain"), effect);
        return EditorCommandParse::Ready;
    }
    if (command == QLatin1String("normalize")) {
        const QString mode = words.size() > 1 ? words[1] : QString();
        if (mode == QLatin1String("peak")) {
            const bool each = words.size() == 4 && words[3] == QLatin1String("each");
            if (words.size() != 3 && !each) return malformed(error, "normalize peak DBFS [each]");
            if (!numberOf(words[2], &effect.peakDbfs, error)) return EditorCommandParse::Malformed;
            effect.kind = EditEffect::Kind::NormalizePeak;
            effect.eachChannel = each;
        } else if (mode == QLatin1String("loudness")) {
            if (words.size() != 3) return malformed(error, "normalize loudness LUFS");
            if (!numberOf(words[2], &effect.targetLufs, error))
                return EditorCommandParse::Malformed;
            effect.kind = EditEffect::Kind::NormalizeLoudness;
        } else {
            return malformed(error, "normalize peak DBFS [each] | normalize loudness LUFS");
        }
        *action = applying(window, effect.name(), effect);
        return EditorCommandParse::Ready;
    }
    if (command == QLatin1String("repeat")) {
        if (words.size() != 1) return malformed(error, "repeat");
        *action = [&window] {
            reportWhenDone(QStringLiteral("repeat"), [&](const EditWindowEffects::Finished& f) {
                return window.effects()->repeatLastEffect(f);
            });
        };
        return EditorCommandParse::Ready;
    }
    if (command == QLatin1String("noise")) {
        const QString step = words.size() > 1 ? words[1] : QString();
        if (step == QLatin1String("learn") && words.size() == 2) {
            *action = [&window] {
                report(QStringLiteral("noise learn"), window.effects()->learnNoise());
            };
            return EditorCommandParse::Ready;
        }
        if (step != QLatin1String("reduce") || words.size() != 3)
            return malformed(error, "noise learn | noise reduce DB");
        if (!numberOf(words[2], &effect.reductionDb, error)) return EditorCommandParse::Malformed;
        effect.kind = EditEffect::Kind::ReduceNoise;
        *action = applying(window, QStringLiteral("noise reduce"), effect);
        return EditorCommandParse::Ready;
    }
    return EditorCommandParse::NotMine;
}
