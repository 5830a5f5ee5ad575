#pragma once

#include "Control/FileManagerReveal.h"
#include "Control/UserDefaultControl.h"
#include "WndController/AudioRecordWndController.h"
#include "WndController/PromptHook.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

// The recorder window as the bench drives it: its settings in a private store that vanishes
// with the driver, alerts answered "Cancel" and printed, nothing opened in a file manager.
class RecorderWindowDriver : public AudioRecordWndController {
public:
    // The store must be set before the window reads it, hence this factory.
    static std::unique_ptr<RecorderWindowDriver> make() {
        auto settings = std::make_unique<QTemporaryDir>();
        UserDefaultControl::setStoreFile(settings->filePath(QStringLiteral("settings.ini")));
        return std::unique_ptr<RecorderWindowDriver>(new RecorderWindowDriver(std::move(settings)));
    }
    ~RecorderWindowDriver() override {
        UserDefaultControl::setStoreFile(QString());
        PromptHook::setAsk({});
        FileManagerReveal::setShower({});
    }

    // A click on a check box that is not already in the wanted state.
    static void setChecked(QAbstractButton* box, bool checked) {
        if (box->isChecked() != checked) box->click();
    }
    // Picks a menu item by its title as a user would; false when there is none.
    static bool choose(QComboBox* menu, const QString& title) {
        const int index = menu->findText(title);
        if (index < 0) return false;
        menu->setCurrentIndex(index);
        emit menu->activated(index);
        return true;
    }
    // Runs the event loop as the application would, for that long.
    static void runEventsFor(double seconds) {
        QEventLoop loop;
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    explicit RecorderWindowDriver(std::unique_ptr<QTemporaryDir> settings)
        : settings_(std::move(settings)) {
        PromptHook::setAsk([](QWidget*, const PromptHook::Question& question) {
            std::fprintf(stderr, "alert: %s %s\n", qPrintable(question.text),
                         qPrintable(question.informativeText));
            return 1;
        });
        FileManagerReveal::setShower([](const QList<QUrl>&) {});
    }

    std::unique_ptr<QTemporaryDir> settings_;
};
