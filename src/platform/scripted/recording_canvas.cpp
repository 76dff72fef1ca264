/*
 * Wraps another canvas and appends a line to a shared record for pictures and texts before passing
 * the drawing on. The record belongs to the caller, so several wrappers can write to one list, and
 * both it and the inner canvas must outlive the wrapper.
 */
#include "platform/scripted/recording_canvas.h"

#include <cstdio>

#include "platform/scripted/transcript.h"

namespace numira::testing {

bool RecordingCanvas::showsPicture(int x, int y, std::string_view source) const {
    // Only a true answer is recorded, since after a false one the caller is expected to draw the
    // picture, which makes its own entry.
    if (!m_inner.showsPicture(x, y, source)) return false;
    m_record.push_back("bitmap " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(source));
    return true;
}

void RecordingCanvas::drawImage(int x, int y, const Image& image, std::string_view source) {
    // Animation blits carry no source and are not pictures of the screen.
    if (!source.empty())
        m_record.push_back("bitmap " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(source));
    m_inner.drawImage(x, y, image, source);
}

void RecordingCanvas::drawPicture(int x, int y, const std::shared_ptr<const Image>& picture, std::string_view source) {
    m_record.push_back("bitmap " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(source));
    m_inner.drawPicture(x, y, picture, source);
}

void RecordingCanvas::noteText(int x, int y, std::string_view text) {
    // Exactly enough for '#', six hex digits and the terminating zero.
    char color[8];
    std::snprintf(color, sizeof color, "#%02X%02X%02X", m_color.r, m_color.g, m_color.b);
    m_record.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + color + " " + quoteText(text));
}

void RecordingCanvas::textOut(int x, int y, std::string_view text) {
    noteText(x, y, text);
    m_inner.textOut(x, y, text);
}

void RecordingCanvas::drawText(const Rect& box, std::string_view text, TextAlign align) {
    noteText(box.left, box.top, text);
    m_inner.drawText(box, text, align);
}

}  // namespace numira::testing
