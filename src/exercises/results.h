// The results of the exercise sets: one small record per exercise (answered or not,
// how much help was used, points earned), eight per topic, and the topic's points.
// A record changes only through `applySlotEvent`, which walks the state table in
// results.cpp, so the check and help flows of the exercise pages cannot invent states.
#pragma once

#include <array>
#include <cstdint>

namespace numira {

inline constexpr int kTopicCount = 5;
inline constexpr int kSlotsPerTopic = 8;

// Values of ExerciseSlot::result.
inline constexpr std::uint8_t kResultUnanswered = 0;
inline constexpr std::uint8_t kResultRight = 1;
inline constexpr std::uint8_t kResultWrong = 2;  // no further tries

// Values of ExerciseSlot::helpLevel.
inline constexpr std::uint8_t kHelpNone = 0;
inline constexpr std::uint8_t kHelpHint = 1;      // the hint has been shown
inline constexpr std::uint8_t kHelpSolution = 2;  // the worked solution has been shown

struct ExerciseSlot {
    std::uint8_t result = kResultUnanswered;
    std::uint8_t helpLevel = kHelpNone;
    std::uint8_t points = 0;  // 2 right without help, 1 right after the hint, else 0

    friend bool operator==(const ExerciseSlot&, const ExerciseSlot&) = default;
};

struct TopicResults {
    std::array<ExerciseSlot, kSlotsPerTopic> slots{};  // in exercise order
};

// The results of all five topics. Topics are numbered 1..5 and exercises 1..n as the
// pupil sees them; the accessors take those numbers.
struct ExerciseResults {
    std::array<TopicResults, kTopicCount> topics{};

    TopicResults& topic(int topicNumber);
    const TopicResults& topic(int topicNumber) const;
    ExerciseSlot& slot(int topicNumber, int exerciseNumber);
    const ExerciseSlot& slot(int topicNumber, int exerciseNumber) const;
};

// Number of exercises of a topic (1..5): 5, 5, 6, 6, 5.
int exerciseCount(int topicNumber);

// Sum of the points of the topic's exercises; the slots beyond exerciseCount never count.
int topicPoints(const ExerciseResults& results, int topicNumber);
// The most a topic's exercises can earn: each solved at once (its exercise count times
// the points of the best row of the state table).
int topicMaxPoints(int topicNumber);

// What an exercise's button shows of its result: not tried yet (also while only help
// was asked for), solved without help, solved after the hint, or failed.
enum class ExerciseMark { NotTried, SolvedAtOnce, SolvedAfterHint, Failed };
ExerciseMark exerciseMark(ExerciseSlot slot);

// Every field of all eight slots of all five topics back to 0.
void clearTopicResults(ExerciseResults& results);

enum class SlotEvent {
    Right,  // a check judged right
    Wrong,  // a check judged wrong
    Help,   // a click on the help button
};

enum class PanelToShow { Nothing, Hint, Solution };

struct SlotTransition {
    ExerciseSlot slot;  // the new state (unchanged when ignored)
    PanelToShow show = PanelToShow::Nothing;
    // True when the event does nothing in this state: a check then shows no message
    // and the acceptance test is not run.
    bool ignored = true;
};

SlotTransition applySlotEvent(ExerciseSlot current, SlotEvent event);

// Whether "Skontroluj" acts on the exercise (unanswered and the solution not yet shown).
bool acceptsAnswer(ExerciseSlot current);

}  // namespace numira
