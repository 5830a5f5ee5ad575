/*
 * Parses a naming pattern into a list of pieces, then fills those pieces in to get a relative
 * output path. parse() cuts the text into literals and fields, each tagged with the number of the
 * bracket group it stands in. expand() asks its callback for the field values, drops the groups
 * that have an empty field, joins the rest and splits the result at "/", so that safePart() and
 * fitName() see one path part at a time. The file system helpers tell a caller whether the output
 * folder calls for `restrictive`.
 */
#include "BatchConverter/BCControl/NamePattern.h"

#include <QFile>
#include <QFileInfo>

#include <sys/statfs.h>

namespace {

constexpr int kMaxWidth = 9;

// Takes ASCII digits only, and empty text does not count. So "{track:}" is refused, and an empty
// field is not padded into zeros.
bool isDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

// The names must be lower case, because parse() lowers a field's name before it looks it up here.
const QStringList& NamePattern::knownFields() {
    static const QStringList fields = {
        QStringLiteral("title"),       QStringLiteral("artist"),    QStringLiteral("album"),
        QStringLiteral("albumartist"), QStringLiteral("composer"),  QStringLiteral("genre"),
        QStringLiteral("year"),        QStringLiteral("track"),     QStringLiteral("tracktotal"),
        QStringLiteral("disc"),        QStringLiteral("disctotal"), QStringLiteral("comment"),
        QStringLiteral("filename"),    QStringLiteral("folder"),    QStringLiteral("format"),
        QStringLiteral("segment"),
    };
    return fields;
}

std::optional<NamePattern> NamePattern::parse(const QString& text, QString* error) {
    NamePattern pattern;
    // `group` is the number of the open bracket, or -1 outside one, and `groups` hands out the
    // next number. "[{disc}-]{track:02}" gives disc and "-" in group 0, then track with width 2 in
    // group -1.
    int group = -1;
    int groups = 0;
    QString literal;
    // Stores the literal collected so far. It has to run before `group` changes, or the text would
    // land in the wrong bracket group.
    const auto flush = [&] {
        if (!literal.isEmpty()) pattern.pieces_.push_back({literal, false, 0, group});
        literal.clear();
    };
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0) return fail(QStringLiteral("unclosed {"));
            const QString inside = text.mid(i + 1, close - i - 1);
            const qsizetype colon = inside.indexOf(QLatin1Char(':'));
            const QString name = (colon < 0 ? inside : inside.left(colon)).toLower();
            int width = 0;
            if (colon >= 0) {
                const QString digits = inside.mid(colon + 1);
                bool ok = isDigits(digits);
                // toInt() clears `ok` when the number overflows an int. "02" gives width 2, while
                // "0" and "10" are out of range and refused.
                width = ok ? digits.toInt(&ok) : 0;
                if (!ok || width < 1 || width > kMaxWidth)
                    return fail(NamePattern::tr("bad width in {%1}").arg(inside));
            }
            if (!knownFields().contains(name))
                return fail(NamePattern::tr("unknown field {%1}").arg(inside));
            flush();
            pattern.pieces_.push_back({name, true, width, group});
            i = close;
        } else if (c == QLatin1Char('}')) {
            return fail(QStringLiteral("} without {"));
        } else if (c == QLatin1Char('[')) {
            if (group >= 0) return fail(QStringLiteral("[ inside [ ]"));
            flush();
            group = groups++;
        } else if (c == QLatin1Char(']')) {
            if (group < 0) return fail(QStringLiteral("] without ["));
            flush();
            group = -1;
        } else {
            literal += c;
        }
    }
    if (group >= 0) return fail(QStringLiteral("unclosed ["));
    flush();
    if (pattern.pieces_.empty()) return fail(NamePattern::tr("the pattern is empty"));
    return pattern;
}

QString NamePattern::expand(const std::function<QString(const QString& field)>& value,
                            const QString& extension, const QString& fallback,
                            bool restrictive) const {
    // `values` runs parallel to `pieces_`, with literals left empty. `dropped` grows only as far
    // as the highest group that lost a field, so a group past its end is kept, as is one that
    // holds no field.
    std::vector<QString> values(pieces_.size());
    std::vector<bool> dropped;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (!piece.field) continue;
        QString text = value(piece.text).trimmed();
        // Pads plain numbers only: with width 2, "7" becomes "07", while "7/12" is left alone here
        // and becomes "7_12" below. Longer numbers are not cut.
        if (piece.width > 0 && isDigits(text) && text.size() < piece.width)
            text = QString(piece.width - text.size(), QLatin1Char('0')) + text;
        // A tag's "/" is part of its text, never a folder.
        values[i] = text.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (text.isEmpty() && piece.group >= 0) {
            if (dropped.size() <= size_t(piece.group)) dropped.resize(size_t(piece.group) + 1);
            dropped[size_t(piece.group)] = true;
        }
    }
    QString path;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.group >= 0 && size_t(piece.group) < dropped.size() &&
            dropped[size_t(piece.group)])
            continue;
        path += piece.field ? values[i] : piece.text;
    }
    // Only the pattern's own "/" still splits. Empty parts fall away, so "/a//b" gives "a/b" and
    // the path stays relative. With "{artist}/{title}" and no title, the artist becomes the file's
    // name instead of a folder.
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        const QString safe = safePart(part, restrictive);
        if (!safe.isEmpty()) parts << fitName(safe, QString());
    }
    // The last part names the file; with none, the fallback does.
    QString name = parts.isEmpty() ? safePart(fallback, restrictive) : parts.takeLast();
    // The fallback can come out empty too, and the extension needs a name in front of it.
    if (name.isEmpty()) name = QStringLiteral("_");
    parts << fitName(name, extension);
    return parts.join(QLatin1Char('/'));
}

QString NamePattern::safePart(const QString& part, bool restrictive) {
    QString safe;
    safe.reserve(part.size());
    for (QChar c : part) {
        const bool refused = c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f ||
                             (restrictive && QStringLiteral("\"*:<>?\\|").contains(c));
        safe += refused ? QLatin1Char('_') : c;
    }
    // Dots and spaces go one at a time, so "etc. ." ends as "etc". Here "." and ".." shrink to
    // nothing and expand() leaves the part out; otherwise they become "_" below.
    if (restrictive)
        while (!safe.isEmpty() &&
               (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' '))))
            safe.chop(1);
    if (safe == QLatin1String(".") || safe == QLatin1String("..")) return QStringLiteral("_");
    return safe.trimmed().isEmpty() ? QString() : safe;
}

// The limit counts UTF-8 bytes, not characters. With 255 bytes and "flac", the suffix takes 5 and
// leaves 250, so a name of 126 "é" (252 bytes) is cut to 125. When the suffix alone exceeds the
// limit, the name is cut to nothing and the suffix stays.
QString NamePattern::fitName(const QString& name, const QString& extension, int bytes) {
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    const int room = bytes - int(suffix.toUtf8().size());
    QString cut = name;
    // Whole characters only: a surrogate pair stays together.
    while (!cut.isEmpty() && cut.toUtf8().size() > room) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    }
    return cut + suffix;
}

bool NamePattern::refusesMoreCharacters(long type) {
    // vfat/msdos, exFAT, the old and the new kernel NTFS drivers, and FUSE block devices, which
    // on a desktop are NTFS-3G or exFAT: being careful there costs a few odd characters.
    constexpr long kMsdos = 0x4d44, kExfat = 0x2011BAB0, kNtfs = 0x5346544e, kNtfs3 = 0x7366746e,
                   kFuseblk = 0x65735546;
    return type == kMsdos || type == kExfat || type == kNtfs || type == kNtfs3 || type == kFuseblk;
}

long NamePattern::fileSystemTypeOfFolder(const QString& folder) {
    QString existing = QFileInfo(folder).absoluteFilePath();
    // The folder may not be made yet: the nearest one that is decides.
    while (!QFileInfo::exists(existing)) {
        // The path of "/" is "/" itself, which ends the climb at the root.
        const QString up = QFileInfo(existing).path();
        if (up == existing) break;
        existing = up;
    }
    struct statfs info {};
    // 0 matches none of the types in refusesMoreCharacters(), so an unknown file system counts as
    // an unrestricted one.
    if (::statfs(QFile::encodeName(existing).constData(), &info) != 0) return 0;
    return long(info.f_type);
}
