#pragma once

#include "CVTypes.h"
#include "Lirotag.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

// The output format table: format name -> codec, file extension, the short name people type,
// the kind of file the tag library takes its outputs for, and the options of "SampleRate",
// "Channel" and "BitRate", each option a shown title and the value behind it. Every fact about
// a format is read here, so no other list has to be kept in step with the table.
// Read once, then only looked up; a table that could not be read behaves as an empty one, so
// every lookup then finds nothing (0, an empty string or an invalid QVariant).
class FormatInfo {
public:
    // The titles of one parameter's options in table order and the title chosen by default.
    struct Choices {
        QStringList array;
        QString defaultSelect;
    };

    FormatInfo() = default;

    // The table bundled with the application.
    static FormatInfo fromResource();
    static FormatInfo fromFile(const QString& path);
    // XML or binary property list.
    static FormatInfo fromBytes(const QByteArray& bytes);

    bool isEmpty() const { return formatNames_.isEmpty(); }
    // Format names in table order.
    const QStringList& formatNames() const { return formatNames_; }
    bool hasFormat(const QString& format) const { return entries_.contains(format); }

    // Titles and default of the parameter `key` of `format`; empty for a missing one.
    Choices getResultsDicFor(const QString& key, const QString& format) const;

    // The encoder name handed to cv_get_codec_id_by_name.
    QString getCodecWithFormat(const QString& format) const;
    // The file extension without the dot.
    QString pathExtentionWithFormat(const QString& format) const;
    // The name people type ("mp3", "alac"); unique in the table, in lower case.
    QString shortNameWithFormat(const QString& format) const;
    // The format a typed name stands for: a format name as written, or a short name in any
    // case; empty when there is none.
    QString formatForName(const QString& name) const;
    // How the tag library opens the format's files; None for a format whose files get no tags.
    Lirotag::FileType tagFileTypeWithFormat(const QString& format) const;
    // How it opens a file of any name by its extension (a source to read tags from): that of
    // the first format with the extension or its common variant ("aif", "oga", "mp4", "m4b",
    // "asf"); None when no format has it.
    Lirotag::FileType tagFileTypeForPath(const QString& path) const;

    // The editor's export formats, in the order of the export engine's format numbers.
    static const QStringList& editorShortNames();
    // The format of an engine number; empty for a number no format has (never a default).
    QString editorFormatForNumber(int32_t number) const;

    // The "Value" of the first option of `key` whose title equals `title`: a double for a
    // number, a QString for a text; invalid when there is none.
    QVariant getValueWithTypeFormat(const QString& key, const QString& format,
                                    const QString& title) const;
    // Hz; 0 when there is no such option or its value is not a usable number.
    int32_t sampleRateFor(const QString& format, const QString& title) const;
    // Bits per second (the table holds kilobits per second); 0 when there is none.
    int32_t bitRateFor(const QString& format, const QString& title) const;
    // A layout name for cv_get_channel_layout_by_name; empty when there is none.
    QString channelLayoutNameFor(const QString& format, const QString& title) const;

    // The output record for a format and the chosen titles: every field 0 except codec,
    // sample rate, channel layout and bit rate.
    CVFFMovieFileOutputFormat movieFormatFor(const QString& format, const QString& sampleRateTitle,
                                             const QString& channelTitle,
                                             const QString& bitRateTitle) const;
    // The same with each parameter's default title.
    CVFFMovieFileOutputFormat defaultMovieFormatFor(const QString& format) const;

    // Numeric text as the table may hold it: leading spaces, then a decimal number; what
    // follows it is ignored ("320 kbps" reads as 320). No number reads as 0.
    static float floatValueOf(const QVariant& value);

private:
    struct Option {
        QString show;
        QVariant value;
    };
    struct Parameter {
        QList<Option> valueArray;
        QString defaultTitle;
    };
    struct Entry {
        QHash<QString, Parameter> parameters;
        QString codec;
        QString pathExtention;
        QString shortName;
        Lirotag::FileType tagType = Lirotag::FileType::None;
    };

    // `node` is a libplist dictionary node.
    static Entry readEntry(void* node);
    const Parameter* parameter(const QString& format, const QString& key) const;

    QStringList formatNames_;
    QHash<QString, Entry> entries_;
};
