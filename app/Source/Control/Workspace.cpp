/*
 * Gives a run a directory of its own for temporary files and clears up after runs that have ended.
 * claim walks numbered slots under a per-user folder, while claimAt takes a named directory; both
 * use a lock held by the Workspace object to tell live owners from dead ones. Directories that
 * hold autosaves are set aside with their locks until discardLeftovers or leftoversRecovered
 * settles them. Deletion of a whole workspace goes through removeWorkspaceAtPath, which checks the
 * location first.
 */
#include "Control/Workspace.h"

#include <QDir>
#include <QLockFile>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

QString g_strTmpPath;

const QString Workspace::kBundleIdentifier = QStringLiteral("org.tessaro.Tessaro");
const QString Workspace::kAutosaveFolder = QStringLiteral("autosave");
const QString Workspace::kLockFileName = QStringLiteral("workspace.lock");

namespace {

// Slots run from ws-0 to ws-63; claim returns null when none of them can be taken.
constexpr int kMaxSlots = 64;

fs::path toPath(const QString& s) {
    return fs::path(s.toStdString());
}
QString toQString(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// The identifier becomes part of one path component, so a slash must not split it. An empty one
// would pass the prefix test in removeWorkspaceAtPath for every folder name.
bool isUsableBundleIdentifier(const QString& id) {
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") &&
           !id.contains(QLatin1Char('/'));
}

// The per-user folder must be a real directory of ours that nobody else can write into;
// anything else (a link planted by another user, a file) is not used.
bool ensurePrivateDirectory(const fs::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        if (::mkdir(dir.c_str(), 0700) != 0) return false;
        if (::lstat(dir.c_str(), &st) != 0) return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    // A folder of ours with a wider mode, say 0755, is tightened to 0700 instead of refused.
    if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) return false;
    return true;
}

std::unique_ptr<QLockFile> tryLockSlot(const fs::path& lockPath) {
    auto lock = std::make_unique<QLockFile>(toQString(lockPath));
    // Age alone must never make a live instance's lock look stale: a run lasts hours.
    lock->setStaleLockTime(0);
    // Zero means no waiting: a held lock gives null at once. QLockFile itself takes over a lock
    // file whose recorded process has ended.
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

} // namespace

Workspace::Workspace(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

// Defined here because destroying the unique_ptr members needs the complete QLockFile, which the
// header only declares. The locks are released at that point.
Workspace::~Workspace() = default;

std::unique_ptr<Workspace> Workspace::claim(const QString& bundleIdentifier) {
    if (!isUsableBundleIdentifier(bundleIdentifier)) return nullptr;
    const QString tempDir = QDir::tempPath();
    std::error_code ec;
    const fs::path tempRoot = fs::canonical(toPath(tempDir), ec);
    if (ec) return nullptr;

    const fs::path userRoot =
        tempRoot /
        (bundleIdentifier + QLatin1Char('-') + QString::number(::geteuid())).toStdString();
    if (!ensurePrivateDirectory(userRoot)) {
        // Someone else holds the usual name; a fresh private folder keeps this run safe.
        const std::string pattern =
            (tempRoot / (bundleIdentifier + QStringLiteral("-XXXXXX")).toStdString()).string();
        std::string buffer = pattern;
        // mkdtemp fills in the X's in `buffer` and creates the folder with mode 0700. This
        // workspace has no lock and no leftovers, as the slot search is skipped.
        if (!::mkdtemp(buffer.data())) return nullptr;
        return std::unique_ptr<Workspace>(new Workspace(QString::fromStdString(buffer), nullptr));
    }

    std::unique_ptr<QLockFile> ours;
    fs::path ourSlot;
    std::vector<Leftover> kept;
    for (int n = 0; n < kMaxSlots; ++n) {
        const fs::path slot = userRoot / ("ws-" + std::to_string(n));
        fs::path lockPath = slot;
        lockPath += ".lock";
        const bool present = fs::exists(fs::symlink_status(slot, ec)) || fs::exists(lockPath, ec);
        // With a slot already ours the loop goes on only to clean up, so absent slots are passed
        // over rather than given a lock file. Say ws-0 is in use, ws-1 holds autosaves, and ws-2
        // and ws-3 are abandoned without any: ws-1 is kept, ws-2 becomes ours and ws-3 is removed.
        if (ours && !present) continue;
        auto lock = tryLockSlot(lockPath);
        if (!lock) continue; // a running instance works here
        // Left behind by a run that is gone: kept while it holds documents to recover.
        if (holdsAutosaves(toQString(slot))) {
            kept.push_back({toQString(slot), std::move(lock)});
            continue;
        }
        // Done under the lock, which lies beside the slot and so survives the removal.
        removeWorkspaceAtPath(toQString(slot), tempDir, bundleIdentifier);
        if (!ours) {
            ours = std::move(lock);
            ourSlot = slot;
        }
    }
    if (!ours) return nullptr;
    fs::create_directories(ourSlot, ec);
    auto workspace = std::unique_ptr<Workspace>(new Workspace(toQString(ourSlot), std::move(ours)));
    workspace->leftovers_ = std::move(kept);
    return workspace;
}

std::unique_ptr<Workspace> Workspace::claimAt(const QString& path, QString* error) {
    std::error_code ec;
    const fs::path dir = fs::absolute(toPath(path), ec).lexically_normal();
    if (!ec) fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        *error = tr("cannot create %1").arg(path);
        return nullptr;
    }
    const fs::path lockPath = dir / kLockFileName.toStdString();
    // A workspace kept for a later recovery has no lock left, but its autosaves tell it.
    const bool ours = fs::exists(lockPath, ec) || holdsAutosaves(toQString(dir));
    // Checked before tryLockSlot, which puts a lock file into the folder and would make any folder
    // look like a workspace.
    if (!ours && !fs::is_empty(dir, ec)) {
        *error = tr("%1 is neither empty nor a workspace").arg(path);
        return nullptr;
    }
    auto lock = tryLockSlot(lockPath);
    if (!lock) {
        *error = tr("%1 is in use by a running process").arg(path);
        return nullptr;
    }
    auto workspace = std::unique_ptr<Workspace>(new Workspace(toQString(dir), std::move(lock)));
    workspace->lockInside_ = true;
    workspace->ownLeftover_ = holdsAutosaves(workspace->path_);
    return workspace;
}

bool Workspace::holdsAutosaves(const QString& workspacePath) {
    const QDir folder(QDir(workspacePath).filePath(kAutosaveFolder));
    return !folder.entryList({QStringLiteral("*.tessaro")}, QDir::Files).isEmpty();
}

QStringList Workspace::leftovers() const {
    QStringList paths;
    if (ownLeftover_) paths << path_;
    for (const Leftover& leftover : leftovers_)
        paths << leftover.path;
    return paths;
}

void Workspace::discardLeftovers() {
    if (ownLeftover_) empty();
    ownLeftover_ = false;
    leftoversRecovered({});
}

void Workspace::leftoversRecovered(const QStringList& kept) {
    ownLeftover_ = ownLeftover_ && kept.contains(path_);
    std::erase_if(leftovers_, [&kept](Leftover& leftover) {
        if (kept.contains(leftover.path)) return false;
        // The removal comes before the lock is released, so no other instance can claim the slot
        // halfway through.
        removeWorkspaceAtPath(leftover.path);
        leftover.lock.reset();
        return true;
    });
}

bool Workspace::empty() {
    std::error_code ec;
    const fs::path dir = toPath(path_);
    bool emptied = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        if (lockInside_ &&
            entry.path().filename().string().rfind(kLockFileName.toStdString(), 0) == 0)
            continue; // the lock and QLockFile's own temporary beside it
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError); // links are removed, never followed
        // An entry that cannot be removed makes the result false but does not stop the rest.
        emptied = emptied && !removeError;
    }
    return emptied && !ec;
}

bool Workspace::removeWorkspaceAtPath(const QString& path, const QString& tempDir,
                                      const QString& bundleIdentifier) {
    if (!isUsableBundleIdentifier(bundleIdentifier) || path.isEmpty() || tempDir.isEmpty())
        return false;
    std::error_code ec;
    const fs::path tempRoot = fs::canonical(toPath(tempDir), ec);
    if (ec) return false;

    fs::path target = fs::absolute(toPath(path), ec).lexically_normal();
    if (ec) return false;
    // A trailing slash, as in "/tmp/a/", leaves the filename empty; the parent path is then
    // "/tmp/a" itself.
    if (target.filename().empty()) target = target.parent_path();
    const fs::path name = target.filename();
    if (name.empty() || name == "." || name == "..") return false;
    // Resolve links in the parents only: the last component is what gets removed.
    const fs::path parent = fs::canonical(target.parent_path(), ec);
    if (ec) return !fs::exists(target.parent_path()); // no parent, so nothing to remove
    target = parent / name;

    // With /tmp as the temporary folder, "/tmp/org.tessaro.Tessaro-1000/ws-0" gives
    // "org.tessaro.Tessaro-1000/ws-0", whose first part passes the prefix test. "/tmp" itself
    // gives "." and "/home/user" gives a path beginning with ".."; both are refused before
    // anything is deleted.
    const fs::path rel = target.lexically_relative(tempRoot);
    if (rel.empty() || rel == "." || *rel.begin() == "..") return false;
    const QString top = QString::fromStdString(rel.begin()->string());
    if (!top.startsWith(bundleIdentifier)) return false;

    const fs::file_status st = fs::symlink_status(target, ec);
    if (!fs::exists(st)) return true;
    if (fs::is_symlink(st))
        fs::remove(target, ec);
    else
        fs::remove_all(target, ec); // removes links it meets without following them
    // The result comes from looking again, so a partial removal gives false, and a dangling link
    // still counts as present.
    return !fs::exists(fs::symlink_status(target, ec));
}

bool Workspace::removeWorkspaceAtPath(const QString& path) {
    return removeWorkspaceAtPath(path, QDir::tempPath(), kBundleIdentifier);
}
