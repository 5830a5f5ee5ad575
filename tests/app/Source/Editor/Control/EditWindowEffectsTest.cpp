/*
 * Runs gains, normalising, noise reduction, their previews and the Amplify dialog against a real
 * EditWindowController and judges them by what it then renders. A test opens a generated WAV, sets
 * a selection with select(), applies an EditEffect and reads both channels back with render().
 * Levels are measured by ffmpeg on a float file from renderToFile(), so the expected numbers do
 * not come from the code under test, while sample-exact claims compare the vectors directly.
 * NoiseReductionTest adds a noisy fixture and an event loop, because that effect finishes on a
 * worker and reports through a callback. The selection has to be set first, since applyEffect() is
 * given neither span nor channel.
 */
#include "Editor/Control/EditWindowEffects.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/EditWindowController.h"
#include "Editor/Control/EditWindowPlayback.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "Fixtures.h"
#include "Probe.h"
#include "OpenAndWait.h"

#include "CVWavFileWriter.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// Left 440 Hz at 0.5 (-6.02 dBFS), right 660 Hz at 0.25 (-12.04 dBFS), 4 s.
std::string twoTones() {
    return testsupport::fixture(
        "tones-440-0.5-660-0.25-stereo-44100-4s.wav",
        "-f lavfi -i aevalsrc='0.5*sin(2*PI*440*t)|0.25*sin(2*PI*660*t)':s=44100:d=4 "
        "-c:a pcm_f32le");
}

// What ffmpeg's astats finds as each channel's peak, in dBFS.
std::vector<double> ffmpegPeaks(const std::string& path) {
    // The peaks are asked for per channel only, so the output holds one label for each channel.
    // The 2>&1 is needed because ffmpeg writes its filter reports to stderr.
    const std::string command = "ffmpeg -nostdin -hide_banner -nostats -i '" + path +
                                "' -af astats=measure_perchannel=Peak_level:measure_overall=none"
                                " -f null - 2>&1";
    const std::string output = testsupport::commandOutput(command);
    std::vector<double> peaks;
    const std::string label = "Peak level dB:";
    // Collects the number behind each label in the order printed, so index 0 is the left channel
    // and 1 the right. strtod skips the blank after the colon and stops at the line's end.
    for (auto at = output.find(label); at != std::string::npos; at = output.find(label, at + 1))
        peaks.push_back(std::strtod(output.c_str() + at + label.size(), nullptr));
    return peaks;
}

// Amplitude ratio to decibels: db(0.5) is -6.02, db(2) is +6.02. The ratio must be above zero to
// give a finite level.
double db(double ratio) {
    return 20 * std::log10(ratio);
}

// Holds one window over its own temporary store, so a test starts with an empty document and an
// empty undo stack.
class EditWindowEffectsTest : public ::testing::Test {
protected:
    EditWindowEffectsTest()
        : store(QString::fromStdString(dir.path().string())),
          window(QStringLiteral("EditWindowController"), &store) {
        window.mainWindow()->resize(1000, 500);
    }

    void open() { ASSERT_TRUE(openAndWait(window, QString::fromStdString(twoTones()))); }
    EditWindowEffects& effects() { return *window.effects(); }
    AudioEditViewController& pane() { return *window.audioEditViewController(); }
    // What a drag leaves in the overlay; from == to selects nothing.
    void select(double from, double to, int channel) {
        // The overlay is filled by hand in place of a drag, and didClickOnce() then makes the pane
        // take it over. The mark line ID is cleared first so that the call counts as a selection
        // and not as the drag of a mark. Channel 0 is the left, 1 the right and 2 both.
        AudioEditView& overlay = *pane().audioEditView();
        overlay.setDraggingMarkLineID(QString());
        overlay.setEnumEditType(channel);
        overlay.setEditLineValue(from);
        overlay.setAssistLineValue(to);
        pane().didClickOnce();
    }

    // Both channels as they play, one vector each.
    std::vector<std::vector<float>> render() {
        // Rounded and not truncated, because seconds times rate can land just under a whole number
        // and lose the last frame. The 4 s fixture gives 176400 frames.
        const auto frames = int64_t(std::llround(window.lengthOfDataSource() * kRate));
        std::vector<std::vector<float>> out(2, std::vector<float>(size_t(frames)));
        window.leftAudioEditController()->renderFramesFromFrame(out[0].data(), 0, frames);
        window.rightAudioEditController()->renderFramesFromFrame(out[1].data(), 0, frames);
        return out;
    }
    std::string renderToFile(const std::string& name) {
        const auto channels = render();
        // WAV wants the channels interleaved, left sample first, so the buffer holds two floats a
        // frame.
        std::vector<float> interleaved(2 * channels[0].size());
        for (size_t i = 0; i < channels[0].size(); ++i) {
            interleaved[2 * i] = channels[0][i];
            interleaved[2 * i + 1] = channels[1][i];
        }
        const std::string path = dir.file(name);
        CVWavFileWriter writer;
        // 32-bit float keeps samples above full scale, which the case with clipping allowed needs:
        // its left peak is +5.98 dBFS and an integer format would cut it at 0. The length is
        // passed in bytes, and the file is closed before ffmpeg reads it.
        EXPECT_TRUE(writer.open(path, CVWavFileWriter::Encoding::Float, 2, kRate, 32) &&
                    writer.write(interleaved.data(), interleaved.size() * sizeof(float)) &&
                    writer.close());
        return path;
    }
    EditWindowEffects::Outcome apply(const EditEffect& effect) {
        return effects().applyEffect(effect);
    }

    // The order matters: members are built from the top down, so the directory exists before the
    // store uses it and the store before the window, and they are destroyed the other way round.
    testsupport::TempDir dir;
    AudioDataManager store;
    EditWindowController window;
};

// With clip false the effect holds the gain back so that the peak stays at 0 dBFS; with true the
// full gain is applied.
EditEffect gain(double db, bool clip = false) {
    EditEffect e;
    e.kind = EditEffect::Kind::Gain;
    e.gainDb = db;
    e.allowClipping = clip;
    return e;
}

// With each false both channels get one common gain, set by the louder one, so their balance
// stays. With true each channel is brought to the level by its own gain.
EditEffect peak(double dbfs, bool each = false) {
    EditEffect e;
    e.kind = EditEffect::Kind::NormalizePeak;
    e.peakDbfs = dbfs;
    e.eachChannel = each;
    return e;
}

EditEffect loudness(double lufs) {
    EditEffect e;
    e.kind = EditEffect::Kind::NormalizeLoudness;
    e.targetLufs = lufs;
    return e;
}

// Whole document, on the chosen channels; the peaks ffmpeg measures on the render, worked out
// by hand from the fixture's 0.5 and 0.25.
TEST_F(EditWindowEffectsTest, LevelEffectsGiveThePeaksWorkedOutByHand) {
    // Two rows traced: +12 dB would take the left from -6.02 to +5.98 dBFS, so it is held to 6.02
    // dB, which puts the left at 0 and the right at 0.25 * 2 = 0.5. Peak -1 for both together
    // raises the left by 5.02 dB and the right by the same, from -12.04 to -7.02 dBFS, which is -1
    // - db(2).
    const struct {
        const char* name;
        EditEffect effect;
        int channel;
        double left, right; // dBFS
        bool limited;
    } cases[] = {
        {"gain +3 on both", gain(3), 2, db(0.5) + 3, db(0.25) + 3, false},
        {"gain -10 on the right", gain(-10), 1, db(0.5), db(0.25) - 10, false},
        {"gain +12 held at 0 dBFS", gain(12), 2, 0.0, db(0.5), true},
        {"gain +12 clipping allowed", gain(12, true), 2, db(0.5) + 12, db(0.25) + 12, false},
        {"peak -1 together", peak(-1), 2, -1.0, -1.0 - db(2), false},
        {"peak -1 each on its own", peak(-1, true), 2, -1.0, -1.0, false},
        {"peak -3 on the left", peak(-3), 0, -3.0, db(0.25), false},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal ends select no span, so the effect takes the whole document and only the channel
        // choice matters.
        select(0, 0, c.channel);
        const auto outcome = apply(c.effect);
        ASSERT_TRUE(outcome.applied) << outcome.reason.toStdString();
        // A note is expected exactly when the gain was held back, so a note on an unlimited row
        // fails as well.
        EXPECT_EQ(!outcome.note.isEmpty(), c.limited) << outcome.note.toStdString();
        const std::vector<double> peaks = ffmpegPeaks(renderToFile("out.wav"));
        // Asserted before indexing: had ffmpeg failed, the vector would be empty.
        ASSERT_EQ(peaks.size(), 2u);
        EXPECT_NEAR(peaks[0], c.left, 0.01);
        EXPECT_NEAR(peaks[1], c.right, 0.01);
        if (c.limited) {
            // The tolerance above would let +0.01 dBFS pass, but a held gain must not go over full
            // scale at all.
            EXPECT_LE(peaks[0], 0.0);
        }
        // Puts the fixture's levels back, as the next row's numbers start from 0.5 and 0.25 again.
        window.undoManager()->undo();
    }
}

// A click 20 dB above the tones (10 ms, clipping allowed) barely moves the loudness but makes
// the true peak hold the gain back.
// Measured at once and, as a long span is, on a worker under the progress sheet.
TEST_F(EditWindowEffectsTest, LoudnessMeetsTheTargetOrStopsAtTheTruePeakCeiling) {
    const struct {
        double target;
        bool click;
        bool onWorker;
    } cases[] = {{-23, false, false}, {-16, false, true}, {-14, false, false}, {-16, true, true}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + (c.click ? " with a click" : "") +
                     (c.onWorker ? " on the worker" : ""));
        // The document is 4 s long, so a limit of 0 s sends the measuring to the worker and one of
        // 30 s keeps it inline. Both ways the outcome is complete when apply() returns, so no
        // event loop is needed here.
        effects().setSecondsMeasuredInline(c.onWorker ? 0.0 : 30.0);
        // The index is noted and not the count, because undoing lowers the index while the undone
        // commands stay counted. A click row has two steps to take back, the other rows one.
        const int steps = window.undoManager()->undoStack()->index();
        if (c.click) {
            // 10 ms are 441 frames. A gain of 20 dB is a factor of 10, so the left peak goes from
            // 0.5 to 5.0, about +14 dBFS, and a ceiling of -1 then leaves room for no more than
            // about -15 dB of gain.
            select(1, 1.01, 2);
            ASSERT_TRUE(apply(gain(20, true)).applied);
        }
        // Drops the click's short span, so that the whole document is measured and changed.
        select(0, 0, 2);
        const auto outcome = apply(loudness(c.target));
        ASSERT_TRUE(outcome.applied) << outcome.reason.toStdString();
        const auto measured = testsupport::ffmpegEbur128({renderToFile("loud.wav")});
        // Checked on all rows, limited or not; the 0.05 dB allows for differences between two
        // true-peak meters.
        EXPECT_LE(measured.truePeak, -1.0 + 0.05);
        if (c.click) {
            // The ceiling wins over the target: the result must stay clearly below it, and the
            // note must say why.
            EXPECT_LT(measured.integrated, c.target - 0.3);
            EXPECT_NE(outcome.note.indexOf(QStringLiteral("true-peak ceiling")), -1);
        } else {
            EXPECT_NEAR(measured.integrated, c.target, 0.3);
            EXPECT_TRUE(outcome.note.isEmpty());
        }
        while (window.undoManager()->undoStack()->index() > steps)
            window.undoManager()->undo();
    }
}

// Only the span, on the chosen channel, changes; everything else keeps its samples exactly,
// and undo and redo give back the very samples.
TEST_F(EditWindowEffectsTest, AGainChangesOnlyTheSpanAndUndoAndRedoAreExact) {
    open();
    // A point selection at 2.5 s places the split mark there, behind both spans used below, so
    // that the effects can be seen to leave it in place.
    select(2.5, 2.5, 2);
    window.splitAction();
    SplitMarkInforManager& marks = *pane().splitMarkInforManager();
    ASSERT_EQ(marks.countOfSplitMarks(), 1);
    // Counted after the split, so that the two steps expected below are the two effects alone.
    const int opened = window.undoManager()->undoStack()->count();
    const auto before = render();
    // At 44100 Hz, 1 to 2 s on the left spans frames 44100 to 88200, and the second selection, 0.5
    // to 1.5 s on both, frames 22050 to 66150.
    select(1, 2, 0);
    ASSERT_TRUE(apply(gain(-6)).applied);
    select(0.5, 1.5, 2);
    ASSERT_TRUE(apply(peak(-1)).applied);
    const auto after = render();
    EXPECT_EQ(window.undoManager()->undoStack()->count(), opened + 2);

    // Frames: 44099 lies in both spans, 70000 in the left's gain only, 88201 and 100000 after
    // both.
    const double g = std::pow(10.0, -6 / 20.0);
    // At exactly 1 s the right channel's 660 Hz tone has done 660 whole cycles and is about zero,
    // where a gain hardly shows. One frame earlier its sample is about -0.023, so the change is
    // visible.
    EXPECT_NE(after[1][44099], before[1][44099]);
    // Frame 70000 is at 1.59 s, past the second span, so the left has had just the -6 dB there: a
    // factor of 0.5012.
    EXPECT_NEAR(after[0][70000], before[0][70000] * g, 1e-6);
    // Compared for equality and not nearness: audio outside the span or on the other channel must
    // not pass through any arithmetic. Frame 88201 sits right behind the 2 s edge.
    for (size_t f : {size_t(70000), size_t(88201), size_t(100000)})
        EXPECT_EQ(after[1][f], before[1][f]) << f;
    for (size_t f : {size_t(88201), size_t(100000)})
        EXPECT_EQ(after[0][f], before[0][f]) << f;
    ASSERT_EQ(marks.countOfSplitMarks(), 1);
    EXPECT_EQ(marks.SplitMarkInformationByIndex(0)->markTime(), 2.5);

    window.undoManager()->undo();
    window.undoManager()->undo();
    // Compares both channels sample by sample with no tolerance, which undoing by an inverse gain
    // could not meet because of rounding.
    EXPECT_TRUE(render() == before);
    window.undoManager()->redo();
    window.undoManager()->redo();
    EXPECT_TRUE(render() == after);
}

// Each refusal must come with its exact words, add no undo step and not be remembered as the last
// effect.
TEST_F(EditWindowEffectsTest, WhatCannotBeAppliedIsRefusedInWordsAndChangesNothing) {
    // Has to run before open(), while the window has no audio.
    EXPECT_EQ(apply(gain(3)).reason, QStringLiteral("the document is empty"));
    open();
    const int opened = window.undoManager()->undoStack()->count();
    // The gain, peak and loudness rows lie just outside their ranges. The last one has a valid
    // target but a span of 0.2 s, half of the shortest one that can be measured.
    const struct {
        const char* name;
        EditEffect effect;
        double from, to;
        const char* reason;
    } cases[] = {
        {"gain beyond +40", gain(41), 0, 0, "the gain must lie between -40 and +40 dB"},
        {"peak above 0", peak(0.5), 0, 0, "the peak level must lie between -60 and 0 dBFS"},
        {"loudness above -5", loudness(-4), 0, 0, "the target must lie between -40 and -5 LUFS"},
        {"loudness of 0.2 s", loudness(-16), 1, 1.2,
         "the selection is shorter than 0.4 s, too short to measure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.from, c.to, 2);
        const auto outcome = apply(c.effect);
        EXPECT_FALSE(outcome.applied);
        EXPECT_EQ(outcome.reason, QString::fromLatin1(c.reason));
    }
    EXPECT_EQ(window.undoManager()->undoStack()->count(), opened);
    // A refused effect must not become the one that Repeat would apply.
    EXPECT_FALSE(effects().lastEffect());

    // A silenced stretch has no peak to bring to a level, nor a loudness.
    select(1, 2, 2);
    // Muting replaces the span with silence. The same span is selected again afterwards, so the
    // refusals below do not depend on what the command leaves selected.
    window.becomeMuteAction();
    select(1, 2, 2);
    EXPECT_EQ(apply(peak(-1)).reason,
              QStringLiteral("the selection is silent, there is no peak to bring up"));
    EXPECT_EQ(apply(loudness(-16)).reason,
              QStringLiteral("the selection is silent, nothing to measure"));
}

// Repeat keeps the settings but not the place: a gain made on 0 to 1 s of both channels is applied
// again to 2 to 3 s of the right one.
TEST_F(EditWindowEffectsTest, RepeatAppliesTheLastSettingsToTheNewSelection) {
    // The menu follows the state: Amplify needs a document, and Repeat needs an effect that has
    // been applied.
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::Amplify));
    open();
    EXPECT_TRUE(window.validateMenuCommand(MenuCommand::Amplify));
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::RepeatLastEffect));
    const int opened = window.undoManager()->undoStack()->count();
    select(0, 1, 2);
    ASSERT_TRUE(apply(gain(-6)).applied);
    EXPECT_TRUE(window.validateMenuCommand(MenuCommand::RepeatLastEffect));
    // Taken after the first gain, so that it differs from the next render by the repeated effect
    // alone.
    const auto before = render();
    select(2, 3, 1);
    window.performMenuCommand(MenuCommand::RepeatLastEffect);
    const auto after = render();
    const double g = std::pow(10.0, -6 / 20.0);
    // The frame at 2.5 s, number 110250, is in the middle of the new span: the right channel
    // carries the factor 0.5012 and the left must be untouched.
    EXPECT_NEAR(after[1][size_t(2.5 * kRate)], before[1][size_t(2.5 * kRate)] * g, 1e-6);
    EXPECT_EQ(after[0][size_t(2.5 * kRate)], before[0][size_t(2.5 * kRate)]);
    EXPECT_EQ(window.undoManager()->undoStack()->count(), opened + 2);
}

} // namespace

namespace {

// White noise at 0.02 on both channels throughout (about -39 dBFS RMS); a 1 kHz tone at 0.3
// from 2 s to 5 s; 6 s.
std::string toneInNoise() {
    // normalize=0 makes amix add the two inputs at their own levels and not scale them down. The
    // commas inside if() and between() are escaped, since a bare comma separates filters in an
    // ffmpeg graph.
    return testsupport::fixture(
        "tone-1000-in-white-noise-stereo-44100-6s.wav",
        "-f lavfi -i aevalsrc='0.02*(2*random(0)-1)|0.02*(2*random(1)-1)':s=44100:d=6 "
        "-f lavfi -i aevalsrc='if(between(t\\,2\\,5)\\,0.3*sin(2*PI*1000*t)\\,0)':s=44100:d=6 "
        "-filter_complex amix=inputs=2:normalize=0 -c:a pcm_f32le");
}

// ffmpeg's astats RMS level of the whole stretch (seconds) of one channel of the file, in dBFS.
double ffmpegRms(const std::string& path, int channel, double from, double to) {
    // pan picks the one channel and atrim the stretch before astats measures, so the overall
    // figure belongs to that piece alone.
    const std::string command =
        "ffmpeg -nostdin -hide_banner -nostats -i '" + path + "' -af 'pan=mono|c0=c" +
        std::to_string(channel) + ",atrim=" + std::to_string(from) + ":" + std::to_string(to) +
        ",astats=measure_overall=RMS_level:measure_perchannel=none' -f null - 2>&1";
    const std::string output = testsupport::commandOutput(command);
    // The 13 is the length of the label. If it is not found the result is NAN, which fails every
    // comparison it is used in, so a failed ffmpeg run cannot pass for a good level.
    const auto at = output.rfind("RMS level dB:");
    return at == std::string::npos ? NAN : std::strtod(output.c_str() + at + 13, nullptr);
}

// Uses the same window and helpers on the noisy fixture. Noise reduction may still be running when
// applyEffect() returns, which is why reduce() waits for its callback.
class NoiseReductionTest : public EditWindowEffectsTest {
protected:
    void openNoisy() { ASSERT_TRUE(openAndWait(window, QString::fromStdString(toneInNoise()))); }
    // Applies and waits for the worker.
    EditWindowEffects::Outcome reduce(double db, bool cancelAtOnce = false) {
        EditEffect effect;
        effect.kind = EditEffect::Kind::ReduceNoise;
        effect.reductionDb = db;
        QEventLoop loop;
        EditWindowEffects::Outcome told;
        bool finished = false;
        // The callback brings the final outcome, refusals included, so the tests read `told`; the
        // returned value only says whether work is still pending. The lambda writes to locals by
        // reference, so reduce() must not return before it has run.
        const auto outcome = effects().applyEffect(effect, [&](const auto& o) {
            told = o;
            finished = true;
            loop.quit();
        });
        // Cancels right after the start, before this thread's event loop has run.
        if (cancelAtOnce) effects().cancelEffect();
        // Without the check of `finished` a callback that had already come would hang the test:
        // quit() has no effect on a loop that is not running yet, and exec() would then wait for
        // good.
        if (outcome.pending && !finished) loop.exec();
        EXPECT_FALSE(effects().isReducingNoise());
        return told;
    }
};

// The noise floor of a stretch without the tone goes down by the reduction asked for (at
// least 10 dB), the tone stays within 1 dB; the right channel alone is cleaned, the left keeps
// its samples, the marks stay; undo and redo give back the very samples.
TEST_F(NoiseReductionTest, TakesTheLearnedNoiseOutOfTheChosenChannel) {
    openNoisy();
    select(2.5, 2.5, 2);
    window.splitAction();
    const auto before = render();
    const std::string noisy = renderToFile("noisy.wav");
    // The tone starts at 2 s, so this stretch holds nothing but noise.
    select(0.2, 1.5, 2);
    ASSERT_TRUE(effects().learnNoise().applied);
    select(0, 0, 1);
    const auto outcome = reduce(12);
    ASSERT_TRUE(outcome.applied) << outcome.reason.toStdString();
    const auto after = render();
    const std::string cleaned = renderToFile("cleaned.wav");

    // 5.3 to 5.9 s is noise again, clear of the tone's end at 5 s. With 12 dB asked for, 10 is the
    // least accepted: from about -39 down to below about -49 dBFS.
    EXPECT_LT(ffmpegRms(cleaned, 1, 5.3, 5.9), ffmpegRms(noisy, 1, 5.3, 5.9) - 10);
    // 3 to 4 s lies well inside the tone, which is far louder than the noise, so the level there
    // shows whether the cleaning eats into the signal.
    EXPECT_NEAR(ffmpegRms(cleaned, 1, 3, 4), ffmpegRms(noisy, 1, 3, 4), 1.0);
    EXPECT_TRUE(after[0] == before[0]);
    EXPECT_EQ(window.lengthOfDataSource(), 6.0);
    ASSERT_EQ(pane().splitMarkInforManager()->countOfSplitMarks(), 1);
    EXPECT_EQ(pane().splitMarkInforManager()->SplitMarkInformationByIndex(0)->markTime(), 2.5);

    window.undoManager()->undo();
    EXPECT_TRUE(render() == before);
    window.undoManager()->redo();
    EXPECT_TRUE(render() == after);

    // Repeat takes the same noise out of the left channel too.
    select(0, 0, 0);
    // Repeating runs on the worker too, so it is waited for in the same way. The noise is not
    // learned again, so the profile must outlive the first reduction.
    QEventLoop loop;
    bool repeated = false;
    if (effects()
            .repeatLastEffect([&](const auto& o) {
                repeated = o.applied;
                loop.quit();
            })
            .pending)
        loop.exec();
    EXPECT_TRUE(repeated);
    // The left channel of noisy.wav still serves as the reference, since the first reduction left
    // that channel alone.
    EXPECT_LT(ffmpegRms(renderToFile("both.wav"), 0, 5.3, 5.9), ffmpegRms(noisy, 0, 5.3, 5.9) - 10);
}

TEST_F(NoiseReductionTest, ACancelLeavesTheDocumentAsItWas) {
    openNoisy();
    // Counted before learning, so the check at the end also shows that learning a noise adds no
    // undo step.
    const int steps = window.undoManager()->undoStack()->count();
    const auto before = render();
    select(0.2, 1.5, 2);
    ASSERT_TRUE(effects().learnNoise().applied);
    select(0, 0, 2);
    const auto outcome = reduce(12, true);
    EXPECT_FALSE(outcome.applied);
    EXPECT_EQ(outcome.reason, QStringLiteral("cancelled, the document is as it was"));
    EXPECT_TRUE(render() == before);
    EXPECT_EQ(window.undoManager()->undoStack()->count(), steps);
    // Neither learning a noise nor a cancelled reduction counts as an effect to repeat.
    EXPECT_FALSE(effects().lastEffect());
}

TEST_F(NoiseReductionTest, WhatCannotBeCleanedIsRefusedInWords) {
    openNoisy();
    // The order of the rows matters: the first one's learning is refused, so the second still
    // finds no noise learned.
    const struct {
        const char* name;
        double from, to;
        bool learn;
        const char* reason;
    } cases[] = {
        {"learning from 0.05 s", 1, 1.05, true, "the selection is shorter than 0.1 s"},
        {"reducing before learning", 0, 0, false,
         "learn the noise from a stretch of pure noise first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.from, c.to, 2);
        const auto outcome = c.learn ? effects().learnNoise() : reduce(12);
        EXPECT_FALSE(outcome.applied);
        EXPECT_EQ(outcome.reason, QString::fromLatin1(c.reason));
    }
    select(1, 2, 2);
    window.becomeMuteAction();
    select(1, 2, 2);
    EXPECT_EQ(effects().learnNoise().reason,
              QStringLiteral("the selection is silent, there is no noise to learn"));
    // Learning must succeed here so that the two reductions below fail on their own settings and
    // not for want of a noise. What was learned does not matter, as both are refused.
    select(3, 4, 2);
    ASSERT_TRUE(effects().learnNoise().applied);
    select(3, 3.05, 2);
    EXPECT_EQ(reduce(12).reason, QStringLiteral("the selection is shorter than 0.1 s"));
    // Back to the whole document, so that the length is in order and the refusal is about the 90
    // dB.
    select(0, 0, 2);
    EXPECT_EQ(reduce(90).reason, QStringLiteral("the reduction must lie between 1 and 60 dB"));
}

} // namespace

namespace {

// The preview plays through the window's own player with the effect's gains on what it reads,
// follows a new setting from the next read on, and leaves the document and the selection alone.
TEST_F(EditWindowEffectsTest, APreviewIsHeardWithTheGainsAndTouchesNothing) {
    open();
    select(1, 3, 2);
    const auto before = render();
    EditWindowPlayback& playback = *window.playback();
    // Previews 0.3 s with a gain of 2.0 on the left and 0.5 on the right. The call fails where no
    // sound can be played, and the test is then skipped.
    if (!playback.startPreview(1.0, 1.3, 2, {2.0f, 0.5f})) GTEST_SKIP() << "no sound server";
    EXPECT_EQ(window.operationStatus(), DocumentStatus::Playing);
    // Asks for the items just as the player does when it reads, one for each channel with the left
    // first. The preview's gain shows up as the item's fade value.
    const auto gainsAt = [&](double t) {
        std::vector<AudioSourceItem> items;
        playback.mediaSourceAtTime(t, items);
        EXPECT_EQ(items.size(), 2u);
        return std::pair{items.at(0).fadeFromValue(), items.at(1).fadeFromValue()};
    };
    EXPECT_EQ(gainsAt(1.1), std::pair(2.0f, 0.5f));
    // Changes the gains without a restart; the next lookup must already carry them.
    playback.setPreviewGains({0.25f, 1.0f});
    EXPECT_EQ(gainsAt(1.1), std::pair(0.25f, 1.0f));

    QEventLoop loop;
    QObject::connect(&playback, &EditWindowPlayback::previewEnded, &loop, &QEventLoop::quit);
    // The preview ends by itself after 0.3 s; the timer only keeps the test from hanging if the
    // signal never comes, and the next check then tells the two apart.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(playback.isPreviewing());
    EXPECT_EQ(window.operationStatus(), DocumentStatus::Idle);
    // Once the preview is over, lookups give the document at unity gain again.
    EXPECT_EQ(gainsAt(1.1), std::pair(1.0f, 1.0f));
    double from = 0, to = 0;
    pane().getEditLineOfTimeFromTimeTo(&from, &to);
    EXPECT_EQ(std::pair(from, to), std::pair(1.0, 3.0));
    EXPECT_TRUE(render() == before);
}

// The Amplify menu command: its dialog says what the gain does, holds it at 0 dBFS, and Apply
// applies what it says.
TEST_F(EditWindowEffectsTest, TheAmplifyDialogSaysWhatItWillDoAndApplies) {
    open();
    select(0, 0, 2);
    QString summary, warning;
    // Queued before the command, because the modal dialog blocks performMenuCommand() until it is
    // closed. The lambda runs inside the dialog's own event loop and finds the widgets by object
    // name, so a renamed widget must be renamed here too.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("effectGain"))->setValue(12);
        summary = dialog->findChild<QLabel*>(QStringLiteral("effectSummary"))->text();
        warning = dialog->findChild<QLabel*>(QStringLiteral("effectWarning"))->text();
        dialog->findChild<QPushButton*>(QStringLiteral("effectApply"))->click();
    });
    window.performMenuCommand(MenuCommand::Amplify);
    // The louder channel sets the limit: 0.5 can be doubled before it reaches full scale, which is
    // 6.02 of the 12 dB entered.
    EXPECT_EQ(summary, QStringLiteral("Gain 6.02 dB: the peak -6.0 dBFS becomes 0.0 dBFS."));
    EXPECT_EQ(warning, QStringLiteral("Limited to 6.02 dB so that the peak stays at 0 dBFS."));
    const std::vector<double> peaks = ffmpegPeaks(renderToFile("amplified.wav"));
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_NEAR(peaks[0], 0.0, 0.01);
    ASSERT_TRUE(effects().lastEffect());
    // The 12 dB asked for are remembered, not the 6.02 dB they were held to.
    EXPECT_EQ(effects().lastEffect()->gainDb, 12.0);
}

} // namespace

namespace {

// RMS level in dBFS of the item's first channel over `frames` frames. The buffer takes two floats
// a frame and only the even places are summed. 10 * log10 of the mean square equals 20 * log10 of
// the RMS, so no root is needed.
double rmsDbOf(const AudioSourceItem& item, int32_t frames) {
    std::vector<float> buffer(2 * size_t(frames));
    const int32_t n = item.readStartFrame(buffer.data(), item.base_frame(), frames);
    EXPECT_EQ(n, frames);
    double sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum += double(buffer[2 * size_t(i)]) * buffer[2 * size_t(i)];
    return 10 * std::log10(sum / n);
}

// Reduce Noise's preview plays the stretch cleaned, made again for a new setting, and leaves
// the document and the selection as they were.
TEST_F(NoiseReductionTest, APreviewPlaysTheStretchCleanedAndTouchesNothing) {
    openNoisy();
    select(0.2, 1.5, 2);
    ASSERT_TRUE(effects().learnNoise().applied);
    // A stretch after the tone, so that its level is that of the noise alone.
    select(5.2, 5.9, 2);
    const auto before = render();
    EditEffect effect;
    effect.kind = EditEffect::Kind::ReduceNoise;
    QString reason;
    if (!effects().previewNoiseReduction(effect, &reason)) GTEST_SKIP() << reason.toStdString();
    EditWindowPlayback& playback = *window.playback();
    const auto playedAt = [&](double t) {
        std::vector<AudioSourceItem> items;
        playback.mediaSourceAtTime(t, items);
        EXPECT_EQ(items.size(), 2u);
        return items.at(0);
    };
    // Fetched from the channel itself and not from the player, as the uncleaned reference for
    // level and data.
    const AudioSourceItem document = *window.leftAudioEditController()->mediaSourceAtTime(5.3);
    const AudioSourceItem first = playedAt(5.3);
    EXPECT_LT(rmsDbOf(first, 4410), rmsDbOf(document, 4410) - 10);

    effect.reductionDb = 30;
    ASSERT_TRUE(effects().previewNoiseReduction(effect, &reason)) << reason.toStdString();
    // A new setting must come in a buffer of its own. The first item is still read below, so its
    // samples have to stay valid after the second preview has replaced it.
    const AudioSourceItem second = playedAt(5.3);
    EXPECT_NE(second.data(), first.data());
    EXPECT_LT(rmsDbOf(second, 4410), rmsDbOf(first, 4410) - 10);

    playback.stopPreview();
    // The same data as the document's item: the player reads the document again, not a leftover of
    // the cleaned copy.
    EXPECT_EQ(playedAt(5.3).data(), document.data());
    EXPECT_TRUE(render() == before);
    double from = 0, to = 0;
    pane().getEditLineOfTimeFromTimeTo(&from, &to);
    EXPECT_EQ(std::pair(from, to), std::pair(5.2, 5.9));
}

} // namespace
