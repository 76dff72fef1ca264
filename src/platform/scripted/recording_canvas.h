// A canvas that notes the pictures and texts drawn through it (for the transcript's
// `texts` command and for tests) and passes every call on to the real canvas.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace numira::testing {

class RecordingCanvas : public Canvas {
public:
    // Both arguments are kept as references, so the canvas and the record must outlive this
    // object.
    RecordingCanvas(Canvas& inner, std::vector<std::string>& record) : m_inner(inner), m_record(record) {}

    void drawImage(int x, int y, const Image& image, std::string_view source) override;
    void drawPicture(int x, int y, const std::shared_ptr<const Image>& picture, std::string_view source) override;
    // A picture left in place because the screen shows it already is noted as drawn:
    // the record says what the screen shows where, not how many copies were made.
    bool showsPicture(int x, int y, std::string_view source) const override;
    void copyToImage(const Rect& source, Image& out) const override { m_inner.copyToImage(source, out); }
    void textOut(int x, int y, std::string_view text) override;
    void drawText(const Rect& box, std::string_view text, TextAlign align) override;
    void setTextColor(Rgb color) override {
        m_color = color;
        m_inner.setTextColor(color);
    }
    void setBackgroundMode(BackgroundMode mode) override { m_inner.setBackgroundMode(mode); }
    void selectFont(PageFont font) override { m_inner.selectFont(font); }
    int textWidth(std::string_view line) const override { return m_inner.textWidth(line); }
    void selectBrush(StockBrush brush) override { m_inner.selectBrush(brush); }
    void selectPen(StockPen pen) override { m_inner.selectPen(pen); }
    void rectangle(const Rect& box) override { m_inner.rectangle(box); }
    void roundRect(const Rect& box, int w, int h) override { m_inner.roundRect(box, w, h); }
    void ellipse(const Rect& box) override { m_inner.ellipse(box); }
    void moveTo(int x, int y) override { m_inner.moveTo(x, y); }
    void lineTo(int x, int y) override { m_inner.lineTo(x, y); }
    void fillRect(const Rect& box, Rgb color) override { m_inner.fillRect(box, color); }
    void roundedButton(const Rect& box, Rgb fill, Rgb frame) override { m_inner.roundedButton(box, fill, frame); }

    std::optional<Rect> clipBounds() const override { return m_inner.clipBounds(); }

    // Resets only the remembered colour and sends nothing to the inner canvas. If that canvas has
    // another colour set, the record and the drawing differ until the next setTextColor.
    void resetColor() { m_color = kBlack; }

private:
    void noteText(int x, int y, std::string_view text);

    Canvas& m_inner;
    std::vector<std::string>& m_record;
    Rgb m_color = kBlack;
};

}  // namespace numira::testing
