/*
 * Links the export settings view to the format table and the user defaults. The constructor loads
 * the stored choices into the view and connects its signals, so that later changes are stored; a
 * change of format refills the dependent lists and, like a change of pattern or tags, renews the
 * file name preview. The getters read the view at the time of the call, so the export gets what is
 * shown.
 */
#include "Editor/Control/ExportSettingsController.h"

#include "AudioData/AudioConvertManager.h"
#include "Control/UserDefaultControl.h"
#include "Editor/View/ExportSettingsView.h"
#include "View/NamePatternField.h"

#include <QCheckBox>
#include <QDateTime>

namespace {

// Not translated: the format table's keys.
const char* const kListKeys[] = {"SampleRate", "Channel", "BitRate"};
const QString kExportNamePatternKey = QStringLiteral("ExportNamePattern");

} // namespace

ExportSettingsController::ExportSettingsController(FormatInfo formatInfoDic,
                                                   ExportSettingsView* view)
    : QObject(view), formatInfoDic_(std::move(formatInfoDic)), view_(view) {
    using Defaults = UserDefaultControl;
    // Here and for the settings below, the stored value goes into the view before its change
    // signal is connected, so loading does not write it back.
    view_->setEncodesInParallel(
        Defaults::preferenceValueForKeyDefault(Defaults::kEncodeSegmentsInParallelKey, true)
            .toBool());
    // 0 stands for no normalising, as loudness() reads it.
    view_->setLoudnessTarget(
        Defaults::preferenceValueForKeyDefault(Defaults::kNormaliseLoudnessKey, 0).toInt());
    connect(view_, &ExportSettingsView::encodesInParallelChanged, this, [](bool on) {
        Defaults::setPreferenceValueForKey(on, Defaults::kEncodeSegmentsInParallelKey);
    });
    connect(view_, &ExportSettingsView::loudnessTargetChanged, this, [](int lufs) {
        Defaults::setPreferenceValueForKey(lufs, Defaults::kNormaliseLoudnessKey);
    });
    view_->setWritesOneFileWithChapters(
        Defaults::preferenceValueForKeyDefault(Defaults::kExportOneFileWithChaptersKey, false)
            .toBool());
    connect(view_, &ExportSettingsView::writesOneFileWithChaptersChanged, this, [](bool on) {
        Defaults::setPreferenceValueForKey(on, Defaults::kExportOneFileWithChaptersKey);
    });
    // Connected before setFormats, so that a format change signalled while the formats are filled
    // in already reaches the lists.
    connect(view_, &ExportSettingsView::formatChanged, this,
            &ExportSettingsController::updateAllComboBoxesWithFormat);

    // Each item carries its engine number, so a format missing from the table shifts no other.
    QList<std::pair<QString, int>> formats;
    for (int i = 0; i < FormatInfo::editorShortNames().size(); ++i)
        if (const QString name = formatInfoDic_.editorFormatForNumber(i); !name.isEmpty())
            formats.append({name, i});
    view_->setFormats(formats);

    QStringList fields = NamePattern::knownFields();
    // The editor's segments have no source file of their own.
    fields.removeAll(QStringLiteral("filename"));
    fields.removeAll(QStringLiteral("folder"));
    view_->namePatternField()->setFields(fields);
    view_->namePatternField()->setPattern(
        Defaults::preferenceValueForKeyDefault(kExportNamePatternKey, QString()).toString());
    connect(view_->namePatternField(), &NamePatternField::patternChanged, this,
            [this](const QString& pattern) {
                Defaults::setPreferenceValueForKey(pattern, kExportNamePatternKey);
                updateNamePreview();
            });
    // The preview ends in the format's extension, so it depends on the format as well as on the
    // pattern.
    connect(view_, &ExportSettingsView::formatChanged, this,
            &ExportSettingsController::updateNamePreview);
    // The pattern was set before patternChanged was connected, so the first preview is asked for
    // here.
    updateNamePreview();
}

// A blank pattern gives nullopt, meaning that no pattern is used. The parse error is dropped here;
// namePatternIsValid tells whether the field holds a usable pattern.
std::optional<NamePattern> ExportSettingsController::namePattern() const {
    const QString text = view_->namePatternField()->pattern();
    if (text.trimmed().isEmpty()) return std::nullopt;
    return NamePattern::parse(text, nullptr);
}

bool ExportSettingsController::namePatternIsValid() const {
    return view_->namePatternField()->isValid();
}

void ExportSettingsController::setFirstSegmentTags(const ID3Information& tags) {
    // Kept because later changes of the pattern or format build the preview from these tags again.
    firstSegmentTags_ = tags;
    updateNamePreview();
}

void ExportSettingsController::updateNamePreview() {
    NamePatternField* field = view_->namePatternField();
    // Taken before showError or showPreview can change the field's state; comparing the two at the
    // end emits the signal only when validity flips, not on every keystroke.
    const bool wasValid = field->isValid();
    const QString text = field->pattern();
    QString error;
    std::optional<NamePattern> pattern;
    if (!text.trimmed().isEmpty()) pattern = NamePattern::parse(text, &error);
    // A blank pattern leaves the error empty and so takes the preview branch, with a null pattern.
    if (!error.isEmpty()) {
        field->showError(error);
    } else {
        const QString extension = formatInfoDic_.pathExtentionWithFormat(view_->chosenFormat());
        // Shows the name for segment index 0 with the first segment's tags. The last name passed
        // in is made from the current time, so a preview showing it is only as recent as the last
        // update.
        field->showPreview(AudioConvertManager::segmentFileName(
            pattern ? &*pattern : nullptr, firstSegmentTags_, 0, extension,
            AudioConvertManager::exportFileName(QDateTime::currentDateTime(), 0, extension),
            false));
    }
    if (field->isValid() != wasValid) emit namePatternValidityChanged(field->isValid());
}

void ExportSettingsController::updateAllComboBoxesWithFormat(const QString& format) {
    for (const char* key : kListKeys) {
        // The choices depend on the format, so each list is replaced whole and goes to that
        // format's default selection.
        const FormatInfo::Choices choices =
            formatInfoDic_.getResultsDicFor(QLatin1String(key), format);
        view_->setChoices(QLatin1String(key), choices.array, choices.defaultSelect);
    }
}

QVariant ExportSettingsController::getValueWithTypeFormat(const QString& key,
                                                          const QString& format) const {
    const QString title = view_->chosenTitle(key);
    // With nothing chosen in the list there is no title to look up, and the caller gets an invalid
    // QVariant.
    if (title.isEmpty()) return {};
    return formatInfoDic_.getValueWithTypeFormat(key, format, title);
}

int32_t ExportSettingsController::exportFormatNum() const {
    return view_->exportFormatNum();
}

CVFFMovieFileOutputFormat ExportSettingsController::movieFormat() const {
    // The table is asked with the titles chosen in the view, not with positions in the lists.
    return formatInfoDic_.movieFormatFor(
        view_->chosenFormat(), view_->chosenTitle(QStringLiteral("SampleRate")),
        view_->chosenTitle(QStringLiteral("Channel")), // Not translated: a key
        view_->chosenTitle(QStringLiteral("BitRate")));
}

LoudnessSettings ExportSettingsController::loudness() const {
    LoudnessSettings loudness;
    // A target of -16 gives mode Normalise with targetLufs -16; 0 returns the default settings
    // unchanged.
    if (const int target = view_->loudnessTarget(); target != 0) {
        loudness.mode = LoudnessSettings::Mode::Normalise;
        loudness.targetLufs = target;
    }
    return loudness;
}

bool ExportSettingsController::writesOneFileWithChapters() const {
    return view_->writesOneFileWithChapters();
}

bool ExportSettingsController::encodesInParallel() const {
    return view_->parallelCheckBox()->isChecked();
}
