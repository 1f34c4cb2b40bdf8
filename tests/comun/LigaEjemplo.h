// Small leagues for the league file tests, built by hand so every kind of field holds a value.
#pragma once

#include <string>
#include <vector>

#include "league/Calendario.h"
#include "league/Liga.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo::prueba {

// Everything but the number, the names, the position and the photo path is constant, so two calls
// with the same arguments give equal players. The tests rely on this to find a player's bytes
// inside a league file.
inline Jugador JugadorEjemplo(int dorsal, const std::string& nombre) {
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  j.Nombre.Asignar(nombre);
  j.Apodo.Asignar(NombreCorto(nombre));
  j.Nacimiento = 1985;
  // Keeps the position between 0 and 17: shirt 9 gives 9, shirt 20 would give 2.
  j.Demarcacion = static_cast<uint8_t>(dorsal % 18);
  j.Foto.Asignar("C:\\fotos\\" + nombre + ".jpg");
  j.Contrastado = kVerdadero;
  j.Amarillas = 3;
  j.Rojas = 1;
  j.GolesPortero = 0;
  // Above 255, so both bytes of the field hold something.
  j.GolesJugador = 2004;
  j.JugadosTitular = 10;
  j.JugadosSuplente = 2;
  j.Jugados = 12;
  j.Nacionalidad = 3;
  j.FinContrato = 2028;
  j.Clausula = 6000000;
  // The one text of variable length in the player: its 18 characters make the record 169 + 18 =
  // 187 bytes long.
  j.Notas = "Zurdo, buen regate";
  j.Altura = 181;
  j.Ficha = 1200;
  return j;
}

// Four teams with a squad, tactics, club data, referees and two played matches.
inline Liga LigaCompleta() {
  Liga l = CrearLigaNueva(
      {"Atl\xe9tico Ribera", "Uni\xf3n Deportiva Sierra", "Club Puerto", "Real Valle"});
  // The round the league opens on; the opening test expects it.
  l.JornadaGuardada = 2;
  l.PuntosVictoria = 2;
  l.ZonaUEFA = kVerdadero;
  l.UEFADesde = 2;
  l.UEFAHasta = 3;
  l.Flechas = kFalso;
  Equipo& e = l.Equipos[0];
  e.Presidente.Asignar("Ana Mu\xf1oz");
  e.Estadio.Asignar("La Vega");
  e.Memo.Asignar("Fundado junto al r\xedo.");
  e.PuntosSancion = 3;
  e.Socios = 21000;
  e.Clasificado = 2;
  e.Plantilla.Agregar(JugadorEjemplo(1, "Pedro Ortega"));
  e.Plantilla.Agregar(JugadorEjemplo(9, "Luis \xc1lvarez"));
  // Team 0 alone gets tactics. The other teams keep the list absent, a state the file tests also
  // check.
  Tactica t;
  t.Lineas = {1, 4, 4, 2, 7};
  t.Nombre.Asignar("Cl\xe1sica");
  e.Tacticas.Agregar(t);
  e.NumTacticas = 1;
  e.Ciudad.Asignar("Ribera");
  e.AnioFundacion = 1923;
  e.Aforo = 18000;

  Arbitro a;
  a.Nombre.Asignar(std::string(1, '\x02') + "Mart\xedn Sanz");
  a.Reservado1.Asignar("");
  a.Reservado2.Asignar("");
  l.Arbitros.Agregar(a);

  Partido& p = l.Partidos[0][0];
  p.Jugado = kVerdadero;
  p.Goles = {2, 1, 0};
  p.Alineacion[0][0] = {1, 0, 0};
  p.Alineacion[0][8] = {9, 1, 2};
  p.Alineacion[1][3] = {4, 4, 1000};
  p.Tactica[0] = {1, 4, 4, 2, 0};
  p.Fecha = 46000.5;
  p.Notas = "Lluvia";
  p.Asistencia = 15000;
  p.Arbitro = 2;
  p.ComentarioArbitral = "@Bien";
  Partido& q = l.Partidos[1][1];
  // A goalless match, told from an unplayed one by this flag.
  q.Jugado = kVerdadero;
  q.Goles = {0, 0, 0};
  // Far beyond the referees added above; the round trip must keep the number as it is.
  q.Arbitro = 999;
  return l;
}

}  // namespace tornelo::prueba
