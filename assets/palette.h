// The colours every picture shares (see docs/PICTURES.md).
#pragma once

#include <QColor>

namespace numira::assets {

inline const QColor kPaper{0xFF, 0xF8, 0xE7};
inline const QColor kInk{0x2B, 0x2D, 0x42};
inline const QColor kSky{0x4F, 0xA3, 0xE0};
inline const QColor kGrass{0x6C, 0xC0, 0x4A};
inline const QColor kSun{0xFF, 0xD2, 0x3F};
inline const QColor kCoral{0xFF, 0x6B, 0x6B};
inline const QColor kViolet{0x9B, 0x5D, 0xE5};
inline const QColor kWood{0xC6, 0x8B, 0x59};
inline const QColor kMist{0xE3, 0xE7, 0xEE};

// The colour of topic 1..5.
inline const QColor& topicColor(int topic) {
    static const QColor* const kColors[] = {&kSky, &kGrass, &kSun, &kCoral, &kViolet};
    return *kColors[(topic - 1) % 5];
}

}  // namespace numira::assets
