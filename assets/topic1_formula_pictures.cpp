// The formula pictures of the positional-notation panel on screen 211: the number as
// a string of digits (bmp/t1/cislo.bmp at (194, 430)), its expanded form
// (tvarcis.bmp at (140, 455)) and the condition on its digits (podm.bmp at (70, 476)),
// each sized to its gap in the panel's text. They are written in the page font's look
// (DejaVu Sans 13 px, black) with lowered indices and raised exponents, on the lesson
// panel's light grey.
#include <QFontMetricsF>
#include <QPainter>

#include "kit.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

const QColor kPanelGrey{192, 192, 192};
constexpr int kTextSize = 13;
constexpr int kScriptSize = 9;

// A formula as pieces: normal text, a lowered index or a raised exponent.
enum class Level { Base, Index, Exponent };
struct Piece {
    Level level;
    const char* text;
};

QFont formulaFont(Level level) {
    QFont font = pictureFont(level == Level::Base ? kTextSize : kScriptSize, false);
    return font;
}

double piecesWidth(std::initializer_list<Piece> pieces) {
    double width = 0;
    for (const Piece& piece : pieces)
        width += QFontMetricsF(formulaFont(piece.level)).horizontalAdvance(QString::fromUtf8(piece.text));
    return width;
}

// Draws the pieces from the left edge with the base line at `baseline`.
QImage drawFormulaPicture(int width, int height, double baseline, std::initializer_list<Piece> pieces) {
    QImage picture = newPicture(width, height, kPanelGrey);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    double x = std::max(0.0, (width - piecesWidth(pieces)) / 2);
    for (const Piece& piece : pieces) {
        painter.setFont(formulaFont(piece.level));
        const QString text = QString::fromUtf8(piece.text);
        const double shift = piece.level == Level::Index ? 4 : piece.level == Level::Exponent ? -6 : 0;
        painter.drawText(QPointF(x, baseline + shift), text);
        x += QFontMetricsF(painter.font()).horizontalAdvance(text);
    }
    return picture;
}

void drawFormulaPictures(PictureWriter& writer) {
    using enum Level;
    // a_n a_{n-1} ... a_1 a_0
    writer.save("t1/cislo.bmp", drawFormulaPicture(100, 19, 12,
                                                   {{Base, "a"},
                                                    {Index, "n"},
                                                    {Base, "a"},
                                                    {Index, "n−1"},
                                                    {Base, " … a"},
                                                    {Index, "1"},
                                                    {Base, "a"},
                                                    {Index, "0"}}));
    // a_n.10^n + a_{n-1}.10^{n-1} + ... + a_1.10^1 + a_0.10^0
    writer.save("t1/tvarcis.bmp", drawFormulaPicture(330, 21, 15,
                                                     {{Base, "a"},
                                                      {Index, "n"},
                                                      {Base, ".10"},
                                                      {Exponent, "n"},
                                                      {Base, " + a"},
                                                      {Index, "n−1"},
                                                      {Base, ".10"},
                                                      {Exponent, "n−1"},
                                                      {Base, " + … + a"},
                                                      {Index, "1"},
                                                      {Base, ".10"},
                                                      {Exponent, "1"},
                                                      {Base, " + a"},
                                                      {Index, "0"},
                                                      {Base, ".10"},
                                                      {Exponent, "0"}}));
    // a_i is one of the digits 0..9 and the leading digit a_n is not 0; the sentence's
    // full stop follows at once
    writer.save("t1/podm.bmp", drawFormulaPicture(300, 18, 12,
                                                  {{Base, "a"},
                                                   {Index, "i"},
                                                   {Base, " ∈ {0, 1, …, 9} pre i = 0, 1, …, n a a"},
                                                   {Index, "n"},
                                                   {Base, " ≠ 0."}}));
}

}  // namespace

NUMIRA_PICTURE_SET("positional notation formulas", drawFormulaPictures);

}  // namespace numira::assets
