// The formation of one side of a match: the four line lists of "Táctica en el Partido", the
// default spots of their labels, and the placement of the ten outfield starters on them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tactics/PosicionesCampo.h"
#include "tactics/Tacticas.h"  // kLineasTactica and the lines' names, shared with team tactics

namespace tornelo {

// Line list texts of the match window, by line (defence, midfield, third line, fourth line).
const std::vector<std::string_view>& TextosLinea(int linea);
// Labels of each line and the position in `PosicionesLado` of its first label.
constexpr std::array<int, kLineasTactica> kEtiquetasLinea{5, 5, 3, 3};
constexpr std::array<int, kLineasTactica> kPrimeraPosicion{0, 5, 10, 13};

// One label filled by a line entry: which label of the line and its default spot in twips.
struct PuntoTactica {
  int etiqueta;
  int izquierda;
  int arriba;
};
// The labels an entry of a line fills, in filling order; none for entry 0.
const std::vector<PuntoTactica>& PuntosDeLinea(int linea, int entrada);

// What a label of the match window shows: the line-up row whose shirt number it carries (0 for
// none), whether it is visible, and where it is (twips).
struct EtiquetaTactica {
  int fila = 0;
  bool visible = false;
  int izquierda = 0;
  int arriba = 0;
};
using EtiquetasCampo = std::array<EtiquetaTactica, kPosicionesLado>;

// `ColocarAlineacion`: for each line with a selection (-1: none), stores the entry in
// `tactica`, then fills its labels with the starters' rows 2 to 11 in order, at their stored
// position or, while unplaced, at their default spot. Entry 0 clears the line's stored
// positions. When the rows run out the placement stops; what follows stays as it was.
void ColocarAlineacion(const std::array<int, kLineasTactica>& seleccion,
                       std::array<uint8_t, 5>& tactica, PosicionesLado& posiciones,
                       EtiquetasCampo& etiquetas);

// A dragged label dropped at (izquierda, arriba): negative coordinates go back to 0 and the
// spot is stored for the label's position.
void SoltarEtiqueta(int posicion, int izquierda, int arriba, PosicionesLado& posiciones,
                    EtiquetasCampo& etiquetas);

}  // namespace tornelo
