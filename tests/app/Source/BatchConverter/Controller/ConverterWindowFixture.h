#pragma once

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/CustomButton.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "BatchConverter/Controller/BCConvertViewController.h"
#include "BatchConverter/Controller/BCPreviewPlayer.h"
#include "BatchConverter/Controller/BCSourceViewController.h"
#include "Control/FileManagerReveal.h"
#include "Fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A converter window on the offscreen platform, with helpers to fill its list from generated
// files and to run its animations to their ends.
class ConverterWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true); // the default output folder goes there
        window_ = std::make_unique<AudioConvertWindowController>();
        window_->mainWindow()->resize(820, 560);
        window_->mainWindow()->show();
        convert().outputPathField()->setText(QString::fromStdString(dir_.file("out")));
        FileManagerReveal::setShower([this](const QList<QUrl>& files) {
            revealed_.clear();
            for (const QUrl& file : files)
                revealed_ << file.toLocalFile();
        });
    }
    void TearDown() override {
        window_.reset();
        FileManagerReveal::setShower({});
    }

    BCSourceViewController& source() { return *window_->sourceViewController(); }
    BCConvertViewController& convert() { return *window_->convertViewController(); }
    BCSourceTableView& table() { return *source().sourceTableView(); }
    const std::vector<std::shared_ptr<MediaData>>& records() { return source().sourceArray(); }

    static std::string tone(double seconds) {
        const std::string name =
            "tone-440-stereo-44100-" + std::to_string(static_cast<int>(seconds * 10)) + ".wav";
        return testsupport::fixture(
            name, "-f lavfi -i sine=frequency=440:duration=" + std::to_string(seconds) + " -ac 2");
    }
    // A copy of a tone under `name` (a bad file when `bad`), in the test's folder.
    QString file(const std::string& name, double seconds = 1.0, bool bad = false) {
        const std::string path = dir_.file(name);
        if (bad)
            testsupport::writeFile(path, "no audio in here");
        else
            std::filesystem::copy_file(tone(seconds), path,
                                       std::filesystem::copy_options::overwrite_existing);
        return QString::fromStdString(path);
    }
    // Imports and waits until the list is laid out; the rows end in place.
    void import(const QStringList& paths, bool insert = false) {
        QSignalSpy done(&source(), &BCSourceViewController::importFinished);
        source().importPaths(paths, insert);
        ASSERT_TRUE(done.wait(20000));
        finishAnimations();
    }
    // Records named by their file names, in list order.
    QStringList names() {
        QStringList out;
        for (const auto& r : records())
            out << r->name;
        return out;
    }
    void finishAnimations() {
        for (const auto& r : records())
            if (MediaDataView* row = table().rowOf(r.get());
                row && row->moveAnimation()->state() == QAbstractAnimation::Running)
                row->moveAnimation()->setCurrentTime(200);
    }

    testsupport::TempDir dir_;
    std::unique_ptr<AudioConvertWindowController> window_;
    QStringList revealed_;
};
