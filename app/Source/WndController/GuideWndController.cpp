#include "WndController/GuideWndController.h"

#include "Control/Workspace.h"
#include "View/GuideFunctionItemView.h"
#include "View/ViewFont.h"
#include "Window/ToolControlWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

QMap<QString, QString> drawInfo(const char* image, const QString& title, const QString& tip) {
    return {{GuideFunctionItemView::kImageNameKey, QString::fromLatin1(image)},
            {GuideFunctionItemView::kTitleKey, title},
            {GuideFunctionItemView::kTipKey, tip}};
}

constexpr int kBottomBorder = 50;

} // namespace

GuideWndController::GuideWndController(GuideWndControllerDelegate* delegate)
    : delegate_(delegate), window_(std::make_unique<QMainWindow>()) {
    windowDidLoad();
}

GuideWndController::~GuideWndController() {
    if (window_) window_->removeEventFilter(this);
}

QWidget* GuideWndController::window() const {
    return window_.get();
}

void GuideWndController::windowDidLoad() {
    window_->setWindowTitle(QApplication::applicationDisplayName());
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("GuideWndContent"));
    content->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tiles = new QWidget(content);
    auto* tileLayout = new QVBoxLayout(tiles);
    tileLayout->setContentsMargins(20, 20, 20, 20);
    tileLayout->setSpacing(12);
    auto makeTile = [&](int type, const QMap<QString, QString>& info) {
        auto* tile = new GuideFunctionItemView(tiles);
        tile->setDicDrawInfo(info);
        tile->setGuideType(type);
        tile->setDelegate(this);
        tile->setFixedHeight(70);
        tile->installEventFilter(this);
        tileLayout->addWidget(tile);
        return tile;
    };
    guideItemAudioEdit_ = makeTile(0, drawInfo("GuideAudioEdit.png", tr("&Audio Editor"),
                                               tr("Professional audio editing by waveform")));
    guideItemAudioRecord_ = makeTile(1, drawInfo("GuideAudioRecorder.png", tr("Audio &Recorder"),
                                                 tr("Professional recorder, record all audio")));
    guideItemBatchConverter_ =
        makeTile(2, drawInfo("GuideBatchConverter.png", tr("&Batch Files Converter"),
                             tr("Batch convert music files to all formats")));
    layout->addWidget(tiles, 1);

    auto* bottom = new QWidget(content);
    bottom->setObjectName(QStringLiteral("GuideBottomBorder"));
    // The strip under the tiles in the palette's button colour, its text in the button text's.
    bottom->setAutoFillBackground(true);
    bottom->setBackgroundRole(QPalette::Button);
    bottom->setForegroundRole(QPalette::ButtonText);
    bottom->setFixedHeight(kBottomBorder);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(20, 0, 14, 0);
    lblShowAppName_ = new QLabel(QApplication::applicationDisplayName(), bottom);
    // Not translated: font names
    lblShowAppName_->setFont(ViewFont::font(QStringLiteral("Tahoma Negreta"), 13));
    bottomLayout->addWidget(lblShowAppName_);
    bottomLayout->addStretch(1);
    auto* quit = new QPushButton(tr("&Quit"), bottom);
    quit->setAccessibleDescription(tr("Ends Tessaro"));
    connect(quit, &QPushButton::clicked, this, &GuideWndController::quitTheApp);
    bottomLayout->addWidget(quit);
    layout->addWidget(bottom);

    // At least the English width; wider where a translation needs it.
    content->setMinimumWidth(420);
    content->setFixedHeight(20 + 3 * 70 + 2 * 12 + 20 + kBottomBorder);
    window_->setCentralWidget(content);
    // The window fits the content and whatever menu bar it is given.
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    windowAnimation_ = ToolControlWindow::setDurationForWindowAnimationDurationKey(
        window_.get(), 0.5, QStringLiteral("alphaValue"), this);

    // Hover needs moves without a button held, over the tiles and the space between them.
    for (QWidget* w : {static_cast<QWidget*>(window_.get()), content, tiles}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    guideItemAudioEdit_->setFocus(Qt::OtherFocusReason);
}

void GuideWndController::windowAnimationAlpha(float alpha) {
    if (alpha > 0.5f) ToolControlWindow::showWindowNib(this);
    fadeWindow(windowAnimation_, alpha);
}

void GuideWndController::animationDidStopFinished(QPropertyAnimation*, bool finished) {
    // A fade cut short by a newer one decides nothing; only the fade that ran out does.
    if (!finished || window_->windowOpacity() >= 0.5) return;
    window_->hide();
    showFunctionWnd();
}

void GuideWndController::intoAudioEditorInterface() {
    qInfo("Into Audio Editor Interface");
    audioEditorIntoInterface();
}

void GuideWndController::intoAudioRecorderInterface() {
    qInfo("Into Audio Recorder Interface");
    audioRecorderIntoInterface();
}

void GuideWndController::intoBatchConverterInterface() {
    qInfo("Into Batch Converter Interface");
    batchConverterIntoInterface();
}

void GuideWndController::audioEditorIntoInterface() {
    if (delegate_) delegate_->audioEditorIntoInterface();
}

void GuideWndController::audioRecorderIntoInterface() {
    if (delegate_) delegate_->audioRecorderIntoInterface();
}

void GuideWndController::batchConverterIntoInterface() {
    if (delegate_) delegate_->batchConverterIntoInterface();
}

void GuideWndController::showFunctionWnd() {
    if (delegate_) delegate_->showFunctionWnd();
}

void GuideWndController::quitTheApp() {
    if (quitting_) return;
    if (delegate_ && !delegate_->applicationShouldTerminate()) return;
    quitting_ = true;
    // Every other window gets its say first: one that refuses (a document still recording)
    // keeps the application, and its files in the workspace, alive.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Sheets and popups belong to their owner window and go with it.
        if (w == window_.get() || w->parentWidget() || !w->isVisible()) continue;
        if (!w->close()) {
            quitting_ = false;
            return;
        }
    }
    if (!workspacePath_.isEmpty()) Workspace::removeWorkspaceAtPath(workspacePath_);
    QCoreApplication::quit();
    quitting_ = false;
}

void GuideWndController::mouseMoved(const QPointF& globalPos) {
    // Every tile but the one under the pointer goes dark, also those after it: a fast move
    // from a lower tile straight onto a higher one must not leave two tiles lit.
    bool found = false;
    for (GuideFunctionItemView* tile :
         {guideItemAudioEdit_, guideItemAudioRecord_, guideItemBatchConverter_}) {
        if (!found && tile->acceptMouseMoved(globalPos))
            found = true;
        else
            tile->setTagMouseIn(false);
    }
}

bool GuideWndController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        mouseMoved(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    case QEvent::Leave:
        // Leaving the window counts as moving off every tile.
        if (watched == window_.get()) mouseMoved(QPointF(-1e6, -1e6));
        break;
    case QEvent::Close:
        // The user closing the launcher ends the application; fades only hide it.
        if (watched == window_.get() && !quitting_) quitTheApp();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
