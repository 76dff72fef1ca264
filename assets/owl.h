// The program's mascot, a friendly owl, drawn at any size: on the title picture,
// the main menu, the topic pages and the window icon.
#pragma once

#include <QRectF>

class QPainter;

namespace numira::assets {

struct OwlLook {
    bool graduationCap = false;  // a square academic cap instead of ear tufts
    bool wingRaised = false;     // the right wing (viewer's right) points up and outwards
    bool lookRight = false;      // the pupils turn to the viewer's right
};

// Draws the owl into `area` (best with an aspect of 100 : 120).
void drawOwl(QPainter& painter, const QRectF& area, const OwlLook& look = {});

}  // namespace numira::assets
