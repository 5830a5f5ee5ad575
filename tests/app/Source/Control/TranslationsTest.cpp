/*
 * Checks how the interface language is picked from the environment, which locale goes with it, and
 * which translation files count as installed. chooseLanguage matches the environment against a
 * list of available languages, and an empty result stands for English. Each test passes its own
 * environment or directories, so the machine's locale plays no part.
 */
#include "Control/Translations.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

struct LanguageCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    const char* language; // "" for English
};

TEST(Translations, TheLanguageIsChosenFromTheEnvironmentAsGettextDoes) {
    // Portuguese is present only as pt_BR, so pt_PT has nothing to fall back on, whereas de_AT can
    // fall back on de.
    const QStringList available{QStringLiteral("de"), QStringLiteral("fr"),
                                QStringLiteral("pt_BR")};
    // LANGUAGE is tried entry by entry: in "sv:it_IT:de_AT" the first two are unavailable and
    // de_AT gives de, while "en_GB:de" stops at English. It is ignored when the locale is plain C
    // or POSIX, but not for C.UTF-8. After it come LC_ALL, LC_MESSAGES and LANG, in that order.
    const LanguageCase cases[] = {
        {"LANGUAGE alone", {{"LANGUAGE", "de"}}, "de"},
        {"first available of a list", {{"LANGUAGE", "fr:de"}}, "fr"},
        {"unavailable entries skipped", {{"LANGUAGE", "sv:it_IT:de_AT"}}, "de"},
        {"English first in the list", {{"LANGUAGE", "en_GB:de"}}, ""},
        {"LANGUAGE ignored in the C locale", {{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        {"LANGUAGE ignored in POSIX", {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}, ""},
        {"LANGUAGE kept in C.UTF-8", {{"LANGUAGE", "de"}, {"LC_MESSAGES", "C.UTF-8"}}, "de"},
        {"C.UTF-8 alone", {{"LANG", "C.UTF-8"}}, ""},
        {"LANGUAGE before the locale", {{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {"LC_ALL", {{"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
        {"LC_ALL before LANG", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_CH"}, {"LANG", "fr_FR"}}, "de"},
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a modifier", {{"LANG", "de_DE.UTF-8@euro"}}, "de"},
        {"a region that has its own", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"a region that has none", {{"LANG", "pt_PT.UTF-8"}}, ""},
        {"LANGUAGE unavailable, LANG used", {{"LANGUAGE", "sv"}, {"LANG", "fr_FR"}}, "fr"},
        {"unset", {}, ""},
        {"empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "C"}}, ""},
        {"an unknown language", {{"LANGUAGE", "xx"}, {"LANG", "zz_ZZ.UTF-8"}}, ""},
        {"English locale", {{"LANG", "en_US.UTF-8"}}, ""},
    };
    for (const LanguageCase& c : cases) {
        QProcessEnvironment env;
        for (const auto& [key, value] : c.env)
            env.insert(QString::fromUtf8(key), QString::fromUtf8(value));
        EXPECT_EQ(Translations::chooseLanguage(env, available).toStdString(), c.language)
            << c.name;
    }
}

// The region of the user's locale is kept when its language is the chosen one, so de with de_CH
// stays Swiss. When they differ, as with fr chosen under de_DE, the chosen language wins. With
// nothing set the result is the C locale.
TEST(Translations, WindowsFollowTheUsersOwnLocaleForNumbers) {
    QProcessEnvironment swiss;
    swiss.insert(QStringLiteral("LANG"), QStringLiteral("de_CH.UTF-8"));
    EXPECT_EQ(Translations::localeFor(swiss, QStringLiteral("de")).name(), "de_CH");
    QProcessEnvironment mixed;
    mixed.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    mixed.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(Translations::localeFor(mixed, QStringLiteral("fr")).language(), QLocale::French);
    EXPECT_EQ(Translations::localeFor(QProcessEnvironment(), QString()), QLocale::c());
}

TEST(Translations, OnlyCompiledTranslationsCountAsAvailable) {
    QTemporaryDir first, second;
    for (const QString& path :
         {first.filePath(QStringLiteral("tessaro_de.qm")), first.filePath(QStringLiteral("tessaro_fr.ts")),
          second.filePath(QStringLiteral("tessaro_fr.qm")), second.filePath(QStringLiteral("tessaro_de.qm")),
          second.filePath(QStringLiteral("qtbase_it.qm"))})
        std::ofstream(path.toStdString()) << "x";
    // The last directory does not exist and should simply contribute no languages.
    QStringList found = Translations::availableLanguages(
        {first.path(), second.path(), first.filePath(QStringLiteral("missing"))});
    // Sorted so that the check does not depend on the order in which files are found.
    found.sort();
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(found, (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
}

} // namespace
