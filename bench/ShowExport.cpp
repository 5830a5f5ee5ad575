// show-split-panel and show-export-settings: the split and ID3 panel over a stand-in pane, and
// the export settings as a sheet on an editor window, for looking at them by eye.
#include "BenchCommand.h"

#include "AppDelegate.h"
#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioExportController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/SplitAndID3ViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Control/SplitMarkInforManagerDelegate.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Model/ID3Information.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/NamePatternField.h"

#include <QApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace {

// Gives the mark manager a document length without loading audio.
class Length : public SplitMarkInforManagerDelegate {
public:
    // Four minutes, so the sample marks at 42.5, 95.25 and 180 s all fall inside.
    double lengthOfDataSource() const override { return 240.0; }
};

// A picture to stand in for a cover.
QImage sampleCover() {
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 200);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(200, 120, 40));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Sans"), 28, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Cover"));
    return image;
}

// Builds the panel on sample marks and tags alone, with no editor window or audio store. "split"
// opens the split page; no argument, or another word, opens the ID3 page.
int showSplitPanel(const std::vector<std::string>& args) {
    const bool splitPage = !args.empty() && args[0] == "split";
    AppDelegate::applyDarkLook();
    QWidget pane;
    pane.setWindowTitle(QStringLiteral("Split and ID3 panel"));
    // palette() is copied, changed and set back; the fill flag then makes the pane paint that
    // colour behind the panel.
    QPalette look = pane.palette();
    look.setColor(QPalette::Window, QColor(70, 84, 96));
    pane.setPalette(look);
    pane.setAutoFillBackground(true);
    pane.resize(760, 460);
    // Declared before `marks`, which is given its address, so it is destroyed after it. The locals
    // here stay alive while exec() runs.
    Length length;
    SplitMarkInforManager marks;
    marks.setDelegate(&length);
    for (double time : {42.5, 95.25, 180.0})
        marks.insertSplitMarkInfor(std::make_unique<SplitMarkInformation>(time));
    // One mark gets a title of its own and the others keep theirs, so both cases can be seen in
    // the table.
    marks.SplitMarkInformationByIndex(1)->setMarkCustomTitle(QStringLiteral("Second movement"));
    // The same tag object is handed to the panel below, so the ID3 page has these values to show.
    ID3Information* info = marks.SplitMarkInformationByIndex(0)->ID3Infor();
    info->setId3Title(QStringLiteral("Morning Theme"));
    info->setId3Artist(QStringLiteral("The Example Quartet"));
    info->setId3Album(QStringLiteral("Live Recordings"));
    info->setId3Year(QStringLiteral("1999"));
    info->setId3Genre(QStringLiteral("Classical"));
    info->setId3TrackOf(QStringLiteral("1"));
    info->setId3Track(QStringLiteral("4"));
    info->setId3DiskOf(QStringLiteral("1"));
    info->setId3Disk(QStringLiteral("2"));
    info->setId3Comments(QStringLiteral("recorded in one take"));
    info->setThumbnailImage(sampleCover());

    SplitAndID3ViewController panel(&pane);
    panel.setTableDataSource(&marks);
    marks.addObserverForObject(&panel);
    // Starts just past the right edge, at x = 760 for this pane, so the panel is out of sight
    // until it is opened.
    panel.view()->setGeometry(pane.width(), 0, SplitAndID3ViewController::kPanelWidth,
                              pane.height());
    panel.updateEdittingID3Information(info);
    panel.showSplitOrID3(splitPage ? 1 : 0);
    if (splitPage) panel.selectTableRow(1);
    pane.show();
    // Fires from the event loop 200 ms after it is set, so the pane is already on screen and the
    // opening can be watched. Capturing by reference is fine because exec() holds this frame.
    QTimer::singleShot(200, [&] { panel.openSplitAndID3Management(); });
    return QApplication::exec();
}

// The settings as the editor window's Export command shows them, on an empty document; with
// PATTERN typed into File names over a first segment with sample tags.
int showExportSettings(const std::vector<std::string>& args) {
    AppDelegate::applyDarkLook();
    // Declared first so that the directory is removed last, after the editor and the store that
    // works in it are gone.
    QTemporaryDir workspace;
    AudioDataManager store(workspace.path());
    EditWindowController editor(QStringLiteral("EditWindowController"), &store);
    editor.mainWindow()->setWindowOpacity(1.0);
    editor.mainWindow()->show();
    // Tags are filled in before the settings open, so that the pattern has values to draw on.
    // Without PATTERN the document stays untagged.
    if (!args.empty()) {
        ID3Information* tags = editor.audioEditViewController()
                                   ->splitMarkInforManager()
                                   ->startSplitMarkInformation()
                                   ->ID3Infor();
        tags->setId3Title(QStringLiteral("Morning Theme"));
        tags->setId3Artist(QStringLiteral("The Example Quartet"));
        tags->setId3Album(QStringLiteral("Live Recordings"));
        tags->setId3TrackOf(QStringLiteral("1"));
    }
    // The pattern is set after exportAudio() has been called, and this relies on that call
    // returning while the sheet is still open; if it blocked, the text would arrive after the
    // sheet had closed.
    QTimer::singleShot(300, [&] {
        editor.audioExportController()->exportAudio();
        if (!args.empty())
            editor.audioExportController()->accessoryView()->namePatternField()->patternEdit()->setText(
                QString::fromStdString(args[0]));
    });
    return QApplication::exec();
}

// Two commands share this source, each with a constant of its own whose initialiser registers it
// at program start.
const bool registeredPanel =
    registerBenchCommand({"show-split-panel", "[id3|split]", showSplitPanel, true});
const bool registeredSettings =
    registerBenchCommand({"show-export-settings", "[PATTERN]", showExportSettings, true});

} // namespace
