// What a topic supplies to its exercise page: per exercise the statement, the
// figures, the answer boxes, the acceptance test and the two panel texts. The frame
// (exercise_frame.h) does everything else.
#pragma once

#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/answer_check.h"
#include "ui/lesson_page.h"
#include "ui/page_context.h"

namespace numira {

// What an exercise's own hooks get: the window services and the state of the topic
// that owns the exercise set.
struct ExerciseContext {
    Host& host;
    void* topicState;
};

struct AnswerBoxPlace {
    int x;
    int y;
    int width;
    int height;
    EditBorder border = EditBorder::Bordered;
    // The longest text the box must hold whole, where it is more than digits (it decides
    // the size of the box's font); nullptr: digits only.
    const char* longestAnswer = nullptr;
    EditAlign align = EditAlign::Left;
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
    void (*drawFigures)(const ExerciseContext& context, Canvas& canvas) = nullptr;
    std::span<const FigureText> figureTexts = {};
    std::span<const AnswerBoxPlace> boxes = {};  // in the order the acceptance test reads them
    // The accepted answers as data; used when `accepts` is nullptr.
    AnswerCheck check = {};
    // The boxes' texts (each at most 11 characters), in the order of `boxes`.
    bool (*accepts)(const ExerciseContext& context, std::span<const std::string> answers) = nullptr;
    const char* hint = nullptr;      // panel text of kind 1
    const char* solution = nullptr;  // panel text of kind 2
    // Figure texts with raised or lowered parts (mathematical text), drawn after the
    // figure texts.
    std::span<const PageFormula> formulas = {};
};

struct TopicExercises {
    // Exercises 1..n in order; empty while the topic's exercises are not written.
    std::span<const ExerciseDefinition> exercises;
    // Offered every click first, while an exercise is selected, before the frame's own
    // steps (pages with extra controls on an exercise, such as digit cards). The
    // context's room state is the topic's.
    void (*beforeClick)(PageContext& context, int exercise, int x, int y) = nullptr;
    // Offered every mouse movement while an exercise is selected, after the check
    // button's highlighting (extra controls that turn red under the pointer).
    void (*hover)(PageContext& context, int exercise, Canvas& canvas, int x, int y) = nullptr;
};

}  // namespace numira
