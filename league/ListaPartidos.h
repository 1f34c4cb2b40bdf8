// A list of matches shown one per row in the results window ("Partidos"): the matches behind a
// number of the standings, of a player's statistics or of a squad.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// One listed match: grid round (0-based) and slot.
struct PartidoListado {
  int Jornada = 0;
  int Hueco = 0;
  bool operator==(const PartidoListado&) const = default;
};

// Up to kMaxPartidosLista matches, in the order they were added. A team or a player plays at
// most 50 matches in a season, so the limit is never reached by a real list; further matches
// are refused rather than written past the end.
class ListaPartidos {
 public:
  static constexpr int kMaxPartidosLista = 51;

  void Vaciar() { partidos_.clear(); }
  // False, and nothing added, when the list is full.
  bool Agregar(int jornada, int hueco);
  // Keeps only the last `n` matches (all of them when there are fewer).
  void QuedarseConUltimos(int n);

  int Cuenta() const { return static_cast<int>(partidos_.size()); }
  bool Vacia() const { return partidos_.empty(); }
  const std::vector<PartidoListado>& Partidos() const { return partidos_; }

 private:
  std::vector<PartidoListado> partidos_;
};

// Column widths of the results grid, in twips.
constexpr std::array<int, 5> kAnchosListaPartidos = {300, 2200, 400, 400, 2200};

// A row: the match it stands for and its five texts (UTF-8): round number, home short name, home
// goals, away goals, away short name.
struct FilaListaPartidos {
  PartidoListado partido;
  std::array<std::string, 5> textos;
};

// The rows of the list; entries that name no match of the league are skipped.
std::vector<FilaListaPartidos> FilasListaPartidos(const EstadoLiga& liga,
                                                  const ListaPartidos& lista);

}  // namespace tornelo
