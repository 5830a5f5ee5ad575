/*
 * Draws spectrograms of a known tone and a known chirp off the screen and checks which pixels
 * light up. The fixture loads one generated file into two channel controllers, connects them to a
 * pane and an EditWindowSpectrogram, and show() sets scale, zoom and view mode. The image helpers
 * turn a grabbed view into rows and columns, which are compared with positions worked out from
 * frequency and time. Edits, recording, the pointer readout and the stored settings are tested on
 * the same setup. Sizes and zoom take effect through the event loop, so events are processed
 * before a view is grabbed.
 */
#include "AudioData/AudioDataItem.h"
#include "AudioData/AudioDataManager.h"
#include "AudioData/SpectrogramStore.h"
#include "Control/UserDefaultControl.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowSpectrogram.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/View/AudioEditView.h"
#include "Editor/View/AudioSpectrogramView.h"
#include "Editor/View/AudioWaveformView.h"
#include "Editor/View/FrequencyRulerView.h"
#include "Editor/View/SpectrogramSettingsView.h"

#include "../../AudioData/AudioTestFiles.h"
#include "Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = SpectrogramScale::Kind;

// The tone keeps 2 s of silence on both sides, so a shift to the left or right can be seen at its
// edges.
constexpr double kToneFrom = 2.0, kToneTo = 4.0, kLength = 6.0; // seconds
constexpr double kToneHz = 1000.0;

// The chirp's frequency at `t` seconds: 200 Hz rising steadily to 8 kHz at the end.
double chirpHz(double t) {
    // At 3 s this gives 200 + 7800 * 3 / 6 = 4100 Hz.
    return 200.0 + 7800.0 * t / kLength;
}

// Left: a 1 kHz tone at half of full scale between 2 and 4 s, silence around it.
// Right: the chirp over the whole 6 s.
void writeToneAndChirp(const std::string& path) {
    audiotest::writeFloatWav(path, audiotest::makeFrames(int64_t(kLength * 44100), [](int64_t i,
                                                                                      int c) {
        // The chirp's phase is the integral of its frequency: 200 + 1300 t Hz gives 200 t + 650 t
        // * t cycles. The 650 is 7800 / (2 * 6), so it has to change along with kLength or with
        // the rates in chirpHz().
        const double t = double(i) / 44100;
        if (c == 1) return float(0.5 * std::sin(2 * M_PI * (200 * t + 650 * t * t)));
        return t >= kToneFrom && t < kToneTo ? float(0.5 * std::sin(2 * M_PI * kToneHz * t))
                                             : 0.0f;
    }));
}

// Wires up the spectrogram part of an editor window without the window itself: one store, two
// channels, a pane and the controller that draws into it.
class EditWindowSpectrogramTest : public ::testing::Test {
protected:
    EditWindowSpectrogramTest() {
        // Must come before the EditWindowSpectrogram is made, since that takes its stored mode and
        // settings from here. A fresh file in the temporary directory gives every test the
        // defaults and leaves the user's own settings alone.
        UserDefaultControl::setStoreFile(QString::fromStdString(dir_.file("settings.ini")));
        const std::string path = dir_.file("tone-and-chirp.wav");
        writeToneAndChirp(path);
        const QString file = QString::fromStdString(path);
        EXPECT_TRUE(store_.loadAudioDataFromPath(file));
        for (AudioEditController* channel : {&left_, &right_}) {
            channel->setDataManager(&store_);
            // The store keeps the file as one item per channel, named by the path plus the
            // channel's ID. The whole 6 s of it become that channel's only audio.
            const AudioReferenceListItem whole(file + channel->ID(), 0.0, kLength);
            const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&whole);
            channel->insertExistedAudioListRangeLengthAtTime(list.get(), kLength, 0.0);
        }
        pane_.leftAudioWaveformView()->setDataSource(&left_);
        pane_.rightAudioWaveformView()->setDataSource(&right_);
        spectrogram_ = std::make_unique<EditWindowSpectrogram>(pane_, left_, right_, &store_,
                                                               nullptr);
        pane_.view()->resize(900, 460);
        pane_.view()->show();
        // Waits for the low-resolution columns, so that a zoomed-out view does not depend on how
        // fast a worker is.
        store_.spectrograms().precompute(store_.findAudioDataItem(file + "_0"));
        store_.spectrograms().waitForPrecompute();
    }
    // Detaches the settings from the temporary file while its directory still exists, as the
    // members are destroyed only after this body.
    ~EditWindowSpectrogramTest() override { UserDefaultControl::setStoreFile(QString()); }

    // Grey levels from -120 dB (black) to 0 dB (white), so brightness reads as level.
    void show(Kind scale, double pps, EditorViewMode mode = EditorViewMode::Spectrogram) {
        SpectrogramSettings settings;
        settings.scale = scale;
        settings.colorMap = SpectrogramColorMap::Kind::Grey;
        settings.floorDb = -120;
        spectrogram_->setSettings(settings);
        spectrogram_->setViewMode(mode);
        // The ratio is milliseconds per point: 100 points a second give 10, and 8 give 125.
        pane_.updateResizeRatio(1000.0 / pps);
        QCoreApplication::processEvents();
    }
    QImage image(AudioSpectrogramView* view) const { return view->grab().toImage(); }
    // Red alone is enough, since the map is grey. Among equally bright rows the topmost wins, so a
    // blank column gives row 0.
    static int brightestRow(const QImage& image, int x) {
        int best = 0;
        for (int y = 1; y < image.height(); ++y)
            if (qRed(image.pixel(x, y)) > qRed(image.pixel(x, best))) best = y;
        return best;
    }
    // Positions run from 0 at the bottom to 1 at the top while rows count downwards, hence the
    // flip: a position of 0.25 in 200 rows is row 150.
    static int rowOf(Kind scale, double hz, int height) {
        return int(std::floor((1.0 - SpectrogramScale(scale).positionOfFrequency(hz)) * height));
    }
    // Within 15 dB of the tone's -6 dB.
    static bool lit(const QImage& image, int x) {
        // Grey rises evenly over the 120 dB, so -21 dB is 99 / 120 of 255, about 210, while the
        // tone's own -6 dB comes to about 242.
        return qRed(image.pixel(x, brightestRow(image, x))) > (120.0 - 21.0) / 120.0 * 255;
    }
    // Gives -1 when no column is lit, which none of the expected positions comes near.
    static int firstLitColumn(const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            if (lit(image, x)) return x;
        return -1;
    }

    // The order matters: the store needs the directory, and spectrogram_ works on the pane,
    // channels and store above it, so as the last member it is destroyed first.
    testsupport::TempDir dir_;
    AudioDataManager store_{QString::fromStdString(dir_.file("ws"))};
    AudioEditController left_{QStringLiteral("_0")}, right_{QStringLiteral("_1")};
    AudioEditViewController pane_;
    std::unique_ptr<EditWindowSpectrogram> spectrogram_;
};

const Kind kScales[] = {Kind::Linear, Kind::Logarithmic, Kind::Mel};

} // namespace

// Close up from the on-demand columns, zoomed out from the low-resolution ones.
TEST_F(EditWindowSpectrogramTest, AToneLightsItsRowWhileItSoundsOnEveryScale) {
    // At 100 points a second the tone covers columns 200 to 400, at 8 only 16 to 32.
    for (const Kind scale : kScales)
        for (const double pps : {100.0, 8.0}) {
            SCOPED_TRACE(testing::Message() << SpectrogramScale::nameOfKind(scale).toStdString()
                                            << " at " << pps << " points a second");
            show(scale, pps);
            const QImage shown = image(pane_.leftSpectrogramView());
            const int expected = rowOf(scale, kToneHz, shown.height());
            // Keeps 0.1 s away from both edges, where an analysis window holds part tone and part
            // silence.
            for (double t = kToneFrom + 0.1; t < kToneTo - 0.1; t += 0.1) {
                const int x = int(t * pps);
                EXPECT_NEAR(brightestRow(shown, x), expected, 1) << t << " s";
            }
            EXPECT_NEAR(firstLitColumn(shown), kToneFrom * pps, 1);
            // 0.3 s past the end and not 0.1, because at 8 points a second 0.1 s is less than one
            // column.
            EXPECT_FALSE(lit(shown, int((kToneTo + 0.3) * pps)));
        }
}

TEST_F(EditWindowSpectrogramTest, AChirpDrawsARisingLine) {
    for (const Kind scale : kScales) {
        SCOPED_TRACE(SpectrogramScale::nameOfKind(scale).toStdString());
        show(scale, 100);
        const QImage shown = image(pane_.rightSpectrogramView());
        // Starts at the bottom edge, so the first row found passes the check for rising.
        int previous = shown.height();
        for (double t = 0.2; t < kLength - 0.2; t += 0.1) {
            const int row = brightestRow(shown, int(t * 100));
            // Upwards on screen is a smaller row.
            EXPECT_LE(row, previous + 1) << t << " s";
            // Two rows of slack where the steady tone gets one: the chirp climbs by 1300 Hz a
            // second, so its frequency moves on within a single analysis window.
            EXPECT_NEAR(row, rowOf(scale, chirpHz(t), shown.height()), 2) << t << " s";
            previous = row;
        }
    }
}

// The columns belong to the audio item: a cut moves the tone left and computes nothing.
TEST_F(EditWindowSpectrogramTest, ACutBeforeTheToneMovesItWithTheAudio) {
    show(Kind::Mel, 100);
    EXPECT_NEAR(firstLitColumn(image(pane_.leftSpectrogramView())), 200, 1);
    // Noted after the first drawing, when the columns in view have been computed.
    const size_t cached = store_.spectrograms().cacheBytes();
    // Both channels are cut alike to stay equally long. Taking out 1 s ahead of the tone moves it
    // from 2 to 4 s to 1 to 3 s, columns 100 to 300, so 200 must be lit and 320 dark.
    left_.deleFromTimeToTime(0.5, 1.5);
    right_.deleFromTimeToTime(0.5, 1.5);
    pane_.correctBackgroundViewSize();
    QCoreApplication::processEvents();
    const QImage shown = image(pane_.leftSpectrogramView());
    EXPECT_NEAR(firstLitColumn(shown), 100, 1);
    EXPECT_NEAR(brightestRow(shown, 200), rowOf(Kind::Mel, kToneHz, shown.height()), 1);
    EXPECT_FALSE(lit(shown, 320));
    // An unchanged cache size shows that the cut only changed where the columns are drawn.
    EXPECT_EQ(store_.spectrograms().cacheBytes(), cached);
}

// While recording, the recording's span is quiet and the audio after it moves right, as in the
// waveform.
TEST_F(EditWindowSpectrogramTest, ARunningRecordingPushesLaterAudioRight) {
    show(Kind::Mel, 100);
    // A recording that started at 1 s and is 1.5 s long shifts the tone to 3.5 to 5.5 s, columns
    // 350 to 550. So 500 is lit and 580, past the end, is dark.
    pane_.updateRecordStart(1.0);
    pane_.updateRecordLength(1.5);
    pane_.correctBackgroundViewSize();
    QCoreApplication::processEvents();
    const QImage shown = image(pane_.leftSpectrogramView());
    EXPECT_NEAR(firstLitColumn(shown), 350, 1);
    EXPECT_TRUE(lit(shown, 500));
    EXPECT_FALSE(lit(shown, 580));
}

TEST_F(EditWindowSpectrogramTest, TheReadoutNamesTheToneUnderThePointer) {
    QSignalSpy readout(&pane_, &AudioEditViewController::spectrogramReadoutChanged);
    // Sends a mouse move straight to the overlay, which lies over the views and gets the pointer
    // events, and returns the latest readout signalled, or an empty string if there was none.
    const auto pointAt = [&](const QPointF& overlayPoint) {
        QMouseEvent move(QEvent::MouseMove, overlayPoint, pane_.audioEditView()->mapToGlobal(overlayPoint),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane_.audioEditView(), &move);
        return readout.isEmpty() ? QString() : readout.takeLast().at(0).toString();
    };
    for (const Kind scale : kScales) {
        SCOPED_TRACE(SpectrogramScale::nameOfKind(scale).toStdString());
        show(scale, 100, EditorViewMode::Both);
        AudioSpectrogramView* view = pane_.leftSpectrogramView();
        const int row = rowOf(scale, kToneHz, view->height());
        // Column 300 is 3.0 s, the middle of the tone; the half puts the pointer at the centre of
        // the row and not on its border.
        const QPointF inView(300, row + 0.5);
        // The point is in the spectrogram's coordinates, so the view's offset from the overlay is
        // added before it is sent there.
        const QString text = pointAt(inView + QPointF(view->pos() - pane_.audioEditView()->pos()));
        const auto match = QRegularExpression(QStringLiteral("^(\\S+)  (\\d+) Hz  (-?[0-9.]+) dB$"))
                               .match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        EXPECT_EQ(match.captured(1), QStringLiteral("00:00:03.000"));
        // Within one bin of a 2048-frame window.
        EXPECT_NEAR(match.captured(2).toDouble(), kToneHz, 44100.0 / 2048);
        // 1000 Hz falls at bin 46.4 of a 2048-frame window, between two bins, so the level read
        // can be somewhat off the tone's true -6 dB.
        EXPECT_NEAR(match.captured(3).toDouble(), -6.0, 1.6);
    }
    // Over the waveforms, and with no spectrogram at all, nothing is read out.
    EXPECT_EQ(pointAt(QPointF(300, 5)), QString());
    // The point at y = 5 was over the left waveform, which is the upper view in Both mode. With
    // waveforms alone even a point further down must give nothing.
    spectrogram_->setViewMode(EditorViewMode::Waveform);
    EXPECT_EQ(pointAt(QPointF(300, 100)), QString());
}

TEST_F(EditWindowSpectrogramTest, ViewModesAndSettingsAreKeptForTheNextWindow) {
    const struct {
        EditorViewMode mode;
        bool waveforms, spectrograms;
    } cases[] = {{EditorViewMode::Spectrogram, false, true},
                 {EditorViewMode::Both, true, true},
                 {EditorViewMode::Waveform, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOfEditorViewMode(c.mode).toStdString());
        // Goes through the menu action and not setViewMode(), so that its check mark is tested
        // along with the views.
        spectrogram_->viewModeAction(c.mode)->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(spectrogram_->viewModeAction(c.mode)->isChecked());
        for (int channel : {0, 1}) {
            AudioWaveformView* waveform =
                channel ? pane_.rightAudioWaveformView() : pane_.leftAudioWaveformView();
            AudioSpectrogramView* spectrum =
                channel ? pane_.rightSpectrogramView() : pane_.leftSpectrogramView();
            EXPECT_EQ(waveform->isVisible(), c.waveforms);
            EXPECT_EQ(spectrum->isVisible(), c.spectrograms);
            // Each channel's waveform over its spectrogram, both under the overlay.
            if (c.waveforms && c.spectrograms) {
                // QRect::bottom() is the last row inside the rectangle, so the next view begins
                // one below it, with neither gap nor overlap.
                EXPECT_EQ(waveform->geometry().bottom() + 1, spectrum->geometry().top());
            }
        }
        EXPECT_EQ(pane_.frequencyRulerView()->isVisible(), c.spectrograms);
        // The ruler has one area for each spectrogram shown, and none when it is hidden.
        EXPECT_EQ(pane_.frequencyRulerView()->areas().size(), c.spectrograms ? 2u : 0u);
    }
    // The loop ends in Waveform; another mode is chosen here, so that the check on the next window
    // shows the last choice was kept.
    spectrogram_->viewModeAction(EditorViewMode::Both)->trigger();

    // The settings as the dialog changes them.
    spectrogram_->settingsAction()->trigger();
    ASSERT_NE(spectrogram_->settingsDialog(), nullptr);
    auto* view = spectrogram_->settingsDialog()->findChild<SpectrogramSettingsView*>();
    // 2048 and Mel are the defaults, as the settings file of this test started out empty.
    EXPECT_EQ(view->windowSizeButton()->currentText(), QStringLiteral("2048"));
    EXPECT_EQ(view->scaleButton()->currentText(), QStringLiteral("Mel"));
    // Changing a box takes effect at once, with no button to confirm, so the settings can be read
    // right afterwards.
    view->windowSizeButton()->setCurrentText(QStringLiteral("4096"));
    view->scaleButton()->setCurrentText(QStringLiteral("Logarithmic"));
    view->colorMapButton()->setCurrentIndex(1);
    EXPECT_EQ(spectrogram_->settings().windowSize, 4096);
    EXPECT_EQ(spectrogram_->settings().scale, Kind::Logarithmic);
    EXPECT_EQ(spectrogram_->settings().colorMap, SpectrogramColorMap::Kind::Magma);

    AudioEditViewController otherPane;
    // A second pane and controller stand for the next window. They share only the channels, the
    // store and the settings file with the first, so mode and settings must have been saved by
    // now.
    EditWindowSpectrogram next(otherPane, left_, right_, &store_, nullptr);
    EXPECT_EQ(next.viewMode(), EditorViewMode::Both);
    EXPECT_EQ(next.settings(), spectrogram_->settings());
}
