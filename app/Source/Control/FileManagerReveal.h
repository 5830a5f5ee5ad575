#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Shows files in the desktop's file manager: selected, through the freedesktop FileManager1
// interface on the session bus where a file manager offers it, else by opening their folder
// (QDesktopServices, so a url handler set for "file" sees it). UI thread.
class FileManagerReveal {
public:
    enum class Way { Nothing, ShowItems, OpenFolder };

    FileManagerReveal() = delete;

    // Nothing for an empty list. Does not wait for the file manager: a ShowItems call that
    // fails later still opens the folder.
    static Way revealFiles(const QList<QUrl>& files);
    // The same for local paths.
    static Way revealPaths(const QStringList& paths);
    // Opens the folder itself, its contents shown.
    static void openFolder(const QString& folder);
    // Whether the session bus has, or can start, a file manager with ShowItems.
    static bool fileManagerOffersShowItems();
};
