// The rules both the real answer boxes and the scripted ones use: which font a box
// shows its text in and where, and what typing takes. A character is taken only when
// the text still fits the box's width (the boxes do not scroll), and only when the data
// files can store it (`isStorableChar`).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/host.h"

namespace numira {

// The page font, else its narrow cut, at the page font's size, so that typed digits
// look like the digits printed beside the box, when the box holds `longestText` in it
// (without one: as many digits as in the small answer font); else the small font.
QFont answerBoxFont(int boxWidth, EditBorder border, const QString& longestText = {});
// Width inside the border and the text margins.
int answerBoxTextRoom(int boxWidth, EditBorder border);
// Distance from the box's top to its text's baseline: that of a page line drawn at the
// box's top.
int answerBoxBaseline(const QFont& font);
// Distance from the box's left edge to its text.
int answerBoxTextLeft(EditBorder border);

// The light line along the bottom of a borderless box, so the pupil sees where to type.
inline const QColor kBorderlessBoxUnderline{0x9A, 0xA8, 0xBC};

// The boxes' order for Tab: rows from the top (a box starting above the bottom of a
// row's first box belongs to that row), left to right within a row. Returns indices.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& boxes);

bool fitsEditBox(const QString& text, const QFont& font, int boxWidth, EditBorder border);
// The text the box holds after typing `typed` at its end, character by character.
QString typeIntoEditBox(QString current, const QString& typed, const QFont& font, int boxWidth, EditBorder border);
// Whether a field with these template flags (ControlFlag) may hold the text: every
// character storable, and only digits in a digits-only field.
bool isTypeableText(const QString& text, std::uint32_t flags = 0);

}  // namespace numira
