/*
 * Asks an external helper program to start system-audio capture, and gathers small services for
 * versions, times, sizes and paths. startCaptureSystemAudio writes a property list to a temporary
 * file and to a fixed file in the application data folder, launches the helper with the temporary
 * path, and polls that same file until a true AudioPathOKKey appears in it. Success is kept in a
 * process-wide flag, so later calls return at once. The flags are plain variables without locking,
 * so calls must come from one thread.
 */
#include "Control/ToolControl.h"

#include "KextInstallControl.h"

#include "CVOutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <atomic>
#include <chrono>

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {
// Process-wide state of the system-audio capture request. Once started, capture stays on.
bool g_bCaptureSystemAudioStarted = false;
// Set once the request is stored at audioPathForAppHelper, so a later attempt does not overwrite
// an answer left in that file. A failed write leaves it false, and the next attempt writes again.
bool g_bCaptureRequestWritten = false;

// 1,048,576 bytes. Larger files are refused before they are read, which also keeps the size within
// the uint32_t that libplist takes.
constexpr qint64 kMaxRequestFileBytes = 1 << 20;

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

QString bundleIdentifier() {
    const QString desktopName = QGuiApplication::desktopFileName();
    return desktopName.isEmpty() ? QCoreApplication::applicationName() : desktopName;
}

QString twoDigits(int64_t value) {
    const QString text = QString::number(value);
    return text.size() < 2 ? QStringLiteral("0") + text : text;
}

// The dictionary takes ownership of each node set in it, so freeing `request` frees the strings
// too. When no XML comes back the result is an empty array, which writeAtomically turns down.
QByteArray captureRequestXml() {
    Plist request(plist_new_dict());
    plist_dict_set_item(request.get(), "bundleIdentifier",
                        plist_new_string(bundleIdentifier().toUtf8().constData()));
    plist_dict_set_item(request.get(), "AudioPathKey",
                        plist_new_string(KextInstallControl::captureSystemAudioPath().c_str()));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(request.get(), &xml, &length);
    QByteArray bytes(xml, xml ? static_cast<qsizetype>(length) : 0);
    plist_to_xml_free(xml);
    return bytes;
}

// The helper may read the request at any moment: it sees the old one or the new one, whole.
bool writeAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty() || bytes.isEmpty()) return false;
    CVOutputFile file(QFile::encodeName(path).toStdString(), CVOutputFile::Commit::Replace);
    file.setDurable(true);
    return file.create() && file.writeAll(bytes.constData(), size_t(bytes.size())) && file.commit();
}

QString appHelperPath() {
    if (QCoreApplication::instance()) {
        // Beside the application in a build, in libexec once installed.
        const QString folder = QCoreApplication::applicationDirPath();
        for (const QString& candidate : {folder + '/' + KextInstallControl::appHelperName(),
                                         folder + QStringLiteral("/../libexec/tessaro/") +
                                             KextInstallControl::appHelperName()})
            if (QFileInfo(candidate).isExecutable()) return candidate;
    }
    const QString built = QString::fromStdString(KextInstallControl::appHelperBuildPath());
    if (!built.isEmpty() && QFileInfo(built).isExecutable()) return built;
    return {};
}

// True means only that the process was launched. It runs detached, so its outcome is known solely
// from the file the caller polls.
bool openWithAppHelper(const QString& requestPath) {
    const QString helper = appHelperPath();
    return !helper.isEmpty() && QProcess::startDetached(helper, {requestPath});
}
} // namespace

// Outputs are written only after all three numbers have parsed, so a false return leaves them
// untouched; a null pointer skips that number. A suffix after the third number is ignored, but a
// release such as "6.1" fails, as does a number too large for 32 bits.
bool ToolControl::getSystemVersionMajorMinorBugFix(uint32_t* major, uint32_t* minor,
                                                   uint32_t* bugFix) {
    static const QRegularExpression version(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = version.match(QSysInfo::kernelVersion());
    if (!match.hasMatch()) return false;
    bool ok[3];
    const uint32_t parts[3] = {match.captured(1).toUInt(&ok[0]), match.captured(2).toUInt(&ok[1]),
                               match.captured(3).toUInt(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2]) return false;
    if (major) *major = parts[0];
    if (minor) *minor = parts[1];
    if (bugFix) *bugFix = parts[2];
    return true;
}

// For 3725 seconds, 3725 / 3600 gives 1 hour, the remaining 125 / 60 gives 2 minutes and 3725 % 60
// gives 5, so the text is "01:02:05".
QString ToolControl::getTimeString(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds - hours * 3600) / 60;
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigits(hours), twoDigits(minutes), twoDigits(seconds % 60));
}

// Centres without scaling or clipping: 40 x 20 in a 100 x 50 rectangle at the origin lands at (30,
// 15).
QRectF ToolControl::sizeInMidSourceRectDestRect(const QRectF& rect, const QSizeF& size) {
    return QRectF(rect.x() + (rect.width() - size.width()) / 2,
                  rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
}

QString ToolControl::pathForApplicationSupport() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty() || !QDir().mkpath(path)) return {};
    return path;
}

QString ToolControl::audioPathForAppHelper() {
    const QString folder = pathForApplicationSupport();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/audio_path.xml");
}

QString ToolControl::tempFilePath() {
    QByteArray name =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/00temp-File-PathXXXXXX"));
    // mkstemp replaces the X's inside `name` itself. Closing the descriptor leaves the file on
    // disk for the caller to remove.
    const int fd = mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    return QFile::decodeName(name);
}

// A request from captureRequestXml has no AudioPathOKKey, so polling the file before an answer
// arrives gives false. A missing, empty, oversized or unparsable file, a root that is no
// dictionary and a key that is not a boolean do the same.
bool ToolControl::resultISOKForPath(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxRequestFileBytes)
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return false;
    plist_t parsed = nullptr;
    plist_from_memory(bytes.constData(), static_cast<uint32_t>(bytes.size()), &parsed);
    Plist dict(parsed);
    if (!dict || plist_get_node_type(dict.get()) != PLIST_DICT) return false;
    plist_t ok = plist_dict_get_item(dict.get(), "AudioPathOKKey");
    if (!ok || plist_get_node_type(ok) != PLIST_BOOLEAN) return false;
    uint8_t value = 0;
    plist_get_bool_val(ok, &value);
    return value != 0;
}

bool ToolControl::startCaptureSystemAudio() {
    if (g_bCaptureSystemAudioStarted) return true;
    const bool exists = KextInstallControl::isExist();
    if (exists && KextInstallControl::isStartCaptureSystemAudio()) {
        g_bCaptureSystemAudioStarted = true;
        return true;
    }

    const QString requestPath = tempFilePath();
    const QByteArray request = captureRequestXml();
    if (!g_bCaptureRequestWritten && writeAtomically(audioPathForAppHelper(), request))
        g_bCaptureRequestWritten = true;
    const bool requestReady = writeAtomically(requestPath, request);

    if (exists && requestReady && openWithAppHelper(requestPath)) {
        // Ten checks 100 ms apart bound the wait to about a second; the first comes before any
        // sleep.
        for (int i = 0; i < 10; ++i) {
            g_bCaptureSystemAudioStarted = resultISOKForPath(requestPath);
            if (g_bCaptureSystemAudioStarted) break;
            QThread::msleep(100);
        }
    }
    // Without a yes from the temporary file, or without a helper to run, the fixed file may still
    // hold one.
    if (!g_bCaptureSystemAudioStarted)
        g_bCaptureSystemAudioStarted = resultISOKForPath(audioPathForAppHelper());
    if (!requestPath.isEmpty()) QFile::remove(requestPath);
    return g_bCaptureSystemAudioStarted;
}

void ToolControl::resetCaptureSystemAudioStateForTests() {
    g_bCaptureSystemAudioStarted = false;
    g_bCaptureRequestWritten = false;
}

int64_t ToolControl::monotonicTick() {
    static std::atomic<int64_t> last{0};
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // When another thread stores first, compare_exchange_weak reloads `prev` with its value and
    // the tick is worked out again above it. With `last` and the clock both at 500, the result is
    // 501.
    int64_t prev = last.load();
    int64_t tick = std::max(now, prev + 1);
    while (!last.compare_exchange_weak(prev, tick))
        tick = std::max(now, prev + 1);
    return tick;
}

QString ToolControl::displaySize(quint64 bytes) {
    static const char* const units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    if (bytes < 1000) return QStringLiteral("%1 bytes").arg(bytes);
    double value = double(bytes) / 1000.0;
    size_t unit = 0;
    while (value >= 999.95 && unit + 1 < std::size(units)) {
        value /= 1000.0;
        ++unit;
    }
    // From 9.95 up the decimal is dropped, as it would already round to 10.0: 9,940,000 bytes
    // gives "9.9 MB" and 9,960,000 gives "10 MB".
    const QString number =
        value < 9.95 ? QString::number(value, 'f', 1) : QString::number(qRound64(value));
    return number + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString ToolControl::displayPath(const QString& path) {
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(path);
    if (clean == home) return QStringLiteral("~");
    // The slash keeps a sibling folder apart: with home "/home/user", "/home/user/a" becomes "~/a"
    // while "/home/user2/a" stays as it is.
    if (clean.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + clean.mid(home.size());
    return clean;
}

QString ToolControl::couldNotWriteMessage(const QString& path, const QString& error) {
    // "open: /x/y: Permission denied" gives "Permission denied". Text ending in ": " leaves
    // nothing here, and the message then says unknown error.
    const qsizetype colon = error.lastIndexOf(QStringLiteral(": "));
    QString reason = colon >= 0 ? error.mid(colon + 2) : error;
    // Not translated: the words corvane's writer says, matched.
    if (error.startsWith(QLatin1String("Not enough space in ")))
        reason = tr("No space left on device");
    const QFileInfo file(path);
    return tr("Could not write '%1' in %2: %3")
        .arg(file.fileName(), displayPath(file.absolutePath()),
             reason.isEmpty() ? tr("unknown error") : reason);
}
