// Random edit sequences on an audio list and a fade list sharing one undo stack, as a channel
// does: after every step the invariants hold, copies leave the lists as they were, and undoing
// then redoing every step walks back and forth through exactly the states the edits produced.
#include "ReferenceListTestSupport.h"

#include <cmath>
#include <random>

using namespace modeltest;

namespace {

// Both lists' fields copied by value, so a snapshot stays as it was while later edits change the
// live lists.
struct Channel {
    std::vector<ItemFields> audio;
    std::vector<ItemFields> fade;
};

// Times either on a binary grid, where every sum is exact and undo must restore bit for bit, or
// on a decimal grid as a user's selections give them, where rounding is real.
class Generator {
public:
    Generator(unsigned seed, bool decimal) : random_(seed), decimal_(decimal) {}

    // Reaches from one second before the start to at least one past the end, so edits get times
    // outside the lists as well. With length 4 on the binary grid, ceil(6 * 8) = 48 steps give -1
    // to 5.
    double time(double length) {
        const int steps = int(std::ceil((length + 2) * grid()));
        return std::uniform_int_distribution<int>(0, steps)(random_) / grid() - 1;
    }
    // Otherwise at least one grid step and at most 4 s; a zero length comes up about one time in
    // ten, and only where the caller allows it.
    double length(bool allowZero) {
        if (allowZero && chance(0.1)) return 0;
        return std::uniform_int_distribution<int>(1, int(4 * grid()))(random_) / grid();
    }
    // Quarters from 0 to 1, which are exact doubles on either grid.
    double gain() { return std::uniform_int_distribution<int>(0, 4)(random_) / 4.0; }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // Needs n of at least 1, because the upper bound n - 1 must not fall below the lower bound 0.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // One item in four is silence, which ignores the drawn start and begins at 0. The 80 steps
    // make starts of up to 10 s on the binary grid but only 0.8 s on the decimal one.
    ItemFields audioItem(bool allowZero) {
        static const char* names[] = {"a.wav_0", "a.wav_1", "b.mp3_0"};
        const double start = std::uniform_int_distribution<int>(0, 80)(random_) / grid();
        return chance(0.25) ? silence(0, length(allowZero))
                            : audio(names[pick(3)], start, length(allowZero));
    }
    ItemFields fadeItem(bool allowZero) { return ramp(length(allowZero), gain(), gain()); }

    // The count runs from 0 to maxCount inclusive, so empty lists and empty insertions are tried
    // too.
    std::vector<ItemFields> items(bool fade, int maxCount, bool allowZero) {
        std::vector<ItemFields> result(size_t(pick(maxCount + 1)));
        for (auto& item : result)
            item = fade ? fadeItem(allowZero) : audioItem(allowZero);
        return result;
    }

private:
    // Steps per second: 1/8 has an exact binary form, 1/100 has not, which is why the decimal case
    // compares with a tolerance.
    double grid() const { return decimal_ ? 100.0 : 8.0; }

    std::mt19937 random_;
    bool decimal_;
};

// Exact mode relies on ItemFields' own equality, so a difference in the last bit fails. Otherwise
// the times and values may be 1e-9 apart, while kind, name and item count must still match.
void expectSameItems(const std::vector<ItemFields>& actual, const std::vector<ItemFields>& expected,
                     bool exact, const std::string& where) {
    if (exact) {
        EXPECT_EQ(actual, expected) << where;
        return;
    }
    // Guards the indexing below. A failed ASSERT leaves only this helper, not the test that called
    // it, so the caller has to look at HasFailure itself.
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (size_t k = 0; k < actual.size(); ++k) {
        EXPECT_EQ(actual[k].kind, expected[k].kind) << where;
        EXPECT_EQ(actual[k].nameID, expected[k].nameID) << where;
        EXPECT_NEAR(actual[k].startPoint, expected[k].startPoint, 1e-9) << where;
        EXPECT_NEAR(actual[k].rangeLength, expected[k].rangeLength, 1e-9) << where;
        EXPECT_NEAR(actual[k].startValue, expected[k].startValue, 1e-9) << where;
        EXPECT_NEAR(actual[k].endValue, expected[k].endValue, 1e-9) << where;
    }
}

// Sequence n of a case runs with firstSeed + n, so the cases below use seeds 1000 to 2499 and
// 50000 to 51499 and share none.
struct PropertyCase {
    const char* name;
    bool decimal;
    unsigned firstSeed;
    int sequences;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomEditSequences : public ::testing::TestWithParam<PropertyCase> {};

// history[i] is the state after i undoable steps, and its last entry is always what the lists
// should hold now. Edits append to it, undo steps drop its end, and the final loops walk it down
// and up again.
TEST_P(RandomEditSequences, KeepInvariantsAndUndoRedoExactly) {
    const bool exact = !GetParam().decimal;
    constexpr int kSteps = 14;
    for (int sequence = 0; sequence < GetParam().sequences; ++sequence) {
        const unsigned seed = GetParam().firstSeed + unsigned(sequence);
        Generator gen(seed, GetParam().decimal);
        // Declared before the lists, so it is destroyed after them; they are given its address.
        UndoManager undo;
        // The lists are filled before the undo manager is attached, so the starting content is not
        // itself a step that can be undone.
        auto audioList = makeList<AudioReferenceList>(gen.items(false, 5, true));
        auto fadeList = makeList<FadeRatioReferenceList>(gen.items(true, 5, true));
        audioList->setUndoManager(&undo);
        fadeList->setUndoManager(&undo);
        const auto state = [&] { return Channel{fieldsOf(*audioList), fieldsOf(*fadeList)}; };
        std::vector<Channel> history{state()};
        // Seed and operations so far, attached to the checks so that a failure tells how to replay
        // it.
        std::string trail = "seed " + std::to_string(seed) + ":";

        for (int step = 0; step < kSteps; ++step) {
            // The longer of the two lists sets the range, so times often lie past the end of the
            // shorter one.
            const double length =
                std::max(audioList->getAbsoluteTimeLength(), fadeList->getAbsoluteTimeLength());
            // 0 to 6, where 6 means undo once there is a step to take back; with only the starting
            // state it falls through to a fade that is not ascending, like 5.
            const int op = gen.pick(7);
            if (op == 6 && history.size() > 1) {
                trail += " undo";
                undo.undo();
                // Dropping the undone state makes history.back() the one expected now, and keeps
                // the history size one above the stack's index.
                history.pop_back();
                expectSameItems(fieldsOf(*audioList), history.back().audio, exact, trail);
                expectSameItems(fieldsOf(*fadeList), history.back().fade, exact, trail);
                continue;
            }
            // a and b are drawn independently, so they may be equal or in reverse order.
            const double a = gen.time(length);
            const double b = gen.time(length);
            // One group spans the edits to both lists, so a step moves the stack's index by one at
            // most and a single undo takes back both.
            undo.beginUndoGrouping();
            switch (op) {
            case 0: // cut: copy, then delete
            case 1: {
                trail += " cut(" + std::to_string(a) + "," + std::to_string(b) + ")";
                const Channel before = state();
                const SerializedListItems copiedAudio = audioList->duplicationFromTo(a, b);
                const SerializedListItems copiedFade = fadeList->duplicationFromTo(a, b);
                expectSameItems(fieldsOf(*audioList), before.audio, exact, trail + " copy changed");
                expectSameItems(fieldsOf(*fadeList), before.fade, exact, trail + " copy changed");
                audioList->deleteFromTo(a, b);
                fadeList->deleteFromTo(a, b);
                if (op == 1) { // and paste it back elsewhere
                    // Drawn from the length before the cut, so the paste may land well past the
                    // end of the shortened lists.
                    const double t = gen.time(length);
                    trail += " paste(" + std::to_string(t) + ")";
                    audioList->insertSerializedListItemsAtTime(copiedAudio, t);
                    fadeList->insertSerializedListItemsAtTime(copiedFade, t);
                }
                break;
            }
            case 2:
                trail += " delete(" + std::to_string(a) + "," + std::to_string(b) + ")";
                audioList->deleteFromTo(a, b);
                fadeList->deleteFromTo(a, b);
                break;
            case 3:
                trail += " insert(" + std::to_string(a) + ")";
                audioList->insertSerializedListItemsAtTime(itemsOf(gen.items(false, 3, true)), a);
                fadeList->insertSerializedListItemsAtTime(itemsOf(gen.items(true, 3, true)), a);
                break;
            case 4:
            case 5:
            case 6:
                trail += " fade(" + std::to_string(a) + "," + std::to_string(b) + ")";
                fadeList->fadeFromToWithAscending(a, b, op == 4);
                break;
            }
            undo.endUndoGrouping();
            ASSERT_TRUE(invariantsHold(*audioList)) << trail;
            ASSERT_TRUE(invariantsHold(*fadeList)) << trail;
            // Before the edit the index is history.size() - 1, so a registered group brings it
            // level. On the first step the size is 1 and the index goes from 0 to 1.
            if (undo.undoStack()->index() == int(history.size())) {
                history.push_back(state());
            } else { // nothing was registered, so nothing may have changed
                expectSameItems(fieldsOf(*audioList), history.back().audio, exact,
                                trail + " silent step");
                expectSameItems(fieldsOf(*fadeList), history.back().fade, exact,
                                trail + " silent step");
            }
        }

        // Stops at k = 1 because k - 1 is the state being checked; four states take three undos,
        // compared with entries 2, 1 and 0.
        for (size_t k = history.size() - 1; k > 0; --k) {
            undo.undo();
            expectSameItems(fieldsOf(*audioList), history[k - 1].audio, exact,
                            trail + " / undo to " + std::to_string(k - 1));
            expectSameItems(fieldsOf(*fadeList), history[k - 1].fade, exact,
                            trail + " / undo to " + std::to_string(k - 1));
            ASSERT_TRUE(invariantsHold(*audioList) && invariantsHold(*fadeList)) << trail;
        }
        // Starts from the oldest state reached above, so the same number of redos must lead back
        // to the newest one.
        for (size_t k = 1; k < history.size(); ++k) {
            undo.redo();
            expectSameItems(fieldsOf(*audioList), history[k].audio, exact,
                            trail + " / redo to " + std::to_string(k));
            expectSameItems(fieldsOf(*fadeList), history[k].fade, exact,
                            trail + " / redo to " + std::to_string(k));
            ASSERT_TRUE(invariantsHold(*audioList) && invariantsHold(*fadeList)) << trail;
        }
        // EXPECT failures and those inside expectSameItems do not end the test, so stop here
        // before further sequences bury the first broken one.
        if (HasFailure()) return;
    }
}

// The last argument turns the case name into the test's suffix, so it may hold only characters
// that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Grids, RandomEditSequences,
                         ::testing::Values(PropertyCase{"BinaryGridExact", false, 1000, 1500},
                                           PropertyCase{"DecimalGrid", true, 50000, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
