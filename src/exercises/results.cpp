// Exercise results: accessors, topic points and the state table of one exercise.
#include "exercises/results.h"

#include <algorithm>
#include <cassert>

namespace numira {
namespace {

// The exercises of each topic's set; tests/app/row_facts_test.cpp checks them against
// the sets the program assembles.
constexpr std::array<int, kTopicCount> kExerciseCounts = {5, 5, 6, 6, 5};

constexpr ExerciseSlot kFresh{kResultUnanswered, kHelpNone, 0};
constexpr ExerciseSlot kHintSeen{kResultUnanswered, kHelpHint, 0};
constexpr ExerciseSlot kSolutionSeen{kResultUnanswered, kHelpSolution, 0};
constexpr ExerciseSlot kRightAtOnce{kResultRight, kHelpNone, 2};
constexpr ExerciseSlot kRightAfterHint{kResultRight, kHelpHint, 1};
constexpr ExerciseSlot kFailed{kResultWrong, kHelpSolution, 0};

struct TransitionRow {
    ExerciseSlot from;
    SlotEvent event;
    ExerciseSlot to;
    PanelToShow show;
};

// Every (state, event) pair not listed here is ignored: solved exercises take no more
// events, and once the solution has been shown only help (showing it again) acts.
constexpr TransitionRow kTransitions[] = {
    {kFresh, SlotEvent::Right, kRightAtOnce, PanelToShow::Nothing},
    {kFresh, SlotEvent::Wrong, kHintSeen, PanelToShow::Hint},
    {kFresh, SlotEvent::Help, kHintSeen, PanelToShow::Hint},
    {kHintSeen, SlotEvent::Right, kRightAfterHint, PanelToShow::Nothing},
    {kHintSeen, SlotEvent::Wrong, kFailed, PanelToShow::Solution},
    {kHintSeen, SlotEvent::Help, kSolutionSeen, PanelToShow::Solution},
    {kSolutionSeen, SlotEvent::Help, kSolutionSeen, PanelToShow::Solution},
    {kFailed, SlotEvent::Help, kFailed, PanelToShow::Solution},
};

std::size_t topicIndex(int topicNumber) {
    assert(topicNumber >= 1 && topicNumber <= kTopicCount);
    return static_cast<std::size_t>(topicNumber - 1);
}

std::size_t slotIndex(int exerciseNumber) {
    assert(exerciseNumber >= 1 && exerciseNumber <= kSlotsPerTopic);
    return static_cast<std::size_t>(exerciseNumber - 1);
}

}  // namespace

TopicResults& ExerciseResults::topic(int topicNumber) { return topics[topicIndex(topicNumber)]; }

const TopicResults& ExerciseResults::topic(int topicNumber) const { return topics[topicIndex(topicNumber)]; }

ExerciseSlot& ExerciseResults::slot(int topicNumber, int exerciseNumber) {
    return topic(topicNumber).slots[slotIndex(exerciseNumber)];
}

const ExerciseSlot& ExerciseResults::slot(int topicNumber, int exerciseNumber) const {
    return topic(topicNumber).slots[slotIndex(exerciseNumber)];
}

int exerciseCount(int topicNumber) { return kExerciseCounts[topicIndex(topicNumber)]; }

int topicPoints(const ExerciseResults& results, int topicNumber) {
    int sum = 0;
    for (int exercise = 1; exercise <= exerciseCount(topicNumber); ++exercise)
        sum += results.slot(topicNumber, exercise).points;
    return sum;
}

int topicMaxPoints(int topicNumber) {
    int best = 0;
    for (const TransitionRow& row : kTransitions) best = std::max(best, static_cast<int>(row.to.points));
    return exerciseCount(topicNumber) * best;
}

ExerciseMark exerciseMark(ExerciseSlot slot) {
    if (slot.result == kResultWrong) return ExerciseMark::Failed;
    if (slot.result != kResultRight) return ExerciseMark::NotTried;
    return slot.helpLevel == kHelpNone ? ExerciseMark::SolvedAtOnce : ExerciseMark::SolvedAfterHint;
}

void clearTopicResults(ExerciseResults& results) { results.topics = {}; }

SlotTransition applySlotEvent(ExerciseSlot current, SlotEvent event) {
    for (const TransitionRow& row : kTransitions)
        if (row.from == current && row.event == event) return {row.to, row.show, false};
    return {current, PanelToShow::Nothing, true};
}

bool acceptsAnswer(ExerciseSlot current) {
    // The Right and Wrong rows start from the same states.
    return !applySlotEvent(current, SlotEvent::Right).ignored;
}

}  // namespace numira
