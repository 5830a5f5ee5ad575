#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class AudioSpectrogramViewDataSource;
class BottomLeftPainter;
struct SpectrogramViewColumn;

// The spectrogram of one channel: time across as in the waveform view (x = t ×
// pixelsCountPerSecond), frequency up. One device pixel column shows the column its data source
// answers for the column's middle; one device pixel row shows the loudest bin whose frequency
// falls in the row (the nearest bin when none does). While recording, the recorded span shows
// as the quietest level and the later audio moves right, as in the waveform. Not interactive;
// UI thread only.
class AudioSpectrogramView : public QWidget {
    Q_OBJECT
public:
    struct Readout {
        double time = 0.0;      // seconds of the document
        double frequency = 0.0; // Hz, the centre of the loudest bin in the row pointed at
        double level = 0.0;     // dB
    };

    explicit AudioSpectrogramView(QWidget* parent = nullptr);
    ~AudioSpectrogramView() override;

    double pixelsCountPerSecond() const { return pixelsCountPerSecond_; }
    void setPixelsCountPerSecond(double pixelsCountPerSecond);
    void setRecordStart(double recordStart);
    void setRecordLength(double recordLength);

    // Non-owning.
    AudioSpectrogramViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(AudioSpectrogramViewDataSource* source);
    // The colour of each level code (0xffRRGGBB).
    void setLevelColors(const std::array<uint32_t, 256>& colors);
    // The data source's frequencies or levels changed.
    void spectrogramChanged();

    // What lies under `point` (bottom-left coordinates of this view); none outside the audio.
    std::optional<Readout> readoutAtPoint(const QPointF& point);

    void drawContentsOfFrame(BottomLeftPainter& painter, const QRectF& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Bins [first, last) of each device row, top row first, for bins `binHz` apart.
    const std::vector<std::pair<int, int>>& rowBins(double binHz, int bins);
    void updateRowFrequencies(int rows);
    // The document time a device column at `time` shows, or none inside the recording.
    std::optional<double> documentTime(double time) const;
    bool columnAtTime(double time, SpectrogramViewColumn& column);

    double pixelsCountPerSecond_ = 0.0;
    double recordStart_ = 0.0;
    double recordLength_ = 0.0;
    AudioSpectrogramViewDataSource* dataSource_ = nullptr;
    std::array<uint32_t, 256> levelColors_{};
    // Row edges in Hz, rows_ + 1 of them, top first; rebuilt when the height or scale changes.
    std::vector<double> rowEdges_;
    int rows_ = 0;
    struct BinTable {
        double binHz = 0.0;
        int bins = 0;
        std::vector<std::pair<int, int>> rows;
    };
    std::array<BinTable, 2> binTables_; // the close-up and the low-resolution ones
    QImage image_;
};
