// Every window opens whole inside the available area of its screen (the screen less its panels).
// One rule for every window, applied as it is shown and when the program makes it larger:
//   - a window that fits stays where it was put; one that was never placed opens centred on
//     the window it belongs to (or on the screen), as Qt would open it;
//   - one that sticks out past an edge is moved in;
//   - one larger than the area is made as large as the area: resized where its layout allows,
//     otherwise its content scrolls inside it, and its buttons do not: the rows of buttons of its
//     layout stay above or under the scrolled content, and a window laid out at fixed places
//     keeps its column of buttons at the right beside it.
// Fixed sizes come from the original layout of a larger screen than some of ours; this keeps
// them usable on a small screen and at a large interface size.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace tornelo {

// Where a frame `marco` goes inside `area`: where it is when it fits, moved in when it sticks
// out, and never larger than the area.
QRect MarcoDentro(const QRect& marco, const QRect& area);

// Where a companion frame of `tamano` goes beside the frame `ancla` without covering it: under
// it (left edges aligned) when there is room below; else above; else to its right; else to its
// left; with no room on any side, where it covers least. Inside `area` always.
QRect MarcoJunto(const QRect& ancla, const QSize& tamano, const QRect& area);

// Where a companion of `tamano` and the frame `ancla` it belongs to go so that the companion
// never covers the anchor (a person must reach the main window's menus and board):
//   - beside the anchor where it stands, as MarcoJunto, when a side has room;
//   - else the anchor moves up (or to the left) just enough to make room under it (or to its
//     right), when the area holds both;
//   - else the anchor goes to the area's top (or left) edge and the companion takes the room
//     left under it (or to its right), made smaller: whichever shows more of it.
// Only when the anchor leaves no room at all does the companion cover it, where it covers least.
struct SitiosJuntos {
  QRect ancla;
  QRect caja;
};
SitiosJuntos SitiosJunto(const QRect& ancla, const QSize& tamano, const QRect& area);

class ColocarVentana : public QObject {
  Q_OBJECT

 public:
  // Applies the rule to every window of the application; calling it again does nothing.
  static void Instalar();

  // Applies the rule to `ventana` now (a top-level widget).
  static void Colocar(QWidget* ventana);

  // The frame a window has, or will have once shown: before the window manager has framed it,
  // its opener's frame margins stand in for its own.
  static QRect Marco(const QWidget* ventana);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using QObject::QObject;
};

}  // namespace tornelo
