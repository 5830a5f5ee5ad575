#pragma once

#include "Window/WindowControlling.h"
#include "WndController/MenuCommand.h"

#include <QObject>
#include <QString>

#include <memory>

class QMainWindow;
class QPropertyAnimation;
class QWidget;
class WndTitleBackView;

// Common frame of the recorder, converter and editor windows: a main window whose content
// starts with the dark title strip, a 0.5 s opacity fade, and a close request that the
// subclass may refuse.
class FunctionWndController : public QObject, public WindowControlling {
    Q_OBJECT
public:
    ~FunctionWndController() override;

    QWidget* window() const override;
    QMainWindow* mainWindow() const { return window_.get(); }
    WndTitleBackView* titleView() const { return titleView_; }
    QPropertyAnimation* windowAnimation() const { return windowAnimation_; }

    void windowAnimationAlpha(float alpha) override;

    // Menu commands sent to this window while it is active; Close is the only one every
    // window answers.
    virtual bool validateMenuCommand(MenuCommand command) const;
    virtual void performMenuCommand(MenuCommand command);

signals:
    // What validateMenuCommand answers may have changed.
    void menuValidationChanged();

protected:
    // `body` fills the window under the title strip; the window takes it over.
    FunctionWndController(const QString& title, QWidget* body, QObject* parent = nullptr);
    // The dark top panel over an empty area, for windows whose content is still to come.
    static QWidget* makeTopPanelBody();

    // Asked when the user closes the window; false keeps it open.
    virtual bool windowShouldClose() { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QMainWindow> window_;
    WndTitleBackView* titleView_ = nullptr;
    QPropertyAnimation* windowAnimation_ = nullptr;
};
