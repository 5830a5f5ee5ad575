#pragma once

// Runs `tessaro-bench editor` as a script would: the lines it prints, what it says on standard
// error and how it ended are what scripts and acceptance checks rely on.
#include "Fixtures.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

namespace benchtest {

struct EditorRun {
    bool crashed = false; // ended by a signal (the `crash` command, or a real crash)
    int exitCode = -1;    // -1 when it crashed or did not end in time
    QStringList lines;
    QString err;
};

// `environment` holds NAME=VALUE entries added to this process's environment;
// `fileSizeLimit` (bytes, 0 for none) makes writes past it fail as on a full disk.
inline EditorRun runEditor(const std::string& script, const QStringList& extra = {},
                           const QStringList& environment = {}, long fileSizeLimit = 0) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("script.txt"), script);
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    tool.setProcessEnvironment(env);
    const QStringList args =
        QStringList{QStringLiteral("editor"), QString::fromStdString(dir.file("script.txt"))} +
        extra;
    if (fileSizeLimit > 0)
        tool.start(QStringLiteral("prlimit"),
                   QStringList{QStringLiteral("--fsize=%1").arg(fileSizeLimit),
                               QStringLiteral(TESSARO_BENCH)} +
                       args);
    else
        tool.start(QStringLiteral(TESSARO_BENCH), args);
    EditorRun run;
    if (!tool.waitForFinished(120000)) return run;
    run.crashed = tool.exitStatus() == QProcess::CrashExit;
    if (!run.crashed) run.exitCode = tool.exitCode();
    run.lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

inline std::string tone() {
    return testsupport::fixture(
        "tone-440-stereo-44100-5s.wav",
        "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=5 -ac 2");
}

} // namespace benchtest
