// `tessaro-bench editor` with sessions: save and reopen, refusals, and crash and recover through
// a named workspace, as acceptance scripts drive them.
#include "EditorDriverRun.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using benchtest::EditorRun;
using benchtest::runEditor;
using benchtest::tone;

// A file that cannot be opened gives the word "missing", which differs from an empty file. Two
// unreadable files would compare equal, so the tests assert a run's exit code before they compare
// renders.
QByteArray contentsOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Edits of both kinds of list and a mark with a tag.
std::string edits(const std::string& source) {
    // The text ends with a line end, so callers append further commands directly. It leaves one
    // mark at 1.000, inside the faded range from 0.5 to 1.5, and the deletion does not shorten the
    // document: length still prints 5.000 for both values.
    return "open " + source +
           "\n"
           "line 1\n"
           "split\n"
           "tag title First\n"
           "select 2 3 0\n"
           "delete\n"
           "select 0.5 1.5 2\n"
           "fadeout\n";
}

TEST(BenchEditorSessionTest, ASavedSessionReopensAndRendersTheSame) {
    testsupport::TempDir dir;
    const std::string source = dir.file("take.wav");
    // The session gets its own copy of the tone, because the source is renamed later and the
    // shared fixture must stay in place.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(tone()), QString::fromStdString(source)));
    const std::string session = dir.file("edit.tessaro");
    // Rendering after the save gives the reference for the reopened document. It prints nothing,
    // so only the saved and marks lines are expected.
    EditorRun run = runEditor(edits(source) + "save " + session + "\nrender " +
                              dir.file("before.wav") + "\nmarks\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines, (QStringList{QString::fromStdString("saved " + session), "marks 1.000"}));

    // This is a new process, so the edits can reach it only through the session file.
    run = runEditor("session " + session + "\nmarks\nrender " + dir.file("after.wav") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines, (QStringList{QString::fromStdString("opened " + session), "marks 1.000"}));
    EXPECT_EQ(contentsOf(dir.file("after.wav")), contentsOf(dir.file("before.wav")));

    // A moved source and a damaged file are refused, with the reason.
    ASSERT_TRUE(QFile::rename(QString::fromStdString(source),
                              QString::fromStdString(dir.file("elsewhere.wav"))));
    // The first 40 bytes of the valid session make a file that begins correctly and then breaks
    // off.
    testsupport::writeFile(dir.file("damaged.tessaro"), contentsOf(session).left(40).toStdString());
    for (const std::string& path : {session, dir.file("damaged.tessaro")}) {
        run = runEditor("session " + path + "\nlength\n");
        // A refused session ends the script with 1, so the length line after it prints nothing.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.lines, QStringList{QString::fromStdString("refused " + path)});
        EXPECT_TRUE(run.err.contains(QString::fromStdString(path))) << run.err.toStdString();
    }
}

TEST(BenchEditorSessionTest, CrashAndRecoverRestoreTheDocument) {
    testsupport::TempDir dir;
    // Each run gets a fresh script folder, so this workspace path is the only thing that links the
    // crashed process with the later ones. It has to be passed to every run.
    const QStringList workspace = {QStringLiteral("--workspace"),
                                   QString::fromStdString(dir.file("ws"))};
    EditorRun run =
        runEditor(edits(tone()) + "render " + dir.file("before.wav") + "\nlength\ncrash\nlength\n",
                  workspace);
    // How the crash command ends the process may vary, so a signal and a nonzero exit code both
    // count.
    EXPECT_TRUE(run.crashed || run.exitCode != 0);
    // One length line shows both that output from before the crash arrived and that the command
    // after it did not run.
    EXPECT_EQ(run.lines, QStringList{"length 5.000 5.000"});

    // No open command is given: the document, its mark and its edits have to come from the
    // workspace.
    run = runEditor("recover\nlength\nmarks\nrender " + dir.file("after.wav") + "\n", workspace);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{"recovered 1 documents", "length 5.000 5.000", "marks 1.000"}));
    EXPECT_EQ(contentsOf(dir.file("after.wav")), contentsOf(dir.file("before.wav")));
    // A normal end empties the workspace: nothing is left to recover.
    run = runEditor("recover\n", workspace);
    EXPECT_EQ(run.lines, QStringList{"recovered 0 documents"});

    // A run that does not recover discards what a crash left.
    runEditor(edits(tone()) + "crash\n", workspace);
    // This run ends normally without recovering, and that is enough to drop the crashed document;
    // otherwise the next run would report 1.
    runEditor("length\n", workspace);
    run = runEditor("recover\n", workspace);
    EXPECT_EQ(run.lines, QStringList{"recovered 0 documents"});
    // Hidden entries are included, so a leftover file whose name starts with a dot fails the check
    // too.
    EXPECT_TRUE(QDir(QString::fromStdString(dir.file("ws")))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // recover comes first or not at all.
    run = runEditor("length\nrecover\n", workspace);
    // A misplaced recover ends with 2, like a malformed script line.
    EXPECT_EQ(run.exitCode, 2);
}

// A source missing at recovery time: the crashed run's workspace stays, and a later recovery with
// the file back brings the document.
TEST(BenchEditorSessionTest, ARecoveryThatFailsKeepsTheWorkspaceForALaterTry) {
    testsupport::TempDir dir;
    const QString source = QString::fromStdString(dir.file("take.wav"));
    const QString away = QString::fromStdString(dir.file("away.wav"));
    // A private copy can be moved away and back without touching the fixture that other tests
    // share.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(tone()), source));
    const QStringList workspace = {QStringLiteral("--workspace"),
                                   QString::fromStdString(dir.file("ws"))};
    EditorRun run = runEditor(edits(source.toStdString()) + "crash\n", workspace);
    ASSERT_TRUE(run.crashed || run.exitCode != 0);

    ASSERT_TRUE(QFile::rename(source, away));
    // The second attempt shows that the first one, although it failed to recover and then ended,
    // did not use up the workspace.
    for (int attempt = 0; attempt < 2; ++attempt) {
        run = runEditor("recover\nlength\n", workspace);
        // A failed recovery does not stop the script: length still runs, on an empty document, and
        // prints zeros.
        EXPECT_EQ(run.lines, (QStringList{"recovered 0 documents", "length 0.000 0.000"}));
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("kept for a later try in %1").arg(workspace[1])))
            << run.err.toStdString();
    }

    // The file returns to the very path it was opened from, where the recovery looks for it.
    ASSERT_TRUE(QFile::rename(away, source));
    run = runEditor("recover\nlength\nmarks\n", workspace);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{"recovered 1 documents", "length 5.000 5.000", "marks 1.000"}));
    run = runEditor("recover\n", workspace);
    EXPECT_EQ(run.lines, QStringList{"recovered 0 documents"});
    // After the successful recovery nothing is pending, so the notice about a later try must be
    // gone.
    EXPECT_FALSE(run.err.contains(QStringLiteral("kept"))) << run.err.toStdString();
}

} // namespace
