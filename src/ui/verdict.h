// The verdict of a checked answer, said in place by the owl beside the page (see
// platform/verdict.h): the one way every page and exercise set reports a check.
#pragma once

#include <span>

#include "platform/host.h"
#include "ui/answer_check.h"

namespace numira {

// The words of a check judged right or wrong: with a full stop on the exercise sets
// and most typed answers, the bare word on several lesson pages.
enum class CheckWords { Sentence, Word };

inline constexpr const char* kRightFeedback = "Správne.";
inline constexpr const char* kWrongFeedback = "Nesprávne.";
inline constexpr const char* kRightFeedbackWord = "Správne";
inline constexpr const char* kWrongFeedbackWord = "Nesprávne";

// Says "Správne." or "Nesprávne." (or the bare words); `wrongBoxes` get a red frame.
void showCheckVerdict(Host& host, bool right, CheckWords words = CheckWords::Sentence,
                      std::span<const EditBoxId> wrongBoxes = {});
// The verdict of an answer check: "Správne.", "Nesprávne." (with `wrongBoxes`
// framed) or the near miss's words saying what form is asked.
void showAnswerVerdict(Host& host, const AnswerVerdict& verdict, std::span<const EditBoxId> wrongBoxes = {});

}  // namespace numira
