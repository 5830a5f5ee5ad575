/*
 * Sets the style and palettes of the whole application and keeps them in step with the desktop.
 * followDesktop connects to later changes and hands the present look and each new one to apply,
 * which does the actual setting and records the look in g_current. The environment is passed on to
 * DesktopAppearance; here an override is only checked, so that an unknown one is reported on
 * stderr.
 */
#include "ApplicationLook.h"
#include "Control/PortalSettings.h"
#include "View/ThemeColors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <cstdio>

namespace {

DesktopAppearance::Look g_current = DesktopAppearance::Look::Light;
// Made by the first followDesktop call and owned by qApp; later calls reuse it, so no second
// connection is added.
DesktopAppearance* g_appearance = nullptr;

QPalette paletteFor(DesktopAppearance::Look look) {
    switch (look) {
    case DesktopAppearance::Look::Dark:
        return ThemeColors::darkPalette();
    case DesktopAppearance::Look::HighContrast:
        return ThemeColors::highContrastPalette();
    case DesktopAppearance::Look::Light:
        break;
    }
    return ThemeColors::lightPalette();
}

} // namespace

void ApplicationLook::apply(DesktopAppearance::Look look) {
    g_current = look;
    // Not translated: a style's name
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    const QPalette palette = paletteFor(look);
    QApplication::setPalette(palette);
    // Setting the general palette overrides those set for single classes, so the outlined ones
    // must be set again after it at every change of look.
    const QPalette outlined = ThemeColors::outlinedControlPalette(palette);
    for (const char* className : {"QCheckBox", "QRadioButton", "QLineEdit", "QAbstractSpinBox"})
        QApplication::setPalette(outlined, className);
}

DesktopAppearance::Look ApplicationLook::current() {
    return g_current;
}

void ApplicationLook::followDesktop() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString override = env.value(QStringLiteral("TESSARO_THEME")).trimmed().toLower();
    if (!DesktopAppearance::isKnownOverride(override))
        std::fputs(qPrintable(QStringLiteral("tessaro: %1\n")
                                  .arg(QCoreApplication::translate(
                                           "ApplicationLook",
                                           "TESSARO_THEME=%1 is not light, dark, high-contrast "
                                           "or system; following the desktop")
                                           .arg(override))),
                   stderr);
    // Before our own palette replaces it, the application's palette is the platform theme's.
    const bool platformDark = ThemeColors::isDark(QGuiApplication::palette());
    if (!g_appearance) {
        g_appearance = new DesktopAppearance(env, PortalSettings::create(), platformDark, qApp);
        PortalSettings::watch(g_appearance);
        QObject::connect(g_appearance, &DesktopAppearance::lookChanged, qApp,
                         [](DesktopAppearance::Look look) { apply(look); });
    }
    // Needed because lookChanged reports only later changes.
    apply(g_appearance->look());
}
