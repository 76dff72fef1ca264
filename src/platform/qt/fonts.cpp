#include "platform/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <cstdio>

namespace numira {
namespace {

constexpr const char* kFontFiles[] = {
    "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
};

// DejaVu Sans at 13 px: digits are twice as wide as a blank and a full stop as wide
// as a blank, so texts that place words by runs of blanks line up with the figures.
constexpr int kPagePixelSize = 13;
constexpr int kAnswerBoxPixelSize = 12;
constexpr int kDialogPixelSize = 12;

QFont makeFont(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

bool loadProgramFonts() {
    static int loaded = -1;
    if (loaded >= 0) return loaded == 1;
    bool ok = true;
    for (const char* file : kFontFiles) {
        const QString path = QString::fromLatin1(NUMIRA_FONT_DIR) + "/" + QString::fromLatin1(file);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr, "numira: font %s not found (install fonts-dejavu-core)\n", qPrintable(path));
            ok = false;
        }
    }
    loaded = ok ? 1 : 0;
    return ok;
}

QFont pageFont() { return makeFont("DejaVu Sans", kPagePixelSize, false); }
QFont narrowPageFont() { return makeFont("DejaVu Sans Condensed", kPagePixelSize, false); }
QFont smallAnswerFont() { return makeFont("DejaVu Sans Condensed", kAnswerBoxPixelSize, false); }
QFont dialogFont() { return makeFont("DejaVu Sans", kDialogPixelSize, false); }
QFont pictureFont(int pixelSize, bool bold, bool condensed) {
    return makeFont(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans", pixelSize, bold);
}

}  // namespace numira
