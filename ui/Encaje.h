// How a text that does not fit its room is shown. Box sizes come from the original layout, but
// our fonts are not its fonts; every window fits its texts through here, one rule per kind of
// box, so that no name or number is ever cut silently:
//
// - a label or button holding a name or a number: its font shrinks, down to kPuntosMinimos; a
//   text still too wide is elided at its end ("…") and the whole text is the tooltip;
// - an editable box: its font shrinks the same way; a text still too wide shows its beginning
//   (the box scrolls as one types) and the whole text is the tooltip;
// - a list box: its font shrinks until its widest entry fits, down to kPuntosMinimos; a chosen
//   entry still too wide shows its beginning and is the tooltip;
// - a list or grid cell holding a name: elided at its end, the whole text as tooltip;
// - a grid column: as wide as its headings and its numbers need (numbers are never elided).
//
// Labels, buttons and boxes fitted here are fitted again whenever their width changes.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QWidget;

namespace tornelo {

// The smallest size a shrunk font is given, in points (a font already smaller is left as it is).
constexpr double kPuntosMinimos = 7;

// Text painted by hand into `espacio` pixels (a chart's caption), by the rule of labels: the
// largest font from `fuente` down to kPuntosMinimos in which it fits whole, or elided at the
// floor. The painter shows `texto` in `fuente`, and gives the whole text as tooltip when not
// `entero`.
struct TextoEncajado {
  QFont fuente;
  QString texto;
  bool entero = true;
};
TextoEncajado EncajarPintado(const QFont& fuente, const QString& texto, int espacio);

// Shows `texto` in the box by its rule.
void EncajarTexto(QLabel* etiqueta, const QString& texto);
void EncajarTexto(QAbstractButton* boton, const QString& texto);
void EncajarTexto(QLineEdit* caja, const QString& texto);

// Labels that show names side by side (the round board's teams) share one font: the largest,
// from `fuente` down to kPuntosMinimos, in which the widest of `todos` (every text they may
// show) fits the labels' room, so that no name looks smaller than its neighbour. Each label then
// shows its text by the label rule in that font, with `consejo` as its tooltip (also when the
// text is elided: it says more than the text).
struct TextoDeEtiqueta {
  QLabel* etiqueta;
  QString texto;
  QString consejo;
};
void EncajarTextos(const QList<TextoDeEtiqueta>& textos, const QFont& fuente,
                   const QStringList& todos);

// Fits the box's own text again (set by whoever built it) and keeps it fitted.
void Encajar(QLabel* etiqueta);
void Encajar(QAbstractButton* boton);
// Fits a list box to its entries (call it again after filling it) and keeps the tooltip of its
// chosen entry true, whatever is chosen.
void Encajar(QComboBox* lista);

// Items of a list or table: names elided at their end, with the whole text as the tooltip of
// every item that does not fit its cell; a list's rows are as wide as the list. Call it after
// filling the view (and after a table's columns change width); it is called again when the
// view's width changes.
void EncajarElementos(QAbstractItemView* vista);

// The width `texto` takes in `fuente` as Qt lays it out, in whole pixels: its fraction of a pixel
// counts, as Qt elides a text a fraction wider than its room.
int AnchoTexto(const QFont& fuente, const QString& texto);

// The width one line of text has in the box: its contents less frame, padding, margins and
// icon, as the widget's style lays them out. For a widget that shows no text of its own, -1.
int EspacioTexto(const QWidget* w);

// The width the text of the item at `indice` has in its cell, as the view's style lays it out.
int EspacioCelda(const QAbstractItemView* vista, const QModelIndex& indice);

// The width a cell of `vista` must have for `texto` in `fuente` to fit whole (with an icon
// beside it when `conIcono`).
int AnchoCeldaPara(const QAbstractItemView* vista, const QFont& fuente, const QString& texto,
                   bool conIcono);

// Whether `texto` reads as a number (figures, signs, separators, brackets, "%"): numbers are
// never elided, their room grows instead.
bool EsNumero(const QString& texto);

}  // namespace tornelo
