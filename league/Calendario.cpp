/*
 * Lays out fixture lists and builds new leagues. Later rounds derive from earlier ones, so the
 * first round's pairings decide the rest: GenerarCalendario writes them, while RegenerarJornadas
 * takes them as they stand. Both then run Emparejar, overwrite its result with a table for four
 * teams, and clear the matches last, which keeps the teams already placed. CrearLigaNueva does not
 * check the names itself.
 */
#include "league/Calendario.h"

#include <utility>

#include "league/Texto.h"

namespace tornelo {
namespace {

uint8_t& Local(Liga& l, int r, int s) {
  return l.Partidos[r][s].Equipos[0];
}
uint8_t& Visitante(Liga& l, int r, int s) {
  return l.Partidos[r][s].Equipos[1];
}

// Rounds 1 .. N-2 from round 0 (two rounds per step), then the mirrored second half.
void Emparejar(Liga& l, int n) {
  const int h = n / 2;
  // Each round reads only the round before it, so they must be filled in ascending order. With 6
  // teams, 0-3 1-4 2-5 gives 3-2 4-0 5-1, which gives 3-4 0-5 2-1.
  for (int r = 1; r <= n - 3; r += 2) {
    Visitante(l, r, 0) = Local(l, r - 1, h - 1);
    for (int s = 1; s < h; ++s) Visitante(l, r, s) = Local(l, r - 1, s - 1);
    for (int s = 0; s < h; ++s) Local(l, r, s) = Visitante(l, r - 1, s);

    const int k = r + 1;
    Local(l, k, 0) = Local(l, k - 1, 0);
    Visitante(l, k, h - 1) = Visitante(l, k - 1, h - 1);
    Local(l, k, h - 1) = Visitante(l, k - 1, 0);
    for (int s = 1; s <= h - 2; ++s) Local(l, k, s) = Visitante(l, k - 1, s);
    for (int s = 0; s <= h - 2; ++s) Visitante(l, k, s) = Local(l, k - 1, s + 1);
  }
  // The swaps wait for the loop to end because round n-2 is built from round n-3, and they precede
  // the mirroring so that the return matches follow them. With 6 teams, 4-2 in round 3 becomes
  // 2-4. With 2 teams, n-3 would be a negative index.
  if (n > 2) {
    std::swap(Local(l, n - 3, 0), Visitante(l, n - 3, 0));
    std::swap(Local(l, n - 2, h - 1), Visitante(l, n - 2, h - 1));
  }
  const int mitad = n - 1;
  for (int r = mitad; r <= 2 * n - 3; ++r)
    for (int s = 0; s < h; ++s) {
      Local(l, r, s) = Visitante(l, r - mitad, s);
      Visitante(l, r, s) = Local(l, r - mitad, s);
    }
}

// Rounds given as home-away pairs per slot, written over the grid from round `desde`.
void Tabla(Liga& l, int desde,
           const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>& filas) {
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const int r = desde + static_cast<int>(i);
    Local(l, r, 0) = static_cast<uint8_t>(filas[i].first.first);
    Visitante(l, r, 0) = static_cast<uint8_t>(filas[i].first.second);
    Local(l, r, 1) = static_cast<uint8_t>(filas[i].second.first);
    Visitante(l, r, 1) = static_cast<uint8_t>(filas[i].second.second);
  }
}

// Every match of every round (the spare round included) without result or data.
void VaciarPartidos(Liga& l, int n) {
  for (int r = 0; r <= JornadasDe(n); ++r)
    for (int s = 0; s < n / 2; ++s) {
      Partido& p = l.Partidos[r][s];
      p = PartidoVacio(p.Equipos[0], p.Equipos[1]);
    }
}

}  // namespace

void GenerarCalendario(Liga& l, int n) {
  const int h = n / 2;
  for (int s = 0; s < h; ++s) {
    Local(l, 0, s) = static_cast<uint8_t>(s);
    Visitante(l, 0, s) = static_cast<uint8_t>(s + h);
  }
  Emparejar(l, n);
  // Replaces all six rounds. The return rounds run backwards here: rounds 3, 4 and 5 reverse
  // rounds 2, 1 and 0.
  if (n == 4)
    Tabla(l, 0,
          {{{0, 2}, {1, 3}},
           {{3, 0}, {2, 1}},
           {{1, 0}, {2, 3}},
           {{0, 1}, {3, 2}},
           {{1, 2}, {0, 3}},
           {{2, 0}, {3, 1}}});
  VaciarPartidos(l, n);
}

void RegenerarJornadas(Liga& l, int n) {
  Emparejar(l, n);
  if (n == 4) {
    // The first round stays, read as a-b and c-d. Here the return rounds reverse rounds 2, 0 and
    // 1, in that order, unlike the table in GenerarCalendario.
    const int a = Local(l, 0, 0), b = Visitante(l, 0, 0);
    const int c = Local(l, 0, 1), d = Visitante(l, 0, 1);
    Tabla(
        l, 1,
        {{{d, a}, {b, c}}, {{c, a}, {d, b}}, {{a, c}, {b, d}}, {{d, c}, {b, a}}, {{c, b}, {a, d}}});
  }
  VaciarPartidos(l, n);
}

Liga CrearLigaNueva(const std::vector<std::string>& nombres) {
  const int n = static_cast<int>(nombres.size());
  Liga l = ReservarLiga(n);
  // A name's position becomes its team number, so it also decides the fixtures: with 6 names, the
  // first team hosts the fourth in the first round.
  for (int t = 0; t < n; ++t) {
    l.Nombres[t].Asignar(Recortar(nombres[t]));
    l.NombresCortos[t].Asignar(NombreCorto(nombres[t]));
    Equipo& e = l.Equipos[t];
    for (auto* texto : {&e.Presidente, &e.Entrenador, &e.Estadio, &e.Ciudad}) texto->Asignar("");
    for (auto* texto : {&e.FotoPresidente, &e.FotoEntrenador, &e.FotoEstadio, &e.Escudo})
      texto->Asignar("");
    e.Memo.Asignar("");
  }
  GenerarCalendario(l, n);
  AjustesLigaNueva(l);
  return l;
}

std::string MensajeNombreRepetido(std::string_view nombreUtf8) {
  return "Ya hay otro equipo llamado " + std::string(nombreUtf8);
}

bool NombreRepetido(const std::vector<std::string>& nombres, std::size_t i) {
  // Empty names never clash with each other. The comparison below is exact, so ErrorEnNombres
  // trims the names before calling.
  if (nombres[i].empty()) return false;
  for (std::size_t otro = 0; otro < nombres.size(); ++otro)
    if (otro != i && nombres[otro] == nombres[i]) return true;
  return false;
}

bool HayNombreVacio(const std::vector<std::string>& nombres) {
  for (const std::string& n : nombres)
    if (Recortar(n).empty()) return true;
  return false;
}

std::optional<std::string> ErrorEnNombres(const std::vector<std::string>& nombres) {
  if (!NumEquiposValido(static_cast<int>(nombres.size())))
    return "El número de equipos debe ser par, de 2 a 26 (hay " + std::to_string(nombres.size()) +
           ")";
  if (HayNombreVacio(nombres)) return std::string(kNombresVacios);
  std::vector<std::string> recortados;
  for (const std::string& n : nombres) recortados.push_back(Recortar(n));
  for (std::size_t i = 0; i < recortados.size(); ++i)
    if (NombreRepetido(recortados, i)) return MensajeNombreRepetido(Utf8DesdeCp1252(recortados[i]));
  return std::nullopt;
}

}  // namespace tornelo
