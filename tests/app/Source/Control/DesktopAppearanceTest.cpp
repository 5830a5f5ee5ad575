/*
 * Checks how the light, dark or high-contrast look is derived from environment variables, the
 * desktop portal, GTK settings and the platform palette. hintsFrom collects the hints and choose
 * turns them into a look, so the table test can try many desktops without having any of them. The
 * last test uses a live object instead, feeding it setting changes and counting the signals it
 * sends. A fake portal supplies the settings and counts the reads, which shows when the portal is
 * left alone.
 */
#include "Control/DesktopAppearance.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <map>

namespace {

using Look = DesktopAppearance::Look;

// A portal that answers from a table, and counts what it was asked.
class FakePortal : public DesktopAppearance::SettingsReader {
public:
    explicit FakePortal(std::map<QString, QVariant> values) : values_(std::move(values)) {}
    // The table is keyed by namespace and key joined with one space, the form of the constants
    // below. A setting that is not in the table gives nullopt, and such a read is counted too.
    std::optional<QVariant> read(const QString& nameSpace, const QString& key) override {
        ++reads;
        const auto it = values_.find(nameSpace + QLatin1Char(' ') + key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    int reads = 0;

private:
    std::map<QString, QVariant> values_;
};

const QString kScheme = QStringLiteral("org.freedesktop.appearance color-scheme");
const QString kContrast = QStringLiteral("org.freedesktop.appearance contrast");
const QString kGtkTheme = QStringLiteral("org.gnome.desktop.interface gtk-theme");

// One imagined desktop and the look it should give.
struct LookCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    std::map<QString, QVariant> portal; // empty: no portal at all
    bool platformDark;
    const char* gtkSettings; // settings.ini text, or null for none
    Look look;
};

TEST(DesktopAppearance, TheLookComesFromTheOverrideThePortalOrTheGtkTheme) {
    // The rows fix the precedence: TESSARO_THEME beats the portal, the portal's color scheme beats
    // GTK_THEME, and GTK_THEME beats the platform palette. In the scheme 1 means dark, 2 light and
    // 0 no preference, while contrast 1 wins over a dark scheme. An override of "system" or an
    // unknown word such as "purple" falls through to the desktop, here scheme 1, so dark.
    const LookCase cases[] = {
        {"nothing says anything", {}, {}, false, nullptr, Look::Light},
        {"portal prefers dark", {}, {{kScheme, 1u}}, false, nullptr, Look::Dark},
        {"portal prefers light over a dark GTK theme",
         {{"GTK_THEME", "Adwaita:dark"}}, {{kScheme, 2u}}, false, nullptr, Look::Light},
        {"portal has no preference", {}, {{kScheme, 0u}}, false, nullptr, Look::Light},
        {"portal asks for high contrast", {}, {{kScheme, 1u}, {kContrast, 1u}}, false, nullptr,
         Look::HighContrast},
        {"override light over a dark portal", {{"TESSARO_THEME", "light"}}, {{kScheme, 1u}},
         false, nullptr, Look::Light},
        {"override dark", {{"TESSARO_THEME", "dark"}}, {}, false, nullptr, Look::Dark},
        {"override high contrast", {{"TESSARO_THEME", "High-Contrast"}}, {{kScheme, 2u}}, false,
         nullptr, Look::HighContrast},
        {"override system follows the portal", {{"TESSARO_THEME", "system"}}, {{kScheme, 1u}},
         false, nullptr, Look::Dark},
        {"an unknown override follows the desktop", {{"TESSARO_THEME", "purple"}},
         {{kScheme, 1u}}, false, nullptr, Look::Dark},
        {"GTK_THEME dark variant", {{"GTK_THEME", "Adwaita:dark"}}, {}, false, nullptr, Look::Dark},
        {"GTK_THEME -dark name", {{"GTK_THEME", "Arc-Dark"}}, {}, false, nullptr, Look::Dark},
        {"GTK_THEME high contrast", {{"GTK_THEME", "HighContrastInverse"}}, {}, false, nullptr,
         Look::HighContrast},
        {"GTK_THEME light over a dark platform palette", {{"GTK_THEME", "Adwaita"}}, {}, true,
         nullptr, Look::Light},
        {"the platform theme's dark palette", {}, {}, true, nullptr, Look::Dark},
        {"the portal's GTK theme name", {}, {{kGtkTheme, QStringLiteral("Yaru-dark")}}, false,
         nullptr, Look::Dark},
        {"settings.ini theme name", {}, {}, false, "[Settings]\ngtk-theme-name = HighContrast\n",
         Look::HighContrast},
        {"settings.ini prefers dark", {}, {}, false,
         "[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=1\n", Look::Dark},
    };
    for (const LookCase& c : cases) {
        // A new directory for each case keeps one case's settings.ini from reaching the next.
        QTemporaryDir config;
        QProcessEnvironment env;
        // The environment starts empty and the configuration directory is the temporary one, so
        // the settings of whoever runs the tests have no influence.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        for (const auto& [key, value] : c.env)
            env.insert(QString::fromUtf8(key), QString::fromUtf8(value));
        if (c.gtkSettings) {
            // The directory has to exist first, because opening a file stream does not create it.
            ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("gtk-3.0")));
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the hints are read.
            std::ofstream(config.filePath(QStringLiteral("gtk-3.0/settings.ini")).toStdString())
                << c.gtkSettings;
        }
        FakePortal portal(c.portal);
        // An empty table is passed as a null reader, which tests a desktop without a portal rather
        // than a portal without answers.
        const auto hints =
            DesktopAppearance::hintsFrom(env, c.portal.empty() ? nullptr : &portal, c.platformDark);
        EXPECT_EQ(DesktopAppearance::choose(hints), c.look) << c.name;
    }
}

// The portal here prefers light, so a dark result can only come from the override, and the count
// shows that the portal was not even read.
TEST(DesktopAppearance, AForcedLookAsksNoPortal) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("TESSARO_THEME"), QStringLiteral("dark"));
    FakePortal portal({{kScheme, 2u}});
    EXPECT_EQ(DesktopAppearance::choose(DesktopAppearance::hintsFrom(env, &portal, false)),
              Look::Dark);
    EXPECT_EQ(portal.reads, 0);
}

TEST(DesktopAppearance, ThePortalsChangesAreFollowedLiveUnlessForced) {
    QProcessEnvironment env;
    // With no such directory there is no settings.ini to influence the starting look.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent"));
    DesktopAppearance appearance(env, std::make_unique<FakePortal>(std::map<QString, QVariant>{{kScheme, 0u}}), false);
    QSignalSpy changed(&appearance, &DesktopAppearance::lookChanged);
    EXPECT_EQ(appearance.look(), Look::Light);

    const QString ns = QStringLiteral("org.freedesktop.appearance");
    // The new value arrives with the call, while the fake portal's table still says 0, so the look
    // has to follow the argument.
    appearance.settingChanged(ns, QStringLiteral("color-scheme"), 1u);
    EXPECT_EQ(appearance.look(), Look::Dark);
    appearance.settingChanged(ns, QStringLiteral("contrast"), 1u);
    EXPECT_EQ(appearance.look(), Look::HighContrast);
    // Other settings, and a repeat of the same, change nothing.
    appearance.settingChanged(ns, QStringLiteral("accent-color"), 3u);
    // Same key under another namespace: matching on the key alone would switch high contrast off
    // here.
    appearance.settingChanged(QStringLiteral("org.gnome.desktop.interface"),
                              QStringLiteral("contrast"), 0u);
    appearance.settingChanged(ns, QStringLiteral("contrast"), 1u);
    // With contrast off the look returns to dark, not light, so the color scheme received earlier
    // must have been kept.
    appearance.settingChanged(ns, QStringLiteral("contrast"), 0u);
    EXPECT_EQ(appearance.look(), Look::Dark);
    // Three signals for six calls: light to dark, dark to high contrast, and back to dark. This is
    // an assertion because the next line reads the third entry.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(2).at(0).value<Look>(), Look::Dark);

    env.insert(QStringLiteral("TESSARO_THEME"), QStringLiteral("light"));
    // No portal and a dark platform palette, yet the override has to hold light, both at the start
    // and after a change to dark is reported.
    DesktopAppearance forced(env, nullptr, true);
    QSignalSpy forcedChanged(&forced, &DesktopAppearance::lookChanged);
    forced.settingChanged(ns, QStringLiteral("color-scheme"), 1u);
    EXPECT_EQ(forced.look(), Look::Light);
    EXPECT_EQ(forcedChanged.size(), 0);
}

} // namespace
