#include "league/ListaPartidos.h"

#include "league/Texto.h"

namespace tornelo {

bool ListaPartidos::Agregar(int jornada, int hueco) {
  if (Cuenta() >= kMaxPartidosLista) return false;
  partidos_.push_back({jornada, hueco});
  return true;
}

void ListaPartidos::QuedarseConUltimos(int n) {
  if (n < 0) n = 0;
  if (Cuenta() > n) partidos_.erase(partidos_.begin(), partidos_.end() - n);
}

namespace {

std::string NombreCortoDe(const EstadoLiga& liga, int equipo) {
  return Utf8DesdeCp1252(liga.liga.NombresCortos[equipo].Texto());
}

bool EnLaLiga(const EstadoLiga& liga, const PartidoListado& e) {
  return e.Jornada >= 0 && e.Jornada < liga.NumJornadas && e.Hueco >= 0 &&
         e.Hueco < liga.NumEquipos / 2 && e.Jornada < static_cast<int>(liga.liga.Partidos.size()) &&
         e.Hueco < static_cast<int>(liga.liga.Partidos[e.Jornada].size());
}

}  // namespace

std::vector<FilaListaPartidos> FilasListaPartidos(const EstadoLiga& liga,
                                                  const ListaPartidos& lista) {
  std::vector<FilaListaPartidos> filas;
  for (const PartidoListado& e : lista.Partidos()) {
    if (!EnLaLiga(liga, e)) continue;
    const Partido& p = liga.liga.Partidos[e.Jornada][e.Hueco];
    filas.push_back({e,
                     {std::to_string(e.Jornada + 1), NombreCortoDe(liga, p.Equipos[0]),
                      std::to_string(p.Goles[0]), std::to_string(p.Goles[1]),
                      NombreCortoDe(liga, p.Equipos[1])}});
  }
  return filas;
}

}  // namespace tornelo
