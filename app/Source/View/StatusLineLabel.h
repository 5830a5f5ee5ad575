#pragma once

#include <QLabel>

// A window's state line: what is going on, or a problem in a warning colour. The colours are
// chosen from the label's own palette whenever it changes, so that they stay readable (4.5:1)
// on light, dark and high-contrast windows; a problem is sent to assistive technology as an
// alert, an ordinary change as a name change. UI thread.
class StatusLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLineLabel(QWidget* parent = nullptr);

    void showStatus(const QString& text, bool problem);
    bool isProblem() const { return problem_; }

    // The text colour for a problem or an ordinary state line on `palette`'s window.
    static QColor statusColor(const QPalette& palette, bool problem);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    bool problem_ = false;
    bool applying_ = false;
};
