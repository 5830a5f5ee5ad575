/*
 * Shows a file's waveform growing while it is decoded. A change of the decoding state removes any
 * old overlays and, for an empty document, lays a new one over the pane and one over the overview
 * strip, then starts the timer. Each tick pulls the peaks gathered so far and hands both overlays
 * a fresh set of columns, so nothing is kept between ticks but the views themselves.
 */
#include "Editor/Control/FillingWaveformController.h"

#include "AudioData/LoadingPeaks.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowOpening.h"
#include "Editor/View/AudioEditScrollView.h"
#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/FillingWaveformView.h"

#include <QTimer>

#include <cmath>

FillingWaveformController::FillingWaveformController(AudioEditViewController& pane,
                                                     EditWindowOpening& opening, QObject* parent)
    : QObject(parent), pane_(pane), opening_(opening), timer_(new QTimer(this)) {
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &FillingWaveformController::refresh);
    connect(&opening_, &EditWindowOpening::decodingChanged, this,
            &FillingWaveformController::decodingChanged);
}

void FillingWaveformController::decodingChanged(bool decoding) {
    // Deleting clears the QPointers, so paneView() and overviewView() give null until new overlays
    // are made; deleting a null one does nothing.
    delete paneView_.data();
    delete overviewView_.data();
    timer_->stop();
    // Over a document that has audio already, the new file goes in at the edit line: there is
    // no empty pane to fill.
    if (!decoding || pane_.lengthOfDataSource() > 0) return;
    const auto overlay = [this](QWidget* over) {
        auto* view = new FillingWaveformView(over);
        view->setGeometry(over->rect());
        view->show();
        view->raise();
        return view;
    };
    paneView_ = overlay(pane_.backgroundScrollView()->viewport());
    overviewView_ = overlay(pane_.audioPreviewView());
    timer_->start();
}

void FillingWaveformController::refresh() {
    // Holding the shared pointer keeps these peaks alive for the whole loop.
    const std::shared_ptr<const LoadingPeaks> peaks = opening_.loadingPeaks();
    if (!peaks) return;
    for (FillingWaveformView* view : {paneView_.data(), overviewView_.data()}) {
        if (!view) continue;
        // The parent may have been resized since the last tick, and the column count below follows
        // from the view's width, so the geometry comes first.
        view->setGeometry(view->parentWidget()->rect());
        if (view == paneView_) {
            const auto bandOf = [view](const QWidget* wave) {
                return wave ? QRect(wave->mapTo(view->parentWidget(), QPoint(0, 0)),
                                    QSize(view->width(), wave->height()))
                            : QRect();
            };
            view->setBands(bandOf(pane_.leftAudioWaveformView()),
                           bandOf(pane_.rightAudioWaveformView()));
        }
        // Only levels from 0 up are converted, 0.25 becoming 0.5; a negative one passes through
        // unchanged, as its root would be NaN.
        LoadingPeaks::Columns columns = peaks->columns(view->width());
        // The waveform draws the square root of the stored peak.
        for (std::vector<float>* side : {&columns.left, &columns.right})
            for (float& level : *side)
                if (level >= 0) level = std::sqrt(level);
        view->setColumns(std::move(columns.left), std::move(columns.right));
    }
}
