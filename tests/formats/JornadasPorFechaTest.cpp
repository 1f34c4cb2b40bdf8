// Rounds from dates: real seasons with their round field taken away come back with every match
// in its published round, and a season with matches put off or brought forward keeps them in
// their own rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "formats/JornadasPorFecha.h"
#include "formats/Temporada.h"

namespace tornelo {
namespace {

using nlohmann::json;

// The round (0-based) each match of a league sits in, by its home and away names.
std::map<std::pair<std::string, std::string>, int> RondasDe(const EstadoLiga& e) {
  std::map<std::pair<std::string, std::string>, int> rondas;
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      rondas[{Utf8DesdeCp1252(e.liga.Nombres[p.Equipos[0]].Texto()),
              Utf8DesdeCp1252(e.liga.Nombres[p.Equipos[1]].Texto())}] = r;
    }
  return rondas;
}

struct Real {
  const char* fichero;
  // Published rounds whose own dates put them in another place (round → place, 1-based).
  std::map<int, int> fueraDeOrden;
};

class TemporadaSinJornadas : public testing::TestWithParam<Real> {};

TEST_P(TemporadaSinJornadas, CadaPartidoQuedaEnSuJornadaPublicada) {
  const Real& real = GetParam();
  std::ifstream f(std::string(TORNELO_DATOS) + "/temporadas/" + real.fichero);
  json doc = json::parse(f);
  std::map<std::pair<std::string, std::string>, int> publicada;
  for (json& m : doc["matches"]) {
    // "Matchday 12" → 11
    int ronda = std::stoi(m["round"].get<std::string>().substr(9));
    if (real.fueraDeOrden.count(ronda)) ronda = real.fueraDeOrden.at(ronda);
    publicada[{m["team1"], m["team2"]}] = ronda - 1;
    m.erase("round");
  }
  const auto r = ImportarTemporada(doc.dump(), real.fichero, std::nullopt);
  ASSERT_TRUE(r.estado) << r.error;
  const auto formadas = RondasDe(*r.estado);
  ASSERT_EQ(formadas.size(), publicada.size());
  std::vector<std::string> fuera;
  for (const auto& [partido, ronda] : publicada)
    if (formadas.at(partido) != ronda)
      fuera.push_back(partido.first + " - " + partido.second + ": jornada " +
                      std::to_string(formadas.at(partido) + 1) + ", publicada " +
                      std::to_string(ronda + 1));
  EXPECT_TRUE(fuera.empty()) << testing::PrintToString(fuera);
}

// Seasons with matches played away from their rounds: 2016-17 has rounds whose matches were
// played over three months, 2017-18 a round mostly played four weeks late, 2025-26 matches
// brought forward a month. In 2025-26 the published round 33 is dated 22 April and round 32
// 26 April: by their dates they come the other way round, and no rule on dates can say otherwise.
INSTANTIATE_TEST_SUITE_P(Cinco, TemporadaSinJornadas,
                         testing::Values(Real{"2014-15-es.1.json", {}},
                                         Real{"2016-17-en.1.json", {}},
                                         Real{"2017-18-it.1.json", {}},
                                         Real{"2019-20-de.1.json", {}},
                                         Real{"2025-26-es.1.json", {{32, 33}, {33, 32}}}),
                         [](const testing::TestParamInfo<Real>& i) {
                           std::string n = i.param.fichero;
                           return n.substr(0, 7).replace(4, 1, "_") + "_" + n.substr(8, 2);
                         });

// A season of 20 teams as a fixture generator lays it out: round r on the weekend of week r,
// half its matches on Saturday and half on Sunday.
struct Generado {
  std::vector<PartidoConFecha> partidos;
  std::vector<int> ronda;
};

Generado Generar(int n = 20) {
  Generado g;
  const int rondas = 2 * n - 2;
  for (int r = 0; r < rondas; ++r) {
    const int base = r % (n - 1);
    for (int s = 0; s < n / 2; ++s) {
      // Circle method: team n-1 stays, the others turn.
      int a = s == 0 ? n - 1 : (base + s) % (n - 1);
      int b = (base + n - 1 - s) % (n - 1);
      if ((s == 0 && base % 2 == 1) != (r >= n - 1)) std::swap(a, b);
      g.partidos.push_back({a, b, 45500.0 + 7 * r + s % 2});
      g.ronda.push_back(r);
    }
  }
  std::set<std::pair<int, int>> parejas;
  for (const PartidoConFecha& p : g.partidos) parejas.emplace(p.local, p.visitante);
  EXPECT_EQ(parejas.size(), static_cast<std::size_t>(n * (n - 1)));
  return g;
}

// The match of `equipo` in round `ronda`.
std::size_t PartidoDe(const Generado& g, int equipo, int ronda) {
  for (std::size_t m = 0; m < g.partidos.size(); ++m)
    if (g.ronda[m] == ronda && (g.partidos[m].local == equipo || g.partidos[m].visitante == equipo))
      return m;
  ADD_FAILURE() << "el equipo " << equipo << " no juega en la jornada " << ronda;
  return 0;
}

struct Cambio {
  int equipo, ronda;  // the match of this team in this round (-1: every match of the round)…
  double dias;        // …moved this many days
  int rivalEn = -1;   // when given: of the team `equipo` met in this round instead
};

struct Aplazamiento {
  const char* caso;
  std::vector<Cambio> cambios;
};

class Aplazamientos : public testing::TestWithParam<Aplazamiento> {};

TEST_P(Aplazamientos, CadaPartidoQuedaEnSuJornada) {
  Generado g = Generar();
  for (const Cambio& c : GetParam().cambios) {
    if (c.equipo < 0) {  // the whole round
      for (std::size_t m = 0; m < g.partidos.size(); ++m)
        if (g.ronda[m] == c.ronda) g.partidos[m].fecha += c.dias;
    } else if (c.rivalEn >= 0) {
      const PartidoConFecha& p = g.partidos[PartidoDe(g, c.equipo, c.rivalEn)];
      const int rival = p.local == c.equipo ? p.visitante : p.local;
      g.partidos[PartidoDe(g, rival, c.ronda)].fecha += c.dias;
    } else {
      g.partidos[PartidoDe(g, c.equipo, c.ronda)].fecha += c.dias;
    }
  }
  const JornadasFormadas f = FormarJornadasPorFecha(g.partidos, 20);
  ASSERT_EQ(f.jornada.size(), g.partidos.size()) << f.sinJornada.size() << " sin jornada";
  for (std::size_t m = 0; m < g.partidos.size(); ++m)
    EXPECT_EQ(f.jornada[m], g.ronda[m]) << g.partidos[m].local << " - " << g.partidos[m].visitante;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Aplazamientos,
    testing::Values(Aplazamiento{"NingunoAplazado", {}},
                    // Put off from round 6 to the Wednesday after round 9.
                    Aplazamiento{"UnoSemanasDespues", {{3, 5, 25}}},
                    // One team's matches of rounds 4 and 13, both put off to midweeks.
                    Aplazamiento{"DosDelMismoEquipo", {{7, 3, 18}, {7, 12, 11}}},
                    // Round 10 from its weekend to the Wednesday and Thursday after it.
                    Aplazamiento{"UnaJornadaEntera", {{-1, 9, 4}}},
                    // A match of round 21 played on the Wednesday after round 19.
                    Aplazamiento{"UnoAdelantado", {{11, 20, -10}}},
                    // Round 6's match of team 0 played on the weekend of round 11, while team 0's
                    // and its opponent's matches of round 11 wait for the Wednesday after round 12.
                    Aplazamiento{"EnElFinDeSemanaDeOtraJornada",
                                 {{0, 5, 35}, {0, 10, 11}, {0, 10, 11, 5}}},
                    // The last round's match played weeks late, after every other.
                    Aplazamiento{"ElUltimoAlFinal", {{5, 37, 21}}},
                    // Twelve matches of a real season's count put off.
                    Aplazamiento{"Doce",
                                 {{1, 2, 10},
                                  {4, 4, 17},
                                  {8, 7, 4},
                                  {12, 9, 25},
                                  {15, 11, 10},
                                  {2, 14, 3},
                                  {6, 17, 24},
                                  {9, 20, 10},
                                  {13, 23, 17},
                                  {17, 26, 4},
                                  {19, 29, 10},
                                  {10, 33, 3}}}),
    [](const testing::TestParamInfo<Aplazamiento>& i) { return std::string(i.param.caso); });

TEST(JornadasPorFecha, SinRepartoPosibleDiceQuePartidosQuedanFuera) {
  // Four teams: the two matches of round 1 on the same day as round 2's, with a team twice.
  std::vector<PartidoConFecha> ps = {{0, 1, 1},  {2, 3, 1},  {2, 0, 8},  {3, 1, 8},
                                     {0, 3, 15}, {1, 2, 15}, {1, 0, 22}, {3, 2, 22},
                                     {0, 2, 29}, {1, 3, 29}, {3, 0, 36}, {2, 1, 36}};
  EXPECT_EQ(FormarJornadasPorFecha(ps, 4).jornada.size(), ps.size());
  ps[0] = {0, 0, 1};  // a team against itself: no round can hold it
  const JornadasFormadas f = FormarJornadasPorFecha(ps, 4);
  EXPECT_TRUE(f.jornada.empty());
  EXPECT_FALSE(f.sinJornada.empty());
}

// Seasons the rule was not tuned on: made at random as leagues schedule them. Rounds on weekends
// (Friday to Monday), now and then a midweek round, a winter break, the second half in the first
// half's order or not, and up to 12 matches in 380 (as many in proportion in a smaller league)
// moved to a midweek weeks later or brought forward, where neither team plays within two days. At
// least 98 % of each season's matches land in their own round.
struct TemporadaAlAzar {
  std::vector<PartidoConFecha> partidos;
  std::vector<int> ronda;
};

TemporadaAlAzar SorteoDeTemporada(std::mt19937& azar) {
  auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  const int n = 2 * entre(5, 10);
  const int rondas = 2 * n - 2;
  std::vector<int> equipo(n);
  for (int i = 0; i < n; ++i) equipo[i] = i;
  std::shuffle(equipo.begin(), equipo.end(), azar);
  // The first half by the circle method; the second mirrors it, in the same order or another.
  std::vector<std::vector<std::pair<int, int>>> cruces(rondas);
  for (int r = 0; r < n - 1; ++r)
    for (int s = 0; s < n / 2; ++s) {
      int a = s == 0 ? n - 1 : (r + s) % (n - 1);
      int b = (r + n - 1 - s) % (n - 1);
      if (s == 0 && r % 2 == 1) std::swap(a, b);
      cruces[r].push_back({equipo[a], equipo[b]});
    }
  std::vector<int> vuelta(n - 1);
  for (int r = 0; r < n - 1; ++r) vuelta[r] = r;
  if (entre(0, 1)) std::shuffle(vuelta.begin(), vuelta.end(), azar);
  for (int r = 0; r < n - 1; ++r)
    for (auto [a, b] : cruces[vuelta[r]]) cruces[n - 1 + r].push_back({b, a});

  // Round dates: a Saturday a week apart, a midweek round now and then, a winter break.
  std::vector<double> dia(rondas);
  std::vector<bool> entreSemana(rondas, false);
  double d = 45500;
  const int descanso = entre(n / 2, rondas - n / 2);
  for (int r = 0; r < rondas; ++r) {
    dia[r] = d;
    if (r + 1 < rondas && !entreSemana[r] && entre(0, 9) == 0) {
      entreSemana[r + 1] = true;
      d += 4;  // the Wednesday after
    } else {
      d += entreSemana[r] ? 3 : (r + 1 == descanso ? 7 * entre(2, 4) : 7);
    }
  }
  TemporadaAlAzar t;
  for (int r = 0; r < rondas; ++r)
    for (auto [a, b] : cruces[r]) {
      // A weekend from Friday to Monday (Saturday and Sunday only before a midweek round, no
      // Friday after one); a midweek round from Tuesday to Thursday.
      const bool antesDeEntreSemana = r + 1 < rondas && entreSemana[r + 1];
      const int desvio = entreSemana[r]                ? entre(-1, 1)
                         : antesDeEntreSemana          ? entre(0, 1)
                         : r > 0 && entreSemana[r - 1] ? entre(0, 2)
                                                       : entre(-1, 2);
      t.partidos.push_back({a, b, dia[r] + desvio});
      t.ronda.push_back(r);
    }

  // Matches moved to a day on which neither team plays within two days.
  auto libre = [&t](std::size_t m, double fecha) {
    for (std::size_t o = 0; o < t.partidos.size(); ++o) {
      const PartidoConFecha& p = t.partidos[o];
      const PartidoConFecha& q = t.partidos[m];
      const bool comun = p.local == q.local || p.local == q.visitante || p.visitante == q.local ||
                         p.visitante == q.visitante;
      if (o != m && comun && std::abs(p.fecha - fecha) <= 2) return false;
    }
    return true;
  };
  // Up to twelve in a season of 380 matches, as many in proportion in a smaller one.
  const int movidos = entre(1, std::max(1, static_cast<int>(12 * t.partidos.size() / 380)));
  std::set<std::size_t> ya;
  for (int k = 0, intentos = 0; k < movidos && intentos < 1000; ++intentos) {
    const std::size_t m = entre(0, static_cast<int>(t.partidos.size()) - 1);
    if (ya.count(m)) continue;
    // The Tuesday or Wednesday of a week up to ten later, or up to four earlier.
    const int semana = static_cast<int>(std::floor((t.partidos[m].fecha + 1 - 45500) / 7));
    const int semanas = entre(0, 4) == 0 ? -entre(1, 4) : entre(1, 10);
    const double fecha = 45500 + 7 * (semana + semanas) + entre(3, 4);
    if (fecha < dia.front() || fecha > dia.back() + 30 || !libre(m, fecha)) continue;
    t.partidos[m].fecha = fecha;
    ya.insert(m);
    ++k;
  }
  return t;
}

// Every season gets its rounds; 99 % of all matches land in their own round, and 98 % or more of
// the matches of at least 97 % of the seasons do (98.7 % of them today: the few below have a
// round where several matches were put off at once, and a shift in the numbering after it).
TEST(JornadasPorFecha, TemporadasAlAzarConPartidosMovidos) {
  constexpr int kTemporadas = 300;
  std::mt19937 azar(20261218);
  int buenas = 0;
  std::size_t bien = 0, todos = 0;
  for (int temporada = 0; temporada < kTemporadas; ++temporada) {
    const TemporadaAlAzar t = SorteoDeTemporada(azar);
    const int n = static_cast<int>(t.partidos.size() / (t.ronda.back() + 1)) * 2;
    const JornadasFormadas f = FormarJornadasPorFecha(t.partidos, n);
    ASSERT_EQ(f.jornada.size(), t.partidos.size())
        << "temporada " << temporada << ": " << f.sinJornada.size() << " sin jornada";
    std::size_t suyas = 0;
    for (std::size_t m = 0; m < t.partidos.size(); ++m) suyas += f.jornada[m] == t.ronda[m];
    buenas += 100 * suyas >= 98 * t.partidos.size();
    bien += suyas;
    todos += t.partidos.size();
  }
  EXPECT_GE(100 * buenas, 97 * kTemporadas) << buenas << " temporadas de " << kTemporadas;
  EXPECT_GE(100 * bien, 99 * todos) << bien << " partidos de " << todos;
}

}  // namespace
}  // namespace tornelo
