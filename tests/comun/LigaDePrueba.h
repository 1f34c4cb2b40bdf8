// The league builder of the core tests: small leagues made by our own fixture generator, with
// results entered by grid slot or by team. Shared by the core and the window tests.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/Clasificacion.h"
#include "league/Calendario.h"
#include "league/Liga.h"

namespace tornelo::prueba {

// `raiz` followed by 1 … n.
inline std::vector<std::string> NombresNumerados(int n, const std::string& raiz) {
  std::vector<std::string> v;
  for (int t = 0; t < n; ++t) v.push_back(raiz + std::to_string(t + 1));
  return v;
}

// "equipo 1" … "equipo n", the names the new-league dialog proposes.
inline std::vector<std::string> NombresPorDefecto(int n) {
  return NombresNumerados(n, "equipo ");
}

// "Equipo A" … : names that show their team number at a glance in expected texts.
inline std::vector<std::string> NombresPorLetra(int n) {
  std::vector<std::string> v;
  for (int t = 0; t < n; ++t) v.push_back("Equipo " + std::string(1, char('A' + t)));
  return v;
}

// An open league of these teams on round 1, 3 points a win.
inline EstadoLiga EstadoDe(const std::vector<std::string>& nombres) {
  EstadoLiga e;
  const int n = static_cast<int>(nombres.size());
  e.liga = CrearLigaNueva(nombres);
  e.NumEquipos = static_cast<uint8_t>(n);
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(n));
  e.JornadaActual = 1;
  e.LigaAbierta = true;
  e.PuntosVictoriaActual = 3;
  return e;
}
inline EstadoLiga EstadoDe(int n) {
  return EstadoDe(NombresPorDefecto(n));
}

// Enters a result into grid round `r` (0-based), slot `s`: `local` goals for the home side.
inline Partido& JugarHueco(Liga& liga, int r, int s, int local, int visitante) {
  Partido& p = liga.Partidos[r][s];
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
  return p;
}

// The match of round `r` (0-based) in which `equipo` plays.
inline Partido& PartidoDe(EstadoLiga& e, int r, int equipo) {
  for (int s = 0; s < e.NumEquipos / 2; ++s) {
    Partido& p = e.liga.Partidos[r][s];
    if (p.Equipos[0] == equipo || p.Equipos[1] == equipo) return p;
  }
  // A fixture that does not hold the match is a fault of the test itself.
  throw std::logic_error("team " + std::to_string(equipo) + " does not play in round " +
                         std::to_string(r));
}

// Plays `equipo`'s match of round `r` with `favor` goals for it and `contra` against it.
inline Partido& JugarEquipo(EstadoLiga& e, int r, int equipo, int favor, int contra,
                            double fecha = 0) {
  Partido& p = PartidoDe(e, r, equipo);
  const bool local = p.Equipos[0] == equipo;
  p.Jugado = kVerdadero;
  p.Goles[0] = static_cast<uint8_t>(local ? favor : contra);
  p.Goles[1] = static_cast<uint8_t>(local ? contra : favor);
  p.Fecha = fecha;
  return p;
}

// The round (0-based) of the match `local` against `visitante`.
inline int JornadaDe(const EstadoLiga& e, int local, int visitante) {
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      if (p.Equipos[0] == local && p.Equipos[1] == visitante) return r;
    }
  throw std::logic_error("no match " + std::to_string(local) + "-" + std::to_string(visitante));
}

// Plays the match `local` against `visitante`, wherever the fixture list put it.
inline Partido& Enfrentar(EstadoLiga& e, int local, int visitante, int gl, int gv) {
  return JugarEquipo(e, JornadaDe(e, local, visitante), local, gl, gv);
}

// The fields a test sets on a new player; the rest stay as a new record has them.
struct CamposJugador {
  int dorsal = 0;
  int demarcacion = 0;  // 0 goalkeeper
  const char* apodo = "";
  bool contrastado = true;
  const char* nombre = nullptr;  // none: left blank
  int goles = 0;                 // GolesJugador, as typed on the card
  int jugados = 0;
  int nacionalidad = 0;
  int nacimiento = 0;
  int altura = 0;
};

inline Jugador JugadorNuevo(const CamposJugador& c) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(c.dorsal);
  j.Demarcacion = static_cast<uint8_t>(c.demarcacion);
  j.Apodo.Asignar(c.apodo);
  if (c.nombre) j.Nombre.Asignar(c.nombre);
  j.Contrastado = c.contrastado ? kVerdadero : kFalso;
  j.GolesJugador = static_cast<int16_t>(c.goles);
  j.Jugados = static_cast<uint8_t>(c.jugados);
  j.Nacionalidad = static_cast<uint8_t>(c.nacionalidad);
  j.Nacimiento = static_cast<int16_t>(c.nacimiento);
  j.Altura = static_cast<uint8_t>(c.altura);
  return j;
}

// A player with his shirt number, position (0 goalkeeper) and football name; contrasted unless
// said otherwise.
inline Jugador JugadorNuevo(int dorsal, int demarcacion, const char* apodo,
                            bool contrastado = true) {
  return JugadorNuevo(
      {.dorsal = dorsal, .demarcacion = demarcacion, .apodo = apodo, .contrastado = contrastado});
}

// A player typed in by hand (not contrasted): his totals are what the lists read.
inline Jugador JugadorAMano(int dorsal, int demarcacion, const char* apodo, int goles,
                            int jugados) {
  return JugadorNuevo({.dorsal = dorsal,
                       .demarcacion = demarcacion,
                       .apodo = apodo,
                       .contrastado = false,
                       .goles = goles,
                       .jugados = jugados});
}

// Adds a player to the squad of `equipo`; the reference holds until that squad grows again.
inline Jugador& AnadirJugador(Liga& liga, int equipo, int dorsal, int nacionalidad = 0) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  j.Nacionalidad = static_cast<uint8_t>(nacionalidad);
  Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
  plantilla.Agregar(j);
  return plantilla[plantilla.Entradas() - 1];
}

// Four teams with round 5 holding one 2-1 result and one unplayed match; the first name has an
// accent (Windows-1252) and the file title is "Liga.mpw".
inline EstadoLiga LigaCuatro() {
  EstadoLiga e = EstadoDe({"Atl\xe9tico Ribera", "Puerto", "Real Valle", "Sierra"});
  e.TituloFichero = "Liga.mpw";
  std::vector<Partido>& j5 = e.liga.Partidos[4];
  j5[0] = PartidoVacio(0, 1);
  j5[0].Jugado = kVerdadero;
  j5[0].Goles = {2, 1, 0};
  j5[1] = PartidoVacio(2, 3);
  return e;
}

}  // namespace tornelo::prueba

namespace tornelo {

// An open league ("equipo 1" …) with its standings state, for the standings tests.
struct LigaDePrueba {
  EstadoLiga liga;
  EstadoClasificacion estado;

  explicit LigaDePrueba(int n) : liga(prueba::EstadoDe(n)) { IniciarClasificacion(liga, estado); }

  Partido& PartidoDe(int r, int equipo) { return prueba::PartidoDe(liga, r, equipo); }
  Partido& JugarEquipo(int r, int equipo, int favor, int contra, double fecha = 0) {
    return prueba::JugarEquipo(liga, r, equipo, favor, contra, fecha);
  }
  int JornadaDe(int local, int visitante) const {
    return prueba::JornadaDe(liga, local, visitante);
  }
  Partido& Enfrentar(int local, int visitante, int gl, int gv) {
    return prueba::Enfrentar(liga, local, visitante, gl, gv);
  }

  TablaClasificacion Acumular(const Inclusion& incluidos = TodosLosEquipos()) {
    TablaClasificacion tabla{};
    LimpiarTabla(tabla, liga.NumEquipos);
    AcumularClasificacion(liga, incluidos, tabla, estado);
    return tabla;
  }
};

}  // namespace tornelo
