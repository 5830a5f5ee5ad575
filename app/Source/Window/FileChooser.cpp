/*
 * Opens a file dialog set up from a request and passes the outcome to a callback. choose
 * configures the dialog and reports the whole list, while chooseOne wraps it and narrows the list
 * to one path.
 */
#include "Window/FileChooser.h"

#include <QFileDialog>

void FileChooser::choose(QWidget* parent, const Request& request,
                         std::function<void(const QStringList& paths)> done) {
    auto* dialog = new QFileDialog(parent, request.title, request.startFolder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    switch (request.mode) {
    case Mode::OneFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::Files:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case Mode::NewFile:
        // AnyFile accepts a typed name that does not exist yet.
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        break;
    }
    // Choosing something to read makes no folders.
    if (request.mode == Mode::OneFile || request.mode == Mode::Files)
        dialog->setOption(QFileDialog::ReadOnly);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (!request.nameFilter.isEmpty()) dialog->setNameFilter(request.nameFilter);
    // Window-modal, as open() makes it: without a parent that blocks the whole application.
    QObject::connect(
        dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
            // WA_DeleteOnClose defers the deletion to the event loop, so the dialog can still be
            // asked for its files here.
            done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
        });
    // open() does not wait, so whatever `done` refers to must outlive this call.
    dialog->open();
}

void FileChooser::chooseOne(QWidget* parent, const Request& request,
                            std::function<void(const QString& path)> done) {
    choose(parent, request, [done = std::move(done)](const QStringList& paths) {
        // front() needs a non-empty list, so a cancel is turned into an empty string first.
        done(paths.isEmpty() ? QString() : paths.front());
    });
}
