#include "BatchConverter/Controller/AudioConvertWindowController.h"

#include "BatchConverter/BCControl/MediaData.h"
#include "BatchConverter/BCView/BCSourceTableView.h"
#include "BatchConverter/BCView/ConverterAccessibleFactory.h"
#include "BatchConverter/BCView/FullWindowConvertView.h"
#include "BatchConverter/BCView/MediaDataView.h"
#include "BatchConverter/BCView/ThumbnailView.h"
#include "BatchConverter/Controller/BCConvertViewController.h"
#include "BatchConverter/Controller/BCFormatViewController.h"
#include "BatchConverter/Controller/BCPreviewPlayer.h"
#include "BatchConverter/Controller/BCSourceViewController.h"
#include "Control/FileManagerReveal.h"
#include "View/NamedImage.h"
#include "View/ResultLineView.h"
#include "WndController/PromptHook.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QIcon iconOf(const QString& name) {
    return QIcon(QPixmap::fromImage(NamedImage::image(name, QSizeF(22, 22), 2.0)));
}

} // namespace

AudioConvertWindowController::AudioConvertWindowController(const QString& workspace)
    : FunctionWndController(tr("Batch Files Converter"), [] {
          auto* body = new QWidget;
          body->setObjectName(QStringLiteral("BatchConverterBody"));
          return body;
      }()) {
    ConverterAccessibleFactory::install();
    mainWindow()->resize(820, 560);
    auto* body = mainWindow()->findChild<QWidget*>(QStringLiteral("BatchConverterBody"));

    previewPlayer_ = std::make_unique<BCPreviewPlayer>([this](const MediaData* media) {
        MediaDataView* row = sourceViewController_
                                 ? sourceViewController_->sourceTableView()->rowOf(media)
                                 : nullptr;
        return row ? row->thumbnailView()->playPauseView() : nullptr;
    });
    convertViewController_ = std::make_unique<BCConvertViewController>(this, workspace);
    resultLine_ = new ResultLineView(mainWindow());
    mainWindow()->statusBar()->addPermanentWidget(resultLine_, 1);
    connect(convertViewController_.get(), &BCConvertViewController::batchSummarized, resultLine_,
            [this](const QString& summary, const QStringList& written) {
                if (written.isEmpty())
                    resultLine_->showResult(summary);
                else
                    resultLine_->showResult(summary,
                                            [written] { FileManagerReveal::revealPaths(written); });
                announce(summary);
            });
    sourceViewController_ = std::make_unique<BCSourceViewController>(this);
    connect(sourceViewController_.get(), &BCSourceViewController::folderImportSummarized,
            resultLine_, [this](const QString& summary) {
                resultLine_->showResult(summary);
                announce(summary);
            });
    isLargeMode_ = true;
    formatViewController_ = std::make_unique<BCFormatViewController>(this);
    // The name preview follows the first source and the format's extension.
    BCConvertViewController* preview = convertViewController_.get();
    connect(sourceViewController_.get(), &BCSourceViewController::sourceCountAndSelectionChanged,
            preview, &BCConvertViewController::updateNamePreview);
    connect(sourceViewController_.get(), &BCSourceViewController::importFinished, preview,
            &BCConvertViewController::updateNamePreview);
    connect(formatViewController_.get(), &BCFormatViewController::formatChosen, preview,
            &BCConvertViewController::updateNamePreview);
    convertViewController_->updateNamePreview();

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(1);
    panes->addWidget(sourceViewController_->view(), 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(1);
    right->addWidget(formatViewController_->view(), 3);
    right->addWidget(convertViewController_->view(), 2);
    auto* rightBox = new QWidget;
    rightBox->setLayout(right);
    // At least 340 wide, wider only where the format buttons' titles need it.
    rightBox->setMinimumWidth(340);
    rightBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    right->setContentsMargins(0, 0, 0, 0);
    panes->addWidget(rightBox);
    layout->addLayout(panes, 1);
    layout->addWidget(buildBottomBar());
    convertViewController_->fullWindowConvertingView()->raise();

    connect(sourceViewController_.get(), &BCSourceViewController::sourceCountAndSelectionChanged,
            this, [this] {
                updateModeButtons();
                emit menuValidationChanged();
            });
    // The menus offer nothing but Close while a batch runs.
    connect(convertViewController_.get(), &BCConvertViewController::convertingChanged, this,
            &FunctionWndController::menuValidationChanged);
    updateModeButtons();
    convertViewController_->flushConvertButtonEnable();
    chainTabOrder();
}

void AudioConvertWindowController::announce(const QString& result) {
    // The focus is elsewhere when a batch ends: the line is named and raised as an alert, which
    // screen readers speak wherever the focus is.
    resultLine_->setAccessibleName(result);
    QAccessibleEvent named(resultLine_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(resultLine_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void AudioConvertWindowController::chainTabOrder() {
    // The panes are made in the order they need each other, not the order they are read in:
    // Tab goes through the list, the format, the output and the row size, left to right.
    QList<QWidget*> order;
    for (QWidget* pane : {sourceViewController_->view(), formatViewController_->view(),
                          convertViewController_->view()})
        for (QWidget* w : pane->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus) order << w;
    // The list before its buttons, as the source pane orders them.
    order.removeAll(sourceViewController_->sourceTableView());
    order.prepend(sourceViewController_->sourceTableView());
    order << bigMediaViewButton_ << smallMediaViewButton_;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

AudioConvertWindowController::~AudioConvertWindowController() {
    // Views go before the controllers they call.
    convertViewController_.reset();
    // takeCentralWidget() passes ownership to the caller, so the delete destroys the pane views
    // now and not in the base destructor. By then the convert pane has cancelled its batch and
    // joined its thread, so no worker is left running while the rows disappear.
    delete mainWindow()->takeCentralWidget();
    formatViewController_.reset();
    sourceViewController_.reset();
}

QWidget* AudioConvertWindowController::buildBottomBar() {
    auto* bar = new QWidget;
    bar->setMinimumHeight(30);
    // The button colour sets the bar off the panes above it on any desktop.
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Button);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 2, 10, 2);
    bigMediaViewButton_ = new QPushButton;
    smallMediaViewButton_ = new QPushButton;
    bigMediaViewButton_->setToolTip(tr("Large rows"));
    smallMediaViewButton_->setToolTip(tr("Small rows"));
    bigMediaViewButton_->setAccessibleName(tr("Large rows"));
    smallMediaViewButton_->setAccessibleName(tr("Small rows"));
    bigMediaViewButton_->setAccessibleDescription(tr("Shows each file's picture large"));
    smallMediaViewButton_->setAccessibleDescription(tr("Shows more files, each on one line"));
    for (QPushButton* b : {bigMediaViewButton_, smallMediaViewButton_}) {
        b->setFlat(true);
        b->setMinimumSize(28, 24);
        b->setCheckable(true);
        b->setIconSize(QSize(22, 22));
        layout->addWidget(b);
    }
    layout->addStretch(1);
    connect(bigMediaViewButton_, &QPushButton::clicked, this,
            &AudioConvertWindowController::bigMediaViewAction);
    connect(smallMediaViewButton_, &QPushButton::clicked, this,
            &AudioConvertWindowController::smallMediaViewAction);
    return bar;
}

void AudioConvertWindowController::updateModeButtons() {
    const bool enable = sourceViewController_->bigSmallButtonEnable();
    bigMediaViewButton_->setEnabled(enable);
    smallMediaViewButton_->setEnabled(enable);
    bigMediaViewButton_->setIcon(
        iconOf(isLargeMode_ ? QStringLiteral("big_preview") : QStringLiteral("big_preview_2")));
    bigMediaViewButton_->setChecked(isLargeMode_);
    smallMediaViewButton_->setChecked(!isLargeMode_);
    smallMediaViewButton_->setIcon(
        iconOf(isLargeMode_ ? QStringLiteral("small_preview_2") : QStringLiteral("small_preview")));
}

// Both measures are set before the single layout call, so the list is never laid out here with one
// new and one old value.
void AudioConvertWindowController::resetViewWithGapWithMediaViewHeight(float gap, float height) {
    BCSourceTableView* table = sourceViewController_->sourceTableView();
    table->setGapH(gap);
    table->setMediaH(height);
    table->layoutMeidaViews();
}

// The mode flag must change before flushMediaView(), because the rows then move their thumbnails
// to the place of the window's current mode. With the old flag they would find no change.
// smallMediaViewAction() keeps the same order.
void AudioConvertWindowController::bigMediaViewAction() {
    resetViewWithGapWithMediaViewHeight(kLargeRows.gapH, kLargeRows.mediaH);
    isLargeMode_ = true;
    updateModeButtons();
    flushMediaView();
}

void AudioConvertWindowController::smallMediaViewAction() {
    resetViewWithGapWithMediaViewHeight(kSmallRows.gapH, kSmallRows.mediaH);
    isLargeMode_ = false;
    updateModeButtons();
    flushMediaView();
}

// A record without a row is skipped. The explicit update() repaints rows even where updateMode()
// has nothing to move.
void AudioConvertWindowController::flushMediaView() {
    for (const auto& media : sourceViewController_->sourceArray())
        if (MediaDataView* row = sourceViewController_->sourceTableView()->rowOf(media.get())) {
            row->updateMode();
            row->update();
        }
}

// An empty list has nothing to select, but its count and selection state are still refreshed.
void AudioConvertWindowController::selectAll() {
    if (!sourceViewController_->sourceArray().empty())
        sourceViewController_->selectAll();
    else
        sourceViewController_->flushSourceCountAndSelection();
}

void AudioConvertWindowController::deleteSelected() {
    sourceViewController_->deleteFilesAction();
}

void AudioConvertWindowController::showGuideWnd() {
    if (delegate_) delegate_->showGuideWnd();
}

bool AudioConvertWindowController::validateMenuCommand(MenuCommand command) const {
    if (convertViewController_->isConverting()) return command == MenuCommand::Close;
    switch (command) {
    case MenuCommand::Delete:
        return sourceViewController_->deleteButtonEnable();
    case MenuCommand::SelectAll:
        return !sourceViewController_->sourceArray().empty();
    case MenuCommand::Open:
        return true;
    default:
        return FunctionWndController::validateMenuCommand(command);
    }
}

void AudioConvertWindowController::performMenuCommand(MenuCommand command) {
    if (command == MenuCommand::Delete)
        deleteSelected();
    else if (command == MenuCommand::Open)
        sourceViewController_->addFilesButtonAction();
    else if (command == MenuCommand::SelectAll)
        selectAll();
    else
        FunctionWndController::performMenuCommand(command);
}

bool AudioConvertWindowController::windowShouldClose() {
    previewPlayer_->stop();
    if (convertViewController_->isConverting()) {
        PromptHook::Question warning;
        warning.text = tr("The program is converting, please stop the audio converting!");
        warning.title = tr("Warning:");
        PromptHook::tell(window(), warning);
        return false;
    }
    showGuideWnd();
    return true;
}
