// The one file and folder chooser: what each kind of request lets the user pick, and what the
// caller hears back on accept and on cancel.
#include "Window/FileChooser.h"

#include "Fixtures.h"

#include <QApplication>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <optional>

namespace {

class FileChooserTest : public ::testing::Test {
protected:
    // Finds the chooser's dialog among the application's top-level widgets, as the chooser doesn't
    // hand it to the caller here. Hidden dialogs are skipped, so one closed earlier is not
    // mistaken for the current one.
    static QFileDialog* openDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                return dialog;
        // Null means no dialog is showing, and the tests stop there before using it.
        return nullptr;
    }

    testsupport::TempDir dir_;
};

TEST_F(FileChooserTest, EachModeAsksForWhatItNames) {
    struct Case {
        FileChooser::Mode mode;
        QFileDialog::FileMode fileMode;
        bool readOnly;
    };
    // Only the folder request leaves the dialog writable; both file requests open it read-only.
    for (const Case c : {Case{FileChooser::Mode::OneFile, QFileDialog::ExistingFile, true},
                         Case{FileChooser::Mode::Files, QFileDialog::ExistingFiles, true},
                         Case{FileChooser::Mode::Folder, QFileDialog::Directory, false}}) {
        SCOPED_TRACE(int(c.mode));
        FileChooser::Request request;
        request.mode = c.mode;
        request.title = QStringLiteral("Pick");
        request.acceptLabel = QStringLiteral("Select");
        request.nameFilter = QStringLiteral("Images (*.png)");
        // The call returns while the dialog is still open, which lets the test inspect it on the
        // next lines.
        FileChooser::choose(nullptr, request, [](const QStringList&) {});
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), c.fileMode);
        EXPECT_EQ(dialog->testOption(QFileDialog::ReadOnly), c.readOnly);
        EXPECT_EQ(dialog->testOption(QFileDialog::ShowDirsOnly),
                  c.mode == FileChooser::Mode::Folder);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick"));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Select"));
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Images (*.png)")});
        // Closed before the next mode, so that openDialog finds just one visible dialog.
        dialog->reject();
    }
}

TEST_F(FileChooserTest, AnswersOnceWithTheChoiceOrNothing) {
    const QString file = QString::fromStdString(dir_.file("tone.wav"));
    // The file has to exist before it can be selected and accepted as an existing file.
    testsupport::writeFile(file.toStdString(), "x");
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // The optional tells no answer at all from the empty path that a cancel reports.
        std::optional<QString> answer;
        int answers = 0;
        FileChooser::Request request;
        request.startFolder = QString::fromStdString(dir_.path().string());
        FileChooser::chooseOne(nullptr, request, [&](const QString& path) {
            answer = path;
            ++answers;
        });
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(file);
        // Through QDialog: QFileDialog hides its accept, which checks the selection.
        QDialog* asDialog = dialog;
        if (accept)
            asDialog->accept();
        else
            asDialog->reject();
        // Runs pending events before counting, so an answer that is posted late, or a second one,
        // is seen too.
        QCoreApplication::processEvents();
        EXPECT_EQ(answers, 1);
        ASSERT_TRUE(answer);
        // Accepting gives the full path of the selected file. Cancelling gives an empty string,
        // even though the file was selected.
        EXPECT_EQ(*answer, accept ? file : QString());
    }
}

} // namespace
