#include "WndController/PromptHook.h"

#include <QFileDialog>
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
    return save ? QFileDialog::getSaveFileName(parent, caption, startPath, filter)
                : QFileDialog::getOpenFileName(parent, caption, startPath, filter);
}

void PromptHook::setAsk(Ask ask) {
    askHook() = std::move(ask);
}

void PromptHook::setChooseFile(ChooseFile chooseFile) {
    chooseFileHook() = std::move(chooseFile);
}
