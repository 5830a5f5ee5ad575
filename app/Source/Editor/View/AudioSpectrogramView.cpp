/*
 * Paints one channel's spectrogram into a device-pixel image and lays that over the exposed part
 * of the view. Each device column becomes a time, then a document time with the recorded span
 * taken out, then a column of level codes from the data source; each device row takes the loudest
 * code in its range of bins. The row edges in Hz and the bin ranges are cached between paints, and
 * updateRowFrequencies must run before rowBins, which reads those edges. readoutAtPoint uses the
 * same caches and mapping, so it reports what the image shows.
 */
#include "Editor/View/AudioSpectrogramView.h"

#include "Editor/View/AudioSpectrogramViewDataSource.h"
#include "Editor/View/BottomLeftPainter.h"
#include "Editor/View/PaneColors.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

AudioSpectrogramView::AudioSpectrogramView(QWidget* parent) : QWidget(parent) {
    // A grey ramp until setLevelColors replaces it: the multiplication copies the code into all
    // three channels, so code 128 becomes 0xff808080.
    for (int code = 0; code < 256; ++code)
        levelColors_[size_t(code)] = 0xff000000u | uint32_t(code) * 0x010101u;
    // Every paint covers the whole visible part.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

AudioSpectrogramView::~AudioSpectrogramView() = default;

void AudioSpectrogramView::setPixelsCountPerSecond(double pixelsCountPerSecond) {
    pixelsCountPerSecond_ = pixelsCountPerSecond;
    update();
}

void AudioSpectrogramView::setRecordStart(double recordStart) {
    recordStart_ = recordStart;
    update();
}

void AudioSpectrogramView::setRecordLength(double recordLength) {
    recordLength_ = std::max(0.0, recordLength);
    update();
}

void AudioSpectrogramView::setDataSource(AudioSpectrogramViewDataSource* source) {
    dataSource_ = source;
    // The cached edges follow the previous source's frequency scale, so they go with it.
    spectrogramChanged();
}

void AudioSpectrogramView::setLevelColors(const std::array<uint32_t, 256>& colors) {
    levelColors_ = colors;
    update();
}

void AudioSpectrogramView::spectrogramChanged() {
    // Zero never equals the row count of a paint, so the next updateRowFrequencies rebuilds the
    // edges even at an unchanged height.
    rows_ = 0;
    for (BinTable& table : binTables_)
        table = BinTable();
    update();
}

void AudioSpectrogramView::updateRowFrequencies(int rows) {
    if (rows == rows_) return;
    rows_ = rows;
    rowEdges_.resize(size_t(rows) + 1);
    for (int r = 0; r <= rows; ++r) {
        // Row 0 is the top, so positions run from 1 down to 0. Four rows without a source get the
        // edges 22050, 16537.5, 11025, 5512.5 and 0.
        const double position = 1.0 - double(r) / rows;
        rowEdges_[size_t(r)] =
            dataSource_ ? dataSource_->frequencyOfPosition(position) : position * 22050.0;
    }
    // These tables were built for the old edges and the old row count; a kept one could be too
    // short for the new rows.
    for (BinTable& table : binTables_)
        table = BinTable();
}

// The reference holds until the next call, which may rebuild the table behind it. Two tables let a
// paint alternate between two bin spacings without recomputing either.
const std::vector<std::pair<int, int>>& AudioSpectrogramView::rowBins(double binHz, int bins) {
    for (BinTable& table : binTables_)
        if (table.binHz == binHz && table.bins == bins) return table.rows;
    // The table used last moves to the second place; the one before it is replaced.
    std::swap(binTables_[0], binTables_[1]);
    BinTable& fresh = binTables_[0];
    fresh.binHz = binHz;
    fresh.bins = bins;
    fresh.rows.resize(size_t(rows_));
    for (int r = 0; r < rows_; ++r) {
        // Row r spans [low, high) Hz; bins whose centres fall inside it.
        const double high = rowEdges_[size_t(r)], low = rowEdges_[size_t(r) + 1];
        // Rounding both edges up puts a bin lying exactly on an edge into the row above it, and
        // into no other: with bins 10 Hz apart, the row from 20 to 40 Hz gets bins 2 and 3.
        int first = int(std::ceil(low / binHz));
        int last = int(std::ceil(high / binHz));
        // No bin centre falls in a narrow row. From 21 to 24 Hz with bins 10 Hz apart both edges
        // round up to 3, so the middle, 22.5 Hz, picks bin 2.
        if (last <= first) {
            first = int(std::lround((low + high) / 2 / binHz));
            last = first + 1;
        }
        // Clamping first before last keeps at least one bin in the range, which the callers'
        // max_element needs. Rows above the highest bin repeat that bin.
        first = std::clamp(first, 0, bins - 1);
        last = std::clamp(last, first + 1, bins);
        fresh.rows[size_t(r)] = {first, last};
    }
    return fresh.rows;
}

// With a recording of 2 s at 5 s, view time 4 stays 4, 6 gives none and 8 becomes 6.
std::optional<double> AudioSpectrogramView::documentTime(double time) const {
    if (recordLength_ <= 0 || time < recordStart_) return time;
    if (time < recordStart_ + recordLength_) return std::nullopt;
    return time - recordLength_;
}

bool AudioSpectrogramView::columnAtTime(double time, SpectrogramViewColumn& column) {
    // Clears the pending flag of the previous column; the paint reads it even when this returns
    // false.
    column = SpectrogramViewColumn();
    const auto at = documentTime(time);
    if (!at || !dataSource_ || !(pixelsCountPerSecond_ > 0)) return false;
    return dataSource_->spectrumAtTime(*at, 1.0 / pixelsCountPerSecond_, column) && column.levels &&
           column.bins > 0 && column.binHz > 0;
}

void AudioSpectrogramView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    BottomLeftPainter flipped(painter, height());
    drawContentsOfFrame(flipped, BottomLeftPainter::visibleRectOf(*this, event->rect()));
}

void AudioSpectrogramView::drawContentsOfFrame(BottomLeftPainter& painter, const QRectF& frame) {
    const qreal dpr =
        painter.painter().device() ? painter.painter().device()->devicePixelRatioF() : 1.0;
    const int width = int(std::ceil(frame.width() * dpr));
    const int rows = int(std::ceil(height() * dpr));
    if (width <= 0 || rows <= 0) return;
    // The image is reused without clearing, because each branch of the loop below fills its whole
    // column.
    if (image_.width() != width || image_.height() != rows)
        image_ = QImage(width, rows, QImage::Format_RGB32);
    updateRowFrequencies(rows);

    const double length = dataSource_ ? dataSource_->lengthOfDataSource() + recordLength_ : 0.0;
    const double pps = pixelsCountPerSecond_;
    // Counted in pixels, since the loop walks down a column through 32-bit values.
    const qsizetype stride = image_.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<uint32_t*>(image_.bits());
    // Beyond the end lies the pane's field; columns under way show a shade of it.
    const PaneColors colors(palette());
    const uint32_t beyond = colors.background.rgb();
    const uint32_t pending = colors.backgroundAlternate.rgb();
    SpectrogramViewColumn column;
    for (int x = 0; x < width; ++x) {
        uint32_t* out = pixels + x;
        // The middle of the device column.
        const double time = pps > 0 ? (frame.x() + (x + 0.5) / dpr) / pps : 0.0;
        if (!(pps > 0) || time >= length) {
            for (int r = 0; r < rows; ++r)
                out[r * stride] = beyond;
            continue;
        }
        if (!columnAtTime(time, column)) {
            const uint32_t fill = column.pending ? pending : levelColors_[0];
            for (int r = 0; r < rows; ++r)
                out[r * stride] = fill;
            continue;
        }
        // rowBins reads only cached edges and asks the source nothing, so the levels pointer is
        // still valid below.
        const auto& bins = rowBins(column.binHz, column.bins);
        const uint8_t* levels = column.levels;
        for (int r = 0; r < rows; ++r) {
            const auto [first, last] = bins[size_t(r)];
            int code = *std::max_element(levels + first, levels + last);
            // Code 0 stays 0 whatever the offset, so a gain does not brighten silence. Other codes
            // saturate: 250 with an offset of 10 gives 255.
            code = code == 0 ? 0 : std::clamp(code + column.levelOffset, 0, 255);
            out[r * stride] = levelColors_[size_t(code)];
        }
    }
    painter.drawImage(QRectF(frame.x(), 0, frame.width(), height()), image_);
}

std::optional<AudioSpectrogramView::Readout>
AudioSpectrogramView::readoutAtPoint(const QPointF& point) {
    if (!(pixelsCountPerSecond_ > 0) || point.y() < 0 || point.y() >= height() || point.x() < 0)
        return std::nullopt;
    const qreal dpr = devicePixelRatioF();
    const int rows = int(std::ceil(height() * dpr));
    if (rows <= 0) return std::nullopt;
    // Must come before columnAtTime: a rebuild asks the source for frequencies, and a column's
    // levels last only until the next question.
    updateRowFrequencies(rows);
    const double time = point.x() / pixelsCountPerSecond_;
    const double length = dataSource_ ? dataSource_->lengthOfDataSource() + recordLength_ : 0.0;
    SpectrogramViewColumn column;
    if (time >= length || !columnAtTime(time, column)) return std::nullopt;
    // The image's rows, and so the row tables, run from the top.
    const int row = std::clamp(int((height() - point.y()) * dpr), 0, rows - 1);
    // The clamp above matters at the bottom edge: 100 points at a ratio of 2 make 200 rows, and y
    // = 0 would give row 200.
    const auto [first, last] = rowBins(column.binHz, column.bins)[size_t(row)];
    const int bin =
        int(std::max_element(column.levels + first, column.levels + last) - column.levels);
    const int code = column.levels[bin];
    Readout readout;
    readout.time = time;
    readout.frequency = bin * column.binHz;
    readout.level =
        dataSource_->levelOfCode(code == 0 ? 0 : std::clamp(code + column.levelOffset, 0, 255));
    return readout;
}
