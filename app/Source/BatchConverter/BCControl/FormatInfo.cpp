/*
 * Parses a property list with libplist into a hash of entries by format name, plus a list of the
 * names that keeps the table order the hash loses. The bundled resource and a path both end in
 * fromBytes, where readEntry turns each format's dictionary into an Entry; a failure on the way
 * leaves the table empty. Option values stay as read until a lookup asks for one, and only then
 * become a rate or a layout name. The record for the encoder is put together from those same
 * lookups.
 */
#include "FormatInfo.h"

#include <QFile>
#include <QFileInfo>

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// Only the root goes into a PlistPtr: freeing it frees the whole tree, so nodes reached from it
// are borrowed and must not be freed or kept beyond it.
struct PlistFreer {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFreer>;

// Not translated: keys of the format table
const char* const kParameterKeys[] = {"SampleRate", "Channel", "BitRate"};

// The value under `key`, or none when `node` is not a dictionary.
plist_t itemOf(plist_t node, const char* key) {
    if (!node || plist_get_node_type(node) != PLIST_DICT) return nullptr;
    return plist_dict_get_item(node, key);
}

// Null passes through here, itemOf and stringOf, so lookups can be nested without checks: a
// missing outer dictionary ends as an empty string.
plist_t dictItem(plist_t node, const char* key) {
    plist_t item = itemOf(node, key);
    return item && plist_get_node_type(item) == PLIST_DICT ? item : nullptr;
}

QString stringOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) return {};
    // Not plist_get_string_val: it asserts that the text holds no NUL, which a binary list
    // may well contain.
    uint64_t length = 0;
    // Points into the node itself, so there is nothing to free.
    const char* text = plist_get_string_ptr(node, &length);
    if (!text) return {};
    return QString::fromUtf8(text, qsizetype(std::min<uint64_t>(length, std::strlen(text))));
}

// The text of a dictionary key up to its first NUL; false for one longer than any format name.
// libplist's own key getter asserts that a key holds no NUL, which a binary list may break, so
// the text is found through comparisons alone, one byte at a time by bisection.
bool keyTextOf(plist_t key, std::string* text) {
    // For a key "MP3" the first byte, 77, is found by trying 128, 64, 96, 80, 72, 76, 78 and 77;
    // the next round then searches behind "M".
    constexpr size_t kLongestKey = 256;
    text->clear();
    while (text->size() < kLongestKey) {
        const size_t n = text->size() + 1;
        // The n bytes include the terminator of the text, so equality means that the key ends here
        // too. An empty key matches in the first round.
        if (plist_key_val_compare_with_size(key, text->c_str(), n) == 0) return true;
        int low = 1, high = 255;
        // A place for the byte being searched; each try overwrites it, so the length compared
        // stays n.
        text->push_back('\0');
        while (low <= high) {
            const int middle = (low + high) / 2;
            text->back() = static_cast<char>(middle);
            const int order = plist_key_val_compare_with_size(key, text->c_str(), n);
            if (order == 0) break;
            if (order > 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        // The range ran empty without a match, so another round could not extend the text
        // correctly.
        if (low > high) return false;
    }
    // The end of a key is tested only at the top of the loop, so 255 bytes is the longest key
    // accepted.
    return false;
}

// Numbers keep their value, texts stay texts (read later as numbers or layout names);
// anything else has no usable value.
QVariant valueOf(plist_t node) {
    if (!node) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_REAL: {
        double real = 0;
        plist_get_real_val(node, &real);
        return real;
    }
    case PLIST_UINT: {
        // libplist keeps every <integer> as 64 bits; negative ones come back two's complement.
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        // Integers become doubles like reals, so floatValueOf has a single numeric type to handle.
        return static_cast<double>(static_cast<int64_t>(bits));
    }
    case PLIST_STRING:
        return stringOf(node);
    default:
        return {};
    }
}

// Truncates toward zero; a value an int32 cannot hold, or a negative one, is not a rate.
int32_t truncatedRate(float value) {
    // The int32 maximum rounds up to 2147483648 as a float, so >= is needed to refuse that value
    // as well. NaN and infinity must go first, since casting them is undefined.
    if (!std::isfinite(value) || value < 0.0f ||
        value >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(value);
}

} // namespace

FormatInfo FormatInfo::fromResource() {
    return fromFile(QStringLiteral(":/FormatInfo.plist"));
}

FormatInfo FormatInfo::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return fromBytes(file.readAll());
}

FormatInfo FormatInfo::fromBytes(const QByteArray& bytes) {
    FormatInfo info;
    // The parser takes a 32-bit length, so a larger array must be refused before the cast below
    // could shorten it.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int32_t>::max()) return info;
    plist_t raw = nullptr;
    plist_from_memory(bytes.constData(), static_cast<uint32_t>(bytes.size()), &raw);
    // Takes ownership before the type is checked, so a list whose root is not a dictionary is
    // freed on the early return. A failed parse shows as a null root.
    const PlistPtr root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return info;

    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root.get(), &it);
    for (;;) {
        plist_t node = nullptr;
        // No key is requested here, because keyTextOf reads it from the item's key node instead. A
        // null node marks the end of the dictionary.
        plist_dict_next_item(root.get(), it, nullptr, &node);
        if (!node) break;
        std::string name;
        if (!keyTextOf(plist_dict_item_get_key(node), &name)) continue;
        const QString format = QString::fromStdString(name);
        // The first of two equal names wins. Skipping the second keeps formatNames_ free of
        // repeats and in step with entries_, which later loops index by those names.
        if (plist_get_node_type(node) != PLIST_DICT || info.entries_.contains(format)) continue;

        info.formatNames_.append(format);
        info.entries_.insert(format, readEntry(node));
    }
    // The iterator is a separate malloc allocation that freeing the root does not cover; the loop
    // has no return, so this line is always reached.
    std::free(it);
    return info;
}

// Parts of the wrong type are skipped, so a damaged entry reads as one lacking them.
FormatInfo::Entry FormatInfo::readEntry(void* node) {
    Entry entry;
    // Not translated: keys of the format table
    entry.codec = stringOf(itemOf(dictItem(node, "Codec"), "Default"));
    entry.pathExtention = stringOf(itemOf(node, "PathExtention"));
    // Lowered once here, so shortNameWithFormat can return it as it stands.
    entry.shortName = stringOf(itemOf(node, "ShortName")).toLower();
    entry.tagType = Lirotag::fileTypeNamed(stringOf(itemOf(node, "TagType")));
    for (const char* key : kParameterKeys) {
        plist_t param = dictItem(node, key);
        // A parameter that is absent gets no entry at all, so parameter() returns null for it and
        // its choices are empty.
        if (!param) continue;
        Parameter parameter;
        // Not translated: keys of the format table
        parameter.defaultTitle = stringOf(itemOf(param, "Default"));
        plist_t options = itemOf(param, "ValueArray");
        if (options && plist_get_node_type(options) == PLIST_ARRAY) {
            const uint32_t count = plist_array_get_size(options);
            for (uint32_t i = 0; i < count; ++i) {
                plist_t option = plist_array_get_item(options, i);
                // Only options that are not dictionaries are dropped; one lacking its title or
                // value stays, with an empty title or an invalid value.
                if (!option || plist_get_node_type(option) != PLIST_DICT) continue;
                parameter.valueArray.append(
                    // Not translated: keys of the format table
                    {stringOf(itemOf(option, "Show")), valueOf(itemOf(option, "Value"))});
            }
        }
        entry.parameters.insert(QString::fromLatin1(key), parameter);
    }
    return entry;
}

// The pointer leads into entries_, so it is good only while this object lives and its table is
// unchanged; callers use it within one call.
const FormatInfo::Parameter* FormatInfo::parameter(const QString& format,
                                                   const QString& key) const {
    const auto entry = entries_.constFind(format);
    if (entry == entries_.cend()) return nullptr;
    const auto param = entry->parameters.constFind(key);
    return param == entry->parameters.cend() ? nullptr : &*param;
}

FormatInfo::Choices FormatInfo::getResultsDicFor(const QString& key, const QString& format) const {
    Choices choices;
    if (const Parameter* param = parameter(format, key)) {
        for (const Option& option : param->valueArray)
            choices.array.append(option.show);
        choices.defaultSelect = param->defaultTitle;
    }
    return choices;
}

QString FormatInfo::getCodecWithFormat(const QString& format) const {
    const auto entry = entries_.constFind(format);
    return entry == entries_.cend() ? QString() : entry->codec;
}

QString FormatInfo::pathExtentionWithFormat(const QString& format) const {
    const auto entry = entries_.constFind(format);
    return entry == entries_.cend() ? QString() : entry->pathExtention;
}

QString FormatInfo::shortNameWithFormat(const QString& format) const {
    const auto entry = entries_.constFind(format);
    return entry == entries_.cend() ? QString() : entry->shortName;
}

QString FormatInfo::formatForName(const QString& name) const {
    // An exact format name goes before any short name, so a short name can't hide a format.
    if (entries_.contains(name)) return name;
    for (const QString& format : formatNames_) {
        const QString& shortName = entries_[format].shortName;
        // Without the empty check, a format lacking a short name would answer to an empty name.
        if (!shortName.isEmpty() && shortName.compare(name, Qt::CaseInsensitive) == 0)
            return format;
    }
    return {};
}

Lirotag::FileType FormatInfo::tagFileTypeWithFormat(const QString& format) const {
    const auto entry = entries_.constFind(format);
    return entry == entries_.cend() ? Lirotag::FileType::None : entry->tagType;
}

Lirotag::FileType FormatInfo::tagFileTypeForPath(const QString& path) const {
    static const QHash<QString, QString> kVariants = {
        {"aif", "aiff"}, {"oga", "ogg"}, {"mp4", "m4a"}, {"m4b", "m4a"}, {"asf", "wma"}};
    QString extension = QFileInfo(path).suffix().toLower();
    // An extension that is no variant is its own default: "song.M4B" is looked up as "m4a",
    // "song.flac" as "flac".
    extension = kVariants.value(extension, extension);
    for (const QString& format : formatNames_)
        if (entries_[format].pathExtention.compare(extension, Qt::CaseInsensitive) == 0)
            return entries_[format].tagType;
    return Lirotag::FileType::None;
}

// The position is the engine's number, 0 for "mp3" and 8 for "flac", so reordering or inserting
// names would change which format a number selects.
const QStringList& FormatInfo::editorShortNames() {
    static const QStringList names = {"mp3", "m4a", "wav",  "ac3", "wma", "ogg",
                                      "mka", "au",  "flac", "caf", "aiff"};
    return names;
}

QString FormatInfo::editorFormatForNumber(int32_t number) const {
    // Checked before indexing; a number in range still gives an empty name when the table lacks
    // that short name.
    if (number < 0 || number >= editorShortNames().size()) return {};
    return formatForName(editorShortNames()[number]);
}

QVariant FormatInfo::getValueWithTypeFormat(const QString& key, const QString& format,
                                            const QString& title) const {
    if (const Parameter* param = parameter(format, key))
        for (const Option& option : param->valueArray)
            if (option.show == title) return option.value;
    return {};
}

float FormatInfo::floatValueOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) return static_cast<float>(value.toDouble());
    if (value.typeId() != QMetaType::QString) return 0.0f;
    // from_chars accepts neither leading whitespace nor a plus sign, so both are removed before it
    // runs.
    const QByteArray text = value.toString().trimmed().toUtf8();
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    float result = 0.0f;
    // from_chars ignores the locale, which a decimal point in the table must not depend on.
    if (std::from_chars(first, last, result).ec != std::errc()) return 0.0f;
    return result;
}

int32_t FormatInfo::sampleRateFor(const QString& format, const QString& title) const {
    return truncatedRate(floatValueOf(getValueWithTypeFormat("SampleRate", format, title)));
}

int32_t FormatInfo::bitRateFor(const QString& format, const QString& title) const {
    const float kbps = floatValueOf(getValueWithTypeFormat("BitRate", format, title));
    // Scaled before truncating, so a fraction of a kilobit survives: 63.5 becomes 63500.
    return truncatedRate(kbps * 1000.0f);
}

QString FormatInfo::channelLayoutNameFor(const QString& format, const QString& title) const {
    // Not translated: keys of the format table
    const QVariant value = getValueWithTypeFormat("Channel", format, title);
    // A numeric value gives no name; toString alone would turn it into digits.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

CVFFMovieFileOutputFormat FormatInfo::movieFormatFor(const QString& format,
                                                     const QString& sampleRateTitle,
                                                     const QString& channelTitle,
                                                     const QString& bitRateTitle) const {
    // Value-initialised, so the fields not set below are zero.
    CVFFMovieFileOutputFormat record{};
    record.audio_codec = cv_get_codec_id_by_name(getCodecWithFormat(format).toUtf8().constData());
    record.sample_rate = sampleRateFor(format, sampleRateTitle);
    // Held in a variable because the pointer taken from it is used in the next statement.
    const QByteArray layoutName = channelLayoutNameFor(format, channelTitle).toUtf8();
    record.channel_layout = cv_get_channel_layout_by_name(layoutName.constData());
    record.audio_bitrate = bitRateFor(format, bitRateTitle);
    return record;
}

// A default title that matches no option is not replaced by another: its rate comes out as 0 or
// its layout name empty.
CVFFMovieFileOutputFormat FormatInfo::defaultMovieFormatFor(const QString& format) const {
    return movieFormatFor(format, getResultsDicFor("SampleRate", format).defaultSelect,
                          // Not translated: keys of the format table
                          getResultsDicFor("Channel", format).defaultSelect,
                          getResultsDicFor("BitRate", format).defaultSelect);
}
