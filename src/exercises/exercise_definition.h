// What a topic supplies to its exercise page: per exercise the statement, the
// figures, the answer boxes, the acceptance test and the two panel texts. The frame
// (exercise_frame.h) does everything else.
#pragma once

#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"

namespace numira {

struct Program;

struct AnswerBoxPlace {
    int x;
    int y;
    int width;
    int height;
    EditBorder border = EditBorder::Bordered;
    // The longest text the box must hold whole, where it is more than digits (it decides
    // the size of the box's font); nullptr: digits only.
    const char* longestAnswer = nullptr;
};

// A one-line text drawn with its top-left corner at (x, y).
struct FigureText {
    int x;
    int y;
    const char* text;
};

struct ExerciseDefinition {
    const char* statement;  // drawn into the statement area; line breaks only at its own \n
    // Shapes and pictures, drawn after the statement and before the figure texts.
    void (*drawFigures)(const Program& program, Host& host, Canvas& canvas);  // may be nullptr
    std::span<const FigureText> figureTexts;
    std::span<const AnswerBoxPlace> boxes;  // in the order the acceptance test reads them
    // The boxes' texts (each at most 11 characters), in the order of `boxes`.
    bool (*accepts)(const Program& program, std::span<const std::string> answers);
    const char* hint;      // panel text of kind 1
    const char* solution;  // panel text of kind 2
};

struct TopicExercises {
    // Exercises 1..n in order; empty while the topic's exercises are not written.
    std::span<const ExerciseDefinition> exercises;
    // Offered every click first, while an exercise is selected, before the frame's own
    // steps (pages with extra controls on an exercise, such as digit cards).
    void (*beforeClick)(Program& program, Host& host, int exercise, int x, int y) = nullptr;
};

}  // namespace numira
