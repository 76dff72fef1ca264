// What a topic supplies to its exercise page: per exercise the statement, the
// figures, the answer boxes, the acceptance test and the two panel texts. The frame
// (exercise_frame.h) does everything else.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/answer_check.h"
#include "ui/lesson_page.h"
#include "ui/page_context.h"

namespace numira {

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

// Where an exercise's hint and solution panel goes: its top-left corner and width,
// chosen so that it covers none of the exercise's statement, figures and boxes. Its
// height follows its text, wrapped to the width. A width of 0: the shared panel.
struct PanelPlace {
    int x = 0;
    int y = 0;
    int width = 0;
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
    void (*drawFigures)(Host& host, Canvas& canvas) = nullptr;
    std::span<const FigureText> figureTexts = {};
    std::span<const AnswerBoxPlace> boxes = {};  // in the order the acceptance test reads them
    // The accepted answers as data; used when `accepts` is nullptr.
    AnswerCheck check = {};
    // The boxes' texts (each at most 11 characters), in the order of `boxes`.
    bool (*accepts)(std::span<const std::string> answers) = nullptr;
    PanelPlace panel = {};           // where the hint and the solution go
    const char* hint = nullptr;      // panel text of kind 1
    const char* solution = nullptr;  // panel text of kind 2
    // Figure texts with raised or lowered parts (mathematical text), drawn after the
    // figure texts.
    std::span<const PageFormula> formulas = {};
};

// A topic's exercise set, for the room whose state is `State`: the exercises and the
// steps that read or change the room's state (extra controls on an exercise, such as
// digit cards). Every step may be nullptr.
template <typename State>
struct TopicExercises {
    // Exercises 1..n in order.
    std::span<const ExerciseDefinition> exercises;
    // Offered every click first, while an exercise is selected, before the frame's own
    // steps.
    void (*beforeClick)(RoomContext<State>& context, int exercise, int x, int y) = nullptr;
    // Offered every mouse movement while an exercise is selected, after the check
    // button's highlighting (extra controls that turn red under the pointer).
    void (*hover)(RoomContext<State>& context, int exercise, Canvas& canvas, int x, int y) = nullptr;
    // Drawn after the exercise's own figures, before its figure texts.
    void (*drawFigures)(RoomContext<State>& context, int exercise, Canvas& canvas) = nullptr;
    // The verdict of an exercise answered on the page rather than in its boxes alone;
    // nullopt for the exercises the definition judges.
    std::optional<bool> (*judge)(RoomContext<State>& context, int exercise,
                                 std::span<const std::string> answers) = nullptr;
    // Whether the point, while an exercise is selected, is on one of the room's extra
    // controls (the pointer is the hand there).
    bool (*reactsAt)(RoomContext<State>& context, int exercise, int x, int y) = nullptr;
};

// The room steps of an exercise set as the frame calls them, bound to the room's state.
class ExerciseRoomSteps {
public:
    virtual void beforeClick(int exercise, int x, int y) const = 0;
    virtual void hover(int exercise, Canvas& canvas, int x, int y) const = 0;
    virtual void drawFigures(int exercise, Canvas& canvas) const = 0;
    virtual std::optional<bool> judge(int exercise, std::span<const std::string> answers) const = 0;
    virtual bool reactsAt(int exercise, int x, int y) const = 0;

protected:
    ~ExerciseRoomSteps() = default;
};

template <typename State>
class BoundExerciseSteps final : public ExerciseRoomSteps {
public:
    BoundExerciseSteps(const TopicExercises<State>& set, RoomContext<State>& context) : set_(set), context_(context) {}
    void beforeClick(int exercise, int x, int y) const override {
        if (set_.beforeClick) set_.beforeClick(context_, exercise, x, y);
    }
    void hover(int exercise, Canvas& canvas, int x, int y) const override {
        if (set_.hover) set_.hover(context_, exercise, canvas, x, y);
    }
    void drawFigures(int exercise, Canvas& canvas) const override {
        if (set_.drawFigures) set_.drawFigures(context_, exercise, canvas);
    }
    std::optional<bool> judge(int exercise, std::span<const std::string> answers) const override {
        return set_.judge ? set_.judge(context_, exercise, answers) : std::nullopt;
    }
    bool reactsAt(int exercise, int x, int y) const override {
        return set_.reactsAt && set_.reactsAt(context_, exercise, x, y);
    }

private:
    const TopicExercises<State>& set_;
    RoomContext<State>& context_;
};

}  // namespace numira
