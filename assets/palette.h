// The colours every picture shares (see docs/PICTURES.md): the program's palette as QColor.
#pragma once

#include <QColor>

#include "ui/palette.h"

namespace numira::assets {

inline QColor toColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

inline const QColor kPaper = toColor(palette::kPaper);
inline const QColor kInk = toColor(palette::kInk);
inline const QColor kSky = toColor(palette::kSky);
inline const QColor kGrass = toColor(palette::kGrass);
inline const QColor kSun = toColor(palette::kSun);
inline const QColor kCoral = toColor(palette::kCoral);
inline const QColor kViolet = toColor(palette::kViolet);
inline const QColor kWood = toColor(palette::kWood);
inline const QColor kMist = toColor(palette::kMist);

// The colour of topic 1..5.
inline const QColor& topicColor(int topic) {
    static const QColor* const kColors[] = {&kSky, &kGrass, &kSun, &kCoral, &kViolet};
    return *kColors[(topic - 1) % 5];
}

}  // namespace numira::assets
