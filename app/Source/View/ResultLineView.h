#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// One line at the bottom of a window that says what its last job wrote and where, with a Show
// button for the written files. It stays until the next result replaces it. UI thread.
class ResultLineView : public QWidget {
    Q_OBJECT
public:
    explicit ResultLineView(QWidget* parent = nullptr);

    // `show` empty: no Show button (nothing was written).
    void showResult(const QString& text, std::function<void()> show = {});
    void clear();

    QString text() const;
    QPushButton* showButton() const { return showButton_; }

private:
    QLabel* label_ = nullptr;
    QPushButton* showButton_ = nullptr;
    std::function<void()> show_;
};
