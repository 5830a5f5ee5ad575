#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// Whether the desktop wants a light, a dark or a high-contrast look, from what it says: the
// user's TESSARO_THEME first, then the XDG desktop portal's appearance settings, the platform
// theme's palette, GTK_THEME and the GTK theme's name. Follows the portal's changes while the
// application runs. UI thread.
class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    enum class Look { Light, Dark, HighContrast };

    // One reading of the portal's org.freedesktop.portal.Settings; nothing when there is no
    // portal or no such setting. Replaced in tests.
    class SettingsReader {
    public:
        virtual ~SettingsReader() = default;
        virtual std::optional<QVariant> read(const QString& nameSpace, const QString& key) = 0;
    };

    struct Hints {
        QString override_;                // TESSARO_THEME
        std::optional<uint> colorScheme;  // 0 no preference, 1 prefer dark, 2 prefer light
        std::optional<uint> contrast;     // 0 normal, 1 high
        bool platformPaletteDark = false; // the platform theme handed Qt a dark palette
        QString gtkThemeVariable;         // GTK_THEME, "Adwaita:dark"
        QString gtkThemeName;             // the desktop's GTK theme, "Adwaita-dark"
        bool gtkPrefersDark = false;      // gtk-application-prefer-dark-theme
    };

    static Look choose(const Hints& hints);
    // "light", "dark", "high-contrast" or "system" (and unset): whether `value` is one of them.
    static bool isKnownOverride(const QString& value);

    // What `env`, `reader` and the GTK settings file (settings.ini under XDG_CONFIG_HOME or
    // ~/.config/gtk-3.0) say. `reader` may be null: no portal.
    static Hints hintsFrom(const QProcessEnvironment& env, SettingsReader* reader,
                           bool platformPaletteDark);

    DesktopAppearance(const QProcessEnvironment& env, std::unique_ptr<SettingsReader> reader,
                      bool platformPaletteDark, QObject* parent = nullptr);
    ~DesktopAppearance() override;

    Look look() const { return look_; }
    const Hints& hints() const { return hints_; }

public slots:
    // The portal's SettingChanged signal; tests call it directly.
    void settingChanged(const QString& nameSpace, const QString& key, const QVariant& value);
    // The same as the bus delivers it (PortalSettings::watch).
    void portalSettingChanged(const QString& nameSpace, const QString& key,
                              const QDBusVariant& value);

signals:
    void lookChanged(DesktopAppearance::Look look);

private:
    std::unique_ptr<SettingsReader> reader_;
    Hints hints_;
    Look look_ = Look::Light;
};
