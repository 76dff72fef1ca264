/*
 * Draws the program's canvas calls onto the pages of an A4 PDF. One QPainter stays open on the
 * writer from construction to finish(), and a single canvas draws through it, so the selected
 * font, colours and line position carry over from page to page. The canvas keeps this state itself
 * and hands it to the painter when something is drawn. Callers open the document, draw, call
 * newPage() between pages and end with finish().
 */
#include "platform/qt/pdf_document.h"

#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// A Canvas on a QPainter of the PDF writer, scaled so that a page is 800 x 1131.
class PdfCanvas : public Canvas {
public:
    explicit PdfCanvas(QPainter& painter) : m_painter(painter) { selectFont(PageFont::Regular); }

    void drawImage(int x, int y, const Image& image, std::string_view) override {
        // The QImage wraps the image's pixels without copying them; RGB32 ignores the top byte of
        // each pixel.
        QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                       QImage::Format_RGB32);
        m_painter.drawImage(QPoint(x, y), picture);
    }
    void copyToImage(const Rect& source, Image& out) const override {
        out = Image(source.width(), source.height());
        // A PDF page has no pixels to read back, so the caller gets opaque white in the size asked
        // for.
        for (auto& pixel : out.pixels) pixel = 0xFFFFFFFFu;
    }
    void textOut(int x, int y, std::string_view text) override { drawLine(toQString(text), x, y); }
    void drawText(const Rect& box, std::string_view text, TextAlign align) override {
        m_painter.save();
        m_painter.setClipRect(QRect(box.left, box.top, box.width(), box.height()), Qt::IntersectClip);
        int top = box.top;
        for (QString line : toQString(text).split(QLatin1Char('\n'))) {
            if (top >= box.bottom) break;
            int left = box.left;
            if (align != TextAlign::Left) {
                // Negative when the line is wider than the box: the text then starts left of the
                // box and the clip cuts it.
                const int spare = box.width() - QFontMetrics(m_font).horizontalAdvance(line);
                left += align == TextAlign::Centre ? spare / 2 : spare;
            }
            drawLine(line, left, top);
            top += kPageLineHeight;
        }
        m_painter.restore();
    }
    void setTextColor(Rgb color) override { m_textColor = color; }
    void setBackgroundMode(BackgroundMode mode) override { m_backgroundMode = mode; }
    void selectFont(PageFont font) override {
        m_font = font == PageFont::Regular ? pageFont() : narrowPageFont();
        const QFontMetrics metrics(m_font);
        // Centres the font's cell in the line: with a line height of 16, a font height of 14 and
        // an ascent of 11, the baseline lies 1 + 11 = 12 below the line's top.
        m_baselineOffset = (kPageLineHeight - metrics.height()) / 2 + metrics.ascent();
    }
    int textWidth(std::string_view line) const override {
        return QFontMetrics(m_font).horizontalAdvance(toQString(line));
    }
    void selectBrush(StockBrush brush) override { m_brush = brush; }
    void selectPen(StockPen pen) override { m_pen = pen; }
    void rectangle(const Rect& box) override {
        shape(box, [&](const QRectF& r) { m_painter.drawRect(r); });
    }
    void roundRect(const Rect& box, int w, int h) override {
        shape(box, [&](const QRectF& r) { m_painter.drawRoundedRect(r, w / 2.0, h / 2.0); });
    }
    void ellipse(const Rect& box) override {
        shape(box, [&](const QRectF& r) { m_painter.drawEllipse(r); });
    }
    void moveTo(int x, int y) override { m_position = {x, y}; }
    void lineTo(int x, int y) override {
        m_painter.setPen(QPen(m_pen == StockPen::Black ? Qt::black : Qt::white, 1));
        m_painter.drawLine(QPointF(m_position.x + 0.5, m_position.y + 0.5), QPointF(x + 0.5, y + 0.5));
        m_position = {x, y};
    }
    void fillRect(const Rect& box, Rgb color) override {
        m_painter.fillRect(QRect(box.left, box.top, box.width(), box.height()), toQColor(color));
    }

private:
    template <typename Draw>
    void shape(const Rect& box, Draw draw) {
        if (box.isEmpty()) return;
        m_painter.setPen(QPen(m_pen == StockPen::Black ? Qt::black : Qt::white, 1));
        switch (m_brush) {
            case StockBrush::White: m_painter.setBrush(Qt::white); break;
            case StockBrush::LightGrey: m_painter.setBrush(toQColor(kLightGrey)); break;
            case StockBrush::Hollow: m_painter.setBrush(Qt::NoBrush); break;
        }
        // Half a unit inwards, the one-unit pen stays within the box: for 0 to 10 the path runs
        // from 0.5 to 9.5 and the ink from 0 to 10.
        draw(QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1));
    }
    void drawLine(const QString& line, int left, int top) {
        // Font and pen are set for every line, since shapes change the pen and the restore() in
        // drawText undoes both.
        m_painter.setFont(m_font);
        if (m_backgroundMode == BackgroundMode::Opaque)
            m_painter.fillRect(QRect(left, top, QFontMetrics(m_font).horizontalAdvance(line), kPageLineHeight),
                               Qt::white);
        m_painter.setPen(toQColor(m_textColor));
        m_painter.drawText(QPoint(left, top + m_baselineOffset), line);
    }

    QPainter& m_painter;
    QFont m_font;
    int m_baselineOffset = 0;
    Rgb m_textColor = kBlack;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    StockBrush m_brush = StockBrush::White;
    StockPen m_pen = StockPen::Black;
    Point m_position;
};

class PdfDocument : public PrintDocument {
public:
    PdfDocument(const std::filesystem::path& file, std::string_view title) : m_writer(toQString(file.string())) {
        m_writer.setTitle(toQString(title));
        m_writer.setCreator(QStringLiteral("NUMIRA"));
        // The layout has to be in place before begin() starts the first page.
        m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_painter.begin(&m_writer);
        scalePage();
        m_canvas = std::make_unique<PdfCanvas>(m_painter);
    }

    bool opened() const { return m_painter.isActive(); }
    Canvas& canvas() override { return *m_canvas; }
    void newPage() override {
        m_writer.newPage();
        scalePage();
    }
    // Also false when the painter never began or has already ended, so a second call returns
    // false.
    bool finish() override { return m_painter.isActive() && m_painter.end(); }

private:
    void scalePage() {
        // Without the reset, each new page would multiply its scale by the one before. A writer
        // 9920 units wide gets 9920 / 800 = 12.4 units per page pixel.
        m_painter.resetTransform();
        m_painter.scale(m_writer.width() / double(kPrintPageSize.width),
                        m_writer.height() / double(kPrintPageSize.height));
    }

    // Members are destroyed in reverse order: the canvas, then the painter it refers to, then the
    // writer the painter draws on.
    QPdfWriter m_writer;
    QPainter m_painter;
    std::unique_ptr<PdfCanvas> m_canvas;
};

}  // namespace

std::unique_ptr<PrintDocument> openPdfDocument(const std::filesystem::path& file, std::string_view title) {
    auto document = std::make_unique<PdfDocument>(file, title);
    // The painter does not begin when, for example, the file cannot be opened for writing; the
    // caller then gets null.
    if (!document->opened()) return nullptr;
    return document;
}

}  // namespace numira
