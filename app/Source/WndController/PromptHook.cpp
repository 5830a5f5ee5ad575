#include "WndController/PromptHook.h"

#include "Control/FileChooser.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

namespace {

PromptHook::Ask& askHook() {
    static PromptHook::Ask hook;
    return hook;
}

PromptHook::ChooseFile& chooseFileHook() {
    static PromptHook::ChooseFile hook;
    return hook;
}

} // namespace

int PromptHook::ask(QWidget* parent, const Question& question) {
    if (askHook()) return askHook()(parent, question);
    QMessageBox box(QMessageBox::NoIcon, QString(), question.text, QMessageBox::NoButton, parent);
    box.setInformativeText(question.informativeText);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < question.buttons.size(); ++i) {
        QPushButton* button = box.addButton(question.buttons[i], QMessageBox::ActionRole);
        buttons << button;
        if (i == 0) box.setDefaultButton(button);
        if (i == question.cancelButton) box.setEscapeButton(button);
    }
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? int(chosen) : question.cancelButton;
}

QString PromptHook::chooseFile(QWidget* parent, const QString& caption, const QString& startPath,
                               const QString& filter, bool save) {
    if (chooseFileHook()) return chooseFileHook()(parent, caption, startPath, filter, save);
    FileChooser::Request request;
    request.mode = save ? FileChooser::Mode::NewFile : FileChooser::Mode::OneFile;
    request.title = caption;
    request.startFolder = startPath;
    request.nameFilter = filter;
    QString chosen;
    QEventLoop loop;
    FileChooser::chooseOne(parent, request, [&](const QString& path) {
        chosen = path;
        loop.quit();
    });
    loop.exec();
    return chosen;
}

void PromptHook::setAsk(Ask ask) {
    askHook() = std::move(ask);
}

void PromptHook::setChooseFile(ChooseFile chooseFile) {
    chooseFileHook() = std::move(chooseFile);
}
