// tessaro-bench edits N [ROUNDS]: times the editing operations of one channel (an audio list and
// a fade list of N items each, sharing an undo stack) at random places.
#include "BenchCommand.h"

#include "Editor/Model/AudioReferenceList.h"
#include "Editor/Model/FadeRatioReferenceList.h"
#include "Editor/Model/UndoManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its values by copy because it sorts them. An empty list gives 0, and an even count gives
// the mean of the two middle values: 1, 2, 4, 10 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

int runEdits(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: tessaro-bench edits N [ROUNDS]\n");
        return 2;
    }
    // Text that is no number parses as 0 and is raised to 1, as is a negative count. At least one
    // item and one round therefore exist, which the maxima printed at the end depend on.
    const long count = std::max(1L, std::strtol(args[0].c_str(), nullptr, 10));
    const int rounds = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 40;

    // Items of 0.25 s to 1 s, the way a much edited recording ends up.
    std::mt19937 random(7);
    SerializedListItems audioItems;
    SerializedListItems fadeItems;
    for (long k = 0; k < count; ++k) {
        // One of 0.25, 0.5, 0.75 or 1.0 s. The audio item and the fade item of a step share it, so
        // both lists start out with the same boundaries and total length.
        const double length = 0.25 * double(1 + random() % 4);
        // Every fifth item (k = 4, 9, ...) gets an empty name; the others cycle through take0,
        // take1 and take2.
        audioItems.append(std::make_unique<AudioReferenceListItem>(
            k % 5 == 4 ? QString() : QStringLiteral("/tmp/take%1.wav_0").arg(k % 3), double(k),
            length));
        fadeItems.append(std::make_unique<FadeRatioReferenceListItem>(0.0, length, 1.0, 0.5));
    }
    UndoManager undo;
    // Groups are opened and closed by hand in timed, so the edits to both lists in one operation
    // form one undo step.
    undo.setGroupsByEvent(false);
    auto audio = AudioReferenceList::baseReferenceListWithSerializedListItems(audioItems);
    auto fade = FadeRatioReferenceList::baseReferenceListWithSerializedListItems(fadeItems);
    audio->setUndoManager(&undo);
    fade->setUndoManager(&undo);

    std::map<std::string, std::vector<double>> timings;
    std::vector<double> all;
    // Opening and closing the undo group count towards the measured time. Each result goes under
    // its own name and into the overall list.
    const auto timed = [&](const char* name, auto&& operation) {
        const Clock::time_point start = Clock::now();
        undo.beginUndoGrouping();
        operation();
        undo.endUndoGrouping();
        const double ms = millisecondsSince(start);
        timings[name].push_back(ms);
        all.push_back(ms);
    };
    // Spans of about two seconds, off the item boundaries.
    const auto spanStart = [&] {
        const double length = audio->getAbsoluteTimeLength();
        // The 2.5 s margin exceeds the longest span used, 2.1 s: in a 100 s list the latest start
        // is 97.5 and a cut ends by 99.6. A list shorter than the margin always starts at 0.
        return std::uniform_real_distribution<double>(0.0, std::max(0.0, length - 2.5))(random);
    };

    for (int round = 0; round < rounds; ++round) {
        SerializedListItems copiedAudio;
        SerializedListItems copiedFade;
        double a = spanStart();
        timed("cut", [&] {
            // The copies must be taken before the deletion, since the insert further down puts
            // them back. Both lists get the same range, which keeps them aligned in time.
            copiedAudio = audio->duplicationFromTo(a, a + 2.1);
            copiedFade = fade->duplicationFromTo(a, a + 2.1);
            audio->deleteFromTo(a, a + 2.1);
            fade->deleteFromTo(a, a + 2.1);
        });
        a = spanStart();
        timed("delete", [&] {
            audio->deleteFromTo(a, a + 1.3);
            fade->deleteFromTo(a, a + 1.3);
        });
        // Drawn afresh before each operation, because the edits before it changed the length.
        a = spanStart();
        timed("insert", [&] {
            audio->insertSerializedListItemsAtTime(copiedAudio, a);
            fade->insertSerializedListItemsAtTime(copiedFade, a);
        });
        a = spanStart();
        timed("fade", [&] { fade->fadeFromToWithAscending(a, a + 1.7, round % 2 == 0); });
        const Clock::time_point start = Clock::now();
        // The last closed group is the fade, so this takes back the fade alone and leaves the cut,
        // delete and insert in place. It is timed by hand because timed would open a new group
        // around it.
        undo.undo();
        const double ms = millisecondsSince(start);
        timings["undo"].push_back(ms);
        all.push_back(ms);
    }

    for (const auto& [name, values] : timings)
        std::printf("%-7s median %.3f ms, max %.3f ms (%zu runs)\n", name.c_str(), median(values),
                    *std::max_element(values.begin(), values.end()), values.size());
    std::printf("lists now hold %zu audio and %zu fade items\n", audio->listItemsContainer().size(),
                fade->listItemsContainer().size());
    // Covers five timings a round, undo included: 200 for the default 40 rounds.
    std::printf("edit ops on %ld items: median %.3f ms, max %.3f ms\n", count, median(all),
                *std::max_element(all.begin(), all.end()));
    return 0;
}

const bool registered = registerBenchCommand({"edits", "N [ROUNDS]", runEdits});

} // namespace
