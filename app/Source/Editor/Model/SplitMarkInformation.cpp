#include "Editor/Model/SplitMarkInformation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {
// Marks are made on the UI thread, but the counter is process-wide and cheap to make safe.
std::atomic<long> g_splitMarkIndex{0};

constexpr int kRepresentationLength = 12;
// Seconds; keeps the whole seconds far inside a long.
constexpr double kLongestShownTime = 1e15;

bool isDigitBelow(QChar c, char limit) {
    return c >= QLatin1Char('0') && c < QLatin1Char(limit);
}

int digitAt(const QString& text, int index) {
    return text.at(index).unicode() - '0';
}
} // namespace

SplitMarkInformation::SplitMarkInformation(double markValue)
    : markID_(QString::asprintf("SplitIndex%ld", g_splitMarkIndex.fetch_add(1))),
      ID3Infor_(std::make_unique<ID3Information>()) {
    updateMarkValue(markValue);
}

SplitMarkInformation::~SplitMarkInformation() = default;

QString SplitMarkInformation::stringOfTime(double time) {
    // Negative and non-finite times cannot be shown in this form; they read as the start.
    if (!std::isfinite(time) || time < 0.0) time = 0.0;
    time = std::min(time, kLongestShownTime);
    long seconds = long(std::floor(time));
    long milliseconds = std::lround((time - double(seconds)) * 1000.0);
    if (milliseconds >= 1000) {
        seconds += 1;
        milliseconds -= 1000;
    }
    return QString::asprintf("%02ld:%02ld:%02ld.%03ld", seconds / 3600, (seconds % 3600) / 60,
                             seconds % 60, milliseconds);
}

void SplitMarkInformation::updateMarkValue(double markValue) {
    // A NaN would break the ordering of the manager's list.
    markTime_ = std::isnan(markValue) ? 0.0 : markValue;
    markRepresentation_ = stringOfTime(markTime_);
}

void SplitMarkInformation::restoreMarkValue(double markValue, QString representation) {
    updateMarkValue(markValue);
    if (!representation.isEmpty()) markRepresentation_ = std::move(representation);
}

bool SplitMarkInformation::updateRepresentation(const QString& representation) {
    if (representation.size() != kRepresentationLength) return false;
    for (int i = 0; i < kRepresentationLength; ++i) {
        const QChar c = representation.at(i);
        bool ok = true;
        if (i == 2 || i == 5)
            ok = c == QLatin1Char(':');
        else if (i == 3 || i == 6) // tens of minutes and of seconds
            ok = isDigitBelow(c, '6');
        else if (i != 8)
            ok = isDigitBelow(c, '9' + 1);
        if (!ok) return false;
    }
    const auto d = [&](int i) { return digitAt(representation, i); };
    markTime_ = (10 * d(0) + d(1)) * 3600.0 + (10 * d(3) + d(4)) * 60.0 + (10 * d(6) + d(7)) +
                d(9) * 0.1 + d(10) * 0.01 + d(11) * 0.001;
    markRepresentation_ = representation;
    return true;
}
