// Add Split Marks at Silences through the window's menu command and its dialog.
#include "Editor/Control/SilenceMarksWindowController.h"
#include "EditorControl.h"
#include "OpenAndWait.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "WndController/PromptHook.h"

#include "Fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Four minutes of tone with a 2 s pause every 30 s.
QString pauses() {
    // The static makes the fixture once per process. The tone sounds while mod(t+1,30) is above 2,
    // so it is silent from 29 to 31 s and the middle of that pause is at 30 s. The file also
    // begins and ends with 1 s of silence, which is shorter than the dialog's default of 1.5 s.
    static const std::string path = testsupport::fixture(
        "tone-440-stereo-44100-240s-pause-every-30s.flac",
        "-f lavfi -i \"aevalsrc='0.4*sin(2*PI*440*t)*gt(mod(t+1,30),2)':s=44100:d=240\" -ac 2 "
        "-c:a flac");
    return QString::fromStdString(path);
}

class SilenceMarksWindowControllerTest : public ::testing::Test {
protected:
    SilenceMarksWindowControllerTest() {
        window.mainWindow()->setWindowOpacity(1.0);
        window.mainWindow()->resize(1000, 500);
        window.mainWindow()->show();
        // The hook is shared by the whole process and captures this fixture, so the destructor has
        // to clear it before `told` goes away. It keeps the prompt's text and answers 0 at once.
        PromptHook::setAsk([this](QWidget*, const PromptHook::Question& q) {
            told << q.text;
            return 0;
        });
    }
    ~SilenceMarksWindowControllerTest() override { PromptHook::setAsk({}); }

    // Runs the menu command; `answer` fills the dialog once it is up, and answers it.
    void runCommand(const std::function<void(QDialog&)>& answer) {
        // The timer is queued before the command because the command is expected to return only
        // after the dialog is answered; the callback fires in the event loop that runs meanwhile.
        // Capturing by reference relies on the same thing, as `answer` must still exist then.
        QTimer::singleShot(0, [&] {
            auto* dialog =
                window.mainWindow()->findChild<QDialog*>(QStringLiteral("silenceMarksDialog"));
            // A failed assertion leaves only this lambda, before a null dialog is dereferenced.
            ASSERT_TRUE(dialog && dialog->isVisible());
            answer(*dialog);
        });
        window.performMenuCommand(MenuCommand::AddSplitMarksAtSilences);
    }

    // Reads the times afresh from the manager in its own index order, so a call after undo or a
    // new run shows the current marks.
    std::vector<double> marks() {
        const SplitMarkInforManager& manager =
            *window.audioEditViewController()->splitMarkInforManager();
        std::vector<double> times;
        for (qsizetype i = 0; i < manager.countOfSplitMarks(); ++i)
            times.push_back(manager.SplitMarkInformationByIndex(i)->markTime());
        return times;
    }

    // The order of these members matters: the store works in a folder under `dir` and the window
    // points to the store, so destruction in reverse takes the window first and the folder last.
    testsupport::TempDir dir;
    AudioDataManager store{QString::fromStdString(dir.file("ws"))};
    EditWindowController window{QStringLiteral("EditWindowController"), &store};
    QStringList told;
};

TEST_F(SilenceMarksWindowControllerTest, TheDialogsChoicesPlaceTheMarksAndCancelPlacesNone) {
    // The command is refused until a file is open.
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::AddSplitMarksAtSilences));
    ASSERT_TRUE(openAndWait(window, pauses()));
    ASSERT_TRUE(window.validateMenuCommand(MenuCommand::AddSplitMarksAtSilences));

    // Opened with the defaults; the step is off and its field with it.
    runCommand([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("silenceThreshold")->value(), -50.0);
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("shortestSilence")->value(), 1.5);
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("shortestSegment")->value(), 10.0);
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("everyOn")->isChecked());
        EXPECT_FALSE(dialog.findChild<QDoubleSpinBox*>("everyMinutes")->isEnabled());
        dialog.reject();
    });
    EXPECT_TRUE(marks().empty());
    EXPECT_TRUE(told.isEmpty());
    // A file opened whole is no work; marks placed are.
    EXPECT_FALSE(window.hasUnsavedChanges());

    // With the defaults, the 2 s pauses exceed the 1.5 s minimum and the 30 s segments exceed the
    // 10 s minimum, so each inner pause gives a mark.
    runCommand([](QDialog& dialog) { dialog.findChild<QPushButton*>("addMarks")->click(); });
    ASSERT_EQ(marks().size(), 7u); // at 30, 60, ... 210 s
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(marks()[i], 30.0 * double(i + 1), 0.05);
    // A single entry also shows that the cancelled run told nothing.
    EXPECT_EQ(told, QStringList{"Added 7 split marks"});
    EXPECT_TRUE(window.hasUnsavedChanges());
    // One undo takes back the seven marks together, which leaves the next run an empty list.
    window.undoManager()->undo();
    EXPECT_TRUE(marks().empty());

    // About every 2 minutes: one step, at 120 s (240 s is the end).
    runCommand([](QDialog& dialog) {
        // Checking the box is what enables the minutes field, so it comes before the value is set.
        dialog.findChild<QCheckBox*>("everyOn")->setChecked(true);
        auto* minutes = dialog.findChild<QDoubleSpinBox*>("everyMinutes");
        EXPECT_TRUE(minutes->isEnabled());
        minutes->setValue(2);
        dialog.findChild<QPushButton*>("addMarks")->click();
    });
    // The step of 2 minutes picks the pause at 120 s and passes over the other six.
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_NEAR(marks()[0], 120.0, 0.05);
    // The dialog opens again with what was chosen.
    runCommand([](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("everyOn")->isChecked());
        EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("everyMinutes")->value(), 2.0);
        dialog.reject();
    });
}

} // namespace
