// Session files: a user may open anything as one. Whatever decodes is rebuilt into edit lists,
// edited, and saved again, which must read back; a refusal must say why.
#include "FuzzTarget.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/EditSession.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/UndoManager.h"

#include <cstdlib>

namespace {

// Rebuilds both lists of a channel, makes one deletion in each and undoes it, then queries the
// restored lists.
void editChannel(const EditSession::Channel& channel) {
    UndoManager undo;
    undo.setGroupsByEvent(false);
    auto audio = AudioReferenceList::baseReferenceListWithSerializedListItems(channel.audioItems);
    auto fades =
        FadeRatioReferenceList::baseReferenceListWithSerializedListItems(channel.fadeItems);
    // The casts give both pointers one type, which the braced list needs.
    for (BaseReferenceList* list : {static_cast<BaseReferenceList*>(audio.get()),
                                    static_cast<BaseReferenceList*>(fades.get())}) {
        // A list that could not be built is passed over, here and below.
        if (!list) continue;
        list->setUndoManager(&undo);
        const double length = list->getAbsoluteTimeLength();
        undo.beginUndoGrouping();
        // A length of 8 loses the stretch from 2 to 4.
        list->deleteFromTo(length / 4, length / 2);
        undo.endUndoGrouping();
        // Emptying the undo stack here means the second list starts without the first one's edits.
        while (undo.canUndo())
            undo.undo();
        list->setUndoManager(nullptr);
    }
    if (fades) fades->getFadeRatioAtTime(fades->getAbsoluteTimeLength() / 3);
    if (audio) audio->availableDuplication();
}

} // namespace

void fuzzInitialize() {}

// "refused", or "decoded" with the session's number of sources and marks.
std::string fuzzOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    std::optional<EditSession> session = EditSession::fromArchivedData(bytes, &reason);
    if (!session) {
        // Aborting is how a broken rule becomes a finding: the fuzzer records the crash with its
        // input.
        if (reason.isEmpty()) std::abort();
        return "refused";
    }
    for (const EditSession::Channel& channel : session->channels)
        editChannel(channel);
    // Counted before the session is changed, so the outcome describes the input.
    const size_t sources = session->sources.size(), marks = session->marks.size();
    // Index 0 exists only when there is a source.
    if (sources > 0) session->moveSource(0, QStringLiteral("/located/again.wav"));
    // Checks the session with its source moved, not just as it was read.
    if (!EditSession::fromArchivedData(session->archivedData(), &reason)) std::abort();
    return "decoded " + std::to_string(sources) + " sources " + std::to_string(marks) + " marks";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzOneInput(data, size);
    return 0;
}
