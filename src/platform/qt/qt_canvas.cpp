#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/qt/fonts.h"
#include "platform/qt/laid_out_lines.h"
#include "platform/qt/pixel_rows.h"
#include "platform/qt/kept_drawings.h"
#include "platform/text_hash.h"

namespace numira {
namespace {
// How far a glyph's ink may rise above its line's 16-pixel cell (the caron of Ľ, the
// acute of Ĺ), in the page font and its narrow cut.
constexpr int kInkAboveLine = 4;
// How far ink may reach past a line's advance and below its cell, at most.
constexpr int kInkBeside = 4;
}  // namespace
namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// A small number per distinct font, for the cache of laid-out lines.
int fontKeyOf(const QFont& font) {
    // Static, like the cache of lines itself, so a font has the same number on every canvas.
    // Entries are never removed, so the table's size is the next free number: 0, 1, 2.
    static QHash<QString, int> keys;
    const QString key = font.key();
    auto found = keys.constFind(key);
    if (found != keys.constEnd()) return *found;
    return *keys.insert(key, static_cast<int>(keys.size()));
}

// Copies `count` pixels made opaque from `source` to `target` unless `target` already
// holds them (so a picture drawn again over itself asks for no repaint); returns
// whether it copied. One pass that compares, then one that copies, without a row
// between.
bool copyOpaqueRow(const std::uint32_t* source, std::uint32_t* target, int count) {
    std::uint32_t difference = 0;
    for (int column = 0; column < count; ++column) difference |= target[column] ^ (source[column] | 0xFF000000u);
    if (difference == 0) return false;
    for (int column = 0; column < count; ++column) target[column] = source[column] | 0xFF000000u;
    return true;
}

// The same for pixels already opaque.
bool copyRow(const std::uint32_t* source, std::uint32_t* target, int count) {
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
    if (std::memcmp(target, source, bytes) == 0) return false;
    std::memcpy(target, source, bytes);
    return true;
}

}  // namespace

ScreenPainter::ScreenPainter(QImage& image) : m_image(image) {}

ScreenPainter::~ScreenPainter() { end(); }

QPainter& ScreenPainter::painter() {
    // A new painter starts with Qt's default state, and an open one has whatever the last call
    // left, so drawLine and drawShape set the clip, hints and pen they need.
    if (!m_painter) m_painter = std::make_unique<QPainter>(&m_image);
    return *m_painter;
}

void ScreenPainter::end() {
    if (m_framing) interruptFrame();
    m_painter.reset();
}

void ScreenPainter::interruptFrame() { std::exchange(m_framing, nullptr)->interruptFrame(); }

bool ScreenPainter::shows(const QRect& place, std::uint64_t version) const {
    for (const ShownPicture& shown : m_shown)
        if (shown.version == version && shown.place == place) return true;
    return false;
}

bool ScreenPainter::showsSource(const QPoint& corner, std::string_view source) const {
    for (const ShownPicture& shown : m_shown)
        if (shown.place.topLeft() == corner && shown.source == source) return true;
    return false;
}

namespace {

// Every picture's name, kept once for the whole run: the record of shown pictures is
// scanned and rearranged at every hover, and its entries hold no strings of their own.
// The names are the program's picture files, a few hundred at most.
std::string_view keptName(std::string_view name) {
    static std::unordered_set<std::string, TextHash, std::equal_to<>> names;
    const auto found = names.find(name);
    if (found != names.end()) return *found;
    return *names.emplace(name).first;
}

}  // namespace

void ScreenPainter::noteShown(const QRect& place, std::uint64_t version, std::string_view source) {
    // A screen shows at most a few hundred pictures; past that, start again.
    if (m_shown.size() >= 512) m_shown.clear();
    m_shown.push_back({place, version, keptName(source)});
}

// A hover forgets one picture's area among a hundred shown: the record's order means
// nothing, so a forgotten entry takes the last one's place instead of every later
// entry moving up.
void ScreenPainter::forget(const QRect& area) {
    ++m_changes;
    if (area.isEmpty()) return;
    const auto overlaps = [&](const QRect& place) {
        return !place.isEmpty() && place.left() <= area.right() && area.left() <= place.right() &&
               place.top() <= area.bottom() && area.top() <= place.bottom();
    };
    for (std::size_t at = 0; at < m_shown.size();) {
        if (!overlaps(m_shown[at].place)) {
            ++at;
            continue;
        }
        if (at + 1 != m_shown.size()) m_shown[at] = std::move(m_shown.back());
        m_shown.pop_back();
    }
}

QtCanvas::QtCanvas(QImage& target, ScreenPainter* shared)
    : m_image(target),
      m_scale(std::max(1, qRound(target.devicePixelRatio()))),
      m_ownPainter(shared ? nullptr : std::make_unique<ScreenPainter>(target)),
      m_screenPainter(shared ? shared : m_ownPainter.get()) {
    // The font key is still -1 here, so this call cannot return early and gives m_baselineOffset
    // its first value.
    selectFont(PageFont::Regular);
}

void QtCanvas::selectFont(PageFont font) {
    if (m_fontKey >= 0 && font == m_pageFont) return;
    m_pageFont = font;
    // Each cut is looked up once per canvas: building a font and its key costs more
    // than most lines cost to put back.
    SelectedFont& selected = m_fonts[font == PageFont::Regular ? 0 : 1];
    if (selected.key < 0) {
        selected.font = font == PageFont::Regular ? pageFont() : narrowPageFont();
        selected.key = fontKeyOf(selected.font);
        QFontMetrics metrics(selected.font);
        // Centre the font's cell in the 16-pixel line.
        selected.baselineOffset = (kPageLineHeight - metrics.height()) / 2 + metrics.ascent();
    }
    m_fontKey = selected.key;
    m_baselineOffset = selected.baselineOffset;
}

void QtCanvas::setClip(std::optional<QRegion> clip) { m_clip = std::move(clip); }

std::optional<Rect> QtCanvas::clipBounds() const {
    if (!m_clip) return std::nullopt;
    const QRect bounds = m_clip->boundingRect();
    return Rect::fromSize(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

QRect QtCanvas::takeTouched() { return std::exchange(m_touched, QRect()); }

// The clip and the touched area are not part of this state and stay as they are.
void QtCanvas::resetState() {
    m_textColor = kBlack;
    m_backgroundMode = BackgroundMode::Opaque;
    m_brush = StockBrush::White;
    m_pen = StockPen::Black;
    m_position = {};
    selectFont(PageFont::Regular);
}

// The result lies within the image even when the clip does not, so drawImage and fillRect can
// address rows without further checks.
QRegion QtCanvas::effectiveClip() const {
    const QRegion whole(bounds());
    return m_clip ? whole.intersected(*m_clip) : whole;
}

// Most drawing happens with no clip or a rectangle: that is worked out without regions.
std::optional<QRect> QtCanvas::clipRectangle() const {
    if (!m_clip) return bounds();
    if (m_clip->rectCount() != 1) return std::nullopt;
    return bounds().intersected(m_clip->boundingRect());
}

QRegion QtCanvas::clippedTo(const QRect& area) const {
    if (const std::optional<QRect> clip = clipRectangle()) return QRegion(clip->intersected(area));
    return effectiveClip().intersected(area);
}

QtCanvas::DrawArea QtCanvas::drawArea(const QRect& limit) const {
    if (const std::optional<QRect> clip = clipRectangle()) return {clip->intersected(limit), {}};
    return {std::nullopt, effectiveClip().intersected(limit)};
}

QRect QtCanvas::DrawArea::singleWithin(const QRect& reach) const {
    if (rectangle) return rectangle->intersected(reach);
    const QRegion part = region.intersected(reach);
    return part.rectCount() == 1 ? part.boundingRect() : QRect();
}

void QtCanvas::DrawArea::clip(QPainter& painter) const {
    if (rectangle)
        painter.setClipRect(*rectangle);
    else
        painter.setClipRegion(region);
}

bool QtCanvas::insideClip(int x, int y) const {
    if (!bounds().contains(x, y)) return false;
    return !m_clip || m_clip->contains(QPoint(x, y));
}

// Inside a frame the record of shown pictures lags behind the calls left undrawn.
bool QtCanvas::showsPicture(int x, int y, std::string_view source) const {
    return !source.empty() && m_frames.phase() == FrameMemo::Phase::Off &&
           m_screenPainter->showsSource(QPoint(x, y), source);
}

// A picture nobody keeps alive cannot be part of a kept frame.
void QtCanvas::drawImage(int x, int y, const Image& image, std::string_view source) {
    m_screenPainter->settle(this);
    interruptFrame();
    drawImageNow(x, y, image, source);
}

void QtCanvas::drawPicture(int x, int y, const std::shared_ptr<const Image>& picture, std::string_view source) {
    if (picture->version == 0 || picture->scale != 1) return drawImage(x, y, *picture, source);
    DrawCall call;
    call.kind = DrawCall::Kind::Picture;
    call.box = Rect::fromSize(x, y, picture->width, picture->height);
    call.pictureVersion = picture->version;
    call.text = source;
    if (leftForFrame(call, &picture)) return;
    drawImageNow(x, y, *picture, source);
}

void QtCanvas::drawImageNow(int x, int y, const Image& image, std::string_view source) {
    if (image.scale > 1 && image.scale == m_scale) return drawDevicePixels(x, y, image);
    const QRect target(x, y, image.width, image.height);
    if (image.version != 0 && m_screenPainter->shows(target, image.version)) return;
    const std::optional<QRect> clip = clipRectangle();
    const QRect single = clip ? clip->intersected(target) : QRect();
    const QRegion drawn = clip ? QRegion() : effectiveClip().intersected(target);
    const QRect* const firstPart = clip ? &single : drawn.begin();
    const QRect* const endPart = clip ? &single + (single.isEmpty() ? 0 : 1) : drawn.end();
    QRect changed;
    std::vector<std::uint32_t> repeated;
    // The image's rows, without a detach check per row.
    auto* const pixels = reinterpret_cast<std::uint32_t*>(m_image.bits());
    const std::size_t stride = static_cast<std::size_t>(m_image.bytesPerLine()) / sizeof(std::uint32_t);
    for (const QRect* each = firstPart; each != endPart; ++each) {
        const QRect& part = *each;
        const std::size_t deviceWidth = static_cast<std::size_t>(part.width()) * m_scale;
        const std::size_t bytes = deviceWidth * sizeof(std::uint32_t);
        int firstChanged = -1, lastChanged = -1;
        if (m_scale > 1) repeated.resize(deviceWidth);
        for (int row = part.top(); row <= part.bottom(); ++row) {
            const std::uint32_t* source =
                &image.pixels[static_cast<std::size_t>(row - y) * image.width + (part.left() - x)];
            if (m_scale == 1) {
                std::uint32_t* line = pixels + static_cast<std::size_t>(row) * stride + part.left();
                if (image.opaque ? copyRow(source, line, part.width()) : copyOpaqueRow(source, line, part.width())) {
                    if (firstChanged < 0) firstChanged = row;
                    lastChanged = row;
                }
                continue;
            }
            // Each program pixel fills its block of device pixels.
            for (int column = 0; column < part.width(); ++column)
                std::fill_n(repeated.begin() + static_cast<std::ptrdiff_t>(column) * m_scale, m_scale,
                            source[column] | 0xFF000000u);
            for (int deviceRow = row * m_scale; deviceRow < (row + 1) * m_scale; ++deviceRow) {
                std::uint32_t* line = pixels + static_cast<std::size_t>(deviceRow) * stride + part.left() * m_scale;
                // A row the screen already shows is left alone, so a picture drawn again
                // over itself asks for no repaint.
                if (std::memcmp(line, repeated.data(), bytes) == 0) continue;
                std::memcpy(line, repeated.data(), bytes);
                if (firstChanged < 0) firstChanged = row;
                lastChanged = row;
            }
        }
        if (firstChanged >= 0) changed |= QRect(part.left(), firstChanged, part.width(), lastChanged - firstChanged + 1);
    }
    if (!changed.isEmpty()) touch(changed);
    const bool whole = clip ? single == target : drawn == QRegion(target);
    if (image.version != 0 && whole) m_screenPainter->noteShown(target, image.version, source);
}

void QtCanvas::copyToImage(const Rect& source, Image& out) const {
    // What is read must be on the screen, and what is drawn from it after is no frame.
    m_screenPainter->settle(this);
    const_cast<QtCanvas*>(this)->interruptFrame();
    if (m_scale > 1) return copyDevicePixels(source, out);
    out = Image(source.width(), source.height());
    out.opaque = true;
    for (int row = 0; row < out.height; ++row) {
        int y = source.top + row;
        if (y < 0 || y >= bounds().height()) continue;
        // A program pixel reads as the first device pixel of its block.
        const auto* line = reinterpret_cast<const std::uint32_t*>(m_image.constScanLine(y * m_scale));
        for (int column = 0; column < out.width; ++column) {
            int x = source.left + column;
            if (x >= 0 && x < bounds().width()) out.at(column, row) = line[x * m_scale] | 0xFF000000u;
        }
    }
}

// At a scale the copy keeps every device pixel of the block; outside the screen it
// is white.
void QtCanvas::copyDevicePixels(const Rect& source, Image& out) const {
    out = Image(source.width() * m_scale, source.height() * m_scale);
    out.width = source.width();
    out.height = source.height();
    out.scale = m_scale;
    out.opaque = true;
    const int rowLength = out.width * m_scale;
    for (int row = 0; row < out.height * m_scale; ++row) {
        const int y = source.top * m_scale + row;
        if (y < 0 || y >= m_image.height()) continue;
        const auto* line = reinterpret_cast<const std::uint32_t*>(m_image.constScanLine(y));
        std::uint32_t* into = &out.pixels[static_cast<std::size_t>(row) * rowLength];
        for (int column = 0; column < rowLength; ++column) {
            const int x = source.left * m_scale + column;
            if (x >= 0 && x < m_image.width()) into[column] = line[x] | 0xFF000000u;
        }
    }
}

// A copy made at this canvas's scale goes back pixel for pixel.
void QtCanvas::drawDevicePixels(int x, int y, const Image& image) {
    const QRegion drawn = effectiveClip().intersected(QRect(x, y, image.width, image.height));
    QRect changed;
    const int rowLength = image.width * m_scale;
    for (const QRect& part : drawn) {
        const std::size_t bytes = static_cast<std::size_t>(part.width()) * m_scale * sizeof(std::uint32_t);
        for (int deviceRow = part.top() * m_scale; deviceRow < (part.bottom() + 1) * m_scale; ++deviceRow) {
            const std::uint32_t* source = &image.pixels[static_cast<std::size_t>(deviceRow - y * m_scale) * rowLength +
                                                        static_cast<std::size_t>(part.left() - x) * m_scale];
            std::uint32_t* line = deviceLine(deviceRow) + part.left() * m_scale;
            if (std::memcmp(line, source, bytes) == 0) continue;
            std::memcpy(line, source, bytes);
            changed |= QRect(part.left(), deviceRow / m_scale, part.width(), 1);
        }
    }
    if (!changed.isEmpty()) touch(changed);
}

const LaidOutLine& QtCanvas::laidOut(std::string_view line) const {
    return laidOutLine(m_fontKey, m_fonts[m_pageFont == PageFont::Regular ? 0 : 1].font, line);
}

int QtCanvas::textWidth(std::string_view text) const { return laidOut(text).width; }

void QtCanvas::drawLine(const LaidOutLine& laidOutText, int left, int top, const QRect& clip) {
    const DrawArea region = drawArea(clip);
    const QRect drawn(left, top, laidOutText.width, kPageLineHeight);
    const QRect touched = region.bounds().intersected(drawn.adjusted(-2, -4, 2, 4));
    const bool opaque = m_backgroundMode == BackgroundMode::Opaque;
    const Rgb colour = m_textColor;
    const QPointF baseline(left, top + m_baselineOffset);
    // The painter's clip is set by the caller: the line's region on the screen, the
    // kept area when the line is sorted. Most lines are put back, never rendered: what
    // only rendering needs is made here.
    auto render = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (opaque) painter.fillRect(drawn, Qt::white);
        painter.setPen(toQColor(colour));
        for (const QGlyphRun& run : laidOutText.runs) painter.drawGlyphRun(baseline, run);
    };
    // Where the glyphs' ink can reach, with room to spare: a line kept from memory puts
    // back every pixel its drawing could have changed.
    const QRect area =
        region.singleWithin(drawn.adjusted(-kInkBeside, -kInkAboveLine - kInkBeside, kInkBeside, kInkBeside));
    DrawingKey key;
    key.kind = DrawingKey::Kind::Line;
    key.line = laidOutText.id;
    key.colour = colour.argb();
    key.opaque = opaque;
    key.place = QRect(left, top, 0, 0);
    touch(touched);
    drawKept(std::move(key), area, region, std::function<void(QPainter&)>(std::ref(render)), false);
}

void QtCanvas::drawKept(DrawingKey key, const QRect& area, const DrawArea& region,
                        const std::function<void(QPainter&)>& render, bool sortAtOnce) {
    const bool kept = !area.isEmpty();
    std::vector<std::uint32_t> before;
    if (kept) {
        key.scale = m_scale;
        key.area = QRect(area.topLeft() * m_scale, area.size() * m_scale);
        switch (replayDrawing(key, m_image)) {
            case Replay::None: break;
            case Replay::Sorted: return;
            // Put back from its plain pixels: sorted now for the next time.
            case Replay::Unsorted: sortDrawing(key, m_image, render); return;
        }
        before = copyArea(m_image, key.area);
    }
    QPainter& painter = m_screenPainter->painter();
    region.clip(painter);
    render(painter);
    if (kept) keepDrawing(std::move(key), std::move(before), m_image, sortAtOnce ? &render : nullptr);
}

void QtCanvas::textOut(int x, int y, std::string_view text) {
    if (leftForFrame(textCall(DrawCall::Kind::TextOut, Rect{x, y, x, y}, text))) return;
    drawLine(laidOut(text), x, y, bounds());
}

void QtCanvas::drawText(const Rect& box, std::string_view text, TextAlign align) {
    DrawCall call = textCall(DrawCall::Kind::DrawText, box, text);
    call.align = align;
    if (leftForFrame(call)) return;
    drawTextNow(box, text, align);
}

void QtCanvas::drawTextNow(const Rect& box, std::string_view text, TextAlign align) {
    // The accents of tall capitals and of ĺ reach above the first line's cell: the
    // rectangle cuts a text at its sides and bottom, never its first line's glyphs.
    const QRect clip = toQRect(box).adjusted(0, -kInkAboveLine, 0, 0);
    // Lines are cut from the UTF-8 text where it stands: a line feed or carriage
    // return byte is never part of another character.
    int top = box.top;
    for (std::size_t start = 0; start <= text.size() && top < box.bottom; top += kPageLineHeight) {
        const std::size_t feed = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, feed - start);
        start = feed + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const LaidOutLine& shaped = laidOut(line);
        int left = box.left;
        if (align != TextAlign::Left) {
            const int spare = box.width() - shaped.width;
            left += align == TextAlign::Centre ? spare / 2 : spare;
        }
        drawLine(shaped, left, top, clip);
    }
}

void QtCanvas::drawShape(Shape shape, const Rect& box, int ellipseWidth, int ellipseHeight) {
    if (box.isEmpty()) return;
    const Rgb penColor = m_pen == StockPen::Black ? kBlack : kWhite;
    const StockBrush brush = m_brush;
    const Rgb fill = brush == StockBrush::LightGrey ? kLightGrey : kWhite;
    // The outline covers left..right-1 and top..bottom-1.
    const QRect outline(box.left, box.top, box.width() - 1, box.height() - 1);
    // Colours and pens are made only when the shape is rendered, not put back.
    auto render = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(toQColor(penColor), 1));
        if (brush == StockBrush::Hollow)
            painter.setBrush(Qt::NoBrush);
        else
            painter.setBrush(toQColor(fill));
        switch (shape) {
            case Shape::Rectangle: painter.drawRect(outline); break;
            case Shape::Ellipse:
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.drawEllipse(QRectF(outline).adjusted(0.5, 0.5, 0.5, 0.5));
                break;
            case Shape::RoundRect:
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.drawRoundedRect(QRectF(outline).adjusted(0.5, 0.5, 0.5, 0.5), ellipseWidth / 2.0,
                                        ellipseHeight / 2.0);
                break;
        }
    };
    DrawingKey key;
    key.kind = shape == Shape::Rectangle   ? DrawingKey::Kind::Rectangle
               : shape == Shape::RoundRect ? DrawingKey::Kind::RoundRect
                                           : DrawingKey::Kind::Ellipse;
    key.colour = fill.argb();
    key.frame = penColor.argb();
    key.opaque = brush != StockBrush::Hollow;
    key.place = toQRect(box);
    if (shape == Shape::RoundRect) key.rounding = QSize(ellipseWidth, ellipseHeight);
    drawKeptShape(std::move(key), std::function<void(QPainter&)>(std::ref(render)));
}

void QtCanvas::drawKeptShape(DrawingKey key, const std::function<void(QPainter&)>& render) {
    const DrawArea region = drawArea(bounds());
    touch(region.bounds().intersected(key.place));
    // A pixel beyond the box to spare: a shape put back puts back every pixel its
    // drawing could have changed.
    const QRect area = region.singleWithin(key.place.adjusted(-1, -1, 1, 1));
    drawKept(std::move(key), area, region, render, true);
}

void QtCanvas::rectangle(const Rect& box) {
    if (!leftForFrame(shapeCall(DrawCall::Kind::Rectangle, box, 0, 0))) drawShape(Shape::Rectangle, box, 0, 0);
}
void QtCanvas::roundRect(const Rect& box, int w, int h) {
    if (!leftForFrame(shapeCall(DrawCall::Kind::RoundRect, box, w, h))) drawShape(Shape::RoundRect, box, w, h);
}
void QtCanvas::ellipse(const Rect& box) {
    if (!leftForFrame(shapeCall(DrawCall::Kind::Ellipse, box, 0, 0))) drawShape(Shape::Ellipse, box, 0, 0);
}

void QtCanvas::lineTo(int x, int y) {
    DrawCall call;
    call.kind = DrawCall::Kind::LineTo;
    call.pen = m_pen;
    call.box = Rect{m_position.x, m_position.y, x, y};
    if (leftForFrame(call)) {
        m_position = {x, y};
        return;
    }
    lineToNow(x, y);
}

void QtCanvas::lineToNow(int x, int y) {
    // Bresenham from the current position; the end point is not drawn.
    const std::uint32_t color = m_pen == StockPen::Black ? 0xFF000000u : 0xFFFFFFFFu;
    const int x0 = m_position.x, y0 = m_position.y;
    m_position = {x, y};
    const QRect reach(QPoint(std::min(x0, x), std::min(y0, y)), QPoint(std::max(x0, x), std::max(y0, y)));
    const std::optional<QRect> clipRect = clipRectangle();
    touch((clipRect ? *clipRect : effectiveClip().boundingRect()).intersected(reach));
    auto* const pixels = reinterpret_cast<std::uint32_t*>(m_image.bits());
    const std::size_t stride = static_cast<std::size_t>(m_image.bytesPerLine()) / sizeof(std::uint32_t);
    const auto fillRun = [&](int row, int first, int last) {  // program pixels first..last of a row
        for (int deviceRow = row * m_scale; deviceRow < (row + 1) * m_scale; ++deviceRow)
            fillPixels(pixels + static_cast<std::size_t>(deviceRow) * stride + static_cast<std::size_t>(first) * m_scale,
                       static_cast<std::size_t>(last - first + 1) * m_scale, color);
    };
    // A level or upright line under a rectangle clip (a table's rules, a box's sides):
    // the run of pixels it covers within the clip, filled whole.
    if (clipRect && (y0 == y || x0 == x) && (x0 != x || y0 != y)) {
        if (y0 == y) {
            if (y < clipRect->top() || y > clipRect->bottom()) return;
            const int first = std::max(x0 < x ? x0 : x + 1, clipRect->left());
            const int last = std::min(x0 < x ? x - 1 : x0, clipRect->right());
            if (first <= last) fillRun(y, first, last);
            return;
        }
        if (x < clipRect->left() || x > clipRect->right()) return;
        const int first = std::max(y0 < y ? y0 : y + 1, clipRect->top());
        const int last = std::min(y0 < y ? y - 1 : y0, clipRect->bottom());
        for (int row = first; row <= last; ++row) fillRun(row, x, x);
        return;
    }
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    for (int px = x0, py = y0; px != x || py != y;) {
        if (clipRect ? clipRect->contains(px, py) : insideClip(px, py)) fillRun(py, px, px);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += sx;
        }
        if (twice <= dx) {
            error += dx;
            py += sy;
        }
    }
}

void QtCanvas::roundedButton(const Rect& box, Rgb fill, Rgb frame) {
    DrawCall call;
    call.kind = DrawCall::Kind::RoundedButton;
    call.box = box;
    call.fill = fill;
    call.frame = frame;
    if (!leftForFrame(call)) roundedButtonNow(box, fill, frame);
}

void QtCanvas::roundedButtonNow(const Rect& box, Rgb fill, Rgb frame) {
    if (box.isEmpty()) return;
    auto render = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(toQColor(frame), 1));
        painter.setBrush(toQColor(fill));
        constexpr qreal kCornerRadius = 4;
        painter.drawRoundedRect(QRectF(box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1), kCornerRadius,
                                kCornerRadius);
    };
    DrawingKey key;
    key.kind = DrawingKey::Kind::Button;
    key.colour = fill.argb();
    key.frame = frame.argb();
    key.opaque = true;
    key.place = toQRect(box);
    drawKeptShape(std::move(key), std::function<void(QPainter&)>(std::ref(render)));
}

void QtCanvas::fillRect(const Rect& box, Rgb color) {
    DrawCall call;
    call.kind = DrawCall::Kind::FillRect;
    call.box = box;
    call.fill = color;
    if (!leftForFrame(call)) fillRectNow(box, color);
}

void QtCanvas::fillRectNow(const Rect& box, Rgb color) {
    const QRegion parts = clippedTo(toQRect(box));
    touch(parts.boundingRect());
    for (const QRect& part : parts) {
        for (int row = part.top() * m_scale; row < (part.bottom() + 1) * m_scale; ++row)
            fillPixels(deviceLine(row) + part.left() * m_scale, static_cast<std::size_t>(part.width()) * m_scale,
                       color.argb());
    }
}

// Frames.

void QtCanvas::beginFrame() {
    if (m_clip && !QRegion(bounds()).subtracted(*m_clip).isEmpty()) return;
    m_screenPainter->settle(this);
    m_frames.begin();
    m_screenPainter->watchFrame(this);
}

void QtCanvas::endFrame() {
    if (m_frames.phase() == FrameMemo::Phase::Off) return;
    m_screenPainter->watchFrame(nullptr);
    if (m_frames.phase() == FrameMemo::Phase::Matching) {
        if (FrameMemo::Frame* kept = m_frames.completeMatch()) {
            if (!kept->pixels.isNull()) {
                showKeptFrame(*kept);
            } else {
                drawMatchedCalls();
                m_frames.givePixels(*kept, m_image, m_screenPainter->shownPictures(), m_screenPainter->changes());
            }
            m_frames.end();
            return;
        }
        drawMatchedCalls();  // the paint made only the first calls of a kept frame
    }
    if (m_frames.phase() == FrameMemo::Phase::Recording && framePaintsWholeScreen()) m_frames.keep();
    m_frames.end();
}

void QtCanvas::interruptFrame() {
    if (m_frames.phase() == FrameMemo::Phase::Off) return;
    m_screenPainter->watchFrame(nullptr);
    if (m_frames.phase() == FrameMemo::Phase::Matching) drawMatchedCalls();
    m_frames.stopRecording();
}

bool QtCanvas::leftForFrame(const DrawCall& call, const std::shared_ptr<const Image>* picture) {
    m_screenPainter->settle(this);
    switch (m_frames.phase()) {
        case FrameMemo::Phase::Off:
        case FrameMemo::Phase::Drawing: return false;
        case FrameMemo::Phase::Matching:
            if (m_frames.matches(call)) return true;
            drawMatchedCalls();
            break;
        case FrameMemo::Phase::Recording: break;
    }
    m_frames.record(call, picture);
    return false;
}

DrawCall QtCanvas::textCall(DrawCall::Kind kind, const Rect& box, std::string_view text) const {
    DrawCall call;
    call.kind = kind;
    call.font = m_pageFont;
    call.backgroundMode = m_backgroundMode;
    call.textColor = m_textColor;
    call.box = box;
    call.text = text;
    return call;
}

DrawCall QtCanvas::shapeCall(DrawCall::Kind kind, const Rect& box, int ellipseWidth, int ellipseHeight) const {
    DrawCall call;
    call.kind = kind;
    call.brush = m_brush;
    call.pen = m_pen;
    call.box = box;
    call.ellipseWidth = ellipseWidth;
    call.ellipseHeight = ellipseHeight;
    return call;
}

void QtCanvas::drawMatchedCalls() {
    std::size_t count = 0;
    const std::vector<KeptCall>* calls = m_frames.stopMatching(count);
    if (!calls) return;
    const PageFont font = m_pageFont;
    const Rgb textColor = m_textColor;
    const BackgroundMode backgroundMode = m_backgroundMode;
    const StockBrush brush = m_brush;
    const StockPen pen = m_pen;
    const Point position = m_position;
    for (std::size_t k = 0; k < count; ++k) drawCall((*calls)[k].drawn(), (*calls)[k].picture.get());
    selectFont(font);
    m_textColor = textColor;
    m_backgroundMode = backgroundMode;
    m_brush = brush;
    m_pen = pen;
    m_position = position;
}

void QtCanvas::drawCall(const DrawCall& call, const Image* picture) {
    using Kind = DrawCall::Kind;
    const Rect& box = call.box;
    switch (call.kind) {
        case Kind::Picture: drawImageNow(box.left, box.top, *picture, call.text); return;
        case Kind::TextOut:
        case Kind::DrawText:
            selectFont(call.font);
            m_textColor = call.textColor;
            m_backgroundMode = call.backgroundMode;
            if (call.kind == Kind::TextOut)
                drawLine(laidOut(call.text), box.left, box.top, bounds());
            else
                drawTextNow(box, call.text, call.align);
            return;
        case Kind::Rectangle:
        case Kind::RoundRect:
        case Kind::Ellipse:
            m_brush = call.brush;
            m_pen = call.pen;
            drawShape(call.kind == Kind::Rectangle   ? Shape::Rectangle
                      : call.kind == Kind::RoundRect ? Shape::RoundRect
                                                     : Shape::Ellipse,
                      box, call.ellipseWidth, call.ellipseHeight);
            return;
        case Kind::LineTo:
            m_pen = call.pen;
            m_position = {box.left, box.top};
            lineToNow(box.right, box.bottom);
            return;
        case Kind::FillRect: fillRectNow(box, call.fill); return;
        case Kind::RoundedButton: roundedButtonNow(box, call.fill, call.frame); return;
    }
}

// The kept pixels go in row by row; rows the screen already shows are left alone, and
// a screen nothing changed since it showed the frame is left as it is.
void QtCanvas::showKeptFrame(FrameMemo::Frame& frame) {
    if (frame.shownAtChange == m_screenPainter->changes()) return;
    const std::size_t bytes = static_cast<std::size_t>(m_image.bytesPerLine());
    int first = -1, last = -1;
    for (int row = 0; row < m_image.height(); ++row) {
        const uchar* kept = frame.pixels.constScanLine(row);
        if (std::memcmp(m_image.constScanLine(row), kept, bytes) == 0) continue;
        std::memcpy(m_image.scanLine(row), kept, bytes);
        if (first < 0) first = row;
        last = row;
    }
    if (first >= 0)
        touch(QRect(0, first / m_scale, bounds().width(), last / m_scale - first / m_scale + 1));
    m_screenPainter->setShownPictures(frame.shown);
    frame.shownAtChange = m_screenPainter->changes();
}

// A frame may be kept only when its pixels do not depend on what the screen showed
// before: its first call covers the screen with a picture.
bool QtCanvas::framePaintsWholeScreen() const {
    const std::vector<KeptCall>& calls = m_frames.recorded();
    if (calls.empty() || calls.front().call.kind != DrawCall::Kind::Picture) return false;
    const Rect& box = calls.front().call.box;
    return box.left <= 0 && box.top <= 0 && box.right >= bounds().width() && box.bottom >= bounds().height();
}

}  // namespace numira
