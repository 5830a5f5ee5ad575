#pragma once

#include "WndController/FunctionWndController.h"

#include <memory>

class BCConvertViewController;
class BCFormatViewController;
class BCPreviewPlayer;
class BCSourceViewController;
class QPushButton;
class ResultLineView;

class AudioConvertWindowControllerDelegate {
public:
    virtual ~AudioConvertWindowControllerDelegate() = default;
    virtual void showGuideWnd() {}
};

// The Batch Files Converter window: the source list on the left, the format and convert panes
// on the right, and the row-size buttons in the bottom bar. It owns the list's row mode and
// refuses to close while a batch runs; closing brings the launcher back. UI thread only.
class AudioConvertWindowController : public FunctionWndController {
    Q_OBJECT
public:
    struct RowGeometry {
        float gapH;
        float mediaH;
    };
    static constexpr RowGeometry kLargeRows{6, 55};
    static constexpr RowGeometry kSmallRows{4, 24};

    // `workspace` is handed to the convert pane (see BCConvertViewController).
    explicit AudioConvertWindowController(const QString& workspace = QString());
    ~AudioConvertWindowController() override;

    AudioConvertWindowControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(AudioConvertWindowControllerDelegate* delegate) { delegate_ = delegate; }

    BCSourceViewController* sourceViewController() const { return sourceViewController_.get(); }
    BCFormatViewController* formatViewController() const { return formatViewController_.get(); }
    BCConvertViewController* convertViewController() const { return convertViewController_.get(); }
    BCPreviewPlayer* previewPlayer() const { return previewPlayer_.get(); }
    // What the last batch converted and where.
    ResultLineView* resultLine() const { return resultLine_; }
    QPushButton* bigMediaViewButton() const { return bigMediaViewButton_; }
    QPushButton* smallMediaViewButton() const { return smallMediaViewButton_; }
    bool isLargeMode() const { return isLargeMode_; }

    void resetViewWithGapWithMediaViewHeight(float gap, float height);
    void bigMediaViewAction();
    void smallMediaViewAction();
    void flushMediaView();
    void selectAll();
    void deleteSelected();
    void showGuideWnd();

    bool validateMenuCommand(MenuCommand command) const override;
    void performMenuCommand(MenuCommand command) override;

protected:
    bool windowShouldClose() override;

private:
    QWidget* buildBottomBar();
    void updateModeButtons();
    void chainTabOrder();
    // Tells a screen reader what the last batch or folder import did.
    void announce(const QString& result);

    AudioConvertWindowControllerDelegate* delegate_ = nullptr;
    // Before the panes, which reach it from their first refresh on.
    std::unique_ptr<BCPreviewPlayer> previewPlayer_;
    // The convert pane comes first: the source pane's first refresh reaches it.
    std::unique_ptr<BCConvertViewController> convertViewController_;
    ResultLineView* resultLine_ = nullptr;
    std::unique_ptr<BCSourceViewController> sourceViewController_;
    std::unique_ptr<BCFormatViewController> formatViewController_;
    QPushButton* bigMediaViewButton_ = nullptr;
    QPushButton* smallMediaViewButton_ = nullptr;
    bool isLargeMode_ = true;
};
