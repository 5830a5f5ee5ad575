#include "Editor/Control/ExportSettingsController.h"

#include "Control/UserDefaultControl.h"
#include "Editor/View/ExportSettingsView.h"

#include <QCheckBox>

namespace {

const char* const kListKeys[] = {"SampleRate", "Channel", "BitRate"};

} // namespace

ExportSettingsController::ExportSettingsController(FormatInfo formatInfoDic,
                                                   ExportSettingsView* view)
    : QObject(view), formatInfoDic_(std::move(formatInfoDic)), view_(view) {
    using Defaults = UserDefaultControl;
    view_->setEncodesInParallel(
        Defaults::preferenceValueForKeyDefault(Defaults::kEncodeSegmentsInParallelKey, true)
            .toBool());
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
    connect(view_, &ExportSettingsView::formatChanged, this,
            &ExportSettingsController::updateAllComboBoxesWithFormat);

    // Each item carries its engine number, so a format missing from the table shifts no other.
    QList<std::pair<QString, int>> formats;
    for (int i = 0; i < FormatInfo::editorShortNames().size(); ++i)
        if (const QString name = formatInfoDic_.editorFormatForNumber(i); !name.isEmpty())
            formats.append({name, i});
    view_->setFormats(formats);
}

void ExportSettingsController::updateAllComboBoxesWithFormat(const QString& format) {
    for (const char* key : kListKeys) {
        const FormatInfo::Choices choices =
            formatInfoDic_.getResultsDicFor(QLatin1String(key), format);
        view_->setChoices(QLatin1String(key), choices.array, choices.defaultSelect);
    }
}

QVariant ExportSettingsController::getValueWithTypeFormat(const QString& key,
                                                          const QString& format) const {
    const QString title = view_->chosenTitle(key);
    if (title.isEmpty()) return {};
    return formatInfoDic_.getValueWithTypeFormat(key, format, title);
}

int32_t ExportSettingsController::exportFormatNum() const {
    return view_->exportFormatNum();
}

CVFFMovieFileOutputFormat ExportSettingsController::movieFormat() const {
    return formatInfoDic_.movieFormatFor(view_->chosenFormat(),
                                         view_->chosenTitle(QStringLiteral("SampleRate")),
                                         view_->chosenTitle(QStringLiteral("Channel")),
                                         view_->chosenTitle(QStringLiteral("BitRate")));
}

LoudnessSettings ExportSettingsController::loudness() const {
    LoudnessSettings loudness;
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
