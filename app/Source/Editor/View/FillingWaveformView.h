#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

// A file's two channels as far as its open has decoded them, laid over the pane's empty
// waveforms (or the overview strip) while it opens: one bar a column, the left channel in the
// upper half and the right in the lower, nothing where the decode has not come yet. Clicks
// pass through. UI thread only.
class FillingWaveformView : public QWidget {
    Q_OBJECT
public:
    explicit FillingWaveformView(QWidget* parent = nullptr);

    // One value a pixel column, 0..1 (the peak's square root, as the waveform draws it); a
    // negative one is a column not decoded yet.
    void setColumns(std::vector<float> left, std::vector<float> right);
    // Where each channel's waveform lies in this view; by default the upper and lower half.
    void setBands(const QRect& left, const QRect& right);
    const std::vector<float>& leftColumns() const { return left_; }

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    std::vector<float> left_, right_;
    QRect leftBand_, rightBand_;
};
