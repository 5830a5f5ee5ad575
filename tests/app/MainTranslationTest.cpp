// The built `tessaro` speaks the language of the locale it is started in, on the command line
// too; the C locale keeps the English scripts were written against.
#include "BatchConverter/BCControl/BatchCommandLine.h"
#include "BatchConverter/BCControl/FormatInfo.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString helpIn(const std::vector<std::pair<QString, QString>>& variables) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : variables)
        env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESSARO_APP), {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(TessaroTranslation, HelpFollowsTheLocaleAndTheCLocaleKeepsTheEnglish) {
    const QString english = BatchCommandLine::helpText(FormatInfo::fromResource());
    const auto var = [](const char* name, const char* value) {
        return std::pair{QString::fromLatin1(name), QString::fromLatin1(value)};
    };
    EXPECT_EQ(helpIn({var("LANG", "C")}), english);
    EXPECT_EQ(helpIn({}), english);
    EXPECT_EQ(helpIn({var("LANGUAGE", "de"), var("LANG", "C")}), english);

    const QString german = helpIn({var("LANGUAGE", "de")});
    EXPECT_NE(german, english);
    EXPECT_TRUE(german.contains(QStringLiteral("Desktop-Anwendung"))) << german.toStdString();
    // Option names and what scripts read stay as they are.
    EXPECT_TRUE(german.contains(QStringLiteral("--convert --format FORMAT")));

    const QString french = helpIn({var("LANGUAGE", "fr:de")});
    EXPECT_TRUE(french.contains(QStringLiteral("application de bureau"))) << french.toStdString();
    EXPECT_EQ(helpIn({var("LC_ALL", "de_DE.UTF-8")}), german);
}

} // namespace
