#pragma once

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"

#include "CVTypes.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>

class ExportSettingsView;

// What the export settings view shows and what its choices mean: the editor's formats from the
// format table, each format's lists with their defaults (a new format brings its own back),
// and the output they make. The parallel, loudness and file layout choices are kept in the user
// defaults: the view starts with the stored ones and each change is stored. UI thread only.
class ExportSettingsController : public QObject {
    Q_OBJECT
public:
    // `view` (not owned) must outlive the controller.
    ExportSettingsController(FormatInfo formatInfoDic, ExportSettingsView* view);

    ExportSettingsView* view() const { return view_; }

    void updateAllComboBoxesWithFormat(const QString& format);
    // The value behind the title chosen in the list of `key` ("SampleRate", "Channel",
    // "BitRate"); invalid for another key or when there is none.
    QVariant getValueWithTypeFormat(const QString& key, const QString& format) const;

    // The chosen format's engine number (FormatInfo::editorFormatForNumber); -1 when the table
    // offers none.
    int32_t exportFormatNum() const;
    // The output record for the choices: 0 or no name for what is missing.
    CVFFMovieFileOutputFormat movieFormat() const;
    LoudnessSettings loudness() const;
    bool encodesInParallel() const;
    bool writesOneFileWithChapters() const;

private:
    FormatInfo formatInfoDic_;
    ExportSettingsView* view_;
};
