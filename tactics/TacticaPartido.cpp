/*
 * Holds the entries of the four line lists with their default label spots, and deals the outfield
 * starters onto the labels. An entry number is checked against the list texts and then used to
 * index the table of points, so both tables must keep the same entries in the same order. A drop
 * is written to the label and to the stored spots, where the next placement finds it.
 */
#include "tactics/TacticaPartido.h"

#include <algorithm>

namespace tornelo {
namespace {

using Puntos = std::vector<PuntoTactica>;

constexpr int kPrimeraFila = 2;  // row 1 is the goalkeeper's
constexpr int kUltimaFila = 11;
constexpr int kArriba = 0, kIzquierda = 1;

// Indexed by line, then entry. Points run from the bottom of the pitch upwards: entry 3 of the
// defence gives its first player label 2 at top 1500 and its last label 0 at top 450.
const std::array<std::vector<Puntos>, kLineasTactica>& Tabla() {
  static const std::array<std::vector<Puntos>, kLineasTactica> tabla{{
      {{},
       {{0, 550, 975}},
       {{1, 550, 1150}, {0, 550, 750}},
       {{2, 550, 1500}, {1, 550, 975}, {0, 550, 450}},
       {{3, 550, 1650}, {2, 550, 1150}, {1, 550, 750}, {0, 550, 250}},
       {{3, 550, 1650}, {2, 800, 975}, {1, 450, 975}, {0, 550, 250}},
       {{4, 550, 1650}, {3, 550, 1250}, {2, 400, 975}, {1, 550, 650}, {0, 550, 250}},
       {{4, 550, 1675}, {3, 550, 1250}, {2, 700, 975}, {1, 550, 650}, {0, 550, 250}}},
      {{},
       {{0, 1650, 975}},
       {{1, 1500, 1325}, {0, 1500, 625}},
       {{2, 1600, 1500}, {1, 1400, 975}, {0, 1600, 450}},
       {{3, 1600, 1650}, {2, 1400, 1150}, {1, 1400, 750}, {0, 1600, 250}},
       {{4, 1600, 1650}, {3, 1400, 1250}, {2, 1400, 975}, {1, 1400, 650}, {0, 1600, 250}},
       {{4, 1600, 1675}, {3, 1400, 1250}, {2, 1600, 975}, {1, 1400, 650}, {0, 1600, 250}}},
      {{},
       {{0, 2100, 975}},
       {{1, 2150, 1150}, {0, 2150, 750}},
       {{1, 2150, 1650}, {0, 2150, 250}},
       {{2, 2250, 1650}, {1, 2100, 975}, {0, 2250, 250}}},
      {{},
       {{0, 2800, 975}},
       {{1, 2750, 1150}, {0, 2750, 750}},
       {{2, 2700, 1650}, {1, 2800, 975}, {0, 2700, 250}}},
  }};
  return tabla;
}

}  // namespace

// Codes are places in these lists, not numbers of players: in the defence "4b" is 5 and "5a" is 6.
// A line outside 0 to 3 throws.
const std::vector<std::string_view>& TextosLinea(int linea) {
  static const std::array<std::vector<std::string_view>, kLineasTactica> textos{{
      {"0", "1", "2", "3", "4a", "4b", "5a", "5b"},
      {"0", "1", "2", "3", "4", "5a", "5b"},
      {"0", "1", "2", "2b", "3"},
      {"0", "1", "2", "3"},
  }};
  return textos.at(linea);
}

const std::vector<PuntoTactica>& PuntosDeLinea(int linea, int entrada) {
  return Tabla().at(linea).at(entrada);
}

void ColocarAlineacion(const std::array<int, kLineasTactica>& seleccion,
                       std::array<uint8_t, 5>& tactica, PosicionesLado& posiciones,
                       EtiquetasCampo& etiquetas) {
  int fila = kPrimeraFila;
  for (int linea = 0; linea < kLineasTactica; ++linea) {
    const int entrada = seleccion[linea];
    if (entrada < 0 || entrada >= static_cast<int>(TextosLinea(linea).size())) continue;
    tactica[linea] = static_cast<uint8_t>(entrada);
    const int primera = kPrimeraPosicion[linea];
    for (int i = 0; i < kEtiquetasLinea[linea]; ++i) {
      EtiquetaTactica& e = etiquetas[primera + i];
      // Labels are emptied and hidden before filling, so those of a larger former entry do not
      // linger.
      e = {0, false, posiciones[primera + i][kIzquierda], posiciones[primera + i][kArriba]};
      if (entrada == 0) {
        e.izquierda = e.arriba = 0;
        posiciones[primera + i] = {0, 0};
      }
    }
    for (const PuntoTactica& p : PuntosDeLinea(linea, entrada)) {
      // With five defenders and five midfielders the rows are used up, so a player in the third
      // line ends the placement here, after that line's code was stored and its labels were reset.
      if (fila > kUltimaFila) return;
      EtiquetaTactica& e = etiquetas[primera + p.etiqueta];
      e.fila = fila++;
      if (e.izquierda == 0 && e.arriba == 0) {
        e.izquierda = p.izquierda;
        e.arriba = p.arriba;
      }
      e.visible = true;
    }
  }
}

void SoltarEtiqueta(int posicion, int izquierda, int arriba, PosicionesLado& posiciones,
                    EtiquetasCampo& etiquetas) {
  EtiquetaTactica& e = etiquetas[posicion];
  e.izquierda = std::max(0, izquierda);
  e.arriba = std::max(0, arriba);
  // Stored with the top first, the reverse of the parameters.
  posiciones[posicion] = {e.arriba, e.izquierda};
}

}  // namespace tornelo
