// The program's fonts, loaded from the DejaVu files of Debian's fonts-dejavu-core so
// that text looks the same on every machine.
#pragma once

class QFont;
class QString;

namespace numira {

// Loads the font files once; later calls do nothing. Returns false (and the fonts fall
// back to the system's) when a file is missing.
bool loadProgramFonts();

QFont pageFont();       // page texts: line height 16 px
QFont narrowPageFont(); // the page font's condensed cut, same size
QFont smallAnswerFont();  // answer boxes too narrow for the page font's size
QFont dialogFont();     // dialogs
// Labels drawn into pictures.
QFont pictureFont(int pixelSize, bool bold = true, bool condensed = false);

}  // namespace numira
