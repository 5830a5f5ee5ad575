#pragma once

#include <QCoreApplication>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Shows files in the desktop's file manager: selected, through the freedesktop FileManager1
// interface on the session bus where a file manager offers it, else by opening their folder
// with the folder opener (xdg-open unless replaced). When nothing answers, the unanswered
// handler is told the folder, so that the user learns where the files are instead of seeing
// nothing happen. UI thread.
class FileManagerReveal {
    Q_DECLARE_TR_FUNCTIONS(FileManagerReveal)
public:
    enum class Way { Nothing, ShowItems, OpenFolder };

    FileManagerReveal() = delete;

    // Nothing for an empty list; ShowItems when a replaced shower was told. Does not wait for the
    // file manager: a ShowItems call that fails later still opens the folder.
    static Way revealFiles(const QList<QUrl>& files);
    // The same for local paths.
    static Way revealPaths(const QStringList& paths);
    // Opens the folder itself, its contents shown.
    static void openFolder(const QString& folder);
    // Whether the session bus has, or can start, a file manager with ShowItems.
    static bool fileManagerOffersShowItems();

    // Opens `folder` and calls `answered` (later, on the UI thread) with whether anything did.
    using FolderOpener =
        std::function<void(const QString& folder, std::function<void(bool answered)> answered)>;
    // An empty function brings back xdg-open.
    static void setFolderOpener(FolderOpener opener);
    // Replaces the showing itself: told the files (for openFolder, the folder) instead. Tests and
    // the bench, which must open nothing on the desktop. An empty function brings it back.
    using Shower = std::function<void(const QList<QUrl>& files)>;
    static void setShower(Shower shower);
    // Told the folder of files that no file manager showed; the application tells the user.
    static void setUnansweredHandler(std::function<void(const QString& folder)> handler);
    // What the user is told then.
    static QString unansweredText(const QString& folder);
};
