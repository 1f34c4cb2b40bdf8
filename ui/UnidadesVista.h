// The league's units on screen: lengths in twips (1/1440 inch) and colours with red in the low
// byte. Every window converts through here, so widths and heights round the same way.
#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

namespace tornelo {

// Twips to pixels of the screen `w` stands on, rounded to the nearest pixel. Widths and
// heights both use the horizontal resolution: our screens have square pixels, and one axis
// keeps a box of equal sides square.
int Pixeles(const QWidget* w, double twips);

// Pixels of the screen `w` stands on back to twips, rounded to the nearest twip.
int TwipsDe(const QWidget* w, double pixeles);

// A league colour (red in the low byte, then green, then blue).
QColor ColorQt(uint32_t colorLiga);

}  // namespace tornelo
