/*
 * Edits two-channel documents in an editor window through its own actions and checks the audio,
 * split marks, selection, undo history, buttons and menus that result. Most tests run the same
 * path: fill the channels, put a selection in the overlay, call an action, then compare each
 * channel as a short text. Playing and recording are only set as a status here, so neither a sound
 * server nor real audio is needed. The clipboard is shared by all windows of the process and is
 * therefore cleared before each test. Filling a channel appends to it, so tests that loop over
 * cases either empty the document in between or take a new window.
 */
#include "Editor/Control/EditWindowController.h"
#include "EditorControl.h"

#include "AudioData/AudioRecordControl.h"

#include "AudioData/AudioDataManager.h"
#include "Editor/Control/AudioEditController.h"
#include "Editor/Control/AudioEditPasteboard.h"
#include "Editor/Control/AudioEditViewController.h"
#include "Editor/Control/SplitMarkInforManager.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/AudioReferenceListItem.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceListItem.h"
#include "Editor/Model/ReferenceListArchive.h"
#include "Editor/Model/SplitMarkInformation.h"
#include "Editor/Model/UndoManager.h"
#include "Editor/View/AudioEditView.h"
#include "Fixtures.h"
#include "WndController/PromptHook.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Items = std::vector<std::pair<QString, double>>; // name (null: silence), seconds

// A channel as "NAME@START+LENGTH" runs, contiguous pieces of one source joined, "-" silence.
QString describe(const BaseReferenceList& list) {
    // Comparing text keeps the tests independent of how an edit cut the list into items: L from 0
    // for 5 s followed by L from 5 for 5 s reads "L@0+10", the same as one item of 10 s. An empty
    // list gives an empty string.
    QStringList runs;
    QString name;
    double start = 0, length = 0;
    // Tells "no run yet" from a run of silence, since the name is null in both cases.
    bool open = false;
    // Writes out the run collected so far. It is needed wherever a run breaks and once more after
    // the loop, or the last run would be lost.
    auto flush = [&] {
        if (!open) return;
        runs << (name.isNull() ? QStringLiteral("-+%1").arg(length)
                               : QStringLiteral("%1@%2+%3").arg(name).arg(start).arg(length));
    };
    for (const BaseReferenceListItem* item = list.listHead(); item; item = item->nextListItem()) {
        const auto* audio = static_cast<const AudioReferenceListItem*>(item);
        // Silence has no position in a source, so two silent items join on the name alone. Audio
        // joins only if it goes on where the run ended: after L@0+5 an item starting at 5 joins,
        // while one starting at 1 opens a new run. The tolerance absorbs rounding in the summed
        // lengths.
        const bool joins = open && audio->nameID() == name &&
                           (name.isNull() || std::abs(start + length - item->startPoint()) < 1e-9);
        if (joins) {
            length += item->rangeLength();
            continue;
        }
        flush();
        open = true;
        name = audio->nameID();
        start = item->startPoint();
        length = item->rangeLength();
    }
    flush();
    return runs.join(QLatin1Char(' '));
}

// Gives each test an empty window on an empty store of its own, with helpers to fill the channels
// and to select in them. The names used for audio, such as L and R, have no sound behind them;
// only names, times and lengths are compared.
class EditWindowControllerTest : public ::testing::Test {
protected:
    EditWindowControllerTest()
        : store(QString::fromStdString(dir.path().string())),
          window(QStringLiteral("EditWindowController"), &store) {
        window.mainWindow()->setWindowOpacity(1.0);
        window.mainWindow()->resize(1000, 500);
        // A copy left by an earlier test would make Paste available in a window that should offer
        // nothing.
        QGuiApplication::clipboard()->clear();
    }

    AudioEditController& left() { return *window.leftAudioEditController(); }
    AudioEditController& right() { return *window.rightAudioEditController(); }
    AudioEditViewController& pane() { return *window.audioEditViewController(); }
    AudioEditView& overlay() { return *pane().audioEditView(); }
    UndoManager& undo() { return *window.undoManager(); }
    QString leftText() { return describe(*left().audioReferenceList()); }
    QString rightText() { return describe(*right().audioReferenceList()); }

    // A document made without undo steps: the test starts from it.
    static void setChannelsOf(EditWindowController& w, const Items& l, const Items& r) {
        UndoManager& undo = *w.undoManager();
        // The grouping has to be closed again before the history is emptied below, so that no
        // group stays open for the first edit of the test.
        undo.beginUndoGrouping();
        for (auto [channel, items] : {std::pair{w.leftAudioEditController(), &l},
                                      std::pair{w.rightAudioEditController(), &r}})
            for (const auto& [name, length] : *items) {
                const AudioReferenceListItem item(name, 0.0, length);
                const auto list = AudioReferenceList::baseReferenceListWithHeadItem(&item);
                // Each item goes in at the channel's present end, so R for 6 s and then silence
                // for 2 s fill 0-6 and 6-8. For the same reason a second call adds to what is
                // there instead of replacing it.
                channel->insertExistedAudioListRangeLengthAtTime(list.get(), length,
                                                                 channel->lengthOfDataSource());
            }
        undo.endUndoGrouping();
        undo.removeAllActions();
        // The items went straight into the channel controllers, so the pane's size and the zoom
        // range are brought up to date here.
        w.audioEditViewController()->correctBackgroundViewSize();
        w.updateResizeRatio();
    }
    void setChannels(const Items& l, const Items& r) { setChannelsOf(window, l, r); }
    void setStereo(double seconds) {
        setChannels({{QStringLiteral("L"), seconds}}, {{QStringLiteral("R"), seconds}});
    }

    // What a drag leaves in the overlay.
    void select(double from, double to, int channel) {
        overlay().setDraggingMarkLineID(QString());
        // The channel is 0 for left, 1 for right and 2 for both.
        overlay().setEnumEditType(channel);
        overlay().setEditLineValue(from);
        overlay().setAssistLineValue(to);
        // Comes last, so that the pane finds channel, start and end already set.
        pane().didClickOnce();
    }
    // A selection without length is an insertion point. The channel chosen before stays chosen.
    void line(double time) { select(time, time, overlay().enumEditType()); }
    double selectionLength() { return overlay().assistLineValue() - overlay().editLineValue(); }

    // The order of these three matters: the store is made from the directory's path and the window
    // from the store's address, and destruction runs the other way, so the window goes before what
    // it uses.
    testsupport::TempDir dir;
    AudioDataManager store;
    EditWindowController window;
};

TEST_F(EditWindowControllerTest, WindowTitlesAreNumberedAndNeverReused) {
    // Reading the index takes no number: it is the one the next window will get, the fixture's
    // window having taken its own already.
    const qint64 next = EditWindowController::staticWindowIndex();
    auto first = std::make_unique<EditWindowController>(QStringLiteral("E"), &store);
    EXPECT_EQ(first->window()->windowTitle(), QStringLiteral("Audio Edit Window %1[*]").arg(next));
    // The first window must be gone before the second is made; a number freed by closing would
    // otherwise show up again here.
    first.reset();
    EditWindowController second(QStringLiteral("E"), &store);
    EXPECT_EQ(second.window()->windowTitle(),
              QStringLiteral("Audio Edit Window %1[*]").arg(next + 1));
}

TEST_F(EditWindowControllerTest, NewWindowOffersOnlyWhatAnEmptyDocumentAllows) {
    for (QPushButton* button :
         {editorControl(window, "playOrStop"), editorControl(window, "seekToLastSplit"),
          editorControl(window, "seekToNextSplit"), editorControl(window, "playLoop"),
          editorControl(window, "fadeIn"), editorControl(window, "fadeOut"),
          editorControl(window, "addSplit")})
        EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
    // Paste belongs in this list only because the constructor cleared the clipboard.
    for (MenuCommand c : {MenuCommand::Cut, MenuCommand::Copy, MenuCommand::Delete,
                          MenuCommand::FadeIn, MenuCommand::FadeOut, MenuCommand::SelectAll,
                          MenuCommand::ReturnToOrigin, MenuCommand::Split, MenuCommand::Export,
                          MenuCommand::Paste, MenuCommand::Undo, MenuCommand::StopRecording})
        EXPECT_FALSE(window.validateMenuCommand(c)) << int(c);
    for (MenuCommand c :
         {MenuCommand::Open, MenuCommand::New, MenuCommand::Mute, MenuCommand::InsertSilence})
        EXPECT_TRUE(window.validateMenuCommand(c)) << int(c);
    // Recording needs an input, and says so in the input box when there is none.
    const bool input = editorControl<QComboBox>(window, "audioDevices")->currentText() !=
                       AudioRecordControl::kNoInputDevice;
    EXPECT_EQ(editorControl<QComboBox>(window, "audioDevices")->isEnabled(), input);
    EXPECT_EQ(window.validateMenuCommand(MenuCommand::StartRecording), input);
    EXPECT_EQ(editorControl(window, "recordOrStop")->isEnabled(), input);
    EXPECT_EQ(window.sliderValue(), 0.0);
    EXPECT_EQ(editorControl<QLineEdit>(window, "currentTime")->text(),
              QStringLiteral("00:00:00.000"));

    // An empty left copy and no right one are enough: Paste is offered because a record is on the
    // clipboard, not because of how much audio it holds.
    AudioEditPasteboard::writeRecord({AudioEditChannelCopy{}, std::nullopt});
    EXPECT_TRUE(window.validateMenuCommand(MenuCommand::Paste));
}

// One validation decides both: each button is enabled exactly when its menu command is.
TEST_F(EditWindowControllerTest, ButtonsAndMenusFollowOneValidationByStatus) {
    setStereo(10);
    // Recording needs an input; the machine running the tests may have none.
    const bool input = editorControl<QComboBox>(window, "audioDevices")->isEnabled();
    // The flags are the expected answers in the order they are declared. Playing, for example,
    // allows split, export, play and zoom, and refuses the edits, Open, both recording commands
    // and the panel.
    struct Case {
        DocumentStatus status;
        bool split, exportAudio, cut, paste, open, startRecording, stopRecording, play, panel, zoom;
    };
    // With a record on the clipboard, the status alone decides whether Paste is allowed.
    AudioEditPasteboard::writeRecord({AudioEditChannelCopy{}, std::nullopt});
    const Case cases[] = {
        {DocumentStatus::Idle, true, true, true, true, true, input, false, true, true, true},
        {DocumentStatus::Playing, true, true, false, false, false, false, false, true, false, true},
        {DocumentStatus::Recording, true, false, false, false, false, false, true, false, false,
         true},
        {DocumentStatus::Exporting, true, false, false, false, false, false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        // The status is set before the selection, because a status change clears the selection and
        // Cut would then be refused even when idle.
        window.setOperationStatus(c.status);
        select(2, 4, 2);
        // Brings the buttons in line with the status and selection just set, before they are
        // compared with the menu commands.
        window.availabilityChanged();
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::Split), c.split);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::Export), c.exportAudio);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::Cut), c.cut);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::FadeIn), c.cut);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::Paste), c.paste);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::Open), c.open);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::StartRecording), c.startRecording);
        EXPECT_EQ(window.validateMenuCommand(MenuCommand::StopRecording), c.stopRecording);

        EXPECT_EQ(editorControl(window, "addSplit")->isEnabled(), c.split);
        EXPECT_EQ(editorControl(window, "exportButton")->isEnabled(), c.exportAudio);
        EXPECT_EQ(editorControl(window, "fadeIn")->isEnabled(), c.cut);
        EXPECT_EQ(editorControl(window, "fadeOut")->isEnabled(), c.cut);
        // One button both starts and stops a recording, so it is enabled when either command is.
        // While recording, start is refused and stop allowed, which leaves it enabled.
        EXPECT_EQ(editorControl(window, "recordOrStop")->isEnabled(),
                  c.startRecording || c.stopRecording);
        for (QPushButton* button :
             {editorControl(window, "playOrStop"), editorControl(window, "seekToLastSplit"),
              editorControl(window, "seekToNextSplit"), editorControl(window, "playLoop")})
            EXPECT_EQ(button->isEnabled(), c.play) << button->toolTip().toStdString();
        EXPECT_EQ(editorControl(window, "showID3AndSplit")->isEnabled(), c.panel);
        for (QWidget* zoom : std::initializer_list<QWidget*>{
                 editorControl<QSlider>(window, "resizeRatio"), editorControl(window, "zoomIn"),
                 editorControl(window, "zoomOut")})
            EXPECT_EQ(zoom->isEnabled(), c.zoom);
    }
}

// What once left the fade buttons out of step with the Audio menu.
TEST_F(EditWindowControllerTest, FadeButtonsShowWhatTheMenuAllowsAfterPasteAndPlayback) {
    setStereo(10);
    // Copies 1-3 s and pastes it at 5 s, which leaves 5-7 s selected. Unlike the test above,
    // nothing here calls availabilityChanged, so the buttons have to follow the paste and the
    // status changes without help.
    select(1, 3, 2);
    window.copyAction();
    line(5);
    window.performMenuCommand(MenuCommand::Paste); // the pasted span is selected
    // Asserted first, because the button checks below mean something only if the menu really
    // allows the fade.
    ASSERT_TRUE(window.validateMenuCommand(MenuCommand::FadeIn));
    EXPECT_TRUE(editorControl(window, "fadeIn")->isEnabled());
    EXPECT_TRUE(editorControl(window, "fadeOut")->isEnabled());

    window.setOperationStatus(DocumentStatus::Playing);
    window.setOperationStatus(DocumentStatus::Idle); // a status change clears the selection
    ASSERT_FALSE(window.validateMenuCommand(MenuCommand::FadeIn));
    EXPECT_FALSE(editorControl(window, "fadeIn")->isEnabled());
    EXPECT_FALSE(editorControl(window, "fadeOut")->isEnabled());
}

// Both channels end where the later audio ends, with trailing silence not counted. In the second
// case the audio ends at 5 s and 4 s, so both become 5 s long although the left was 8 s before.
TEST_F(EditWindowControllerTest, EqualisationPadsTheShorterAndTrimsTrailingSilence) {
    const QString L = QStringLiteral("L"), R = QStringLiteral("R");
    struct Case {
        Items left, right;
        QString leftAfter, rightAfter;
    };
    const Case cases[] = {
        // Left has more audio: the right channel's trailing silence grows to 10 s.
        {{{L, 10}}, {{R, 6}, {QString(), 2}}, "L@0+10", "R@0+6 -+4"},
        // Left's audio ends at 5 s: its silence goes, the right channel gets 1 s.
        {{{L, 5}, {QString(), 3}}, {{R, 4}}, "L@0+5", "R@0+4 -+1"},
        // Equal audio: the right is the reference; both end where the audio ends.
        {{{L, 4}, {QString(), 2}}, {{R, 4}}, "L@0+4", "R@0+4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftAfter.toStdString());
        // A new window for each case, since filling the channels of a used one would append to
        // them.
        EditWindowController w(QStringLiteral("E"), &store);
        setChannelsOf(w, c.left, c.right);
        w.equalLeftAndRightAudioListLength();
        EXPECT_EQ(describe(*w.leftAudioEditController()->audioReferenceList()), c.leftAfter);
        EXPECT_EQ(describe(*w.rightAudioEditController()->audioReferenceList()), c.rightAfter);
        // The gains follow the audio.
        for (AudioEditController* channel :
             {w.leftAudioEditController(), w.rightAudioEditController()})
            EXPECT_DOUBLE_EQ(channel->fadeRatioReferenceList()->getAbsoluteTimeLength(),
                             channel->audioReferenceList()->getAbsoluteTimeLength());
        // One undo step restores the document as it was.
        w.undoManager()->undo();
        // Adds up the lengths the left channel was filled with, 5 + 3 = 8 s in the second case. As
        // filling left no undo steps, the single undo above can only have taken back the
        // equalisation.
        EXPECT_EQ(w.leftAudioEditController()->lengthOfDataSource(), [&] {
            double t = 0;
            for (auto& i : c.left)
                t += i.second;
            return t;
        }());
    }
}

TEST_F(EditWindowControllerTest, PasteGoesIntoTheChosenChannels) {
    struct Case {
        const char* name;
        int copyChannel, pasteChannel;
        QString leftAfter, rightAfter;
    };
    // Each case copies 1-3 s and pastes at 5 s into 10 s. A channel pasted into reads 0-5, then
    // the copied 1-3, then 5-10 and is 12 s long; a channel left out gets 2 s of silence at its
    // end to match.
    const Case cases[] = {
        {"both into both", 2, 2, "L@0+5 L@1+2 L@5+5", "R@0+5 R@1+2 R@5+5"},
        {"left into both", 0, 2, "L@0+5 L@1+2 L@5+5", "R@0+5 L@1+2 R@5+5"},
        {"left into right", 0, 1, "L@0+10 -+2", "R@0+5 L@1+2 R@5+5"},
        {"right into left", 1, 0, "L@0+5 R@1+2 L@5+5", "R@0+10 -+2"},
        // A copy of both channels into one takes that channel's own side.
        {"both into left", 2, 0, "L@0+5 L@1+2 L@5+5", "R@0+10 -+2"},
        {"both into right", 2, 1, "L@0+10 -+2", "R@0+5 R@1+2 R@5+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditWindowController w(QStringLiteral("E"), &store);
        setChannelsOf(w, {{QStringLiteral("L"), 10}}, {{QStringLiteral("R"), 10}});
        AudioEditView& view = *w.audioEditViewController()->audioEditView();
        // The fixture's select works on the fixture's own window, so this one writes to the
        // overlay of the window made for the case.
        auto selectIn = [&](double from, double to, int channel) {
            view.setEnumEditType(channel);
            view.setEditLineValue(from);
            view.setAssistLineValue(to);
        };
        selectIn(1, 3, c.copyChannel);
        w.copyAction();
        const auto record = AudioEditPasteboard::readRecord();
        ASSERT_TRUE(record);
        // A copy of one channel leaves the other side absent rather than empty. Pasting needs that
        // difference to know whether each channel has a side of its own to take.
        EXPECT_EQ(record->left.has_value(), c.copyChannel != 1);
        EXPECT_EQ(record->right.has_value(), c.copyChannel != 0);
        selectIn(5, 5, c.pasteChannel);
        w.insertAction();
        EXPECT_EQ(describe(*w.leftAudioEditController()->audioReferenceList()), c.leftAfter);
        EXPECT_EQ(describe(*w.rightAudioEditController()->audioReferenceList()), c.rightAfter);
        EXPECT_DOUBLE_EQ(view.editLineValue(), 5);
        EXPECT_DOUBLE_EQ(view.assistLineValue(), 7); // the pasted span is selected
    }
}

TEST_F(EditWindowControllerTest, PasteOfAudioEndingInSilenceSelectsTheShorterInsertion) {
    setChannels({{QStringLiteral("L"), 4}, {QString(), 4}}, {{QStringLiteral("R"), 8}});
    // On the left, 2-8 s covers 2 s of audio and 4 s of the silence that ends the channel, and
    // only the audio is pasted.
    select(2, 8, 2);
    window.copyAction();
    line(0);
    window.insertAction();
    // Left inserts its 2 s of audio, right all 6 s; the selection covers the shorter.
    EXPECT_DOUBLE_EQ(overlay().editLineValue(), 0);
    EXPECT_DOUBLE_EQ(selectionLength(), 2);
    // The left becomes 2 + 4 s of audio and the right 6 + 8 = 14 s, so the left's closing silence
    // is made 14 - 6 = 8 s.
    EXPECT_EQ(leftText(), QStringLiteral("L@2+2 L@0+4 -+8"));
    EXPECT_EQ(rightText(), QStringLiteral("R@2+6 R@0+8"));
}

TEST_F(EditWindowControllerTest, DeleteFromOneChannelKeepsBothChannelsTheSameLength) {
    setStereo(10);
    select(2, 4, 0);
    window.deleteAction();
    // Taking 2-4 s out leaves 2 + 6 = 8 s, and 2 s of silence bring the channel back to the 10 s
    // of the right one.
    EXPECT_EQ(leftText(), QStringLiteral("L@0+2 L@4+6 -+2"));
    EXPECT_EQ(rightText(), QStringLiteral("R@0+10"));
    EXPECT_DOUBLE_EQ(overlay().editLineValue(), 2);
    EXPECT_DOUBLE_EQ(selectionLength(), 0);
}

TEST_F(EditWindowControllerTest, InsertSilenceByEditChannel) {
    struct Case {
        double at;
        int channel;
        QString leftAfter, rightAfter;
    };
    // Silence put into the right channel at 4 s makes it 11.5 s long, and the left gets 1.5 s at
    // its end. Silence put at the end stays only when both channels receive it.
    const Case cases[] = {
        {4, 1, "L@0+10 -+1.5", "R@0+4 -+1.5 R@4+6"},
        // At the end, equalisation takes the new trailing silence away again.
        {10, 1, "L@0+10", "R@0+10"},
        {10, 2, "L@0+10 -+1.5", "R@0+10 -+1.5"},
        {4, 2, "L@0+4 -+1.5 L@4+6", "R@0+4 -+1.5 R@4+6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        SCOPED_TRACE(c.channel);
        setStereo(10);
        select(c.at, c.at, c.channel);
        window.insertMuteOfLength(1.5);
        EXPECT_EQ(leftText(), c.leftAfter);
        EXPECT_EQ(rightText(), c.rightAfter);
        // One undo takes back both the inserted silence and the padding of the other channel.
        undo().undo();
        EXPECT_EQ(leftText(), QStringLiteral("L@0+10"));
        EXPECT_EQ(rightText(), QStringLiteral("R@0+10"));
        // Start the next case from an empty document.
        select(0, 10, 2);
        window.deleteAction();
        undo().removeAllActions();
    }
    // The history was emptied at the end of the last case, so any step found now would come from
    // this call. A length of zero must not leave one.
    window.insertMuteOfLength(0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(EditWindowControllerTest, PasteOverASelectionIsOneUndoStep) {
    setStereo(10);
    select(1, 2, 2);
    window.copyAction();
    EXPECT_FALSE(undo().canUndo()); // copying changes nothing
    select(5, 8, 2);
    window.insertAction();
    // The second copied replaces 5-8 s: 5 s before it, 1 s pasted and 2 s from 8 s on, 8 s in all.
    const QString pasted = QStringLiteral("L@0+5 L@1+1 L@8+2");
    EXPECT_EQ(leftText(), pasted);
    undo().undo();
    EXPECT_EQ(leftText(), QStringLiteral("L@0+10"));
    EXPECT_EQ(rightText(), QStringLiteral("R@0+10"));
    // Removing the selection and inserting the copy are two changes to the list. Nothing left to
    // undo after one undo shows that they were grouped.
    EXPECT_FALSE(undo().canUndo());
    undo().redo();
    EXPECT_EQ(leftText(), pasted);
    EXPECT_EQ(rightText(), QStringLiteral("R@0+5 R@1+1 R@8+2"));
}

TEST_F(EditWindowControllerTest, SplitMarksFollowEditsOfBothChannels) {
    struct Case {
        const char* edit;
        std::function<void()> run;
        double markAfter;
    };
    // The mark stands at 11 s and moves only when both channels shift by the same amount. Deleting
    // 1-3 s gives 11 - 2 = 9, and pasting 2 s over 4-5 s gives 11 - 1 + 2 = 12. If only one
    // channel is edited the mark stays, and if the deletion covers the mark it goes to the
    // deletion's start, 10.
    const Case cases[] = {
        {"delete 1-3 from both",
         [this] {
             select(1, 3, 2);
             window.deleteAction();
         },
         9},
        {"cut 1-3 from both",
         [this] {
             select(1, 3, 2);
             window.cutAction();
         },
         9},
        {"delete 1-3 from the left only",
         [this] {
             select(1, 3, 0);
             window.deleteAction();
         },
         11},
        {"delete over the mark",
         [this] {
             select(10, 12, 2);
             window.deleteAction();
         },
         10},
        {"silence at 4 in both",
         [this] {
             select(4, 4, 2);
             window.insertMuteOfLength(1.5);
         },
         12.5},
        {"silence at 4 in the right only",
         [this] {
             select(4, 4, 1);
             window.insertMuteOfLength(1.5);
         },
         11},
        {"paste 1 s at 4 into both",
         [this] {
             select(1, 2, 2);
             window.copyAction(), select(4, 4, 2);
             window.insertAction();
         },
         12},
        {"paste 2 s over 4-5 in both",
         [this] {
             select(1, 3, 2);
             window.copyAction(), select(4, 5, 2);
             window.insertAction();
         },
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        setStereo(20);
        auto* marks = pane().splitMarkInforManager();
        auto mark = std::make_unique<SplitMarkInformation>(11.0);
        // Taken before the mark is moved into the manager, since the pointer is empty afterwards.
        const QString id = mark->markID();
        marks->insertSplitMarkInfor(std::move(mark));
        // Leaves the edit as the only thing to undo, so that one undo must bring back both the
        // audio and the mark.
        undo().removeAllActions();

        c.run();
        EXPECT_DOUBLE_EQ(marks->splitMarkTimeByMarkID(id), c.markAfter);
        undo().undo();
        EXPECT_DOUBLE_EQ(marks->splitMarkTimeByMarkID(id), 11.0);
        EXPECT_EQ(leftText(), QStringLiteral("L@0+20"));
        undo().redo();
        EXPECT_DOUBLE_EQ(marks->splitMarkTimeByMarkID(id), c.markAfter);

        // The redo left the document edited, so its length differs by case, 18 s after the first.
        // It is emptied by its actual length, because the next case appends its 20 s to whatever
        // remains.
        marks->removeSplitMarkByMarkID(id);
        select(0, pane().lengthOfDataSource(), 2);
        window.deleteAction();
        undo().removeAllActions();
    }
}

TEST_F(EditWindowControllerTest, ASelectionInOneChannelSaysWhichBesideItsTime) {
    setStereo(10);
    // A widget counts as visible only when its window is shown, so without this the label would
    // read as hidden in every case.
    window.mainWindow()->show();
    auto* label = window.mainWindow()->findChild<QLabel*>(QStringLiteral("editChannelLabel"));
    ASSERT_NE(label, nullptr);
    const std::pair<int, QString> cases[] = {
        {0, "Left channel"}, {1, "Right channel"}, {2, QString()}};
    for (const auto& [channel, words] : cases) {
        select(2, 4, channel);
        EXPECT_EQ(label->isVisible(), !words.isEmpty()) << channel;
        EXPECT_EQ(label->text(), words) << channel;
    }
}

TEST_F(EditWindowControllerTest, FadeAndMuteKeepTheLength) {
    setStereo(10);
    select(2, 4, 2);
    window.fadeInAction();
    EXPECT_DOUBLE_EQ(left().lengthOfDataSource(), 10);
    EXPECT_DOUBLE_EQ(overlay().editLineValue(), 2);
    EXPECT_DOUBLE_EQ(selectionLength(), 2); // the selection stays
    const BaseReferenceList& gains = *left().fadeRatioReferenceList();
    // 3 s is the middle of the faded span, so the item found there is the ramp and not the gain
    // before or after it.
    const auto* ramp = static_cast<const FadeRatioReferenceListItem*>(
        gains.getBaseReferenceListItemWhichContainsTheTime(3));
    ASSERT_TRUE(ramp);
    EXPECT_DOUBLE_EQ(ramp->startValue(), 0.0);
    undo().undo();
    // The fade had cut the gain list into pieces; undo must bring back the single item that covers
    // the whole channel.
    EXPECT_EQ(gains.listItemsContainer().size(), 1u);

    // Works on the 2-4 s selection that is still in place after the fade and its undo. Unlike a
    // fade, it leaves just the edit line at the start of the span.
    window.becomeMuteAction();
    EXPECT_EQ(leftText(), QStringLiteral("L@0+2 -+2 L@4+6"));
    EXPECT_DOUBLE_EQ(left().lengthOfDataSource(), 10);
    EXPECT_DOUBLE_EQ(overlay().editLineValue(), 2);
    EXPECT_DOUBLE_EQ(selectionLength(), 0);
}

TEST_F(EditWindowControllerTest, NothingButSplitActsWhileRecording) {
    setStereo(10);
    select(1, 2, 2);
    window.copyAction();
    // Taken from a copy of 1-2 s, while the loop below selects 2-4 s. A Copy that got through
    // would therefore put different bytes on the clipboard and show in the comparison.
    const QByteArray clipboard =
        QGuiApplication::clipboard()->mimeData()->data(AudioEditPasteboard::TSRAudioEditDataType);
    window.setOperationStatus(DocumentStatus::Recording);
    const MenuCommand commands[] = {
        MenuCommand::Cut,    MenuCommand::Copy,          MenuCommand::Paste,
        MenuCommand::Delete, MenuCommand::FadeIn,        MenuCommand::FadeOut,
        MenuCommand::Mute,   MenuCommand::SelectAll,     MenuCommand::Undo,
        MenuCommand::Open,   MenuCommand::ReturnToOrigin};
    for (MenuCommand c : commands) {
        // Selected anew for each command, so that every one has something to act on. The edit line
        // checked after the loop also shows that the last command, the return to the origin, did
        // not move it.
        select(2, 4, 2);
        // Straight to the action, as a button or key would go, past the menu's check.
        window.performMenuCommand(c);
        window.insertMuteOfLength(1);
    }
    EXPECT_EQ(leftText(), QStringLiteral("L@0+10"));
    EXPECT_EQ(rightText(), QStringLiteral("R@0+10"));
    EXPECT_FALSE(undo().canUndo());
    EXPECT_DOUBLE_EQ(overlay().editLineValue(), 2);
    EXPECT_EQ(
        QGuiApplication::clipboard()->mimeData()->data(AudioEditPasteboard::TSRAudioEditDataType),
        clipboard);
    window.performMenuCommand(MenuCommand::Split);
    EXPECT_EQ(pane().splitMarkInforManager()->countOfSplitMarks(), 1);
}

TEST_F(EditWindowControllerTest, ClipboardCarriesCopiesBetweenWindowsAndRefusesDamage) {
    setStereo(10);
    select(1, 3, 2);
    window.copyAction();
    EditWindowController other(QStringLiteral("E"), &store);
    EXPECT_TRUE(other.validateMenuCommand(MenuCommand::Paste));
    // The other window is empty and its edit line stands at the start, so the pasted 2 s become
    // its whole content. They still refer to 1-3 s of the source.
    other.insertAction();
    EXPECT_EQ(describe(*other.leftAudioEditController()->audioReferenceList()),
              QStringLiteral("L@1+2"));
    EXPECT_EQ(describe(*other.rightAudioEditController()->audioReferenceList()),
              QStringLiteral("R@1+2"));

    // A well-formed archive whose left entry is a number instead of a channel copy: reading it
    // succeeds as far as the archive goes and must fail on the type.
    QCborMap wrongEntry;
    wrongEntry.insert(AudioEditPasteboard::TSRKeyOfDoubleLeftTypeValue, 42);
    // A sound record of the left channel alone. It serves twice: cut short by 5 bytes as damage,
    // and complete as the copy from another instance.
    const QByteArray whole =
        AudioEditPasteboard::archivedDataOfRecord({left().copyFromTimeToTime(1, 3), std::nullopt});
    const QByteArray damaged[] = {
        QByteArray("not an archive"),
        QByteArray(),
        ReferenceListArchive::archivedDataWithRootObject(wrongEntry),
        whole.left(whole.size() - 5),
        AudioEditPasteboard::archivedDataOfRecord({}), // no channel at all
    };
    for (const QByteArray& bytes : damaged) {
        // The clipboard takes ownership of the data, so each round needs a new object and none is
        // deleted here.
        auto* data = new QMimeData;
        data->setData(AudioEditPasteboard::TSRAudioEditDataType, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        select(5, 5, 2);
        window.insertAction();
        EXPECT_EQ(leftText(), QStringLiteral("L@0+10"));
        // The copy above made no undo step and the other window keeps its own history, so a step
        // here could only come from a damaged paste.
        EXPECT_FALSE(undo().canUndo());
    }
    // Copied by another instance: names this process never loaded are refused with a word,
    // not pasted as silence.
    QStringList told;
    // Answers the prompt in place of a user and keeps its text. The hook refers to a local list,
    // so it has to be reset before the test ends.
    PromptHook::setAsk([&](QWidget*, const PromptHook::Question& question) {
        told << question.text;
        return 0;
    });
    auto* foreign = new QMimeData;
    foreign->setData(AudioEditPasteboard::TSRAudioEditDataType, whole);
    // Marks the bytes as coming from another process. They are otherwise the complete record, so
    // the refusal is due to their origin and to names the store does not know, not to damage.
    foreign->setData(AudioEditPasteboard::TSRAudioEditOriginType, QByteArray("1"));
    QGuiApplication::clipboard()->setMimeData(foreign);
    select(5, 5, 2);
    window.insertAction();
    PromptHook::setAsk({});
    EXPECT_EQ(told, QStringList{QStringLiteral("The copied audio cannot be pasted here")});
    EXPECT_EQ(leftText(), QStringLiteral("L@0+10"));

    QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
    EXPECT_FALSE(window.validateMenuCommand(MenuCommand::Paste));
}

// A 100 s document zooms from ratio 5 (slider 1, closest) to 100000 (slider 0); in between the
// ratio is 5 + 99995 × (1 - slider)^8, worked out by hand.
TEST_F(EditWindowControllerTest, ZoomButtonsStepTheSliderWithinItsRange) {
    setStereo(100);
    struct Case {
        double from;
        bool zoomIn;
        double to, ratio;
    };
    // A button moves the slider by 0.02 and stops at the ends, so 0.99 goes to 1 and 0.01 to 0.
    // From 0.5 it goes to 0.52, where 0.48^8 is about 0.002818 and the ratio 5 + 99995 × 0.002818,
    // about 286.78.
    const Case cases[] = {{0.99, true, 1.0, 5},
                          {1.0, true, 1.0, 5},
                          {0.01, false, 0.0, 100000},
                          {0.5, true, 0.52, 286.778715},
                          {0.0, false, 0.0, 100000}};
    for (const Case& c : cases) {
        window.setSliderValue(c.from);
        // Applies the slider's value to the pane, so that the step starts with slider and ratio in
        // agreement.
        window.adjustResizeRatio();
        c.zoomIn ? window.zoomInResize() : window.zoomOutResize();
        EXPECT_NEAR(window.sliderValue(), c.to, 1e-9) << c.from;
        EXPECT_NEAR(pane().resizeRatio(), c.ratio, 1e-6) << c.from;
    }
}

// Zooming by a vertical scroll moves the slider of the window holding the pane, not another's.
TEST_F(EditWindowControllerTest, ScrollZoomMovesOnlyItsOwnWindowsSlider) {
    setStereo(100);
    // Has the same name as the fixture's window, so a lookup by that name could not tell the two
    // apart.
    EditWindowController other(QStringLiteral("EditWindowController"), &store);
    setChannelsOf(other, {{QStringLiteral("L"), 100}}, {{QStringLiteral("R"), 100}});
    for (EditWindowController* w : {&window, &other}) {
        w->setSliderValue(0.5);
        w->adjustResizeRatio();
    }
    // A positive scroll lowers the slider by its amount, 0.5 - 0.25 = 0.25, and the negative one
    // below raises the other window's to 0.75.
    pane().audioEditScrollViewDidScrollVertically(0.25);
    EXPECT_NEAR(window.sliderValue(), 0.25, 1e-4);
    EXPECT_NEAR(other.sliderValue(), 0.5, 1e-4);

    other.audioEditViewController()->audioEditScrollViewDidScrollVertically(-0.25);
    EXPECT_NEAR(other.sliderValue(), 0.75, 1e-4);
    EXPECT_NEAR(window.sliderValue(), 0.25, 1e-4);
}

} // namespace

TEST_F(EditWindowControllerTest, TheWindowNarrowsTo900PointsWithoutOverlaps) {
    setStereo(10);
    QMainWindow* main = window.mainWindow();
    main->show();
    // If the layout needed more than 900, the resize below would be held at that larger width.
    EXPECT_LE(main->minimumSizeHint().width(), 900);
    main->resize(900, 600);
    // Lets the pending resize and layout happen, since the positions read below would otherwise be
    // the old ones.
    QCoreApplication::processEvents();
    ASSERT_EQ(main->width(), 900);

    // The controls above the pane: each whole inside the window, none over another, every
    // title readable in full.
    QList<QWidget*> controls;
    for (QWidget* w : main->findChildren<QWidget*>())
        if (w->isVisible() &&
            (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
             qobject_cast<QSlider*>(w) || qobject_cast<QLineEdit*>(w)) &&
            !pane().view()->isAncestorOf(w))
            controls << w;
    // The checks below loop over this list and would pass without testing anything if the search
    // found no controls.
    ASSERT_GE(controls.size(), 12);
    QComboBox* devices = editorControl<QComboBox>(window, "audioDevices");
    // The 20 extra pixels leave room for the frame and arrow beside the text of the chosen device.
    EXPECT_GE(devices->width(),
              devices->fontMetrics().horizontalAdvance(devices->currentText()) + 20)
        << devices->currentText().toStdString();
    // Position in the window's coordinates. A widget's own geometry is relative to its parent, so
    // controls in different containers could not be compared by it.
    const auto frame = [&](QWidget* w) { return QRect(w->mapTo(main, QPoint()), w->size()); };
    for (QWidget* a : controls) {
        EXPECT_TRUE(main->rect().contains(frame(a))) << a->toolTip().toStdString();
        // Buttons without a text have no title to cut off and are passed over.
        if (auto* button = qobject_cast<QPushButton*>(a); button && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
                << button->text().toStdString();
        }
        for (QWidget* b : controls) {
            // A control that contains another, as an editable combo box holds its line edit,
            // covers it by design, so such pairs are left out.
            if (a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a)) {
                EXPECT_FALSE(frame(a).intersects(frame(b)))
                    << a->toolTip().toStdString() << " / " << b->toolTip().toStdString();
            }
        }
    }
}
