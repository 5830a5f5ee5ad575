/*
 * Checks that preferences written through UserDefaultControl come back from QSettings, and that
 * the caller's default answers when nothing is stored. The suite setup redirects QSettings to a
 * private folder once, and each test then starts from a cleared store.
 */
#include "Control/UserDefaultControl.h"

#include "Fixtures.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class UserDefaultControlTest : public testing::Test {
protected:
    // Runs before the first SetUp(), which matters because a default-built QSettings takes its
    // path and names from these settings, and setPath() doesn't affect objects that already exist.
    static void SetUpTestSuite() {
        // A private settings folder for the whole process: the user's settings stay untouched.
        static testsupport::TempDir config;
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(config.path().string()));
        QCoreApplication::setOrganizationName("TessaroTest");
        QCoreApplication::setApplicationName("UserDefaultControlTest");
    }
    void SetUp() override { QSettings().clear(); }
};
} // namespace

TEST_F(UserDefaultControlTest, KeyNeverWrittenAnswersTheDefaultItself) {
    // The whole QVariant is compared, so the default must keep its type as well as its value.
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault("ChooseAudioBitRateNSNumber", 4),
              QVariant(4));
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault("AutoSplitRecordGapTimeNSString",
                                                               QString("300")),
              QVariant(QString("300")));
    EXPECT_FALSE(UserDefaultControl::preferenceValueForKeyDefault("Nothing", QVariant()).isValid());
}

TEST_F(UserDefaultControlTest, StoredValuesWinOverTheDefaultAndSurviveANewStore) {
    UserDefaultControl::setPreferenceValueForKey(7, "RecordAudioDeviceNSNumber");
    UserDefaultControl::setPreferenceValueForKey(QString("500"), "AutoSplitRecordGapTimeNSString");
    UserDefaultControl::setPreferenceValueForKey(0, "ShowInFolderNSNumber");
    // Pushes the values out to the settings file. The reads below convert with toInt() or
    // toString(), since a number read back from such a file may arrive as text.
    QSettings().sync();

    EXPECT_EQ(
        UserDefaultControl::preferenceValueForKeyDefault("RecordAudioDeviceNSNumber", 0).toInt(),
        7);
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault("AutoSplitRecordGapTimeNSString",
                                                               QString("300"))
                  .toString(),
              "500");
    // A stored 0 is a value, not a missing key.
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault("ShowInFolderNSNumber", 1).toInt(),
              0);
}

TEST_F(UserDefaultControlTest, InvalidValueRemovesTheKeyAndEmptyKeyIsIgnored) {
    UserDefaultControl::setPreferenceValueForKey(3, "ChooseAudioFormatNSNumber");
    UserDefaultControl::setPreferenceValueForKey(QVariant(), "ChooseAudioFormatNSNumber");
    // The default differs from the stored 3, so an entry that survived would be noticed.
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault("ChooseAudioFormatNSNumber", 1),
              QVariant(1));

    UserDefaultControl::setPreferenceValueForKey(5, QString());
    // One check for both steps: the removed key left no entry, and the empty key created none.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_EQ(UserDefaultControl::preferenceValueForKeyDefault(QString(), 2), QVariant(2));
}
