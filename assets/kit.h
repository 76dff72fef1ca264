// Small drawing helpers shared by the picture sets: colour mixing, the rounded
// button with its ink outline, shadow and highlight glow, labels fitted to a box,
// chunky arrows, the navigation strip behind the bottom bar, and colour limiting
// for the palette pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace numira::assets {

// `from` moved towards `to` by `amount` (0 keeps `from`, 1 gives `to`).
QColor mixColours(const QColor& from, const QColor& to, double amount);
// Towards white / towards ink by `amount`.
QColor lighter(const QColor& colour, double amount);
QColor darker(const QColor& colour, double amount);

// A new picture (32-bit RGB) filled with `background`.
QImage newPicture(int width, int height, const QColor& background);
// Turns on antialiasing for `painter` (every picture is drawn smooth).
void makeSmooth(QPainter& painter);

// Width of the ink outline of buttons, cards and panels.
inline constexpr double kOutlineWidth = 2.0;

QColor withAlpha(QColor colour, int alpha);

// A panel card of the game screens: white, rounded, ink outline, soft shadow below.
void drawPanelCard(QPainter& painter, const QRectF& card);

// The small row markers of the game screens' right-hand columns (21 x 12): a pill with
// a right-pointing triangle. Choices are quiet (mist), buttons sky blue; both turn sun
// yellow under the pointer.
inline constexpr int kRowMarkerWidth = 21;
inline constexpr int kRowMarkerHeight = 12;
enum class RowMarker { Choice, Button };
QImage drawRowMarker(RowMarker kind, bool highlighted);

// A rounded button that owns the whole rectangle `area`: the body is inset by
// `margin` px (room for the shadow below, or for the glow), outlined 2 px in
// ink. The highlighted look is the same button brighter, with a sun glow
// around it, at the same place and size. Returns the inner face for labels.
QRectF drawButton(QPainter& painter, const QRectF& area, const QColor& fill, bool highlighted, double radius = 8.0,
                  double margin = 3.0);
// The fill a button gets in its normal or highlighted look.
QColor buttonFill(const QColor& fill, bool highlighted);

// A menu button: drawButton in `fill` with a light plate for the label on the
// right; the part left of the plate (`badgeWidth` px) is for a number or icon.
struct PlateButtonParts {
    QRectF badge;
    QRectF plate;
};
// `plateTint` 0 gives a white plate, higher values tint it with `fill`.
PlateButtonParts drawPlateButton(QPainter& painter, const QRectF& area, const QColor& fill, bool highlighted,
                                 double badgeWidth, double plateTint = 0.0);
// A round badge with a number, for menu buttons.
void drawNumberBadge(QPainter& painter, const QRectF& area, const QString& number, const QColor& fill);

struct TextStyle {
    int maximumPixelSize = 14;
    int minimumPixelSize = 7;
    bool bold = true;
    bool condensed = false;
    QColor colour{0x2B, 0x2D, 0x42};
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Draws `text` (lines split at '\n') into `box` in the largest pixel size that
// lets every line fit with 4 px to spare on each side; returns the size used.
int drawFittedText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style = {});

enum class ArrowDirection { Left, Right, Up, Down };
// A chunky arrow (shaft and head) filling `area`.
QPainterPath arrowPath(const QRectF& area, ArrowDirection direction);
// A filled arrow with an ink outline; highlighted: brighter with a sun glow.
void drawArrow(QPainter& painter, const QRectF& area, ArrowDirection direction, const QColor& fill, bool highlighted);

// The strip under the bottom navigation bar, from kNavigationStripTop down to
// the picture's bottom: every full-screen background draws it, so the bar
// pictures sit on the same colour everywhere.
inline constexpr int kNavigationStripTop = 522;
extern const QColor kNavigationStripColour;
void drawNavigationStrip(QPainter& painter, int width, int height);

// Faint digits scattered over `area` (menu backgrounds); the same seed gives
// the same pattern.
void drawScatteredDigits(QPainter& painter, const QRectF& area, int count, unsigned seed, double opacity);

// The head of the topic and games menus on a full-screen background: faint digits
// (from `digitSeed`), the navigation strip, a large title and a one-line subtitle.
void drawMenuPageHead(QPainter& painter, int width, int height, unsigned digitSeed, const QString& title,
                      const QString& subtitle);

// Number of distinct colours of a picture.
int countColours(const QImage& picture);
// The picture with at most `maximumColours` colours, for palette BMPs: the most
// frequent colours stay exact, every other pixel takes the nearest of them.
QImage limitColours(const QImage& picture, int maximumColours);

}  // namespace numira::assets
