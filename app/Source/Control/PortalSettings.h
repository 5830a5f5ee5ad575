#pragma once

#include "Control/DesktopAppearance.h"

// The XDG desktop portal's settings on the session bus (org.freedesktop.portal.Settings). Each
// read waits a quarter of a second at most, so a session without a portal starts at once.
class PortalSettings : public DesktopAppearance::SettingsReader {
public:
    // Nothing when there is no session bus.
    static std::unique_ptr<PortalSettings> create();

    std::optional<QVariant> read(const QString& nameSpace, const QString& key) override;

    // Forwards the portal's SettingChanged signals to `appearance`.
    static bool watch(DesktopAppearance* appearance);
    // A setting's value with the variants D-Bus wraps it in taken off.
    static QVariant plainValue(const QVariant& value);

private:
    bool unanswered_ = false; // once the portal has not answered, it is not asked again
};
