#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Calendario.h"
#include "people/Arbitros.h"

namespace tornelo {
namespace {

constexpr int kEquipos = 2;

std::vector<int> Codigos(const Liga& liga) {
  std::vector<int> v;
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i) v.push_back(liga.Arbitros[i].Codigo());
  return v;
}

std::vector<std::string> Nombres(const Liga& liga) {
  std::vector<std::string> v;
  for (const EntradaArbitro& e : ListaArbitros(liga)) v.push_back(e.texto);
  return v;
}

TEST(Arbitros, CodesStayWithTheirRefereeAndFreedCodesAreReused) {
  Liga liga = CrearLigaNueva({"A", "B"});
  for (const char* n : {"  Zubieta ", "Álvarez", "moreno"})
    ASSERT_EQ(NuevoArbitro(liga, n), ResultadoArbitro::Hecho);
  EXPECT_EQ(Codigos(liga), (std::vector<int>{0, 1, 2}));
  // Spanish order: the accented capital with the A's, case apart.
  EXPECT_EQ(Nombres(liga), (std::vector<std::string>{"Álvarez", "moreno", "Zubieta"}));

  BorrarArbitro(liga, kEquipos, 0);  // Zubieta, code 0
  EXPECT_EQ(Codigos(liga), (std::vector<int>{1, 2}));
  ASSERT_EQ(NuevoArbitro(liga, "Nuevo"), ResultadoArbitro::Hecho);
  EXPECT_EQ(Codigos(liga), (std::vector<int>{1, 2, 0}));

  ASSERT_EQ(CambiarArbitro(liga, 1, " Moreno Ruiz "), ResultadoArbitro::Hecho);
  EXPECT_EQ(Codigos(liga), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(liga.Arbitros[1].NombreVisible(), "Moreno Ruiz");
  // The list keeps naming each referee by his position after a deletion.
  const std::vector<EntradaArbitro> lista = ListaArbitros(liga);
  for (const EntradaArbitro& e : lista)
    EXPECT_EQ(Utf8DesdeCp1252(liga.Arbitros[e.posicion].NombreVisible()), e.texto);
  EXPECT_EQ(liga.Arbitros.elementos.size(), 4u);  // three and the spare
}

TEST(Arbitros, RefusalsChangeNothing) {
  Liga liga = CrearLigaNueva({"A", "B"});
  EXPECT_EQ(NuevoArbitro(liga, "   "), ResultadoArbitro::NombreNoValido);
  EXPECT_EQ(liga.Arbitros.Entradas(), 0);
  for (int i = 0; i < kMaxArbitros; ++i) NuevoArbitro(liga, "R" + std::to_string(i));
  EXPECT_TRUE(ArbitrosLlenos(liga));
  EXPECT_EQ(NuevoArbitro(liga, "Uno más"), ResultadoArbitro::Lleno);
  EXPECT_EQ(liga.Arbitros.Entradas(), kMaxArbitros);
  const Liga antes = liga;
  EXPECT_EQ(CambiarArbitro(liga, 3, ""), ResultadoArbitro::NombreNoValido);
  EXPECT_EQ(liga, antes);
  // A name longer than the record is cut, the code stays first.
  Liga otra = CrearLigaNueva({"A", "B"});
  NuevoArbitro(otra, std::string(60, 'x'));
  EXPECT_EQ(otra.Arbitros[0].NombreVisible(), std::string(49, 'x'));
}

// A deleted referee leaves the played matches he refereed: free ones without referee, locked
// ones still locked (999). Unplayed matches and other referees are left alone.
TEST(Arbitros, DeletingClearsHimFromEveryPlayedMatch) {
  Liga liga = CrearLigaNueva({"A", "B"});
  NuevoArbitro(liga, "Primero");  // code 0
  NuevoArbitro(liga, "Segundo");  // code 1
  struct Caso {
    int jugado;
    int16_t antes, despues;
  };
  const std::vector<Caso> casos = {{-1, 1, -1}, {-1, 1001, 999}, {0, 1, 1}, {-1, 0, 0}};
  // {played, referee before, after} for a match of round 2; "Segundo" (code 1) is deleted.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    Liga l = liga;
    Partido& p = l.Partidos[1][0];
    p.Jugado = static_cast<Flag>(c.jugado);
    p.Arbitro = c.antes;
    BorrarArbitro(l, kEquipos, 1);
    EXPECT_EQ(p.Arbitro, c.despues);
    EXPECT_EQ(Codigos(l), std::vector<int>{0});
  }
}

}  // namespace
}  // namespace tornelo
