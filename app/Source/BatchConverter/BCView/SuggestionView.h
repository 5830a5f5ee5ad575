#pragma once

#include <QWidget>

// The hint under the empty list: a dashed rounded frame with a line of text, yellow while files
// are dragged over the list.
class SuggestionView : public QWidget {
    Q_OBJECT
public:
    explicit SuggestionView(QWidget* parent = nullptr);

    bool isDraggedIn() const { return isDraggedIn_; }
    void setIsDraggedIn(bool draggedIn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isDraggedIn_ = false;
};
