/*
 * Turns the result of a check into a verdict for the host: a near miss with its own words goes out
 * directly, anything else through showCheckVerdict as right or wrong.
 */
#include "ui/verdict.h"

namespace numira {

void showCheckVerdict(Host& host, bool right, CheckWords words, std::span<const EditBoxId> wrongBoxes) {
    const bool sentence = words == CheckWords::Sentence;
    const char* text =
        right ? (sentence ? kRightFeedback : kRightFeedbackWord) : (sentence ? kWrongFeedback : kWrongFeedbackWord);
    host.showVerdict({right ? VerdictKind::Right : VerdictKind::Wrong, text, {wrongBoxes.begin(), wrongBoxes.end()}});
}

void showAnswerVerdict(Host& host, const AnswerVerdict& verdict, std::span<const EditBoxId> wrongBoxes) {
    // A near miss without words falls through and is shown as wrong.
    if (verdict.kind == VerdictKind::Near && verdict.nearText) {
        host.showVerdict({VerdictKind::Near, verdict.nearText});
        return;
    }
    showCheckVerdict(host, verdict.kind == VerdictKind::Right, CheckWords::Sentence, wrongBoxes);
}

}  // namespace numira
