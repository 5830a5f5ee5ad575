// tessaro-bench editor-play-start FILE [N]: opens FILE in an editor window, then N times
// (default 20) plays from a different point and measures from the Play action to the moment
// the sound server reports the first frame of that play as heard. The server's clock is
// interpolated between its reports and may run ahead of a sink that has not started yet, so
// the first frame counts as heard once the reported position has run on for a while at the
// sound's pace: the moment the heard time reaches the start plus 100 ms, less those 100 ms.
// Prints "play start median M ms, max X ms" (each run's figure on standard error). Needs a
// sound server.
#include "BenchCommand.h"

#include "AudioData/AudioDataManager.h"
#include "AudioData/AudioPlayManager.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/View/AudioEditView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Seconds a play may take to be heard before the run counts as never heard.
constexpr double kGiveUpSeconds = 5.0;
// Seconds the heard time must have run on from the start (see above).
constexpr double kHeardPast = 0.1;

int run(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        std::fprintf(stderr, "usage: tessaro-bench editor-play-start FILE [N]\n");
        return 2;
    }
    const QString path = QString::fromStdString(args[0]);
    const int count = args.size() == 2 ? std::stoi(args[1]) : 20;
    if (count < 1) {
        std::fprintf(stderr, "editor-play-start: N must be at least 1\n");
        return 2;
    }
    QTemporaryDir workspace;
    if (!workspace.isValid()) return 1;
    AudioDataManager store(workspace.path());
    int status = 0;
    {
        EditWindowController window(QStringLiteral("EditWindowController"), &store);
        window.mainWindow()->setWindowOpacity(1.0);
        window.mainWindow()->show();
        QEventLoop loop;
        bool opened = false;
        window.opening()->openActionThread(path, [&](bool ok) {
            opened = ok;
            loop.quit();
        });
        if (window.isOpeningFile()) loop.exec();
        const double length = window.lengthOfDataSource();
        if (!opened || length <= 0) {
            std::fprintf(stderr, "editor-play-start: cannot open %s\n", qPrintable(path));
            return 1;
        }
        AudioEditView* overlay = window.audioEditViewController()->audioEditView();
        AudioPlayManager* player = window.audioPlayManager();
        std::vector<double> delays;
        for (int i = 0; i < count && status == 0; ++i) {
            // Start points spread over the first 80 % of the document.
            const double at = length * 0.8 * (i % 10) / 10.0 + 0.01 * i;
            overlay->setEditLineValue(at);
            overlay->setAssistLineValue(at);
            window.audioEditViewController()->didClickOnce();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            window.playback()->startPlayingAction();
            if (window.operationStatus() != DocumentStatus::Playing) {
                std::fprintf(stderr, "editor-play-start: nothing plays (%s)\n",
                             qPrintable(window.soundServerMessage()));
                status = 1;
                break;
            }
            double heardAfter = -1.0;
            while (timer.nsecsElapsed() < qint64(kGiveUpSeconds * 1e9)) {
                if (player->currentTime() > at + kHeardPast) {
                    heardAfter = double(timer.nsecsElapsed()) / 1e6 - kHeardPast * 1000.0;
                    break;
                }
                QCoreApplication::processEvents();
                QThread::usleep(200);
            }
            window.stopPlaying();
            if (heardAfter < 0) {
                std::fprintf(stderr, "editor-play-start: play %d from %.3f never heard\n", i + 1,
                             at);
                status = 1;
                break;
            }
            std::fprintf(stderr, "play %d from %.3f heard after %.1f ms\n", i + 1, at, heardAfter);
            delays.push_back(heardAfter);
            // Let the paused stream settle as between a user's plays.
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 150) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
        }
        if (!delays.empty()) {
            std::vector<double> sorted = delays;
            std::sort(sorted.begin(), sorted.end());
            const size_t n = sorted.size();
            const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
            std::printf("play start median %.1f ms, max %.1f ms\n", median, sorted.back());
        }
    }
    return status;
}

const bool registered = registerBenchCommand(
    {"editor-play-start", "FILE [N]   how soon an editor window's play is heard", run, true});

} // namespace
