#pragma once

#include "BatchConverter/BCControl/FormatInfo.h"
#include "BatchConverter/BCControl/LoudnessSettings.h"
#include "BatchConverter/BCControl/NamePattern.h"
#include "Editor/Model/ID3Information.h"

#include "CVTypes.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

class ExportSettingsView;

// What the export settings view shows and what its choices mean: the editor's formats from the
// format table, each format's lists with their defaults (a new format brings its own back),
// and the output they make. The parallel, loudness and file layout choices and the naming
// pattern are kept in the user defaults: the view starts with the stored ones and each change is
// stored. The pattern's preview is the first segment's file name. UI thread only.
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
    // The pattern typed; nullopt for none (the export's own names) and for one that is no
    // pattern, which namePatternIsValid tells.
    std::optional<NamePattern> namePattern() const;
    bool namePatternIsValid() const;
    // The first segment's tags, for the preview.
    void setFirstSegmentTags(const ID3Information& tags);
    void updateNamePreview();

signals:
    void namePatternValidityChanged(bool valid);

private:
    FormatInfo formatInfoDic_;
    ID3Information firstSegmentTags_;
    ExportSettingsView* view_;
};
