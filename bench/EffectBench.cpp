// tessaro-bench effect-bench FILE: opens FILE in an editor window, learns the noise from its
// first half second and reduces it over the whole document on the window's worker (one thread:
// render, filter, write, load into the store), as Reduce Noise does; prints the speed as
// "denoise N.Nx real time" (document seconds per second taken).
#include "BenchCommand.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/EditWindowEffects.h"
#include "Editor/View/AudioEditView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void select(EditWindowController& window, double from, double to) {
    AudioEditView* overlay = window.audioEditViewController()->audioEditView();
    overlay->setDraggingMarkLineID(QString());
    overlay->setEnumEditType(2);
    overlay->setEditLineValue(from);
    overlay->setAssistLineValue(to);
    window.audioEditViewController()->didClickOnce();
}

int run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: tessaro-bench effect-bench FILE\n");
        return 2;
    }
    QTemporaryDir workspace;
    if (!workspace.isValid()) {
        std::fprintf(stderr, "effect-bench: no temporary directory\n");
        return 1;
    }
    AudioDataManager store(workspace.path());
    EditWindowController window(QStringLiteral("EditWindowController"), &store);
    QEventLoop loop;
    bool opened = false;
    window.opening()->openActionThread(QString::fromStdString(args[0]), [&](bool ok) {
        opened = ok;
        loop.quit();
    });
    if (window.isOpeningFile()) loop.exec();
    if (!opened) {
        std::fprintf(stderr, "effect-bench: cannot open %s\n", args[0].c_str());
        return 1;
    }
    const double seconds = window.lengthOfDataSource();
    select(window, 0.0, std::min(0.5, seconds));
    EditWindowEffects& effects = *window.effects();
    if (const auto learned = effects.learnNoise(); !learned.applied) {
        std::fprintf(stderr, "effect-bench: %s\n", qPrintable(learned.reason));
        return 1;
    }
    select(window, 0.0, 0.0);
    EditEffect effect;
    effect.kind = EditEffect::Kind::ReduceNoise;
    QElapsedTimer timer;
    timer.start();
    EditWindowEffects::Outcome told;
    const auto outcome = effects.applyEffect(effect, [&](const EditWindowEffects::Outcome& o) {
        told = o;
        loop.quit();
    });
    if (outcome.pending) loop.exec();
    const double taken = double(timer.nsecsElapsed()) / 1e9;
    if (!told.applied) {
        std::fprintf(stderr, "effect-bench: %s\n", qPrintable(told.reason));
        return 1;
    }
    std::printf("%.1f s of audio in %.2f s\n", seconds, taken);
    std::printf("denoise %.1fx real time\n", seconds / taken);
    return 0;
}

const bool registered = registerBenchCommand(
    {"effect-bench", "FILE   time Reduce Noise over a whole document", run, true});

} // namespace
