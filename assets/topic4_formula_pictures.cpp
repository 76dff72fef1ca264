// The formula pictures of topic 4's lesson boxes (bmp/t4/): the mathematical
// notation that the box texts leave blank — n, p, p ≤ √n, n > 1, the
// factorisation into prime powers, the lists of primes and exponents and the
// number of divisors. They sit in the light-grey lesson boxes, so their
// background is that grey; the letters are the page font's size, variables
// slanted, indices and exponents smaller and moved off the line. Each picture's
// base line lies where the box text's base line falls at the picture's place on
// the page, and each is as wide as its formula (the gaps in the texts are sized
// for them).
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

const QColor kLessonBoxGrey{192, 192, 192};
constexpr int kBaseSize = 13;
constexpr double kScriptScale = 0.75;
// Indices of exponents stay readable.
constexpr double kSmallestScript = 9.0;
constexpr double kRaise = 5.0;
constexpr double kLower = 4.0;
constexpr double kMargin = 1.0;

QFont formulaFont(double pixelSize, bool slanted) {
    QFont font = pictureFont(static_cast<int>(std::lround(pixelSize)), false);
    font.setItalic(slanted);
    return font;
}

bool isVariable(QChar c) { return c.isLetter() && c.unicode() < 128; }

// Lays out (and, with a painter, draws) the notation: "^{..}" raises, "_{..}"
// lowers, both nest; an exponent right after an index starts above it. Returns
// the width.
class FormulaLayout {
public:
    explicit FormulaLayout(QPainter* painter) : m_painter(painter) {}

    double run(const QString& formula, double x, double baseline) {
        m_text = formula;
        m_position = 0;
        return group(x, baseline, kBaseSize) - x;
    }

private:
    // Reads until the closing brace of the group (or the end); returns the end x.
    double group(double x, double baseline, double size) {
        double scriptStart = -1;  // where the last index or exponent began
        double scriptEnd = -1;
        while (m_position < m_text.size()) {
            const QChar c = m_text[m_position];
            if (c == u'}') {
                ++m_position;
                break;
            }
            if ((c == u'^' || c == u'_') && m_position + 1 < m_text.size() && m_text[m_position + 1] == u'{') {
                m_position += 2;
                const double shift = c == u'^' ? -kRaise * size / kBaseSize : kLower * size / kBaseSize;
                // An exponent after an index (or the other way round) stacks on it.
                const double start = scriptStart >= 0 ? scriptStart : x;
                const double end = group(start, baseline + shift, std::max(kSmallestScript, size * kScriptScale));
                if (scriptStart < 0) {
                    scriptStart = x;
                    scriptEnd = end;
                } else {
                    scriptEnd = std::max(scriptEnd, end);
                }
                x = scriptEnd;
                continue;
            }
            scriptStart = -1;
            ++m_position;
            x = glyph(c, x, baseline, size);
        }
        return x;
    }

    double glyph(QChar c, double x, double baseline, double size) {
        const QFont font = formulaFont(size, isVariable(c));
        const QFontMetricsF metrics(font);
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(Qt::black);
            m_painter->drawText(QPointF(x, baseline), QString(c));
        }
        // Slanted letters lean into what follows: a little room after them.
        return x + metrics.horizontalAdvance(c) + (isVariable(c) ? 0.6 : 0.0);
    }

    QPainter* m_painter;
    QString m_text;
    qsizetype m_position = 0;
};

double formulaWidth(const QString& formula) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    FormulaLayout layout(nullptr);
    return layout.run(formula, 0, 0);
}

QImage formulaPicture(const QString& formula, int baseline, int height) {
    const int width = static_cast<int>(std::ceil(formulaWidth(formula) + 2 * kMargin));
    QImage picture = newPicture(width, height, kLessonBoxGrey);
    QPainter painter(&picture);
    makeSmooth(painter);
    FormulaLayout layout(&painter);
    layout.run(formula, kMargin, baseline);
    return picture;
}

// p ≤ √n: the root sign drawn as a stroke with its bar over n.
QImage rootInequality(int baseline, int height) {
    const QString left = QStringLiteral("p ≤ ");
    const double leftWidth = formulaWidth(left);
    const double nWidth = formulaWidth(QStringLiteral("n"));
    const double signWidth = 9.0;
    // Room on the left: the word before it ends close to the picture's place.
    const double padding = 8.0;
    const int width = static_cast<int>(std::ceil(padding + leftWidth + signWidth + nWidth + 2 + kMargin));
    QImage picture = newPicture(width, height, kLessonBoxGrey);
    QPainter painter(&picture);
    makeSmooth(painter);
    FormulaLayout layout(&painter);
    layout.run(left, padding, baseline);
    const double signLeft = padding + leftWidth;
    const double top = baseline - 12.5;
    QPainterPath sign;
    sign.moveTo(signLeft, baseline - 4.5);
    sign.lineTo(signLeft + 2.0, baseline - 5.5);
    sign.lineTo(signLeft + 5.0, baseline + 1.5);
    sign.lineTo(signLeft + signWidth - 1.0, top);
    sign.lineTo(signLeft + signWidth + nWidth + 2.0, top);
    painter.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sign);
    FormulaLayout under(&painter);
    under.run(QStringLiteral("n"), signLeft + signWidth, baseline);
    return picture;
}

struct FormulaPicture {
    const char* file;
    const char* formula;
    int baseline;  // in the picture
    int height;
};

// The base lines follow the texts: a box text line starting at y has its base
// line at y + 12, and the picture at (x, top) puts it at baseline = y + 12 -
// top.
const FormulaPicture kPictures[] = {
    {"t4/n.bmp", "n", 8, 12},
    {"t4/p.bmp", "p", 8, 13},
    {"t4/nerovn2.bmp", "n > 1", 13, 17},
    {"t4/nko.bmp", "n = p_{1}^{r_{1}} · p_{2}^{r_{2}} · … · p_{k}^{r_{k}}", 16, 26},
    {"t4/pcka.bmp", "p_{1}, p_{2}, …, p_{k}", 11, 19},
    {"t4/rka.bmp", "r_{1}, r_{2}, …, r_{k}", 8, 15},
    {"t4/n2.bmp", "n", 14, 18},
    {"t4/prvroz.bmp", "n = p_{1}^{l_{1}} · p_{2}^{l_{2}} · … · p_{k}^{l_{k}}", 16, 26},
    {"t4/pocdel.bmp", "(l_{1} + 1) · (l_{2} + 1) · … · (l_{k} + 1)", 13, 19},
    {"t4/nerovn3.bmp", "p_{1} < p_{2} < … < p_{k}", 14, 20},
    {"t4/lka.bmp", "l_{1}, l_{2}, …, l_{k}", 14, 20},
};

void drawTopic4Formulas(PictureWriter& writer) {
    for (const FormulaPicture& picture : kPictures)
        writer.save(picture.file, formulaPicture(QString::fromUtf8(picture.formula), picture.baseline, picture.height));
    writer.save("t4/nerovn.bmp", rootInequality(16, 22));
}

}  // namespace

NUMIRA_PICTURE_SET("topic 4 formulas", drawTopic4Formulas);

}  // namespace numira::assets
