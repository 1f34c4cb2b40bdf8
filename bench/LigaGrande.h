// The largest league a user can have, for the benchmarks: 26 teams of 50 players, every match
// of the 50 rounds played with both line-ups, cards, a date, attendance and notes.
#pragma once

#include <string>
#include <vector>

#include "league/Calendario.h"
#include "league/Liga.h"

namespace tornelo::banco {

constexpr int kEquipos = 26;

// A small deterministic generator, so that every run measures the same league.
struct Azar {
  uint32_t estado = 12345;
  int Hasta(int n) {
    estado = estado * 1103515245u + 12345u;
    return static_cast<int>((estado >> 16) % n);
  }
};

inline Jugador JugadorDe(int equipo, int dorsal) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  j.Nombre.Asignar("Jugador " + std::to_string(equipo) + "-" + std::to_string(dorsal));
  j.Apodo.Asignar("J" + std::to_string(dorsal));
  j.Foto.Asignar("");
  j.Demarcacion = static_cast<uint8_t>(dorsal % 18);
  j.Nacionalidad = static_cast<uint8_t>(dorsal % 5);
  j.Nacimiento = static_cast<int16_t>(1980 + dorsal % 20);
  j.Notas = "Notas del jugador";
  return j;
}

inline void AlinearEquipo(LineaAlineacion& linea, Azar& azar) {
  for (int i = 0; i < 14; ++i) {
    linea[i].Dorsal = static_cast<uint8_t>(i + 1 + azar.Hasta(3) * 14);
    linea[i].Tarjeta = static_cast<uint8_t>(azar.Hasta(10) == 0 ? 1 : 0);
  }
}

// 26 teams of 50 players, every match played with both line-ups, a date, a referee and notes.
inline EstadoLiga LigaCompleta() {
  std::vector<std::string> nombres;
  for (int t = 0; t < kEquipos; ++t) nombres.push_back("Club de Fútbol " + std::to_string(t + 1));
  EstadoLiga e;
  e.liga = CrearLigaNueva(nombres);
  e.NumEquipos = kEquipos;
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(kEquipos));
  e.liga.Particulares = kVerdadero;
  for (int t = 0; t < kEquipos; ++t)
    for (int d = 1; d <= kMaxJugadores; ++d) e.liga.Equipos[t].Plantilla.Agregar(JugadorDe(t, d));
  Azar azar;
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < kEquipos / 2; ++s) {
      Partido& p = e.liga.Partidos[r][s];
      p.Jugado = kVerdadero;
      // Few goals, so that many teams end level on points and the head-to-head step works.
      p.Goles = {static_cast<uint8_t>(azar.Hasta(3)), static_cast<uint8_t>(azar.Hasta(3)), 0};
      AlinearEquipo(p.Alineacion[0], azar);
      AlinearEquipo(p.Alineacion[1], azar);
      p.Fecha = 45000 + 7 * r;
      p.Asistencia = 20000 + azar.Hasta(30000);
      p.Notas = "Partido de la jornada " + std::to_string(r + 1);
    }
  e.PuntosVictoriaActual = e.liga.PuntosVictoria;
  return e;
}

inline const EstadoLiga& Liga26() {
  static const EstadoLiga liga = LigaCompleta();
  return liga;
}

}  // namespace tornelo::banco
