// The rule both the real answer boxes and the scripted ones use for typing: a
// character is taken only when the text still fits the box's width (the boxes do not
// scroll), and only when the data files can store it (Windows-1250).
#pragma once

#include <QString>

#include "platform/host.h"

namespace numira {

bool fitsEditBox(const QString& text, int boxWidth, EditBorder border);
// The text the box holds after typing `typed` at its end, character by character.
QString typeIntoEditBox(QString current, const QString& typed, int boxWidth, EditBorder border);
bool isTypeableText(const QString& text);

}  // namespace numira
