// Exercise results: the state table walked by event sequences, its invariants over
// every reachable state, and the topic points.
#include "exercises/results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numira {
namespace {

using enum SlotEvent;

// One row of the walk: `events` are applied in order to a default slot, and `expected` is the slot
// after the last of them. `lastShown` and `lastIgnored` describe the final event alone, so a row
// that tests an ignored event has to end with it.
struct SequenceCase {
    const char* name;
    std::vector<SlotEvent> events;
    ExerciseSlot expected;
    PanelToShow lastShown;
    bool lastIgnored;
};

// The slot triples read result, help level, points. For {Wrong, Wrong} the first event gives {0,
// 1, 0}: still unanswered, hint shown. The second gives {2, 2, 0}: failed, solution shown. {Help,
// Help} also reaches help level 2 but keeps result 0, so an exercise whose solution was merely
// looked at counts as unanswered, although it takes no more answers.
const SequenceCase kSequences[] = {
    {"right at once", {Right}, {1, 0, 2}, PanelToShow::Nothing, false},
    {"wrong shows the hint", {Wrong}, {0, 1, 0}, PanelToShow::Hint, false},
    {"help shows the hint", {Help}, {0, 1, 0}, PanelToShow::Hint, false},
    {"wrong then right", {Wrong, Right}, {1, 1, 1}, PanelToShow::Nothing, false},
    {"help then right", {Help, Right}, {1, 1, 1}, PanelToShow::Nothing, false},
    {"wrong twice fails", {Wrong, Wrong}, {2, 2, 0}, PanelToShow::Solution, false},
    {"help then wrong fails", {Help, Wrong}, {2, 2, 0}, PanelToShow::Solution, false},
    {"help twice shows the solution", {Help, Help}, {0, 2, 0}, PanelToShow::Solution, false},
    {"help thrice shows it again", {Help, Help, Help}, {0, 2, 0}, PanelToShow::Solution, false},
    {"right after the solution is ignored", {Help, Help, Right}, {0, 2, 0}, PanelToShow::Nothing, true},
    {"wrong after the solution is ignored", {Help, Help, Wrong}, {0, 2, 0}, PanelToShow::Nothing, true},
    {"wrong then help shows the solution", {Wrong, Help}, {0, 2, 0}, PanelToShow::Solution, false},
    {"help after solving is ignored", {Right, Help}, {1, 0, 2}, PanelToShow::Nothing, true},
    {"help after solving with hint is ignored", {Wrong, Right, Help}, {1, 1, 1}, PanelToShow::Nothing, true},
    {"second right is ignored", {Right, Right}, {1, 0, 2}, PanelToShow::Nothing, true},
    {"wrong after solving is ignored", {Right, Wrong}, {1, 0, 2}, PanelToShow::Nothing, true},
    {"help on a failed exercise shows the solution", {Wrong, Wrong, Help}, {2, 2, 0}, PanelToShow::Solution, false},
    {"check on a failed exercise is ignored", {Wrong, Wrong, Right}, {2, 2, 0}, PanelToShow::Nothing, true},
};

TEST(ExerciseSlotTransitions, EventSequences) {
    for (const SequenceCase& testCase : kSequences) {
        SCOPED_TRACE(testCase.name);
        ExerciseSlot slot;
        SlotTransition last;
        for (SlotEvent event : testCase.events) {
            // Each step overwrites `last`, so the checks below the loop see the final transition
            // alone; walkAll checks the steps in between.
            last = applySlotEvent(slot, event);
            slot = last.slot;
        }
        EXPECT_EQ(slot, testCase.expected);
        EXPECT_EQ(last.show, testCase.lastShown);
        EXPECT_EQ(last.ignored, testCase.lastIgnored);
    }
}

// The ASSERT lines leave this helper alone, not its caller, so walkAll goes on after a slot that
// is out of range.
void expectValidSlot(const ExerciseSlot& slot) {
    ASSERT_LE(slot.result, 2);
    ASSERT_LE(slot.helpLevel, 2);
    if (slot.result == kResultUnanswered) {
        EXPECT_EQ(slot.points, 0);
    }
    // A right answer earns 2 points without help and 1 after the hint. It can't stand beside the
    // solution, since no answer is accepted once that has been shown.
    if (slot.result == kResultRight) {
        EXPECT_NE(slot.helpLevel, kHelpSolution);
        EXPECT_EQ(slot.points, slot.helpLevel == kHelpNone ? 2 : 1);
    }
    // Failing always brings up the solution, so result 2 with a lower help level is invalid.
    if (slot.result == kResultWrong) {
        EXPECT_EQ(slot.helpLevel, kHelpSolution);
        EXPECT_EQ(slot.points, 0);
    }
}

// Turns a path into a short trace label: Right, Wrong, Help becomes "RWH".
std::string describe(const std::vector<SlotEvent>& events) {
    std::string text;
    for (SlotEvent event : events) text += event == Right ? 'R' : event == Wrong ? 'W' : 'H';
    return text;
}

// Walks every sequence of up to six events from a fresh slot.
void walkAll(ExerciseSlot slot, std::vector<SlotEvent>& path, int depthLeft) {
    // Called with depth 6, the walk checks 3 + 9 + 27 + 81 + 243 + 729 = 1092 transitions.
    if (depthLeft == 0) return;
    for (SlotEvent event : {Right, Wrong, Help}) {
        // All levels share `path`, so this push needs the pop at the end of the iteration. `slot`
        // is passed by value, so the three events at one level start from the same state.
        path.push_back(event);
        SCOPED_TRACE(describe(path));
        const SlotTransition next = applySlotEvent(slot, event);
        expectValidSlot(next.slot);
        EXPECT_GE(next.slot.helpLevel, slot.helpLevel);
        EXPECT_GE(next.slot.points, slot.points);
        // Once an exercise is solved or failed its result is final; a later event may at most show
        // the solution again.
        if (slot.result != kResultUnanswered) {
            EXPECT_EQ(next.slot.result, slot.result);
        }
        if (next.ignored) {
            EXPECT_EQ(next.slot, slot);
            EXPECT_EQ(next.show, PanelToShow::Nothing);
        }
        // A panel is shown exactly when the help level rises to it or the solution is
        // asked for again.
        if (next.slot.helpLevel > slot.helpLevel) {
            // This covers a rise of the level. Asking again for a solution already shown keeps the
            // level at 2 and is covered by the "help thrice" row of kSequences.
            EXPECT_EQ(next.show, next.slot.helpLevel == kHelpHint ? PanelToShow::Hint : PanelToShow::Solution);
        }
        // Help is left out because it isn't tied to acceptsAnswer: in {0, 2, 0} answers are
        // refused, yet Help still shows the solution and isn't ignored.
        if (event != Help) {
            EXPECT_EQ(next.ignored, !acceptsAnswer(slot));
        }
        walkAll(next.slot, path, depthLeft - 1);
        path.pop_back();
    }
}

TEST(ExerciseSlotTransitions, InvariantsHoldInEveryReachableState) {
    std::vector<SlotEvent> path;
    walkAll(ExerciseSlot{}, path, 6);
}

TEST(ExerciseSlotTransitions, StatesOutsideTheTableIgnoreEveryEvent) {
    // Each slot breaks a rule of expectValidSlot: a result above 2, points without an answer, and
    // a right answer beside the solution. Such slots must come back unchanged, not repaired.
    for (ExerciseSlot odd : {ExerciseSlot{3, 0, 0}, ExerciseSlot{0, 0, 2}, ExerciseSlot{1, 2, 0}}) {
        for (SlotEvent event : {Right, Wrong, Help}) {
            const SlotTransition next = applySlotEvent(odd, event);
            EXPECT_TRUE(next.ignored);
            EXPECT_EQ(next.slot, odd);
        }
        EXPECT_FALSE(acceptsAnswer(odd));
    }
}

// These six slots are all the states that events can reach from a fresh slot.
TEST(ExerciseSlotTransitions, AcceptsAnswerOnlyBeforeTheSolution) {
    EXPECT_TRUE(acceptsAnswer({0, 0, 0}));
    EXPECT_TRUE(acceptsAnswer({0, 1, 0}));
    EXPECT_FALSE(acceptsAnswer({0, 2, 0}));
    EXPECT_FALSE(acceptsAnswer({1, 0, 2}));
    EXPECT_FALSE(acceptsAnswer({1, 1, 1}));
    EXPECT_FALSE(acceptsAnswer({2, 2, 0}));
}

TEST(TopicPoints, ExerciseCounts) {
    // Topics count from 1 and the array from 0, hence `topic - 1`; the list needs one entry for
    // each of the kTopicCount topics.
    const int expected[] = {5, 5, 6, 6, 5};
    for (int topic = 1; topic <= kTopicCount; ++topic) EXPECT_EQ(exerciseCount(topic), expected[topic - 1]) << topic;
}

TEST(TopicPoints, AllRightAtOnceAndFresh) {
    ExerciseResults results;
    const int full[] = {10, 10, 12, 12, 10};
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Checked before this topic is filled but after the earlier ones are, so points leaking
        // from one topic into the next would show here.
        EXPECT_EQ(topicPoints(results, topic), 0) << topic;
        for (int exercise = 1; exercise <= exerciseCount(topic); ++exercise)
            results.slot(topic, exercise) = applySlotEvent(results.slot(topic, exercise), Right).slot;
    }
    for (int topic = 1; topic <= kTopicCount; ++topic) EXPECT_EQ(topicPoints(results, topic), full[topic - 1]) << topic;
}

TEST(TopicPoints, MixedResultsAndTopicsApart) {
    ExerciseResults results;
    // Topic 1 adds up to 2 + 1 + 0 + 1 = 4, with exercise 4 left untouched; topic 2 has its own 2
    // points.
    results.slot(1, 1) = {1, 0, 2};
    results.slot(1, 2) = {1, 1, 1};
    results.slot(1, 3) = {2, 2, 0};
    results.slot(1, 5) = {1, 1, 1};
    results.slot(2, 1) = {1, 0, 2};
    EXPECT_EQ(topicPoints(results, 1), 4);
    EXPECT_EQ(topicPoints(results, 2), 2);
    EXPECT_EQ(topicPoints(results, 3), 0);
}

// Slots past exerciseCount are filled as solved at once, so a sum that ran on to kSlotsPerTopic
// would not be 0.
TEST(TopicPoints, FreeSlotsNeverCount) {
    ExerciseResults results;
    for (int topic = 1; topic <= kTopicCount; ++topic)
        for (int exercise = exerciseCount(topic) + 1; exercise <= kSlotsPerTopic; ++exercise)
            results.slot(topic, exercise) = {1, 0, 2};
    for (int topic = 1; topic <= kTopicCount; ++topic) EXPECT_EQ(topicPoints(results, topic), 0) << topic;
}

// {2, 2, 7} makes all three fields non-zero, so a field left uncleared is noticed. The loops run
// to kSlotsPerTopic, so slots without an exercise must be cleared too.
TEST(TopicPoints, ClearResetsEverySlotOfEveryTopic) {
    ExerciseResults results;
    for (int topic = 1; topic <= kTopicCount; ++topic)
        for (int exercise = 1; exercise <= kSlotsPerTopic; ++exercise) results.slot(topic, exercise) = {2, 2, 7};
    clearTopicResults(results);
    for (int topic = 1; topic <= kTopicCount; ++topic)
        for (int exercise = 1; exercise <= kSlotsPerTopic; ++exercise)
            EXPECT_EQ(results.slot(topic, exercise), ExerciseSlot{}) << topic << "/" << exercise;
}

TEST(TopicPoints, AccessorsUsePupilNumbering) {
    ExerciseResults results;
    results.slot(3, 6).points = 2;
    EXPECT_EQ(results.topics[2].slots[5].points, 2);
    // Comparing addresses proves that topic() refers to the stored element and doesn't return a
    // copy.
    EXPECT_EQ(&results.topic(5), &results.topics[4]);
}

TEST(TopicPoints, MaximumIsEveryExerciseSolvedAtOnce) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Fresh results for each topic, so that only the topic under test holds points.
        ExerciseResults results;
        for (int exercise = 1; exercise <= exerciseCount(topic); ++exercise)
            results.slot(topic, exercise) = applySlotEvent({}, Right).slot;
        EXPECT_EQ(topicMaxPoints(topic), topicPoints(results, topic)) << topic;
    }
    // The loop compares two computed values, which could change together; these fix the numbers: 5
    // exercises at 2 points and 6 at 2 points.
    EXPECT_EQ(topicMaxPoints(1), 10);
    EXPECT_EQ(topicMaxPoints(3), 12);
}

struct MarkCase {
    const char* name;
    std::vector<SlotEvent> events;
    ExerciseMark mark;
};

// The mark follows the result first: while it is unanswered the mark is NotTried, even after a
// wrong answer or a shown solution. The help level then separates the two solved marks.
const MarkCase kMarks[] = {
    {"fresh", {}, ExerciseMark::NotTried},
    {"only the hint asked for", {Help}, ExerciseMark::NotTried},
    {"one wrong answer", {Wrong}, ExerciseMark::NotTried},
    {"the solution shown without an answer", {Help, Help}, ExerciseMark::NotTried},
    {"right at once", {Right}, ExerciseMark::SolvedAtOnce},
    {"right after a wrong answer", {Wrong, Right}, ExerciseMark::SolvedAfterHint},
    {"right after asking for the hint", {Help, Right}, ExerciseMark::SolvedAfterHint},
    {"wrong twice", {Wrong, Wrong}, ExerciseMark::Failed},
    {"failed, then the solution again", {Wrong, Wrong, Help}, ExerciseMark::Failed},
};

TEST(ExerciseMarks, FollowTheResultAndTheHelpUsed) {
    for (const MarkCase& testCase : kMarks) {
        SCOPED_TRACE(testCase.name);
        ExerciseSlot slot;
        // Slots are built from events, so marks are checked on reachable states only; the "fresh"
        // row has no events and tests the default slot.
        for (SlotEvent event : testCase.events) slot = applySlotEvent(slot, event).slot;
        EXPECT_EQ(exerciseMark(slot), testCase.mark);
    }
}

}  // namespace
}  // namespace numira
