#pragma once

#include <QCoreApplication>

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

// The files named for a batch, with every folder among them opened up: each regular file under
// it, depth first in name order. Hidden files and folders are left out; symbolic links are
// followed, a folder reached a second time (a link loop, or two links to one folder) only once.
// Whether a file holds audio is the caller's question: opening a file is the slow part, and the
// caller counts what it leaves out. Safe on any thread.
class MediaFolderScan {
    Q_DECLARE_TR_FUNCTIONS(MediaFolderScan)
public:
    struct File {
        QString path; // absolute
        // The folder it was found under, as the user named it; empty for a file named itself.
        QString addedFrom;
        int named = 0; // the index of the path in expand()'s list it came from
        // Its own folder below `addedFrom` ("Artist/Album"), empty at the top or without one.
        QString relativeFolder() const;
    };
    struct Result {
        std::vector<File> files;
        // Entries under a folder that are no regular file (a FIFO, a device, a dangling link).
        int leftOut = 0;
    };

    MediaFolderScan() = delete;

    // `paths` in order, each folder replaced by what it holds. `stop` ends the walk early.
    static Result expand(const QStringList& paths, const std::atomic<bool>* stop = nullptr);
    // "added 212 files; 14 without audio were left out", or without the second part when none
    // was left out.
    static QString summary(int added, int leftOut);
    // True when `path` names a folder (links followed).
    static bool isFolder(const QString& path);
};
