/*
 * Checks how the format pane turns clicks into conversion settings: the chosen format, its sample
 * rate, channels and bit rate, and the loudness mode. Buttons 0 to 6 each stand for one format,
 * while button 7 stands for the last choice from a menu of further formats. The loudness case
 * replaces the window several times over one settings file to show that choices are kept. The last
 * test needs no fixture: it renders the pane in the dark look, measures pixels and then restores
 * the application palette.
 */
#include "BatchConverter/Controller/BCFormatViewController.h"
#include "AppDelegate.h"
#include "BatchConverter/BCView/CustomButton.h"
#include "BatchConverter/Controller/AudioConvertWindowController.h"
#include "Control/UserDefaultControl.h"
#include "Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BCFormatViewControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // Test mode moves the standard folders away from the user's own, so it is set before the
        // window is built and can look any of them up.
        QStandardPaths::setTestModeEnabled(true);
        window_ = std::make_unique<AudioConvertWindowController>();
        // With the popup off, a click on button 7 makes its choice without opening a menu that the
        // test would have to answer.
        format().setPopsUpOtherFormatsMenu(false);
    }
    // This looks the pane up through window_ on each call, so it follows a replaced window.
    // Pointers to controls taken earlier do not.
    BCFormatViewController& format() { return *window_->formatViewController(); }
    // Returning the indices of all checked buttons lets one comparison show both that the right
    // button is on and that no other is.
    QList<int> checkedButtons() {
        QList<int> on;
        for (int i = 0; i < BCFormatViewController::kButtonCount; ++i)
            if (format().formatButtonArray()[i]->isChecked()) on << i;
        return on;
    }
    std::unique_ptr<AudioConvertWindowController> window_;
};

const QString kMp3 = QStringLiteral("MP3 - MPEG Layer-3 Audio(*.mp3)");

} // namespace

TEST_F(BCFormatViewControllerTest, StartsOnMp3WithItsDefaultsAndPressingItAgainResetsThem) {
    EXPECT_EQ(format().selectedFormat(), kMp3);
    EXPECT_EQ(checkedButtons(), QList<int>{1});
    const FormatInfo& table = format().formatInfoDic();
    EXPECT_EQ(format().sampleRatePopButton()->currentText(),
              table.getResultsDicFor(QStringLiteral("SampleRate"), kMp3).defaultSelect);
    EXPECT_EQ(format().channelsPopButton()->currentText(),
              table.getResultsDicFor(QStringLiteral("Channel"), kMp3).defaultSelect);
    EXPECT_EQ(format().bitRatePopButton()->currentText(), QStringLiteral("192 kbps"));
    // The shown text and the encoder value must agree: 192 kbps is 192000 bits per second.
    EXPECT_EQ(format().chosenMovieFormat().audio_bitrate, 192000);

    format().bitRatePopButton()->setCurrentText(QStringLiteral("320 kbps"));
    EXPECT_EQ(format().chosenMovieFormat().audio_bitrate, 320000);
    // Button 1 is already on. Clicking it again must not switch it off, but it puts the bit rate
    // back from 320 to 192 kbps.
    format().formatButtonArray()[1]->click();
    EXPECT_EQ(format().bitRatePopButton()->currentText(), QStringLiteral("192 kbps"));
    EXPECT_EQ(checkedButtons(), QList<int>{1});
}

TEST_F(BCFormatViewControllerTest, EachButtonChoosesItsFormatAndOnlyOneStaysOn) {
    // The loop stops before index 7, which has no fixed format of its own.
    for (int i = 0; i < 7; ++i) {
        format().formatButtonArray()[i]->click();
        EXPECT_EQ(format().selectedFormat(), BCFormatViewController::kButtonFormats[i]);
        EXPECT_EQ(checkedButtons(), QList<int>{i});
        EXPECT_TRUE(format().formatInfoDic().hasFormat(format().selectedFormat()));
    }
    // A format without bit rates (FLAC) leaves that choice empty, disabled, and the bit rate 0.
    format().formatButtonArray()[5]->click();
    EXPECT_EQ(format().bitRatePopButton()->count(), 0);
    EXPECT_FALSE(format().bitRatePopButton()->isEnabled());
    EXPECT_TRUE(format().sampleRatePopButton()->isEnabled());
    EXPECT_EQ(format().chosenMovieFormat().audio_bitrate, 0);
    // Going back to MP3 shows that the disabled state belongs to the format and does not stick.
    format().formatButtonArray()[1]->click();
    EXPECT_TRUE(format().bitRatePopButton()->isEnabled());
}

TEST_F(BCFormatViewControllerTest, AButtonShowsTheShortNameOfItsFormat) {
    // Two title shapes are covered. With a dash the short name is the part before it, so ALAC wins
    // over its extension m4a. "Audio IFF(*.aiff)" has no dash, and the expected AIFF matches its
    // extension in capitals.
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"OGG - Ogg Vorbis Audio(*.ogg)", "OGG"},
        {"ALAC - Apple Lossless Audio(*.m4a)", "ALAC"},
        {"Audio IFF(*.aiff)", "AIFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format().shortFormatName(c.format), c.shown) << c.format;
}

TEST_F(BCFormatViewControllerTest, OthersReturnsToTheLastMenuChoice) {
    const QList<QAction*> items = format().otherFormatsMenu()->actions();
    ASSERT_GE(items.size(), 2);
    // A format must be reachable in one place only, so no menu entry may repeat a title that has
    // its own button.
    for (QAction* item : items)
        EXPECT_EQ(std::count(BCFormatViewController::kButtonFormats.begin(),
                             BCFormatViewController::kButtonFormats.end(), item->text()),
                  0);
    EXPECT_FALSE(items[0]->isChecked());
    CustomButton* others = format().formatButtonArray()[7];
    EXPECT_EQ(others->text(), "Others");
    // Nothing was chosen from the menu yet, so the first click on this button falls back to the
    // first entry.
    others->click();
    EXPECT_EQ(format().selectedFormat(), items[0]->text());
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(checkedButtons(), QList<int>{7});
    EXPECT_EQ(others->text(), format().shortFormatName(items[0]->text()));

    // Triggering the entry stands for picking it in the menu. The previous entry loses its check
    // mark and the button takes the new short name, with the full title as its tooltip.
    items[1]->trigger();
    EXPECT_EQ(format().selectedFormat(), items[1]->text());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_EQ(others->text(), format().shortFormatName(items[1]->text()));
    EXPECT_EQ(others->toolTip(), items[1]->text());
    // The whole title fits the button the layout gives it.
    window_->mainWindow()->show();
    EXPECT_GE(others->width(), others->sizeHint().width());

    // Moving to MP3 and back must return to the second entry, not to the first one used as the
    // fallback.
    format().formatButtonArray()[1]->click();
    format().formatButtonArray()[7]->click();
    EXPECT_EQ(format().selectedFormat(), items[1]->text());
}

// Normalising and ReplayGain exclude each other, and the choice outlives the window.
TEST_F(BCFormatViewControllerTest, LoudnessChoicesExcludeEachOtherAndAreKept) {
    testsupport::TempDir dir;
    // The settings file is redirected before the window is built again, so its controls start from
    // an empty store instead of settings left by other runs.
    UserDefaultControl::setStoreFile(QString::fromStdString(dir.file("settings.ini")));
    window_ = std::make_unique<AudioConvertWindowController>();
    QComboBox* target = format().loudnessPopButton();
    QCheckBox* replayGain = format().replayGainCheckbox();
    QCheckBox* album = format().albumCheckbox();
    EXPECT_EQ(target->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(format().chosenLoudness().mode, LoudnessSettings::Mode::Off);
    EXPECT_FALSE(album->isEnabled());

    target->setCurrentText(QStringLiteral("-16 LUFS"));
    EXPECT_EQ(format().chosenLoudness().mode, LoudnessSettings::Mode::Normalise);
    EXPECT_EQ(format().chosenLoudness().targetLufs, -16.0);

    // The order matters: the album box is disabled until ReplayGain is on, and click() does
    // nothing on a disabled button.
    replayGain->click();
    album->click();
    EXPECT_EQ(target->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(format().chosenLoudness().mode, LoudnessSettings::Mode::ReplayGain);
    EXPECT_TRUE(format().chosenLoudness().album);

    // The new window is built before the assignment destroys the old one, so the choices must
    // already be stored when they are made, not when a window closes. The control pointers taken
    // above are dangling from here on, which is why the pane is asked again.
    window_ = std::make_unique<AudioConvertWindowController>();
    EXPECT_TRUE(format().replayGainCheckbox()->isChecked());
    EXPECT_TRUE(format().albumCheckbox()->isChecked());

    // The exclusion works the other way round too: a loudness target switches ReplayGain off and
    // disables the album box with it.
    format().loudnessPopButton()->setCurrentText(QStringLiteral("-23 LUFS"));
    EXPECT_FALSE(format().replayGainCheckbox()->isChecked());
    EXPECT_FALSE(format().albumCheckbox()->isEnabled());
    window_ = std::make_unique<AudioConvertWindowController>();
    EXPECT_EQ(format().loudnessPopButton()->currentText(), QStringLiteral("-23 LUFS"));
    EXPECT_EQ(format().chosenLoudness().targetLufs, -23.0);
    EXPECT_FALSE(format().replayGainCheckbox()->isChecked());
    // The window goes first, while its settings file is still selected and its temporary folder
    // still exists. The store is global, so it is then set back for later tests.
    window_.reset();
    UserDefaultControl::setStoreFile(QString());
}

// On the dark look an unchecked box still shows its outline against the pane it sits on.
TEST(BCFormatViewControllerLook, AnUncheckedBoxIsVisibleOnTheDarkLook) {
    QStandardPaths::setTestModeEnabled(true);
    // The dark look changes the palette of the whole application, so the current one is kept for
    // the end of the test.
    const QPalette saved = QApplication::palette();
    AppDelegate::applyDarkLook();
    {
        AudioConvertWindowController window;
        window.mainWindow()->resize(820, 560);
        window.mainWindow()->show();
        QCheckBox* box = window.formatViewController()->replayGainCheckbox();
        box->setChecked(false);
        QWidget* pane = window.formatViewController()->view();
        const QImage shot = pane->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(box);
        // The style gives the indicator in the box's own coordinates. The translation moves it
        // into the pane's, which are those of the grabbed image.
        const QRect indicator = box->style()
                                    ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                    .translated(box->mapTo(pane, QPoint(0, 0)));
        ASSERT_TRUE(shot.rect().contains(indicator));
        // The pane just left of the box against the brightest pixel of the box's edge.
        const int background = qGray(shot.pixel(indicator.left() - 2, indicator.center().y()));
        int edge = 0;
        // The outline may be drawn in the first or the second column and may be fainter at the
        // corners, so the brightest gray over the full height of both columns counts.
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            edge = std::max({edge, qGray(shot.pixel(indicator.left(), y)),
                             qGray(shot.pixel(indicator.left() + 1, y))});
        // Grays run from 0 to 255 and the difference must exceed 60: an edge of 101 on a pane of
        // 40 passes, an edge of 100 does not.
        EXPECT_GT(edge - background, 60) << "edge " << edge << ", pane " << background;
    }
    // A palette for QCheckBox can be set apart from the general one, so both are restored for
    // later tests in this process.
    QApplication::setPalette(saved, "QCheckBox");
    QApplication::setPalette(saved);
}
