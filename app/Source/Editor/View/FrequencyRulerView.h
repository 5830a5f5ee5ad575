#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

// The frequency scale beside the spectrograms: for each area it is given (one per channel
// spectrogram, in this view's bottom-left coordinates), a tick and a label at each tick of the
// finest set of ticks whose labels fit the area's height without crowding. UI thread only.
class FrequencyRulerView : public QWidget {
    Q_OBJECT
public:
    struct Tick {
        double position = 0.0; // 0 at an area's bottom, 1 at its top
        QString label;
    };
    static constexpr int kWidth = 40;

    explicit FrequencyRulerView(QWidget* parent = nullptr);

    // Finest first.
    void setTickSets(std::vector<std::vector<Tick>> sets);
    // The ticks drawn in an area `height` points high: the finest set that fits, or else the
    // finest set's ticks that keep apart, from the top down.
    std::vector<Tick> ticksForHeight(double height) const;
    void setAreas(std::vector<QRectF> areas);
    const std::vector<QRectF>& areas() const { return areas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::vector<Tick>> tickSets_;
    std::vector<QRectF> areas_;
};
