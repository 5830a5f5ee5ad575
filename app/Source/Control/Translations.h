#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language Tessaro is shown in, chosen from the locale as gettext chooses it, and the
// loading of its translations (Tessaro's own and Qt's, for the standard dialogs). English needs
// no translation: it is what the sources hold.
class Translations {
public:
    Translations() = delete;

    // The language of `available` ("de", "fr", "pt_BR") to show for `env`, or an empty string
    // for English. LANGUAGE is a colon list whose first available entry wins; it is ignored when
    // the locale (LC_ALL, else LC_MESSAGES, else LANG) is exactly C or POSIX (not C.UTF-8). Without
    // LANGUAGE the locale names the language; unset, C, POSIX or unknown mean English.
    static QString chooseLanguage(const QProcessEnvironment& env, const QStringList& available);

    // The locale numbers and dates follow in the windows: the environment's own when it speaks
    // `language` (de_CH keeps its separators), else the language's usual one; C for English
    // without a locale.
    static QLocale localeFor(const QProcessEnvironment& env, const QString& language);

    // Where tessaro_LANG.qm files are looked for: beside the executable in the build tree, then
    // where an installation puts them. Needs the application object.
    static QStringList searchDirectories();
    // The languages with a tessaro_LANG.qm in `directories`.
    static QStringList availableLanguages(const QStringList& directories);

    // Chooses the language for `env` and installs its translations into the running
    // application; returns the language, empty for English. With `followLocale` (the windows)
    // QLocale's default becomes localeFor(); the command line keeps C-locale numbers.
    static QString install(const QProcessEnvironment& env, bool followLocale);
};
