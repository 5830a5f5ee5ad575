/*
 * Carries export choices from the kept preferences into a settings view and back, and checks both
 * directions. A controller built on a view shows there what the preferences hold, and a change
 * made in the view's widgets reaches both the controller's getters and the preferences. The tests
 * therefore share state through the preference store, which is cleared after each test. Within a
 * test, preferences must be written before the controller is built.
 */
#include "Editor/Control/ExportSettingsController.h"

#include "Control/UserDefaultControl.h"
#include "Editor/View/ExportSettingsView.h"
#include "PrivateSettings.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Copies the preset targets into the list the view is built from. The tests count on -14, -16 and
// -23 being in it and -17 not.
QList<int> presets() {
    return {LoudnessSettings::kPresetTargets.begin(), LoudnessSettings::kPresetTargets.end()};
}

class ExportSettingsControllerTest : public ::testing::Test {
protected:
    // Runs once, ahead of the first test, so the settings are switched before anything is written
    // to them.
    static void SetUpTestSuite() {
        testsupport::usePrivateSettings("ExportSettingsControllerTest");
    }
    // Writing an invalid QVariant makes a key read as not kept. Without this, the parallel,
    // loudness and chapters choices left by one test would be the starting state of the next.
    void TearDown() override {
        for (const QString& key : {UserDefaultControl::kEncodeSegmentsInParallelKey,
                                   UserDefaultControl::kNormaliseLoudnessKey,
                                   UserDefaultControl::kExportOneFileWithChaptersKey})
            UserDefaultControl::setPreferenceValueForKey(QVariant(), key);
    }
};

// A settings view opens with what was kept; nothing kept is parallel and off.
TEST_F(ExportSettingsControllerTest, AViewStartsWithTheKeptChoices) {
    struct Case {
        QVariant parallel, target; // invalid: nothing kept
        bool shownParallel;
        QString shownTarget;
    };
    // In the last row -17 stays kept while the list shows "Off": an unknown target changes what is
    // shown, not what is stored.
    const Case cases[] = {
        {{}, {}, true, "Off"},
        {false, -16, false, "-16 LUFS"},
        {true, -23, true, "-23 LUFS"},
        {false, -17, false, "Off"}, // a target the list does not offer
    };
    for (const Case& c : cases) {
        // Both keys are written before the view and controller exist, because nothing later in the
        // loop hands the values to them. An invalid value also clears what the previous row left.
        UserDefaultControl::setPreferenceValueForKey(
            c.parallel, UserDefaultControl::kEncodeSegmentsInParallelKey);
        UserDefaultControl::setPreferenceValueForKey(c.target,
                                                     UserDefaultControl::kNormaliseLoudnessKey);
        ExportSettingsView view(presets());
        const ExportSettingsController settings(FormatInfo::fromResource(), &view);
        EXPECT_EQ(view.parallelCheckBox()->isChecked(), c.shownParallel) << c.target.toInt();
        EXPECT_EQ(view.loudnessPopButton()->currentText(), c.shownTarget) << c.target.toInt();
        // Showing the kept choices stores nothing.
        EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault(
                      UserDefaultControl::kEncodeSegmentsInParallelKey, QVariant())
                      .isValid(),
                  c.parallel.isValid());
        // The invalid default tells a missing key from a kept 0.
        EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault(
                      UserDefaultControl::kNormaliseLoudnessKey, QVariant())
                      .isValid(),
                  c.target.isValid());
    }
}

TEST_F(ExportSettingsControllerTest, EachChangeIsKept) {
    ExportSettingsView view(presets());
    const ExportSettingsController settings(FormatInfo::fromResource(), &view);
    // With nothing kept the box starts checked, so this is a real change and the signal fires.
    view.parallelCheckBox()->setChecked(false);
    // The text has to match a list entry exactly, since a combo box that is not editable ignores
    // text it does not hold.
    view.loudnessPopButton()->setCurrentText("-14 LUFS");
    EXPECT_FALSE(settings.encodesInParallel());
    EXPECT_EQ(settings.loudness().targetLufs, -14);
    // The default here, and the 0 below, differ from the expected value, so a key that was never
    // stored fails the check.
    EXPECT_FALSE(UserDefaultControl::preferenceValueForKeyDefault(
                     UserDefaultControl::kEncodeSegmentsInParallelKey, true)
                     .toBool());
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault(
                  UserDefaultControl::kNormaliseLoudnessKey, 0)
                  .toInt(),
              -14);

    // One file per segment unless chosen otherwise.
    EXPECT_EQ(view.exportLayoutPopButton()->currentText(), "One file per segment");
    EXPECT_FALSE(settings.writesOneFileWithChapters());
    view.exportLayoutPopButton()->setCurrentText("One file with chapters");
    EXPECT_TRUE(settings.writesOneFileWithChapters());

    // Another view shows them.
    ExportSettingsView next(presets());
    // The first view is still open and untouched; the new pair can learn the choices only from the
    // preferences.
    const ExportSettingsController nextSettings(FormatInfo::fromResource(), &next);
    EXPECT_FALSE(next.parallelCheckBox()->isChecked());
    EXPECT_EQ(next.loudnessPopButton()->currentText(), "-14 LUFS");
    EXPECT_EQ(next.exportLayoutPopButton()->currentText(), "One file with chapters");
    EXPECT_TRUE(nextSettings.writesOneFileWithChapters());
}

} // namespace
