/*
 * Checks how ColocarAlineacion turns the entries picked for the lines into rows, label places and
 * tactic bytes, and how SoltarEtiqueta records a dragged label. The fixture holds the arrays they
 * share, zeroed afresh for each test. Within a test that state carries over from one call to the
 * next, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "tactics/TacticaPartido.h"

namespace tornelo {
namespace {

struct Colocacion : ::testing::Test {
  std::array<uint8_t, 5> tactica{};
  PosicionesLado pos{};
  EtiquetasCampo etiquetas{};

  void Colocar(std::array<int, kLineasTactica> seleccion) {
    ColocarAlineacion(seleccion, tactica, pos, etiquetas);
  }
  // A hidden label reads as 0 whatever row it still holds, so one vector checks visibility and row
  // together.
  std::vector<int> Filas() const {
    std::vector<int> f;
    for (const auto& e : etiquetas) f.push_back(e.visible ? e.fila : 0);
    return f;
  }
};

TEST_F(Colocacion, StartersFillTheLinesFromDefenceToAttack) {
  // "4a", "4", "2", "0": rows 2-5 in defence (label 3 first), 6-9 in midfield, 10-11 up front.
  Colocar({4, 4, 2, 0});
  EXPECT_EQ(Filas(), (std::vector<int>{5, 4, 3, 2, 0, 9, 8, 7, 6, 0, 11, 10, 0, 0, 0, 0}));
  EXPECT_EQ(etiquetas[3].izquierda, 550);
  EXPECT_EQ(etiquetas[3].arriba, 1650);
  EXPECT_EQ(etiquetas[11].izquierda, 2150);
  EXPECT_EQ(etiquetas[11].arriba, 1150);
  EXPECT_EQ(tactica, (std::array<uint8_t, 5>{4, 4, 2, 0, 0}));
}

TEST_F(Colocacion, MoreThanTenOutfieldPlacesLeaveTheLastOnesEmpty) {
  // 5 + 5 + 3 = 13 places for 10 players: the third line gets none; the fourth keeps its state.
  etiquetas[13] = {4, true, 2800, 975};
  Colocar({6, 5, 4, 1});
  EXPECT_EQ(Filas(), (std::vector<int>{6, 5, 4, 3, 2, 11, 10, 9, 8, 7, 0, 0, 0, 4, 0, 0}));
  // The entry is stored although no player was left for its line.
  EXPECT_EQ(tactica[2], 4);
  EXPECT_EQ(tactica[3], 0);  // never reached
}

TEST_F(Colocacion, DraggedLabelsKeepTheirSpotUntilTheirLineIsEmptied) {
  Colocar({1, 0, 0, 0});
  SoltarEtiqueta(0, 600, -40, pos, etiquetas);  // past the top border: back to 0
  // A spot holds the top first, then the left: the reverse of the argument order.
  EXPECT_EQ(pos[0], (std::array<int, 2>{0, 600}));
  SoltarEtiqueta(0, 700, 900, pos, etiquetas);
  EtiquetasCampo nuevas{};  // the window reopened
  etiquetas = nuevas;
  Colocar({1, 0, 0, 0});
  EXPECT_EQ(etiquetas[0].izquierda, 700);
  EXPECT_EQ(etiquetas[0].arriba, 900);
  Colocar({0, -1, -1, -1});
  // An emptied line resets the spot to {0, 0}, so the next placing uses the default one.
  EXPECT_EQ(pos[0], (std::array<int, 2>{0, 0}));
  EXPECT_FALSE(etiquetas[0].visible);
  Colocar({1, -1, -1, -1});
  EXPECT_EQ(etiquetas[0].izquierda, 550);
  EXPECT_EQ(etiquetas[0].arriba, 975);
}

}  // namespace
}  // namespace tornelo
