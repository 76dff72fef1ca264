/*
 * Takes one paint at a time through its phases. Between begin and end, matches narrows the kept
 * frames to those that agree with every call so far; a paint that agrees to its end finishes in
 * completeMatch, and one that departs goes through stopMatching into recording and finishes in
 * keep. Frames are first stored as calls alone, and givePixels adds the image later within the
 * byte budget.
 */
#include "platform/qt/frame_memo.h"

#include <algorithm>
#include <utility>

namespace numira {
namespace {

bool sameState(const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.font == b.font && a.backgroundMode == b.backgroundMode && a.brush == b.brush &&
           a.pen == b.pen && a.align == b.align && a.textColor == b.textColor && a.fill == b.fill &&
           a.frame == b.frame && a.box == b.box && a.ellipseWidth == b.ellipseWidth &&
           a.ellipseHeight == b.ellipseHeight && a.pictureVersion == b.pictureVersion;
}

}  // namespace

KeptCall::KeptCall(const DrawCall& drawn, std::shared_ptr<const Image> image)
    : call(drawn), text(drawn.text), picture(std::move(image)) {
    // The view would still point at the caller's characters, which may be gone by the next paint;
    // the owned copy stands in for it.
    call.text = {};
}

// The text of the returned call is a view into this object, so it must not outlive it.
DrawCall KeptCall::drawn() const {
    DrawCall withText = call;
    withText.text = text;
    return withText;
}

bool KeptCall::matches(const DrawCall& drawn) const { return sameState(call, drawn) && text == drawn.text; }

// With no kept frame there is nothing to compare, so the paint records from its first call.
void FrameMemo::begin() {
    m_index = 0;
    m_longestMatch = nullptr;
    m_recorded.clear();
    m_candidates.clear();
    for (Frame& frame : m_frames) m_candidates.push_back(&frame);
    m_phase = m_candidates.empty() ? Phase::Recording : Phase::Matching;
}

bool FrameMemo::matches(const DrawCall& call) {
    if (m_phase != Phase::Matching) return false;
    // Every candidate matched the calls before this one; the first to drop out is
    // remembered so that those calls can still be drawn.
    std::erase_if(m_candidates, [&](Frame* frame) {
        // A frame that has run out of calls drops out like one whose next call differs.
        if (m_index < frame->calls.size() && frame->calls[m_index].matches(call)) return false;
        if (!m_longestMatch) m_longestMatch = frame;
        return true;
    });
    // The index stays at the number of calls matched and the phase stays Matching, so the caller
    // must go through stopMatching before this call can be recorded.
    if (m_candidates.empty()) return false;
    m_longestMatch = nullptr;
    ++m_index;
    return true;
}

// If five calls matched and the sixth differs, count is 5 and the first five calls of the returned
// list are still to be drawn. When a paint stops matching while candidates remain, the first of
// them serves as the source.
const std::vector<KeptCall>* FrameMemo::stopMatching(std::size_t& count) {
    count = m_index;
    const Frame* source = m_candidates.empty() ? m_longestMatch : m_candidates.front();
    m_phase = Phase::Recording;
    m_candidates.clear();
    m_longestMatch = nullptr;
    if (!source || count == 0) {
        count = 0;
        return nullptr;
    }
    // The matched calls enter the new recording here, so recording them again while drawing them
    // would double them.
    m_recorded.assign(source->calls.begin(), source->calls.begin() + static_cast<std::ptrdiff_t>(count));
    return &source->calls;
}

void FrameMemo::record(const DrawCall& call, const std::shared_ptr<const Image>* picture) {
    if (m_phase != Phase::Recording) return;
    m_recorded.emplace_back(call, picture ? *picture : nullptr);
}

FrameMemo::Frame* FrameMemo::completeMatch() {
    if (m_phase != Phase::Matching) return nullptr;
    for (auto frame = m_frames.begin(); frame != m_frames.end(); ++frame) {
        // A candidate may have more calls than this paint made: after six calls, a frame of nine
        // agrees so far but shows more, so it is no match.
        if (frame->calls.size() != m_index ||
            std::find(m_candidates.begin(), m_candidates.end(), &*frame) == m_candidates.end())
            continue;
        // Splicing moves the list node itself, so pointers to the frame stay valid.
        m_frames.splice(m_frames.begin(), m_frames, frame);
        return &m_frames.front();
    }
    return nullptr;
}

void FrameMemo::keep() {
    if (m_phase != Phase::Recording) return;
    m_frames.push_front(Frame{std::move(m_recorded), QImage(), {}, 0});
    // The next paint records about as many calls: room for them is made once.
    m_recorded = {};
    m_recorded.reserve(m_frames.front().calls.size());
    if (m_frames.size() > kMostFrames) m_frames.pop_back();
}

void FrameMemo::givePixels(Frame& frame, const QImage& pixels, std::vector<ShownPicture> shown,
                           std::uint64_t shownAtChange) {
    // Room for the pixels: older frames give theirs up, and one of the same size lends
    // its buffer (a new buffer of a screen's size costs more than the copy).
    std::size_t total = 0;
    for (const Frame& kept : m_frames) total += static_cast<std::size_t>(kept.pixels.sizeInBytes());
    const std::size_t needed = static_cast<std::size_t>(pixels.sizeInBytes());
    // Goes from the least recently used frame. With a budget of 10 MB, 8 MB held and 4 MB needed,
    // one frame of 4 MB gives up its pixels; its calls stay, so it can still match.
    for (auto older = m_frames.rbegin(); older != m_frames.rend() && total + needed > m_budgetBytes; ++older) {
        if (&*older == &frame || older->pixels.isNull()) continue;
        total -= static_cast<std::size_t>(older->pixels.sizeInBytes());
        QImage freed = std::exchange(older->pixels, QImage());
        if (frame.pixels.isNull() && freed.size() == pixels.size() && freed.format() == pixels.format())
            frame.pixels = std::move(freed);
    }
    // The buffer saved by clear is used only if no older frame lent one, and is let go either way.
    if (frame.pixels.isNull() && m_spare.size() == pixels.size() && m_spare.format() == pixels.format())
        frame.pixels = std::move(m_spare);
    m_spare = QImage();
    if (frame.pixels.isNull()) {
        frame.pixels = pixels.copy();
    } else {
        for (int row = 0; row < pixels.height(); ++row)
            std::copy_n(pixels.constScanLine(row), pixels.bytesPerLine(), frame.pixels.scanLine(row));
        // Copying rows carries only the bytes, so the pixel ratio of a reused buffer has to be set
        // separately.
        frame.pixels.setDevicePixelRatio(pixels.devicePixelRatio());
    }
    frame.shown = std::move(shown);
    frame.shownAtChange = shownAtChange;
}

// Resets the state of the paint but leaves the kept frames for the next one.
void FrameMemo::end() {
    m_phase = Phase::Off;
    m_candidates.clear();
    m_longestMatch = nullptr;
    m_recorded.clear();
    m_index = 0;
}

void FrameMemo::clear() {
    // The candidates point into the frames, so they are dropped before the frames go.
    end();
    for (Frame& frame : m_frames)
        if (!frame.pixels.isNull()) m_spare = std::move(frame.pixels);
    m_frames.clear();
}

}  // namespace numira
