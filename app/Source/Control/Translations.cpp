/*
 * Picks the display language from the environment's locale variables and the translation files
 * found on disk, then loads the translations. install lists the languages in the search
 * directories, lets chooseLanguage pick one and localeFor derive the number formats, and hands the
 * translators to the application. An empty language name stands for English throughout and needs
 * no file. The application object must exist before install runs, since the search paths and the
 * translators depend on it.
 */
#include "Control/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace {

// Not translated: file names
const QString kPrefix = QStringLiteral("tessaro_");

// "de_DE.UTF-8@euro" → "de_DE".
QString localeName(const QString& value) {
    QString name = value.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

// "C.UTF-8" names no language either, but does not silence LANGUAGE: gettext compares the
// whole name with "C" and "POSIX".
bool isCLocale(const QString& value) {
    const QString name = localeName(value);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

bool silencesLanguageList(const QString& value) {
    return value == QLatin1String("C") || value == QLatin1String("POSIX");
}

// The locale gettext reads messages in: the first of LC_ALL, LC_MESSAGES, LANG that is set.
QString messagesLocale(const QProcessEnvironment& env) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = env.value(QLatin1String(variable));
        if (!value.isEmpty()) return value;
    }
    return {};
}

// The entry of `available` for one wanted name: itself ("pt_BR"), else its language ("de" for
// "de_AT"). "en" stands for the sources' own English.
std::optional<QString> match(const QString& wanted, const QStringList& available) {
    const QString name = localeName(wanted);
    if (name.isEmpty() || isCLocale(name)) return std::nullopt;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    // An empty string is a match and ends the search, unlike nullopt, which lets chooseLanguage go
    // on: LANGUAGE "en:de" gives English even when "de" is available.
    if (language == QLatin1String("en")) return QString();
    if (available.contains(name)) return name;
    if (available.contains(language)) return language;
    return std::nullopt;
}

} // namespace

QString Translations::chooseLanguage(const QProcessEnvironment& env, const QStringList& available) {
    const QString locale = messagesLocale(env);
    if (silencesLanguageList(locale)) return {};
    // An unset LANGUAGE splits into one empty entry, which match turns down, so the locale decides
    // below.
    const QStringList wanted = env.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
    for (const QString& entry : wanted)
        if (const auto found = match(entry, available)) return *found;
    return match(locale, available).value_or(QString());
}

QLocale Translations::localeFor(const QProcessEnvironment& env, const QString& language) {
    const QString own = localeName(messagesLocale(env));
    // English for want of a translation still keeps the user's own numbers: with fr_FR and no
    // French file this gives the fr_FR locale.
    if (language.isEmpty()) return own.isEmpty() || isCLocale(own) ? QLocale::c() : QLocale(own);
    // Own locale "de_CH" with language "de" keeps de_CH; a bare "pt" with language "pt_BR" takes
    // pt_BR, which names the region.
    if (own.section(QLatin1Char('_'), 0, 0) == language.section(QLatin1Char('_'), 0, 0))
        return QLocale(own.contains(QLatin1Char('_')) ? own : language);
    return QLocale(language);
}

QStringList Translations::searchDirectories() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir + QStringLiteral("/translations"),
            QDir::cleanPath(exeDir + QStringLiteral("/../share/tessaro/translations"))};
}

QStringList Translations::availableLanguages(const QStringList& directories) {
    QStringList languages;
    for (const QString& directory : directories) {
        const QStringList files =
            QDir(directory).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
        for (const QString& file : files) {
            // "tessaro_de.qm" loses its 8-character prefix and the 3 characters of ".qm", leaving
            // "de". A language present in both directories is listed once.
            const QString language = file.mid(kPrefix.size()).chopped(3);
            if (!language.isEmpty() && !languages.contains(language)) languages << language;
        }
    }
    return languages;
}

QString Translations::install(const QProcessEnvironment& env, bool followLocale) {
    const QStringList directories = searchDirectories();
    const QString language = chooseLanguage(env, availableLanguages(directories));
    // Set before the early return, so that English windows get their number formats too.
    if (followLocale) QLocale::setDefault(localeFor(env, language));
    if (language.isEmpty()) return language;
    // Owned by the application, which keeps them for its whole run.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Qt searches translators from the last installed to the first, so Tessaro's own texts take
    // precedence over Qt's.
    auto* own = new QTranslator(QCoreApplication::instance());
    for (const QString& directory : directories)
        if (own->load(kPrefix + language, directory)) {
            QCoreApplication::installTranslator(own);
            break;
        }
    return language;
}
