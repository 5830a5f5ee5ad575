// The edit-data archive: the clipboard carries it between processes, so any bytes may arrive.
// Whatever decodes is also pasted and edited, as the editor would do with it.
#include "FuzzTarget.h"

#include "Editor/Model/AudioEditChannelCopy.h"
#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/ReferenceListArchive.h"
#include "Editor/Model/UndoManager.h"

#include <QCborArray>

#include <cstddef>
#include <cstdint>

namespace {

// Runs a fixed series of edits on the list, encodes the edited result, then undoes everything. The
// list's real type decides which extra calls it gets.
void editDecodedList(BaseReferenceList& list) {
    UndoManager undo;
    // Groups are opened and closed by hand in step, one around each edit.
    undo.setGroupsByEvent(false);
    list.setUndoManager(&undo);
    auto step = [&undo](auto edit) {
        undo.beginUndoGrouping();
        edit();
        undo.endUndoGrouping();
    };
    // Measured once, before the edits, so later positions are fractions of the original length.
    // With 60, the copy takes 20 to 40, the deletion 15 to 30, and the paste goes in at 12.
    const double length = list.getAbsoluteTimeLength();
    SerializedListItems middle;
    step([&] { middle = list.duplicationFromTo(length / 3, 2 * length / 3); });
    step([&] { list.deleteFromTo(length / 4, length / 2); });
    step([&] { list.insertSerializedListItemsAtTime(middle, length / 5); });
    if (auto* fades = dynamic_cast<FadeRatioReferenceList*>(&list)) {
        step([&] { fades->fadeFromToWithAscending(0.0, length / 2, true); });
        fades->getFadeRatioAtTime(length / 7);
    }
    if (auto* audio = dynamic_cast<AudioReferenceList*>(&list)) audio->availableDuplication();
    ReferenceListArchive::encodeReferenceList(list);
    while (undo.canUndo())
        undo.undo();
    // The list belongs to the caller and outlives the local undo manager, so it must not keep the
    // pointer.
    list.setUndoManager(nullptr);
}

// False means only that the value did not decode as a channel copy; what the edits return is not
// looked at.
bool pasteChannelCopy(const QCborValue& value) {
    const std::optional<AudioEditChannelCopy> copy = AudioEditChannelCopy::fromArchivedMap(value);
    if (!copy) return false;
    AudioReferenceList audio;
    audio.insertSerializedListItemsAtTime(copy->audioReferenceListItems, 0.0);
    FadeRatioReferenceList fades;
    fades.insertSerializedListItemsAtTime(copy->fadeRatioReferenceListItems, 0.0);
    // Needs the audio pasted first, since its length is what the fades are asked to cover.
    fades.availableDuplicationOfAvailableLength(audio.getAvailableTimeLength());
    copy->archivedMap();
    return true;
}

} // namespace

void fuzzInitialize() {}

// "refused", or which of the decoders took the bytes.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QCborValue root = ReferenceListArchive::unarchiveObjectWithData(bytes);
    std::string outcome;
    // The decoders are not alternatives: each gets the same root, and each success adds its word,
    // in the order list, items, copy.
    if (auto list = ReferenceListArchive::decodeReferenceList(root)) {
        editDecodedList(*list);
        outcome += " list";
    }
    if (auto items = ReferenceListArchive::decodeSerializedListItems(root)) {
        // Bare items come without a list, so an audio list is made to hold them.
        AudioReferenceList list;
        list.insertSerializedListItemsAtTime(*items, 0.0);
        editDecodedList(list);
        outcome += " items";
    }
    bool pasted = pasteChannelCopy(root);
    if (root.isArray())
        for (const QCborValue& element : root.toArray())
            pasted = pasteChannelCopy(element) || pasted;
    if (pasted) outcome += " copy";
    return outcome.empty() ? "refused" : "decoded" + outcome;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(data, size);
    return 0;
}
