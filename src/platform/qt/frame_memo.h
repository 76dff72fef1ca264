// The last few full paints of the screen, each kept as the drawing calls it made and,
// once the same calls came a second time, the pixels they gave. A full paint that makes
// the same calls again (a page painted again after a dialog closed, the window shown
// again) gets the kept pixels instead of drawing them: the calls are compared as they
// come and drawn only from the first one that differs, after the calls before it are
// drawn for real. A picture is the same
// only with the same version from the picture cache, which hands out a new one when
// its file changed, so a replaced picture is drawn new as always.
#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace numira {

// One drawing call with the drawing state it uses; what a call does not use keeps its
// default, so two calls that draw the same compare equal.
struct DrawCall {
    enum class Kind : std::uint8_t { Picture, TextOut, DrawText, Rectangle, RoundRect, Ellipse, LineTo, FillRect, RoundedButton };
    Kind kind = Kind::Picture;
    PageFont font = PageFont::Regular;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    StockBrush brush = StockBrush::White;
    StockPen pen = StockPen::Black;
    TextAlign align = TextAlign::Left;
    Rgb textColor = kBlack;
    Rgb fill = kBlack;
    Rgb frame = kBlack;
    // The place: a picture's or a shape's rectangle, a text's box (a line's start for
    // TextOut), a line from (left, top) to (right, bottom).
    Rect box{};
    int ellipseWidth = 0;
    int ellipseHeight = 0;
    std::uint64_t pictureVersion = 0;
    std::string_view text;  // the text, or where a picture came from
};

// A call as a kept frame holds it.
struct KeptCall {
    DrawCall call;  // without its text, which `text` keeps
    std::string text;
    std::shared_ptr<const Image> picture;

    KeptCall(const DrawCall& drawn, std::shared_ptr<const Image> image);
    DrawCall drawn() const;
    bool matches(const DrawCall& drawn) const;
};

// A picture the kept pixels show whole, for the screen's record of shown pictures.
struct ShownPicture {
    QRect place;
    std::uint64_t version;
    std::string_view source;  // a name kept for the whole run (see ScreenPainter::noteShown)
};

class FrameMemo {
public:
    struct Frame {
        std::vector<KeptCall> calls;
        QImage pixels;  // null until the calls came again
        std::vector<ShownPicture> shown;
        // The screen painter's count of changes when the screen last showed the frame.
        std::uint64_t shownAtChange = 0;
    };

    // Keeps pixels of at most `budgetBytes` (always the last frame's).
    explicit FrameMemo(std::size_t budgetBytes) : m_budgetBytes(budgetBytes) {}

    enum class Phase {
        Off,        // no full paint: calls are drawn at once
        Matching,   // calls so far are those of a kept frame and not yet drawn
        Recording,  // calls are drawn and kept for a new frame
        Drawing,    // calls are drawn, and this paint gives no frame
    };
    Phase phase() const { return m_phase; }

    void begin();
    // In Matching: whether the call is the next one of a kept frame (then it is left).
    bool matches(const DrawCall& call);
    // Leaves Matching for Recording: the calls matched so far, which the caller draws.
    const std::vector<KeptCall>* stopMatching(std::size_t& count);
    void record(const DrawCall& call, const std::shared_ptr<const Image>* picture);
    void stopRecording() { m_phase = m_phase == Phase::Off ? Phase::Off : Phase::Drawing; }
    // At the end of the paint in Matching: the kept frame every call matched, if any.
    Frame* completeMatch();
    // At the end of the paint in Recording: keeps the calls as a frame without pixels.
    void keep();
    // The pixels a frame's calls gave when they came again.
    void givePixels(Frame& frame, const QImage& pixels, std::vector<ShownPicture> shown, std::uint64_t shownAtChange);
    const std::vector<KeptCall>& recorded() const { return m_recorded; }
    void end();
    // Forgets every frame (one pixel buffer is kept for the next).
    void clear();

private:
    static constexpr std::size_t kMostFrames = 8;
    std::size_t m_budgetBytes;
    Phase m_phase = Phase::Off;
    std::list<Frame> m_frames;  // most recently used first
    std::vector<Frame*> m_candidates;
    const Frame* m_longestMatch = nullptr;
    std::size_t m_index = 0;
    std::vector<KeptCall> m_recorded;
    QImage m_spare;
};

}  // namespace numira
