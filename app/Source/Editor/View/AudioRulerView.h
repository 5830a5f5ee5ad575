#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A time scale: ticks never closer than 10 points, in groups of 10 (or of 6 where that puts
// the long ticks on whole minutes or hours), a label "h:mm:ss.t" at each long tick. A bottom
// ruler grows its ticks up from its bottom edge, a top ruler hangs them from its top edge.
// UI thread only.
class AudioRulerView : public QWidget {
    Q_OBJECT
public:
    explicit AudioRulerView(QWidget* parent = nullptr);
    ~AudioRulerView() override;

    double pixelsCountPerSecond() const { return pixelsCountPerSecond_; }
    // Also sets minItemLength; a scale that is not above 0 leaves the ruler blank.
    void setPixelsCountPerSecond(double pixelsCountPerSecond);
    // Seconds between neighbouring ticks; 0 until a scale is set.
    double minItemLength() const { return minItemLength_; }
    // Ticks per group: 6 or 10.
    int ticksPerGroup() const;
    bool isOnTheBottom() const { return isOnTheBottom_; }
    void setIsOnTheBottom(bool onTheBottom);
    // From the widget's palette (PaneColors).
    QColor rulerColor() const;

    // Scales the ruler so its width spans a document of `length` seconds (200 points per second
    // for an empty one); a negative length changes nothing.
    void updateRuleLength(double length);
    static QString titleOfTime(double seconds);
    static double minItemLengthForPixelsCountPerSecond(double pixelsCountPerSecond);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsCountPerSecond_ = 0.0;
    double minItemLength_ = 0.0;
    bool isOnTheBottom_ = true;
    qreal labelWidth_ = 0.0; // the widest label, in points
};
