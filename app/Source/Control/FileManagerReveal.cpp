/*
 * Shows files by asking the file manager on the session bus to select them, and falls back to
 * opening a folder when that service is absent or its call fails. The folder route ends in a yes
 * or no answer, and a no goes to the unanswered handler. Three replaceable functions, kept for the
 * whole process, steer this: the shower bypasses both routes, the folder opener stands in for
 * xdg-open, and the handler receives the failures.
 */
#include "Control/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");

FileManagerReveal::FolderOpener& folderOpener() {
    // Starts out empty, which callers read as "not replaced". Returning a reference lets the
    // setter assign to the same object.
    static FileManagerReveal::FolderOpener opener;
    return opener;
}

FileManagerReveal::Shower& shower() {
    static FileManagerReveal::Shower replaced;
    return replaced;
}

std::function<void(const QString&)>& unansweredHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

// xdg-open exits non-zero when no application took the folder; without it, Qt's own services
// (a desktop portal) are tried, which can only say whether they started.
void openWithXdgOpen(const QString& folder, std::function<void(bool)> answered) {
    // Has no parent, so one of the two handlers below must delete it.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, answered](int code, QProcess::ExitStatus status) {
                         answered(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, folder, answered](QProcess::ProcessError error) {
                         // A process that fails to start never emits finished, so it is answered
                         // here. A crash emits both signals and is left to the finished handler,
                         // which keeps it to one answer per folder.
                         if (error != QProcess::FailedToStart) return;
                         answered(QDesktopServices::openUrl(QUrl::fromLocalFile(folder)));
                         process->deleteLater();
                     });
    process->start(QStringLiteral("xdg-open"), {folder});
}

void openFolderTelling(const QString& folder) {
    auto answered = [folder](bool ok) {
        // The handler is looked up when the answer arrives, so one set in the meantime is used.
        if (!ok && unansweredHandler()) unansweredHandler()(folder);
    };
    if (folderOpener())
        folderOpener()(folder, answered);
    else
        openWithXdgOpen(folder, answered);
}

void openFolderOf(const QUrl& file) {
    openFolderTelling(QFileInfo(file.toLocalFile()).absolutePath());
}

} // namespace

void FileManagerReveal::setFolderOpener(FolderOpener opener) {
    folderOpener() = std::move(opener);
}

void FileManagerReveal::setShower(Shower replaced) {
    shower() = std::move(replaced);
}

void FileManagerReveal::setUnansweredHandler(std::function<void(const QString& folder)> handler) {
    unansweredHandler() = std::move(handler);
}

QString FileManagerReveal::unansweredText(const QString& folder) {
    return tr("No file manager answered. The files are in %1.").arg(folder);
}

bool FileManagerReveal::fileManagerOffersShowItems() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    if (bus.interface()->isServiceRegistered(kService)) return true;
    // A file manager that is not running still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable =
        bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kService);
}

FileManagerReveal::Way FileManagerReveal::revealPaths(const QStringList& paths) {
    QList<QUrl> files;
    for (const QString& path : paths)
        files.append(QUrl::fromLocalFile(path));
    return revealFiles(files);
}

void FileManagerReveal::openFolder(const QString& folder) {
    if (shower()) {
        // The list holds the folder itself, whereas revealFiles passes the files.
        shower()({QUrl::fromLocalFile(folder)});
        return;
    }
    openFolderTelling(folder);
}

FileManagerReveal::Way FileManagerReveal::revealFiles(const QList<QUrl>& files) {
    if (files.isEmpty()) return Way::Nothing;
    if (shower()) {
        shower()(files);
        return Way::ShowItems;
    }
    if (!fileManagerOffersShowItems()) {
        // Only the first file's folder is opened, even when the list spans several.
        openFolderOf(files.front());
        return Way::OpenFolder;
    }
    QStringList uris;
    for (const QUrl& file : files)
        uris.append(file.toString(QUrl::FullyEncoded));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("ShowItems"));
    // ShowItems takes an array of URIs and a startup id, so both arguments are needed to match its
    // signature.
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    const QUrl first = files.front();
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [first](QDBusPendingCallWatcher* done) {
                         // By now the caller has already been given ShowItems; the folder opens
                         // late instead of the selection.
                         if (done->isError()) openFolderOf(first);
                         done->deleteLater();
                     });
    return Way::ShowItems;
}
