#pragma once

#include "View/GuideFunctionItemViewDelegate.h"
#include "Window/WindowControlling.h"

#include <QObject>
#include <QString>

#include <memory>

class GuideFunctionItemView;
class QLabel;
class QMainWindow;
class QPointF;
class QPropertyAnimation;

class GuideWndControllerDelegate {
public:
    virtual ~GuideWndControllerDelegate() = default;
    virtual void audioEditorIntoInterface() {}
    virtual void audioRecorderIntoInterface() {}
    virtual void batchConverterIntoInterface() {}
    virtual void showFunctionWnd() {}
    // Asked before quitting closes the windows; false keeps the application running.
    virtual bool applicationShouldTerminate() { return true; }
};

// The launcher: three tiles, one per function. Choosing one fades the launcher out; when the
// fade ends the launcher closes and asks its delegate to show the chosen function.
class GuideWndController : public QObject,
                           public WindowControlling,
                           public GuideFunctionItemViewDelegate {
    Q_OBJECT
public:
    explicit GuideWndController(GuideWndControllerDelegate* delegate = nullptr);
    ~GuideWndController() override;

    GuideWndControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(GuideWndControllerDelegate* delegate) { delegate_ = delegate; }

    QWidget* window() const override;
    QMainWindow* mainWindow() const { return window_.get(); }
    QPropertyAnimation* windowAnimation() const { return windowAnimation_; }
    GuideFunctionItemView* guideItemAudioEdit() const { return guideItemAudioEdit_; }
    GuideFunctionItemView* guideItemAudioRecord() const { return guideItemAudioRecord_; }
    GuideFunctionItemView* guideItemBatchConverter() const { return guideItemBatchConverter_; }

    // Above 0.5 the window is shown first, so a fade-in starts from wherever the last
    // fade-out left it.
    void windowAnimationAlpha(float alpha) override;
    void animationDidStopFinished(QPropertyAnimation* animation, bool finished) override;

    void intoAudioEditorInterface() override;
    void intoAudioRecorderInterface() override;
    void intoBatchConverterInterface() override;
    void audioEditorIntoInterface();
    void audioRecorderIntoInterface();
    void batchConverterIntoInterface();
    void showFunctionWnd();

    // The workspace quitTheApp removes; none: nothing is removed.
    void setWorkspacePath(const QString& workspace) { workspacePath_ = workspace; }
    // Removes the workspace and ends the application.
    void quitTheApp();

    // Lights the tile that holds the pointer and darkens the others.
    void mouseMoved(const QPointF& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidLoad();

    GuideWndControllerDelegate* delegate_ = nullptr;
    std::unique_ptr<QMainWindow> window_;
    QPropertyAnimation* windowAnimation_ = nullptr;
    QLabel* lblShowAppName_ = nullptr;
    GuideFunctionItemView* guideItemAudioEdit_ = nullptr;
    GuideFunctionItemView* guideItemAudioRecord_ = nullptr;
    GuideFunctionItemView* guideItemBatchConverter_ = nullptr;
    QString workspacePath_;
    bool quitting_ = false;
};
