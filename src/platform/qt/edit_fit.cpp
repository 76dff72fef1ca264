/*
 * Measures text against an answer box's inner width to pick its font and to decide which typed
 * characters it takes, and sorts boxes into rows for Tab. Fitting and font choice both start from
 * answerBoxTextRoom, so text is judged by the same width in both.
 */
#include "platform/qt/edit_fit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QList>

#include "platform/cp1250.h"
#include "platform/qt/fonts.h"

namespace numira {
namespace {

constexpr int kTextMargin = 1;  // on each side, inside the border

int borderWidth(EditBorder border) { return border == EditBorder::Bordered ? 1 : 0; }

int digitsThatFit(const QFont& font, int room) {
    const int digit = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    // A font that reports no width for a digit holds none, which also avoids dividing by zero.
    return digit > 0 ? room / digit : 0;
}

}  // namespace

// A bordered box 40 wide leaves 40 - 2 - 2 = 36 pixels, a borderless one 38.
int answerBoxTextRoom(int boxWidth, EditBorder border) { return boxWidth - 2 * borderWidth(border) - 2 * kTextMargin; }

int answerBoxTextLeft(EditBorder border) { return borderWidth(border) + kTextMargin; }

QFont answerBoxFont(int boxWidth, EditBorder border, const QString& longestText) {
    const int room = answerBoxTextRoom(boxWidth, border);
    // The small font sets the mark: if it fits 5 digits, a larger font is chosen only when it fits
    // 5 too. The order of the list prefers the wide cut.
    const int digits = digitsThatFit(smallAnswerFont(), room);
    for (const QFont& font : {pageFont(), narrowPageFont()}) {
        const bool holds = longestText.isEmpty() ? digitsThatFit(font, room) >= digits
                                                 : QFontMetrics(font).horizontalAdvance(longestText) <= room;
        if (holds) return font;
    }
    return smallAnswerFont();
}

int answerBoxBaseline(const QFont& font) {
    const QFontMetrics metrics(font);
    return (kPageLineHeight - metrics.height()) / 2 + metrics.ascent();
}

bool fitsEditBox(const QString& text, const QFont& font, int boxWidth, EditBorder border) {
    return QFontMetrics(font).horizontalAdvance(text) <= answerBoxTextRoom(boxWidth, border);
}

bool isTypeableText(const QString& text, std::uint32_t flags) {
    const bool digitsOnly = (flags & ControlFlag::kDigitsOnly) != 0;
    for (char32_t c : text.toUcs4()) {
        if (!isStorableChar(c)) return false;
        if (digitsOnly && (c < U'0' || c > U'9')) return false;
    }
    return true;
}

QString typeIntoEditBox(QString current, const QString& typed, const QFont& font, int boxWidth, EditBorder border) {
    for (char32_t c : typed.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!isTypeableText(character)) continue;
        // A character that does not fit is passed over without ending the loop, so a narrower one
        // after it may still go in.
        if (fitsEditBox(current + character, font, boxWidth, border)) current += character;
    }
    return current;
}

std::vector<std::size_t> readingOrder(const std::vector<Rect>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting by top first makes each row a contiguous run, which the search for the row's end
    // relies on.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].top < boxes[b].top; });
    auto rowStart = order.begin();
    while (rowStart != order.end()) {
        // The topmost box alone sets the row's limit. With boxes spanning 10 to 30, 14 to 34 and
        // 32 to 52, the first two form a row and the third starts the next, though it overlaps the
        // second.
        const int rowBottom = boxes[*rowStart].bottom;
        auto rowEnd = std::find_if(rowStart, order.end(), [&](std::size_t i) { return boxes[i].top >= rowBottom; });
        std::stable_sort(rowStart, rowEnd, [&](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
        rowStart = rowEnd;
    }
    return order;
}

}  // namespace numira
