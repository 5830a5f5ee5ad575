#pragma once

#include <QCoreApplication>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// An output name made from tags: "{artist}/[{album}/]{track:02} - {title}". Fields stand in
// braces, a width pads a number with zeros, a "/" makes a folder, and a piece in square brackets
// is dropped whole when a field inside it is empty. What the fields give is made safe as a part
// of a path, so no tag can climb out of the output folder or break a name.
class NamePattern {
    Q_DECLARE_TR_FUNCTIONS(NamePattern)
public:
    // The fields a pattern may name.
    static const QStringList& knownFields();

    // Nullopt, with the reason ("unknown field {titel}", "unclosed {"), when it is not a pattern.
    static std::optional<NamePattern> parse(const QString& text, QString* error);

    // The relative path: the pattern filled in with `value` (a field's text, empty for none),
    // each folder and the name safe for the file system, empty folders left out, and
    // `extension` after the name. `restrictive`: the output is on FAT, exFAT or NTFS, which
    // refuse more. A pattern that gives no name at all gives `fallback`.
    QString expand(const std::function<QString(const QString& field)>& value,
                   const QString& extension, const QString& fallback,
                   bool restrictive = false) const;

    // One part of a path made safe: "/", NUL and control characters become "_", "." and ".."
    // become "_"; `restrictive` also replaces "*:<>?\| and trims trailing dots and spaces.
    static QString safePart(const QString& part, bool restrictive);
    // `name` + "." + `extension` cut to at most `bytes` bytes of UTF-8 on a character boundary,
    // the extension kept whole.
    // FAT, exFAT and NTFS (also NTFS-3G and exFAT through FUSE) refuse more characters in a
    // name than Linux does; `fileSystemType` is statfs's f_type.
    static bool refusesMoreCharacters(long fileSystemType);
    // statfs's f_type of `folder`, or of the nearest folder above it that exists; 0 when unknown.
    static long fileSystemTypeOfFolder(const QString& folder);
    static QString fitName(const QString& name, const QString& extension, int bytes = 255);

private:
    struct Piece {
        QString text; // literal text, or the field's name
        bool field = false;
        int width = 0;  // zero-padding of a number
        int group = -1; // the [ ] piece it belongs to, or -1
    };
    std::vector<Piece> pieces_;
};
