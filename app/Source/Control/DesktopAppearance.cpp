/*
 * Settles on a light, dark or high-contrast look in two stages: the environment, the settings
 * reader and the GTK settings file are gathered into a set of hints, then a ranking without side
 * effects turns the hints into one look. The constructor runs both stages once. After that, a
 * changed portal setting overwrites its own hint and the ranking runs again over the stored set,
 * so the other sources are not read a second time. Listeners are told only when the resulting look
 * differs.
 */
#include "Control/DesktopAppearance.h"
#include "Control/PortalSettings.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Not translated: setting names
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");

// A missing setting and a value that does not convert to a number both come out empty, so the
// ranking treats them alike.
std::optional<uint> asUInt(const std::optional<QVariant>& value) {
    if (!value) return std::nullopt;
    bool ok = false;
    const uint number = value->toUInt(&ok);
    return ok ? std::optional<uint>(number) : std::nullopt;
}

// From a GTK theme's name: "HighContrast", "HighContrastInverse", "Adwaita-dark".
std::optional<DesktopAppearance::Look> lookOfThemeName(const QString& name) {
    // Tested before the dark suffixes, so a name such as "HighContrast-dark" counts as high
    // contrast.
    if (name.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive))
        return DesktopAppearance::Look::HighContrast;
    if (name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return DesktopAppearance::Look::Dark;
    return std::nullopt;
}

// gtk-theme-name and gtk-application-prefer-dark-theme from GTK 3's settings.ini.
void readGtkSettings(const QString& path, DesktopAppearance::Hints& hints) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Splitting at the first equals sign keeps later ones in the value. A section header such
        // as "[Settings]" has none, so the whole line becomes the key and matches neither name.
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        // A theme name the settings reader already supplied is kept; the file only fills the gap.
        if (key == QLatin1String("gtk-theme-name") && hints.gtkThemeName.isEmpty())
            hints.gtkThemeName = value;
        else if (key == QLatin1String("gtk-application-prefer-dark-theme"))
            hints.gtkPrefersDark = value == QLatin1String("1") || value == QLatin1String("true");
    }
}

} // namespace

bool DesktopAppearance::isKnownOverride(const QString& value) {
    return value.isEmpty() || value == QLatin1String("light") || value == QLatin1String("dark") ||
           value == QLatin1String("high-contrast") || value == QLatin1String("system");
}

// The first hint that decides wins, so the order of the tests is the priority. With contrast 1 and
// colorScheme 2 the result is HighContrast. An empty optional equals no number, so an absent
// setting falls through just as 0 does.
DesktopAppearance::Look DesktopAppearance::choose(const Hints& hints) {
    if (hints.override_ == QLatin1String("light")) return Look::Light;
    if (hints.override_ == QLatin1String("dark")) return Look::Dark;
    if (hints.override_ == QLatin1String("high-contrast")) return Look::HighContrast;
    if (hints.contrast == 1u) return Look::HighContrast;
    if (hints.colorScheme == 1u) return Look::Dark;
    if (hints.colorScheme == 2u) return Look::Light;
    // GTK_THEME is what the user forces on GTK programs: a light theme named there is light.
    if (!hints.gtkThemeVariable.isEmpty())
        return lookOfThemeName(hints.gtkThemeVariable).value_or(Look::Light);
    // Only a dark palette decides here; otherwise the GTK theme name and then the dark preference
    // are asked.
    if (hints.platformPaletteDark) return Look::Dark;
    if (const auto look = lookOfThemeName(hints.gtkThemeName)) return *look;
    return hints.gtkPrefersDark ? Look::Dark : Look::Light;
}

DesktopAppearance::Hints DesktopAppearance::hintsFrom(const QProcessEnvironment& env,
                                                      SettingsReader* reader,
                                                      bool platformPaletteDark) {
    Hints hints;
    // Lower-cased because the comparisons are case-sensitive: " Dark " becomes "dark".
    hints.override_ = env.value(QStringLiteral("TESSARO_THEME")).trimmed().toLower();
    hints.platformPaletteDark = platformPaletteDark;
    hints.gtkThemeVariable = env.value(QStringLiteral("GTK_THEME")).trimmed();
    // An override decides alone; the portal is not asked, so nothing waits on it.
    if (hints.override_ != QLatin1String("system") && !hints.override_.isEmpty() &&
        isKnownOverride(hints.override_))
        return hints;
    if (reader) {
        hints.colorScheme = asUInt(reader->read(kAppearance, kColorScheme));
        hints.contrast = asUInt(reader->read(kAppearance, kContrast));
        if (const auto name = reader->read(QStringLiteral("org.gnome.desktop.interface"),
                                           QStringLiteral("gtk-theme")))
            hints.gtkThemeName = name->toString();
    }
    QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (config.isEmpty()) config = env.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    readGtkSettings(config + QStringLiteral("/gtk-3.0/settings.ini"), hints);
    return hints;
}

// Members are initialized in declaration order, so reader_, hints_ and look_ must stay in that
// order in the class: each initializer uses the one before it.
DesktopAppearance::DesktopAppearance(const QProcessEnvironment& env,
                                     std::unique_ptr<SettingsReader> reader,
                                     bool platformPaletteDark, QObject* parent)
    : QObject(parent), reader_(std::move(reader)),
      hints_(hintsFrom(env, reader_.get(), platformPaletteDark)), look_(choose(hints_)) {}

DesktopAppearance::~DesktopAppearance() = default;

void DesktopAppearance::settingChanged(const QString& nameSpace, const QString& key,
                                       const QVariant& value) {
    if (nameSpace != kAppearance) return;
    if (key == kColorScheme)
        hints_.colorScheme = asUInt(value);
    else if (key == kContrast)
        hints_.contrast = asUInt(value);
    else
        return;
    const Look now = choose(hints_);
    // Under an override of "dark" a new colour scheme is stored but the look stays Dark, so no
    // signal goes out.
    if (now == look_) return;
    look_ = now;
    emit lookChanged(look_);
}

void DesktopAppearance::portalSettingChanged(const QString& nameSpace, const QString& key,
                                             const QDBusVariant& value) {
    settingChanged(nameSpace, key, PortalSettings::plainValue(value.variant()));
}
