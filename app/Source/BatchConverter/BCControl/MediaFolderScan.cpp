/*
 * Turns a list of named paths into a flat list of files, opening folders on the way. expand()
 * passes a named file through unchecked and gives each folder to walk(), which appends to the same
 * Result, so the order of the named paths is kept. Each entry remembers its root, from which
 * relativeFolder() later works out the subfolder.
 */
#include "BatchConverter/BCControl/MediaFolderScan.h"

#include "CVRegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

void walk(const QString& root, int named, MediaFolderScan::Result& result,
          const std::atomic<bool>* stop) {
    struct Level {
        QFileInfoList entries;
        qsizetype next = 0;
    };
    QSet<QString> seen; // canonical paths of the folders walked
    const auto enter = [&](const QString& folder, std::vector<Level>& levels) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // The canonical path is empty for a folder that no longer exists. Keying on it, not on the
        // path as reached, is what ends a link loop.
        if (canonical.isEmpty() || seen.contains(canonical)) return;
        seen.insert(canonical);
        // Without QDir::Hidden, names starting with a dot are left out; without QDir::System,
        // FIFOs, sockets and devices are not listed at all.
        levels.push_back({QDir(folder).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Name)});
    };
    // An explicit stack: a deep tree cannot overflow the thread's own.
    std::vector<Level> levels;
    enter(root, levels);
    while (!levels.empty() && !(stop && *stop)) {
        Level& level = levels.back();
        if (level.next == level.entries.size()) {
            levels.pop_back();
            continue;
        }
        // Copied out and `next` advanced before enter() runs: its push_back may reallocate
        // `levels` and leave the `level` reference dangling.
        const QFileInfo entry = level.entries[level.next++];
        if (entry.isDir()) {
            enter(entry.absoluteFilePath(), levels);
        } else if (CVRegularFile::isRefused(entry.absoluteFilePath().toStdString()) ||
                   !entry.exists()) {
            ++result.leftOut;
        } else {
            result.files.push_back({entry.absoluteFilePath(), root, named});
        }
    }
}

} // namespace

QString MediaFolderScan::File::relativeFolder() const {
    if (addedFrom.isEmpty()) return {};
    // With /m added, /m/Artist/Album/1.mp3 gives "Artist/Album", while /m/1.mp3 gives ".", which
    // is turned into an empty string.
    const QString relative = QDir(addedFrom).relativeFilePath(QFileInfo(path).path());
    return relative == QLatin1String(".") ? QString() : relative;
}

QString MediaFolderScan::summary(int added, int leftOut) {
    const QString files = added == 1 ? tr("added 1 file") : tr("added %n files", nullptr, added);
    if (leftOut <= 0) return files;
    const QString left = leftOut == 1 ? tr("1 without audio was left out")
                                      : tr("%n without audio were left out", nullptr, leftOut);
    //: files added; files left out of a folder
    return tr("%1; %2").arg(files, left);
}

bool MediaFolderScan::isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

MediaFolderScan::Result MediaFolderScan::expand(const QStringList& paths,
                                                const std::atomic<bool>* stop) {
    Result result;
    for (int i = 0; i < paths.size(); ++i) {
        // A stopped scan returns what it has found so far, with nothing to mark it as partial.
        if (stop && *stop) break;
        const QString absolute = QDir::cleanPath(QFileInfo(paths[i]).absoluteFilePath());
        if (isFolder(absolute))
            walk(absolute, i, result, stop);
        else
            result.files.push_back({absolute, QString(), i});
    }
    return result;
}
