// The rule both the real answer boxes and the scripted ones use for typing: a
// character is taken only when the text still fits the box's width (the boxes do not
// scroll), and only when the data files can store it (`isStorableChar`).
#pragma once

#include <QString>
#include <cstdint>

#include "platform/host.h"

namespace numira {

bool fitsEditBox(const QString& text, int boxWidth, EditBorder border);
// The text the box holds after typing `typed` at its end, character by character.
QString typeIntoEditBox(QString current, const QString& typed, int boxWidth, EditBorder border);
// Whether a field with these template flags (ControlFlag) may hold the text: every
// character storable, and only digits in a digits-only field.
bool isTypeableText(const QString& text, std::uint32_t flags = 0);

}  // namespace numira
