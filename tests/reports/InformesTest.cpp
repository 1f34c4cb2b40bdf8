/*
 * Prints the round report and the results list onto a recording page, which keeps the texts with
 * their position, font, size and colour instead of drawing them, and checks the layout from those
 * records. Expected positions are worked out from the page's centre and from its fixed character
 * advance and line height. The paper check comes before any drawing, so a refused report must
 * leave the page without texts or finished documents.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "reports/Informes.h"
#include "reports/PaginaGrabadora.h"
#include "reports/Rejilla.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

using prueba::LigaCuatro;

struct CasoPapel {
  int ancho, alto;
  // When false, only the width is tested, as the results list needs.
  bool conAltura;
  ResultadoPapel esperado;
};

// 11500 wide and 10000 high are the smallest sizes accepted. At 11499 x 9999 both are too small,
// and the width is the one reported.
TEST(PaginaTest, PaperChecksTestTheWidthFirst) {
  const CasoPapel casos[] = {
      {11500, 10000, true, ResultadoPapel::Correcto},
      {11499, 9999, true, ResultadoPapel::DemasiadoEstrecho},
      {11499, 20000, false, ResultadoPapel::DemasiadoEstrecho},
      {11500, 9999, true, ResultadoPapel::DemasiadoCorto},
      {11500, 9999, false, ResultadoPapel::Correcto},
  };
  for (const CasoPapel& c : casos) {
    PaginaGrabadora pagina(c.ancho, c.alto);
    EXPECT_EQ(pagina.ComprobarPapel(c.conAltura), c.esperado) << c.ancho << "x" << c.alto;
  }
  EXPECT_EQ(MensajeDe(ResultadoPapel::DemasiadoEstrecho).mensaje,
            "Papel demasiado estrecho. Imposible Imprimir");
  EXPECT_EQ(MensajeDe(ResultadoPapel::DemasiadoCorto).mensaje,
            "Papel demasiado corto. Imposible Imprimir");
  EXPECT_EQ(MensajeDe(ResultadoPapel::DemasiadoCorto).titulo, "Error");
}

TEST(PaginaTest, TitleIsCentredBoldThenBoldIsTurnedOff) {
  PaginaGrabadora pagina(12001, 15000);
  pagina.TituloCentrado("Abc", 10, kAzul, 1000);  // 300 twips wide at 10 points
  ASSERT_EQ(pagina.Textos().size(), 1u);
  const TextoGrabado& t = pagina.Textos()[0];
  // Integer division: 11701 / 2 gives 5850, so the odd twip of the page width is dropped.
  EXPECT_EQ(t.x, (12001 - 300) / 2);
  EXPECT_EQ(t.y, 1000);
  EXPECT_EQ(t.fuente, "Times New Roman");
  EXPECT_TRUE(t.negrita);
  EXPECT_EQ(t.puntos, 10);
  EXPECT_EQ(t.color, kAzul);
  EXPECT_FALSE(pagina.Negrita());
  EXPECT_EQ(pagina.Y(), 1000 + 10 * PaginaGrabadora::kAltoPorPunto);  // next line
}

// The texts a report drew on one line, keyed by their text.
std::vector<TextoGrabado> EnLinea(const PaginaGrabadora& p, double y) {
  std::vector<TextoGrabado> linea;
  for (const TextoGrabado& t : p.Textos()) {
    // Exact comparison of doubles works because the expected heights are built from the same
    // constants as the page's. Drawing order is kept, and callers index the result by it.
    if (t.y == y) linea.push_back(t);
  }
  return linea;
}

// Height of one line at 12 points, the step from one match to the next.
constexpr double kLinea12 = 12 * PaginaGrabadora::kAltoPorPunto;
// Width of any character at 12 points. Abc measuring 300 at 10 points means 10 twips per point, so
// this is 120.
constexpr double kCaracter12 = 12 * PaginaGrabadora::kAvancePorPunto;

TEST(InformesTest, RoundReportLaysOutTitleAndMatchesInBlue) {
  const EstadoLiga e = LigaCuatro();
  PaginaGrabadora pagina(12000, 15000);  // centre 6000
  ASSERT_EQ(ImprimirJornada(e, 5, pagina), ResultadoPapel::Correcto);

  const std::string titulo = "Jornada  5 del Campeonato de :  Liga.mpw";
  ASSERT_EQ(pagina.Textos().front().texto, titulo);
  // The title has 40 characters, 4800 twips, so it starts at (12000 - 4800) / 2 = 3600. Using
  // size() is right only because the title is plain ASCII.
  EXPECT_EQ(pagina.Textos().front().x, (12000 - titulo.size() * kCaracter12) / 2);
  EXPECT_EQ(pagina.Textos().front().y, 1000);
  EXPECT_TRUE(pagina.Textos().front().negrita);

  // Played 2-1: name ends at C-600, goals end at C-100 and start at C+100, dash centred.
  using Fila = std::tuple<std::string, double>;
  // The name counts as 15 characters although É takes two bytes in UTF-8, so it starts at 5400 -
  // 1800 = 3600; measuring bytes would move it 120 further left. The entries stand in drawing
  // order, with the dash after the goals.
  const std::vector<Fila> jugado = {{"ATLÉTICO RIBERA", 5400 - 15 * kCaracter12},
                                    {"2", 5900 - kCaracter12},
                                    {"1", 6100},
                                    {"-", 6000 - 60},
                                    {"PUERTO", 6600}};
  // Unplayed: names and the dash only, one line further down.
  const std::vector<Fila> sinJugar = {
      {"REAL VALLE", 5400 - 10 * kCaracter12}, {"-", 5940}, {"SIERRA", 6600}};
  for (const auto& [y, esperado] : {std::pair{1500.0, jugado}, {1500 + kLinea12, sinJugar}}) {
    const std::vector<TextoGrabado> linea = EnLinea(pagina, y);
    ASSERT_EQ(linea.size(), esperado.size()) << y;
    for (std::size_t i = 0; i < linea.size(); ++i) {
      EXPECT_EQ(linea[i].texto, std::get<0>(esperado[i]));
      EXPECT_EQ(linea[i].x, std::get<1>(esperado[i])) << linea[i].texto;
      EXPECT_EQ(linea[i].fuente, "Times New Roman");
      EXPECT_EQ(linea[i].puntos, 12);
      EXPECT_FALSE(linea[i].negrita);
      EXPECT_EQ(linea[i].color, kAzul);
    }
  }
  // The title, five texts for the played match and three for the unplayed one: nothing else may be
  // drawn.
  EXPECT_EQ(pagina.Textos().size(), 1 + 5 + 3u);
  EXPECT_EQ(pagina.DocumentosTerminados(), 1);
}

TEST(InformesTest, ReportsOnTooSmallPaperDrawNothing) {
  const EstadoLiga e = LigaCuatro();
  // Wide enough but one twip too short, which the round report refuses.
  PaginaGrabadora corta(11500, 9999);
  EXPECT_EQ(ImprimirJornada(e, 5, corta), ResultadoPapel::DemasiadoCorto);
  EXPECT_TRUE(corta.Textos().empty());
  EXPECT_EQ(corta.DocumentosTerminados(), 0);

  PaginaGrabadora estrecha(11499, 20000);
  // Matches are given as round and match indexes from zero. The height is ample here, so the
  // refusal comes from the width alone.
  EXPECT_EQ(ImprimirListaPartidos(e, {{4, 0}}, "Partidos", estrecha),
            ResultadoPapel::DemasiadoEstrecho);
  EXPECT_TRUE(estrecha.Textos().empty());
  EXPECT_EQ(estrecha.DocumentosTerminados(), 0);
}

TEST(InformesTest, ResultsListPrintsRoundNumbersAndEveryScoreInBlack) {
  EstadoLiga e = LigaCuatro();
  e.liga.Partidos[0][1].Goles = {3, 0, 0};  // unplayed, yet its goals are printed
  PaginaGrabadora pagina(11500, 5000);      // only the width is checked
  // The rounds at index 4 and 0 must print as 5 and 1, in the order given, and the title loses its
  // surrounding blanks.
  ASSERT_EQ(ImprimirListaPartidos(e, {{4, 0}, {0, 1}}, "  Partidos ", pagina),
            ResultadoPapel::Correcto);

  EXPECT_EQ(pagina.Textos().front().texto, "Partidos");
  EXPECT_EQ(pagina.Textos().front().color, kNegro);
  for (const auto& [y, jornada, golesLocal, golesVisitante] :
       {std::tuple{1500.0, "5", "2", "1"}, {1500 + kLinea12, "1", "3", "0"}}) {
    const std::vector<TextoGrabado> linea = EnLinea(pagina, y);
    // Six texts, played or not: the five of a played match in the round report plus the round
    // number, drawn last.
    ASSERT_EQ(linea.size(), 6u) << y;
    EXPECT_EQ(linea[1].texto, golesLocal);
    EXPECT_EQ(linea[2].texto, golesVisitante);
    EXPECT_EQ(linea[5].texto, jornada);
    // One digit, 120 wide, so it starts at 880.
    EXPECT_EQ(linea[5].x, 1000 - kCaracter12);  // right-aligned on x = 1000
    for (const TextoGrabado& t : linea) EXPECT_EQ(t.color, kNegro) << t.texto;
  }
  EXPECT_EQ(pagina.DocumentosTerminados(), 1);
}

}  // namespace
}  // namespace tornelo
