#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The one way the windows ask the user for files or a folder: a dialog attached to `parent`
// (application-modal without one) that answers once, when it closes, with the chosen paths, or
// none when the user cancelled. Returns at once. UI thread.
class FileChooser {
public:
    // NewFile: a file to write, which may not exist yet.
    enum class Mode { OneFile, Files, Folder, NewFile };
    struct Request {
        Mode mode = Mode::OneFile;
        QString title;
        // Empty: the dialog's own.
        QString acceptLabel;
        QString startFolder;
        // Empty: every file.
        QString nameFilter;
    };

    FileChooser() = delete;

    static void choose(QWidget* parent, const Request& request,
                       std::function<void(const QStringList& paths)> done);
    // The first path chosen, empty on cancel.
    static void chooseOne(QWidget* parent, const Request& request,
                          std::function<void(const QString& path)> done);
};
