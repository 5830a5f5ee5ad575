/*
 * Checks that items and whole lists survive the way through CBOR and that damaged input is turned
 * away. Encoding goes from an item or list to a CBOR value and from there to bytes; decoding runs
 * the two stages back, and a test may enter at either one. Refusal has three forms: an undefined
 * value from the byte stage, a null pointer for an item or list, and an empty optional for a group
 * of items. Some numbers out of range are clamped instead, as the field table shows.
 */
#include "ReferenceListTestSupport.h"

#include "Editor/Model/ReferenceListArchive.h"

#include <QCborArray>
#include <QCborMap>

#include <limits>
#include <random>

using namespace modeltest;

namespace {

QByteArray bytesOf(const QCborValue& value) {
    return ReferenceListArchive::archivedDataWithRootObject(value);
}

// Runs both decoding stages in a row. The caller owns the item, and null means it was refused.
std::unique_ptr<BaseReferenceListItem> itemFromBytes(const QByteArray& bytes) {
    return ReferenceListArchive::decodeListItem(
        ReferenceListArchive::unarchiveObjectWithData(bytes));
}

class ItemRoundTrip : public ::testing::TestWithParam<ItemFields> {};

TEST_P(ItemRoundTrip, DecodesToTheSameKindAndFields) {
    const auto item = makeItem(GetParam());
    const auto decoded = itemFromBytes(bytesOf(ReferenceListArchive::encodeListItem(*item)));
    ASSERT_NE(decoded, nullptr);
    // typeid looks at the object behind the reference, so an item decoded as its base class fails
    // here even if the fields agree.
    EXPECT_EQ(typeid(*decoded), typeid(*item));
    EXPECT_EQ(fieldsOf(*decoded), GetParam());
    // A decoded item belongs to no list yet, so it must not carry a link to a predecessor.
    EXPECT_EQ(decoded->lastListItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemRoundTrip,
                         ::testing::Values(base(1.25, 0.1), audio("/tmp/a b.wav_0", 0.3, 7),
                                           audio("", 1, 2), silence(4, 2), ramp(0.7, 0.123, 1),
                                           ramp(0, 0, 0)));

TEST(ReferenceListArchive, ListsRoundTripWithTheirClassAndOrder) {
    auto list = makeList<AudioReferenceList>({audio("a_0", 0, 1), silence(0, 2)});
    // Inserting at 0 puts b_1 first in time although it is stored last. An archive that lost the
    // links would come back as a_0, silence, b_1.
    list->insertSerializedListItemsAtTime(itemsOf({audio("b_1", 3, 1)}),
                                          0); // container order != list order
    QCborMap archived = ReferenceListArchive::encodeReferenceList(*list);
    EXPECT_TRUE(archived.value(QStringLiteral("BRL_ListContainer")).isArray());

    const auto decoded = ReferenceListArchive::decodeReferenceList(
        ReferenceListArchive::unarchiveObjectWithData(bytesOf(archived)));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(typeid(*decoded), typeid(AudioReferenceList));
    EXPECT_EQ(fieldsOf(*decoded), fieldsOf(*list));
    EXPECT_TRUE(invariantsHold(*decoded));

    auto fades = makeList<FadeRatioReferenceList>({ramp(1, 0, 1), ramp(2, 1, 0.5)});
    // Skips the byte stage: a value that was never serialised must decode as well.
    const auto decodedFades = ReferenceListArchive::decodeReferenceList(
        ReferenceListArchive::encodeReferenceList(*fades));
    ASSERT_NE(decodedFades, nullptr);
    EXPECT_EQ(typeid(*decodedFades), typeid(FadeRatioReferenceList));
    EXPECT_EQ(fieldsOf(*decodedFades), fieldsOf(*fades));

    // An empty list has to come back as a list without a head, since null would mean that it was
    // refused.
    FadeRatioReferenceList empty;
    const auto decodedEmpty =
        ReferenceListArchive::decodeReferenceList(ReferenceListArchive::encodeReferenceList(empty));
    ASSERT_NE(decodedEmpty, nullptr);
    EXPECT_EQ(decodedEmpty->listHead(), nullptr);
}

TEST(ReferenceListArchive, SerializedItemsKeepMixedKindsOrRefuseAForeignOne) {
    const SerializedListItems items = itemsOf({audio("a_0", 0, 1), ramp(1, 1, 1)});
    const QCborArray array = ReferenceListArchive::encodeSerializedListItems(items);
    const auto all = ReferenceListArchive::decodeSerializedListItems(array);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(fieldsOf(*all), fieldsOf(items));
    // One item of another kind refuses the whole array; it is not just left out.
    EXPECT_FALSE(ReferenceListArchive::decodeSerializedListItemsOf<AudioReferenceListItem>(array));
    EXPECT_TRUE(ReferenceListArchive::decodeSerializedListItemsOf<AudioReferenceListItem>(
        ReferenceListArchive::encodeSerializedListItems(itemsOf({audio("a_0", 0, 1)}))));

    QCborMap mixedList;
    mixedList.insert(ReferenceListArchive::kClassKey, QStringLiteral("FadeRatioReferenceList"));
    mixedList.insert(QStringLiteral("BRL_ListContainer"), array);
    // Each item in the array is valid by itself, but the audio item cannot go into a fade list.
    EXPECT_EQ(ReferenceListArchive::decodeReferenceList(mixedList), nullptr);
}

// A valid item for the tests to spoil one entry at a time: start point 0, length 2, gains 0.5 to
// 1.
QCborMap fadeItemMap() {
    return ReferenceListArchive::encodeListItem(FadeRatioReferenceListItem(0, 2, 0.5, 1));
}

struct FieldCase {
    const char* name;
    const char* key;
    QCborValue value; // undefined: remove the key
    bool accepted;
    // Compared for accepted rows only; refused rows put 0 here as a filler.
    double stored;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodedField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DecodedField, IsRefusedOrClamped) {
    QCborMap map = fadeItemMap();
    const QString key = QString::fromLatin1(GetParam().key);
    if (GetParam().value.isUndefined())
        map.remove(key);
    else
        map.insert(key, GetParam().value);
    const auto item = ReferenceListArchive::decodeListItem(map);
    ASSERT_EQ(item != nullptr, GetParam().accepted);
    // Refused rows end here, so the chain below needs to know only the number fields, and its last
    // branch can stand for ItemEndValue.
    if (!item) return;
    const ItemFields f = fieldsOf(*item);
    const double stored = key == QLatin1String("BRLI_ItemStartPoint")    ? f.startPoint
                          : key == QLatin1String("BRLI_ItemRangeLength") ? f.rangeLength
                          : key == QLatin1String("ItemStartValue")       ? f.startValue
                                                                         : f.endValue;
    EXPECT_EQ(stored, GetParam().stored);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A negative length or gain becomes 0 and a gain of 1e9 becomes the highest gain. NaN, infinity,
// text and missing keys are refused, and so is a length of 1e300 although it is finite. The
// integer 7 has its own row because CBOR keeps integers and doubles as separate types.
INSTANTIATE_TEST_SUITE_P(
    Values, DecodedField,
    ::testing::Values(
        FieldCase{"NegativeLength", "BRLI_ItemRangeLength", QCborValue(-3.0), true, 0},
        FieldCase{"IntegerLength", "BRLI_ItemRangeLength", QCborValue(7), true, 7},
        FieldCase{"NaNLength", "BRLI_ItemRangeLength", QCborValue(kNaN), false, 0},
        FieldCase{"InfiniteStart", "BRLI_ItemStartPoint", QCborValue(kInf), false, 0},
        FieldCase{"HugeLength", "BRLI_ItemRangeLength", QCborValue(1e300), false, 0},
        FieldCase{"TextLength", "BRLI_ItemRangeLength", QCborValue(QStringLiteral("2")), false, 0},
        FieldCase{"MissingLength", "BRLI_ItemRangeLength", QCborValue(), false, 0},
        // An amplified span keeps its gain through the clipboard and a session.
        FieldCase{"GainAboveOne", "ItemStartValue", QCborValue(4.5), true, 4.5},
        FieldCase{"GainPastTheHighest", "ItemStartValue", QCborValue(1e9), true,
                  FadeRatioReferenceListItem::kHighestGain},
        FieldCase{"NegativeGain", "ItemEndValue", QCborValue(-1.0), true, 0},
        FieldCase{"NaNGain", "ItemEndValue", QCborValue(kNaN), false, 0},
        FieldCase{"MissingGain", "ItemStartValue", QCborValue(), false, 0},
        FieldCase{"UnknownClass", "$class", QCborValue(QStringLiteral("NSObject")), false, 0},
        FieldCase{"ClassNotText", "$class", QCborValue(3), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceListArchive, NameMustBeTextWhenPresent) {
    QCborMap map =
        ReferenceListArchive::encodeListItem(AudioReferenceListItem(QStringLiteral("a_0"), 0, 1));
    // insert replaces the value under an existing key, so apart from its name the map stays a
    // valid audio item.
    map.insert(QStringLiteral("ItemAudioNameID"), QCborArray{1, 2});
    EXPECT_EQ(ReferenceListArchive::decodeListItem(map), nullptr);
    // Null stands for no name, and an audio item without a name counts as silence.
    map.insert(QStringLiteral("ItemAudioNameID"), QCborValue(QCborValue::Null));
    const auto silent = ReferenceListArchive::decodeListItem(map);
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(static_cast<const AudioReferenceListItem&>(*silent).isSilence());
}

TEST(ReferenceListArchive, WrongShapesAreRefused) {
    EXPECT_EQ(ReferenceListArchive::decodeListItem(QCborValue(5)), nullptr);
    EXPECT_EQ(ReferenceListArchive::decodeListItem(QCborArray{1}), nullptr);
    EXPECT_FALSE(ReferenceListArchive::decodeSerializedListItems(QCborValue(QStringLiteral("x"))));
    // The valid first element does not save the array: the 4 after it refuses both.
    EXPECT_FALSE(ReferenceListArchive::decodeSerializedListItems(QCborArray{fadeItemMap(), 4}));
    EXPECT_EQ(ReferenceListArchive::decodeReferenceList(QCborMap{}), nullptr);
    QCborMap noContainer;
    noContainer.insert(ReferenceListArchive::kClassKey, QStringLiteral("AudioReferenceList"));
    EXPECT_EQ(ReferenceListArchive::decodeReferenceList(noContainer), nullptr);

    // A failed decode leaves an existing list as it was.
    auto list = makeList<AudioReferenceList>({audio("a_0", 0, 1)});
    // Class and container are both present now; what is wrong is a fade item inside an audio list.
    noContainer.insert(QStringLiteral("BRL_ListContainer"), QCborArray{fadeItemMap()});
    EXPECT_FALSE(list->initWithCoder(noContainer));
    EXPECT_EQ(fieldsOf(*list), (std::vector{audio("a_0", 0, 1)}));
}

TEST(ReferenceListArchive, HostileBytesNeverCrash) {
    auto list =
        makeList<FadeRatioReferenceList>({ramp(1, 0, 1), ramp(2, 1, 0.5), ramp(0.5, 0.5, 0.5)});
    const QByteArray good = bytesOf(ReferenceListArchive::encodeReferenceList(*list));

    // No proper prefix of an encoded CBOR value is complete, so each cut, the empty one included,
    // must give null.
    for (qsizetype cut = 0; cut < good.size(); ++cut) // every truncation
        EXPECT_EQ(ReferenceListArchive::decodeReferenceList(
                      ReferenceListArchive::unarchiveObjectWithData(good.left(cut))),
                  nullptr);

    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        // One to four bytes are overwritten with random ones; two of them may hit the same
        // position.
        const int flips = 1 + int(random() % 4);
        for (int f = 0; f < flips; ++f)
            bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
        const auto decoded = ReferenceListArchive::decodeReferenceList(
            ReferenceListArchive::unarchiveObjectWithData(bytes));
        // A change can leave a valid archive, for example if it touches only a gain, so decoding
        // may succeed. The list it returns must then be consistent.
        if (decoded) {
            EXPECT_TRUE(invariantsHold(*decoded));
        }
    }
    // Pure noise of 0 to 63 bytes. The results are dropped, because returning from the calls is
    // the whole check.
    for (int round = 0; round < 1000; ++round) {
        QByteArray bytes(qsizetype(random() % 64), '\0');
        for (auto& byte : bytes)
            byte = char(random());
        ReferenceListArchive::decodeReferenceList(
            ReferenceListArchive::unarchiveObjectWithData(bytes));
        ReferenceListArchive::decodeSerializedListItems(
            ReferenceListArchive::unarchiveObjectWithData(bytes));
    }
}

TEST(ReferenceListArchive, HugeOrDeepHeadersAreRefusedCheaply) {
    // An array claiming 2^60 elements, with none present.
    const QByteArray hugeArray = QByteArray::fromHex("9b1000000000000000");
    // Reserving space for the claimed count would exhaust memory; the answer has to be a plain
    // undefined value.
    EXPECT_TRUE(ReferenceListArchive::unarchiveObjectWithData(hugeArray).isUndefined());
    // A text string claiming 4 GiB.
    EXPECT_TRUE(ReferenceListArchive::unarchiveObjectWithData(QByteArray::fromHex("7affffffff41"))
                    .isUndefined());
    // Arrays nested a hundred thousand deep.
    EXPECT_TRUE(ReferenceListArchive::unarchiveObjectWithData(QByteArray(100000, char(0x81)))
                    .isUndefined());
    // Trailing bytes after a complete value.
    const QByteArray good =
        bytesOf(ReferenceListArchive::encodeListItem(BaseReferenceListItem(0, 1)));
    EXPECT_TRUE(ReferenceListArchive::unarchiveObjectWithData(good + "x").isUndefined());
    // The same bytes without the tail decode, so the extra byte alone causes the refusal above.
    EXPECT_NE(itemFromBytes(good), nullptr);

    QCborArray many;
    const QCborMap item = ReferenceListArchive::encodeListItem(BaseReferenceListItem(0, 1));
    // The <= appends one item more than the limit. Each item is valid, so the count alone is the
    // reason for the refusal.
    for (qsizetype k = 0; k <= ReferenceListArchive::kMaxArchivedListItems; ++k)
        many.append(item);
    EXPECT_FALSE(ReferenceListArchive::decodeSerializedListItems(many));
}

} // namespace
