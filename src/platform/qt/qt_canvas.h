// Canvas on a QImage: the screen image of the real window and of the test host.
// Coordinates are the program's pixels. An image with a device pixel ratio of N holds
// N x N device pixels for each: pictures and lines fill those blocks, texts and shapes
// are drawn at the finer resolution.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt/frame_memo.h"
#include "platform/qt/kept_drawings.h"

namespace numira {

struct LaidOutLine;
class QtCanvas;

// One painter for every canvas on a screen image, kept open across drawing calls: a
// painter costs more to set up than most lines of text cost to draw. Its owner ends it
// before anything else paints on the image or shows it. It also remembers which
// pictures (by version) the image shows whole where, so a hover that draws the same
// picture again costs nothing; whoever changes the image's pixels other than through
// its canvases calls forget() for that area. While one canvas paints the whole screen
// and may leave its calls undrawn (a frame), anything else that touches the image
// through it first has that canvas draw what it left.
class ScreenPainter {
public:
    explicit ScreenPainter(QImage& image);
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    QPainter& painter();  // begun when it is not active
    // Ends the painter; a frame in progress is drawn first and kept no more.
    void end();

    bool shows(const QRect& place, std::uint64_t version) const;
    // Whether a picture from `source` is shown whole with its corner at `corner`.
    bool showsSource(const QPoint& corner, std::string_view source) const;
    void noteShown(const QRect& place, std::uint64_t version, std::string_view source);
    void forget(const QRect& area);
    const std::vector<ShownPicture>& shownPictures() const { return m_shown; }
    // Counts the areas forgotten: while it stays the same, the image's pixels do too.
    std::uint64_t changes() const { return m_changes; }
    void setShownPictures(const std::vector<ShownPicture>& shown) { m_shown = shown; }

    // The canvas painting a frame, or null.
    void watchFrame(QtCanvas* canvas) { m_framing = canvas; }
    // Called by every canvas before it draws or reads: another canvas's frame is drawn
    // first and kept no more.
    void settle(const QtCanvas* caller) {
        if (m_framing && m_framing != caller) interruptFrame();
    }

private:
    void interruptFrame();

    QImage& m_image;
    std::unique_ptr<QPainter> m_painter;
    std::vector<ShownPicture> m_shown;
    QtCanvas* m_framing = nullptr;
    std::uint64_t m_changes = 0;
};

class QtCanvas : public Canvas {
public:
    // Draws with `shared` (the screen's painter) or, when none is given, a painter of
    // its own, ended with the canvas.
    explicit QtCanvas(QImage& target, ScreenPainter* shared = nullptr);

    // Limits drawing to `clip` (a paint pass) or lifts the limit.
    void setClip(std::optional<QRegion> clip);
    // Puts back the drawing state a fresh device context has (black text, opaque
    // background, white brush, black pen).
    void resetState();
    // The bounding rectangle of what drawing may have changed since the last call (a
    // picture drawn over the same pixels changes nothing), and forgets it.
    QRect takeTouched();

    // Around a paint: when the clip takes in the whole screen, the paint is a frame
    // that may be the same as one kept (see FrameMemo).
    void beginFrame();
    void endFrame();
    // Draws what the frame left undrawn and keeps this one no more.
    void interruptFrame();
    void forgetFrames() { m_frames.clear(); }

    void drawImage(int x, int y, const Image& image, std::string_view source) override;
    void drawPicture(int x, int y, const std::shared_ptr<const Image>& picture, std::string_view source) override;
    bool showsPicture(int x, int y, std::string_view source) const override;
    void copyToImage(const Rect& source, Image& out) const override;
    void textOut(int x, int y, std::string_view text) override;
    void drawText(const Rect& box, std::string_view text, TextAlign align) override;
    void setTextColor(Rgb color) override { m_textColor = color; }
    void setBackgroundMode(BackgroundMode mode) override { m_backgroundMode = mode; }
    void selectFont(PageFont font) override;
    int textWidth(std::string_view text) const override;
    void selectBrush(StockBrush brush) override { m_brush = brush; }
    void selectPen(StockPen pen) override { m_pen = pen; }
    void rectangle(const Rect& box) override;
    void roundRect(const Rect& box, int ellipseWidth, int ellipseHeight) override;
    void ellipse(const Rect& box) override;
    void moveTo(int x, int y) override { m_position = {x, y}; }
    void lineTo(int x, int y) override;
    void fillRect(const Rect& box, Rgb color) override;
    void roundedButton(const Rect& box, Rgb fill, Rgb frame) override;
    std::optional<Rect> clipBounds() const override;

private:
    // Whether a frame leaves the call undrawn for now; otherwise the caller draws it.
    bool leftForFrame(const DrawCall& call, const std::shared_ptr<const Image>* picture = nullptr);
    DrawCall textCall(DrawCall::Kind kind, const Rect& box, std::string_view text) const;
    DrawCall shapeCall(DrawCall::Kind kind, const Rect& box, int ellipseWidth, int ellipseHeight) const;
    // Draws the calls a frame matched so far, with the state each was made in.
    void drawMatchedCalls();
    void drawCall(const DrawCall& call, const Image* picture);
    void showKeptFrame(FrameMemo::Frame& frame);
    bool framePaintsWholeScreen() const;

    void drawImageNow(int x, int y, const Image& image, std::string_view source);
    void drawTextNow(const Rect& box, std::string_view text, TextAlign align);
    void lineToNow(int x, int y);
    void fillRectNow(const Rect& box, Rgb color);
    void roundedButtonNow(const Rect& box, Rgb fill, Rgb frame);
    enum class Shape { Rectangle, RoundRect, Ellipse };
    void drawShape(Shape shape, const Rect& box, int ellipseWidth, int ellipseHeight);
    // Draws a shape (`render`, within the clip the caller sets) or puts it back from
    // memory; `key` holds all but its area, which is found here.
    void drawKeptShape(DrawingKey key, const std::function<void(QPainter&)>& render);
    void drawLine(const LaidOutLine& line, int left, int top, const QRect& clip);
    void copyDevicePixels(const Rect& source, Image& out) const;
    void drawDevicePixels(int x, int y, const Image& image);
    bool insideClip(int x, int y) const;
    QRegion effectiveClip() const;
    // The clip within the screen when it is one rectangle (or none is set).
    std::optional<QRect> clipRectangle() const;
    QRegion clippedTo(const QRect& area) const;
    // Where a drawing limited to a rectangle may land: one rectangle while the clip is
    // none or one rectangle, worked out without regions; a region else.
    struct DrawArea {
        std::optional<QRect> rectangle;
        QRegion region;
        QRect bounds() const { return rectangle ? *rectangle : region.boundingRect(); }
        // Its part within `reach` when that is one rectangle, else an empty one.
        QRect singleWithin(const QRect& reach) const;
        void clip(QPainter& painter) const;
    };
    DrawArea drawArea(const QRect& limit) const;
    // Puts the drawing back when it was kept over the pixels its area (in program
    // pixels, empty: none to keep) holds now, else renders it within `region` and keeps
    // it; `sortAtOnce` sorts it as it is kept (a large shape then takes only the room of
    // its sorted pixels). `key` holds all but its scale and area, which are set here.
    void drawKept(DrawingKey key, const QRect& area, const DrawArea& region,
                  const std::function<void(QPainter&)>& render, bool sortAtOnce);
    void touch(const QRect& area) {
        m_touched |= area;
        m_screenPainter->forget(area);
    }
    const LaidOutLine& laidOut(std::string_view line) const;

    QRect bounds() const { return QRect(0, 0, m_image.width() / m_scale, m_image.height() / m_scale); }
    std::uint32_t* deviceLine(int deviceRow) { return reinterpret_cast<std::uint32_t*>(m_image.scanLine(deviceRow)); }

    QImage& m_image;
    int m_scale;  // device pixels per program pixel, in each direction
    std::unique_ptr<ScreenPainter> m_ownPainter;
    ScreenPainter* m_screenPainter;
    std::optional<QRegion> m_clip;
    QRect m_touched;
    struct SelectedFont {
        QFont font;
        int key = -1;
        int baselineOffset = 0;
    };
    SelectedFont m_fonts[2];  // the page font and its narrow cut, once used
    PageFont m_pageFont = PageFont::Regular;
    int m_fontKey = -1;
    int m_baselineOffset;
    Rgb m_textColor = kBlack;
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    StockBrush m_brush = StockBrush::White;
    StockPen m_pen = StockPen::Black;
    Point m_position;
    // A few screens' worth of pixels (8 MiB: four frames at the window's own size).
    FrameMemo m_frames{std::size_t{8} << 20};
};

}  // namespace numira
