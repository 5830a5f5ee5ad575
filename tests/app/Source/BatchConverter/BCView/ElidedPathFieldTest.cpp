/*
 * Checks how a folder path is shortened for display: the home folder becomes a tilde and a path
 * too wide for the field gets an ellipsis. The static displayPath is tested with explicit homes,
 * the widget with the real one.
 */
#include "BatchConverter/BCView/ElidedPathField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ElidedPathFieldTest, TheHomeFolderReadsAsTilde) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/ann/Music/org.tessaro.Tessaro", "~/Music/org.tessaro.Tessaro"},
        {"/home/ann", "~"},
        {"/home/ann/", "~"},
        {"/home/anna/Music", "/home/anna/Music"}, // another user's home is not "~"
        {"/srv/audio", "/srv/audio"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElidedPathField::displayPath(c.path, "/home/ann"), c.shown) << c.path;
    // A home of "/" is a prefix of every absolute path, so it must not be abbreviated.
    EXPECT_EQ(ElidedPathField::displayPath("/srv/audio", "/"), "/srv/audio");
}

TEST(ElidedPathFieldTest, AHomeReachedThroughALinkStillReadsAsTilde) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath("real-home");
    const QString link = dir.filePath("home-link");
    ASSERT_TRUE(QDir().mkpath(real + "/Music"));
    ASSERT_TRUE(QFile::link(real, link));
    // The path is resolved while the home is still the link, so comparing the two as plain text
    // would find no match.
    const QString resolved = QFileInfo(real).canonicalFilePath() + "/Music";
    EXPECT_EQ(ElidedPathField::displayPath(resolved, link), "~/Music");
}

TEST(ElidedPathFieldTest, ALongPathKeepsItsStartAndItsFolderNameAndTextStaysWhole) {
    ElidedPathField field;
    const QString path = QDir::homePath() + "/Music/a/rather/deep/folder/tree/org.tessaro.Tessaro";
    field.setText(path);
    field.resize(180, field.sizeHint().height());
    const QString shown = field.shownText();
    EXPECT_TRUE(shown.startsWith("~/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Tessaro")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Only the drawn text is shortened; text() and the tooltip keep the full path for callers and
    // users.
    EXPECT_EQ(field.text(), path);
    EXPECT_EQ(field.toolTip(), path);

    // With room to spare the ellipsis goes, but the tilde stays.
    field.resize(2000, field.height());
    EXPECT_EQ(field.shownText(), "~/Music/a/rather/deep/folder/tree/org.tessaro.Tessaro");
}
