#pragma once

#include "Editor/View/FillingWaveformView.h"

#include <QObject>
#include <QPointer>

class AudioEditViewController;
class EditWindowOpening;
class QTimer;

// While a file opens into an empty document, lays its waveform over the pane and the overview
// strip and fills it in ten times a second as the decode's parts reach it; gone when the open
// ends. UI thread only.
class FillingWaveformController : public QObject {
    Q_OBJECT
public:
    FillingWaveformController(AudioEditViewController& pane, EditWindowOpening& opening,
                              QObject* parent = nullptr);

    FillingWaveformView* paneView() const { return paneView_; }
    FillingWaveformView* overviewView() const { return overviewView_; }
    // Reads the decode's peaks into the views now, as the timer does.
    void refresh();

private:
    void decodingChanged(bool decoding);

    AudioEditViewController& pane_;
    EditWindowOpening& opening_;
    QTimer* timer_ = nullptr;
    QPointer<FillingWaveformView> paneView_;
    QPointer<FillingWaveformView> overviewView_;
};
