/*
 * Reads desktop settings from the portal over the session bus and connects its change signal to an
 * appearance object. A read blocks its caller, so each call is limited to 250 ms, and once the
 * portal proves unreachable later reads return empty at once. Values from both routes go through
 * the same unwrapping.
 */
#include "Control/PortalSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// Not translated: D-Bus names
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
constexpr int kTimeoutMs = 250;

// Read (version 1) wraps the value in a second variant; ReadOne does not.
QVariant unwrapped(QVariant value) {
    // Loops because the nesting depth varies; a value that is not wrapped passes through
    // unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

std::unique_ptr<PortalSettings> PortalSettings::create() {
    if (!QDBusConnection::sessionBus().isConnected()) return nullptr;
    return std::make_unique<PortalSettings>();
}

std::optional<QVariant> PortalSettings::read(const QString& nameSpace, const QString& key) {
    if (unanswered_) return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Not translated: D-Bus method names
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QString::fromLatin1(method));
        call << nameSpace << key;
        const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return unwrapped(reply.arguments().constFirst());
        // An error from the portal itself leaves later reads possible, since another setting may
        // be known. Other failures, a timeout included, set unanswered_, so the wait is not
        // repeated for each key.
        const QString error = reply.errorName();
        // Only this error moves the loop on from ReadOne to the older Read.
        if (error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) continue;
        // No portal, or one that does not know this setting (a portal error).
        if (!error.startsWith(QLatin1String("org.freedesktop.portal."))) unanswered_ = true;
        return std::nullopt;
    }
    return std::nullopt;
}

bool PortalSettings::watch(DesktopAppearance* appearance) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The slot is matched by its signature text at run time, so a change to its parameters must be
    // repeated here.
    return bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), appearance,
                       SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

QVariant PortalSettings::plainValue(const QVariant& value) {
    return unwrapped(value);
}
