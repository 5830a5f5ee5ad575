#include "ConverterWindowFixture.h"

#include "PrivateSettings.h"
#include "View/NamePatternField.h"
#include "View/ResultLineView.h"

#include <QCheckBox>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The pattern and the folder choices are user defaults: kept in a store of the test's own.
class BCConvertNamingTest : public ConverterWindowTest {
protected:
    static void SetUpTestSuite() { testsupport::usePrivateSettings("BCConvertNamingTest"); }
    NamePatternField& names() { return *convert().namePatternField(); }
    std::string out(const std::string& below) { return dir_.file("out/" + below); }
};

bool writeTaggedTone(const std::string& path) {
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i "
                                "sine=frequency=440:duration=0.5 -ac 2 -metadata artist='The Band' "
                                "-metadata title=Song '" + path + "'";
    return std::system(command.c_str()) == 0;
}

} // namespace

// A folder added keeps its tree below the output folder when asked; the preview says where the
// first file goes before anything is written, a pattern that is none holds the Convert button,
// and what the preview said is where the file lands.
TEST_F(BCConvertNamingTest, ThePreviewIsWhereTheFirstFileGoes) {
    fs::create_directories(dir_.path() / "lib/Live 1999");
    ASSERT_TRUE(writeTaggedTone(dir_.file("lib/Live 1999/a.flac")));
    testsupport::writeFile(dir_.file("lib/notes.txt"), "not audio");
    import({QString::fromStdString(dir_.file("lib"))});
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(window_->resultLine()->text(),
              QStringLiteral("Added 1 file; 1 without audio was left out"));

    convert().keepFoldersCheckbox()->setChecked(true);
    const struct {
        const char* pattern;
        const char* preview; // below the output folder; null: the reason instead
        const char* reason;
    } cases[] = {
        {"", "Live 1999/a.mp3", nullptr},
        {"{artist}/{title}", "Live 1999/The Band/Song.mp3", nullptr},
        {"{artist}/{titel}", nullptr, "unknown field {titel}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        names().patternEdit()->setText(QString::fromLatin1(c.pattern));
        EXPECT_EQ(names().isValid(), c.preview != nullptr);
        EXPECT_EQ(convert().convertButton()->isEnabled(), c.preview != nullptr);
        EXPECT_EQ(names().previewText().toStdString(), c.preview ? out(c.preview) : c.reason);
    }
    convert().convertAction();
    EXPECT_FALSE(convert().isBatchRunning()) << "a pattern that is none converts nothing";

    names().patternEdit()->setText(QStringLiteral("{artist}/{title}"));
    convert().convertAction();
    QSignalSpy ended(&convert(), &BCConvertViewController::batchEnded);
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_TRUE(fs::is_regular_file(out("Live 1999/The Band/Song.mp3")));
    names().patternEdit()->clear();
    convert().keepFoldersCheckbox()->setChecked(false);
}
