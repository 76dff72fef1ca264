#include "platform/qt/edit_fit.h"

#include <QFontMetrics>
#include <QList>

#include "platform/cp1250.h"
#include "platform/qt/fonts.h"

namespace numira {
namespace {

constexpr int kTextMargin = 1;  // on each side, inside the border

}  // namespace

bool fitsEditBox(const QString& text, int boxWidth, EditBorder border) {
    const int borderWidth = border == EditBorder::Bordered ? 1 : 0;
    const int room = boxWidth - 2 * borderWidth - 2 * kTextMargin;
    return QFontMetrics(answerBoxFont()).horizontalAdvance(text) <= room;
}

bool isTypeableText(const QString& text, std::uint32_t flags) {
    const bool digitsOnly = (flags & ControlFlag::kDigitsOnly) != 0;
    for (char32_t c : text.toUcs4()) {
        if (!isStorableChar(c)) return false;
        if (digitsOnly && (c < U'0' || c > U'9')) return false;
    }
    return true;
}

QString typeIntoEditBox(QString current, const QString& typed, int boxWidth, EditBorder border) {
    for (char32_t c : typed.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!isTypeableText(character)) continue;
        if (fitsEditBox(current + character, boxWidth, border)) current += character;
    }
    return current;
}

}  // namespace numira
