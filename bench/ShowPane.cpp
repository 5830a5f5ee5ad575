// tessaro-bench show-pane FILE [SELECT_FROM SELECT_TO [MARK...]]: a development tool that opens
// the editor pane on FILE (loaded through the audio data store) so the pane can be looked at
// and tried by hand: both waveforms under the edit overlay with the ruler in the scrolling area,
// the overview strip with its ruler below, and a zoom slider and time display standing in for
// the editor window's. Times are seconds.
#include "BenchCommand.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/AudioEditViewControllerDelegate.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioWaveformView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSliderSteps = 1000;

// The editor window's share of the pane: its zoom slider (1 − slider ratio, so the right end
// zooms in) and its time display.
class DevWindow : public QWidget, public AudioEditViewControllerDelegate {
public:
    explicit DevWindow(AudioEditViewController& pane) : pane_(pane) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor::fromRgbF(0.16f, 0.16f, 0.16f, 1.0f));
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
        setAutoFillBackground(true);
        slider_ = new QSlider(Qt::Horizontal);
        slider_->setRange(0, kSliderSteps);
        time_ = new QLabel;
        auto* controls = new QHBoxLayout;
        controls->addWidget(time_);
        controls->addStretch(1);
        controls->addWidget(new QLabel(QStringLiteral("Zoom")));
        controls->addWidget(slider_);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(6);
        layout->addWidget(pane.view(), 1);
        layout->addWidget(pane.audioPreviewView());
        layout->addLayout(controls);
        pane.audioPreviewView()->setFixedHeight(84);
        pane.setDelegate(this);

        connect(slider_, &QSlider::valueChanged, this, [this](int value) {
            if (settingSlider_) return;
            pane_.updateResizeRatio(
                pane_.sliderRatioToResizeRatio(1.0 - value / double(kSliderSteps)));
            pane_.updatePreivewFrame();
        });
        connect(&pane_, &AudioEditViewController::resizeRatioChanged, this,
                &DevWindow::updateResizeRatio);
    }

    void updateResizeRatio() {
        settingSlider_ = true;
        slider_->setValue(int((1.0 - pane_.resizeRatioToSliderRatio()) * kSliderSteps + 0.5));
        settingSlider_ = false;
    }
    void updateCurremtTime() override { time_->setText(pane_.getStringRecordLineOfTime()); }

private:
    AudioEditViewController& pane_;
    QSlider* slider_;
    QLabel* time_;
    bool settingSlider_ = false;
};

void insertWholeFile(AudioEditController& channel, const QString& nameID, double length) {
    const AudioReferenceListItem item(nameID, 0.0, length);
    const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&item);
    channel.insertExistedAudioListRangeLengthAtTime(list.get(), length, 0.0);
}

int runShowPane(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: tessaro-bench show-pane FILE [FROM TO [MARK...]]\n");
        return 2;
    }
    QTemporaryDir workspace;
    AudioDataManager store(workspace.path());
    const QString path = QString::fromStdString(args[0]);
    if (!workspace.isValid() || !store.loadAudioDataFromPath(path)) {
        std::fprintf(stderr, "show-pane: cannot load %s\n", args[0].c_str());
        return 1;
    }
    const double length = store.audioLengthForIDStringTag(path + QStringLiteral("_0"));
    AudioEditController left(QStringLiteral("_0")), right(QStringLiteral("_1"));
    left.setDataManager(&store);
    right.setDataManager(&store);
    insertWholeFile(left, path + QStringLiteral("_0"), length);
    insertWholeFile(right, path + QStringLiteral("_1"), length);

    AudioEditViewController pane;
    pane.leftAudioWaveformView()->setDataSource(&left);
    pane.rightAudioWaveformView()->setDataSource(&right);
    for (size_t i = 3; i < args.size(); ++i)
        pane.splitMarkInforManager()->insertSplitMarkInfor(
            std::make_unique<SplitMarkInformation>(std::atof(args[i].c_str())));

    DevWindow window(pane);
    window.resize(1200, 480);
    window.setWindowTitle(QStringLiteral("Editor pane"));
    window.show();
    // About two and a half widths of the window for the whole file.
    pane.updateResizeRatio(1000.0 * std::max(length, 0.1) / (2.5 * 1180));
    pane.updateOperationStatus(DocumentStatus::Idle);
    pane.updatePreview();
    pane.updatePreivewFrame();
    window.updateResizeRatio();
    if (args.size() >= 3) {
        pane.audioEditView()->setEditLineValue(std::atof(args[1].c_str()));
        pane.audioEditView()->setAssistLineValue(std::atof(args[2].c_str()));
        pane.didClickOnce();
    }
    window.updateCurremtTime();
    pane.audioEditView()->setFocus();
    return QApplication::exec();
}

const bool registered = registerBenchCommand(
    {"show-pane", "FILE [FROM TO [MARK...]] (opens a window)", runShowPane, true});

} // namespace
