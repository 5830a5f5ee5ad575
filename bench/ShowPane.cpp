// tessaro-bench show-pane FILE [SELECT_FROM SELECT_TO [MARK...]]: a development tool that opens
// an editor pane on FILE (loaded through the audio data store) so the editor views can be looked
// at and tried by hand: both waveforms under the edit overlay with the ruler in the scrolling
// area, the overview strip with its ruler below. Times are seconds. The wiring here is only what
// the views need to be seen working; it is not the editor's pane controller.
#include "BenchCommand.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioEditScrollViewDelegate.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioEditViewDataSource.h"
#include "Editor/View/AudioEditViewDelegate.h"
#include "Editor/View/AudioPreviewView.h"
#include "Editor/View/AudioPreviewViewDataSource.h"
#include "Editor/View/AudioPreviewViewDelegate.h"
#include "Editor/View/AudioRulerView.h"
#include "Editor/View/AudioWaveformView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRulerHeight = 20;
constexpr int kOverviewHeight = 64;

class DevPane : public QWidget,
                public AudioEditViewDataSource,
                public AudioEditViewDelegate,
                public AudioPreviewViewDataSource,
                public AudioPreviewViewDelegate,
                public AudioEditScrollViewDelegate {
public:
    DevPane(AudioEditController& left, AudioEditController& right, SplitMarkInforManager& marks)
        : left_(left) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor::fromRgbF(0.16f, 0.16f, 0.16f, 1.0f));
        setPalette(pal);
        setAutoFillBackground(true);

        scroll_ = new AudioEditScrollView(this);
        content_ = new QWidget;
        ruler_ = new AudioRulerView(content_);
        leftView_ = new AudioWaveformView(content_);
        rightView_ = new AudioWaveformView(content_);
        overlay_ = new AudioEditView(content_);
        scroll_->setWidget(content_);
        overview_ = new AudioPreviewView(this);
        overviewRuler_ = new AudioRulerView(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(4);
        layout->addWidget(scroll_, 1);
        layout->addWidget(overview_);
        layout->addWidget(overviewRuler_);
        overview_->setFixedHeight(kOverviewHeight);
        overviewRuler_->setFixedHeight(kRulerHeight);
        overviewRuler_->setIsOnTheBottom(false);

        leftView_->setDataSource(&left);
        rightView_->setDataSource(&right);
        for (AudioEditView* view : {overlay_}) {
            view->setDataSource(this);
            view->setDelegate(this);
            view->setSplitMarkDataSource(&marks);
        }
        overview_->setDataSource(this);
        overview_->setDelegate(this);
        overview_->setSplitMarkDataSource(&marks);
        scroll_->setDelegate(this);
    }

    AudioEditView* overlay() const { return overlay_; }

    void setZoom(double pixelsCountPerSecond) {
        pps_ = pixelsCountPerSecond;
        for (AudioWaveformView* view : {leftView_, rightView_})
            view->setPixelsCountPerSecond(pps_);
        overlay_->setPixelsCountPerSecond(pps_);
        ruler_->setPixelsCountPerSecond(pps_);
        layoutContent();
    }

    double lengthOfDataSource() const override { return left_.lengthOfDataSource(); }
    void didClickOnce() override {
        overview_->setEditLineValue(overlay_->editLineValue());
        overview_->setDraggingMarkLineID(overlay_->draggingMarkLineID());
    }
    void willDragSplitLineOrNot(bool dragging) override { overview_->setIsDraggingSplit(dragging); }
    void previewFrameDidChangeOriginXRatioTo(double ratio) override {
        scroll_->horizontalScrollBar()->setValue(int(ratio * (content_->width() - 20)));
    }
    void audioEditScrollViewDidScrollVertically(double amount) override {
        setZoom(std::clamp(pps_ * std::exp(-amount * 8), 1.0 / lengthOfDataSource(), 200.0));
    }
    void audioEditScrollViewDidScroll() override { updatePreviewFrame(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layoutContent();
    }

private:
    void layoutContent() {
        const int visible = scroll_->viewport()->width();
        const int height = scroll_->viewport()->height();
        const int width = std::max(visible, int(lengthOfDataSource() * pps_) + 20);
        content_->resize(width, height);
        ruler_->setGeometry(0, 0, width, kRulerHeight);
        const int half = (height - kRulerHeight) / 2;
        leftView_->setGeometry(0, kRulerHeight, width, half);
        rightView_->setGeometry(0, kRulerHeight + half, width, half);
        overlay_->setGeometry(0, kRulerHeight, width, 2 * half);
        const QSizeF image(overview_->width(), overview_->height() / 2.0);
        const qreal dpr = devicePixelRatioF();
        overview_->setLeftContentImage(leftView_->imageOfWholeContents(image, dpr));
        overview_->setRightContentImage(rightView_->imageOfWholeContents(image, dpr));
        overviewRuler_->updateRuleLength(lengthOfDataSource());
        updatePreviewFrame();
    }

    void updatePreviewFrame() {
        const double length = lengthOfDataSource();
        if (length == 0 || pps_ == 0)
            return overview_->updatePreviewFrameOriginXRatioWidthRatio(0, 0);
        const double start = scroll_->horizontalScrollBar()->value() / pps_;
        const double span = std::min(scroll_->viewport()->width() / pps_, length - start);
        overview_->updatePreviewFrameOriginXRatioWidthRatio(start / length, span / length);
    }

    AudioEditController& left_;
    double pps_ = 10;
    AudioEditScrollView* scroll_;
    QWidget* content_;
    AudioRulerView* ruler_;
    AudioWaveformView* leftView_;
    AudioWaveformView* rightView_;
    AudioEditView* overlay_;
    AudioPreviewView* overview_;
    AudioRulerView* overviewRuler_;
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
    SplitMarkInforManager marks;
    for (size_t i = 3; i < args.size(); ++i)
        marks.insertSplitMarkInfor(
            std::make_unique<SplitMarkInformation>(std::atof(args[i].c_str())));

    DevPane pane(left, right, marks);
    pane.resize(1200, 440);
    pane.setWindowTitle(QStringLiteral("Editor pane"));
    pane.show();
    pane.setZoom(std::max(1.0, 2.5 * 1180 / std::max(length, 0.1)));
    if (args.size() >= 3) {
        pane.overlay()->setEditLineValue(std::atof(args[1].c_str()));
        pane.overlay()->setAssistLineValue(std::atof(args[2].c_str()));
        pane.didClickOnce();
    }
    pane.overlay()->setFocus();
    return QApplication::exec();
}

const bool registered = registerBenchCommand(
    {"show-pane", "FILE [FROM TO [MARK...]] (opens a window)", runShowPane, true});

} // namespace
