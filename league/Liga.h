// The in-memory league: one record per league file, in the shape of the file itself.
//
// Field order and widths follow the league file byte for byte. Fixed texts keep their raw
// Windows-1252 bytes (a never-assigned text is all zero bytes) and every list keeps its spare
// trailing element, so that a file read and written again is identical.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "league/Texto.h"

namespace tornelo {

// A growable list with one spare trailing element (entries live in 0 .. n-1, element n is
// blank). A list that was never created is absent and counts as empty.
template <class T>
struct Lista {
  bool presente = false;
  std::vector<T> elementos;

  // Number of entries: the highest element number.
  int Entradas() const { return elementos.empty() ? 0 : static_cast<int>(elementos.size()) - 1; }

  // Creates the list with `n` blank elements (n - 1 entries and the spare).
  void Crear(std::size_t n) {
    presente = true;
    elementos.assign(n, T{});
  }

  // Fills the spare element with `valor` and adds a new blank spare.
  void Agregar(const T& valor) {
    if (!presente || elementos.empty()) Crear(1);
    elementos.back() = valor;
    elementos.emplace_back();
  }

  T& operator[](std::size_t i) { return elementos[i]; }
  const T& operator[](std::size_t i) const { return elementos[i]; }

  bool operator==(const Lista&) const = default;
};

using Flag = int16_t;
constexpr Flag kVerdadero = -1;
constexpr Flag kFalso = 0;
inline bool EsCierto(Flag f) {
  return f != 0;
}

struct Tactica {
  std::array<uint8_t, 5> Lineas{};
  TextoFijo<25> Nombre;
  bool operator==(const Tactica&) const = default;
};

struct Jugador {
  uint8_t Dorsal = 0;
  TextoFijo<25> Nombre;
  TextoFijo<18> Apodo;
  int16_t Nacimiento = 0;
  uint8_t Demarcacion = 0;
  TextoFijo<100> Foto;
  Flag Contrastado = 0;
  uint8_t Amarillas = 0;
  uint8_t Rojas = 0;
  uint8_t GolesPortero = 0;
  int16_t GolesJugador = 0;
  uint8_t JugadosTitular = 0;
  uint8_t JugadosSuplente = 0;
  uint8_t Jugados = 0;
  uint8_t Nacionalidad = 0;
  int16_t FinContrato = 0;
  int32_t Clausula = 0;
  std::string Notas;
  uint8_t Altura = 0;
  int16_t Ficha = 0;
  bool operator==(const Jugador&) const = default;
};

struct Equipo {
  TextoFijo<25> Presidente;
  TextoFijo<25> Entrenador;
  TextoFijo<25> Estadio;
  TextoFijo<100> FotoPresidente;
  TextoFijo<100> FotoEntrenador;
  TextoFijo<100> FotoEstadio;
  TextoFijo<100> Escudo;
  TextoFijo<1000> Memo;
  uint8_t PuntosSancion = 0;
  int32_t Socios = 0;
  uint8_t Clasificado = 0;
  Lista<Jugador> Plantilla;
  uint8_t NumTacticas = 0;
  Lista<Tactica> Tacticas;
  TextoFijo<25> Ciudad;
  int16_t AnioFundacion = 0;
  int32_t Aforo = 0;
  bool operator==(const Equipo&) const = default;
};

struct EntradaAlineacion {
  uint8_t Dorsal = 0;  // 0 = empty entry
  uint8_t Tarjeta = 0;
  int16_t Marca = 0;
  bool operator==(const EntradaAlineacion&) const = default;
};

constexpr int kEntradasAlineacion = 15;  // 0-10 starters, 11-13 substitutes, 14 unused
using LineaAlineacion = std::array<EntradaAlineacion, kEntradasAlineacion>;

constexpr int16_t kSinArbitro = -1;
constexpr int16_t kBloqueo = 1000;  // added to `Arbitro` while a match is locked

struct Partido {
  Flag Jugado = 0;
  std::array<uint8_t, 3> Equipos{};
  std::array<uint8_t, 3> Goles{};
  std::array<LineaAlineacion, 3> Alineacion{};
  std::array<std::array<uint8_t, 5>, 3> Tactica{};
  double Fecha = 0;
  std::string Notas;
  int32_t Asistencia = 0;
  int16_t Arbitro = 0;
  std::string ComentarioArbitral;

  bool Bloqueado() const { return Arbitro >= 999; }
  bool operator==(const Partido&) const = default;
};

// A match as a freshly generated fixture list holds it: no result and no data.
Partido PartidoVacio(uint8_t local, uint8_t visitante);

struct Arbitro {
  TextoFijo<50> Nombre;  // first byte: the referee's code (0 to 79); then the name
  TextoFijo<30> Reservado1;
  TextoFijo<40> Reservado2;
  int16_t Reservado3 = 0;

  int Codigo() const { return Nombre.bytes[0]; }
  // The record of a referee: the code character, then the name (Windows-1252) cut to fit.
  static Arbitro Nuevo(int codigo, std::string_view nombreCp1252);
  // The name without the code character, trimmed, in Windows-1252.
  std::string NombreVisible() const;
  bool operator==(const Arbitro&) const = default;
};

struct Liga {
  uint8_t JornadaGuardada = 1;
  uint8_t PuntosVictoria = 3;
  Flag MostrarEstJornada = kVerdadero;
  Flag Particulares = kFalso;
  Flag VerificarCambios = kVerdadero;
  Flag ZonaCopaEuropa = kFalso;
  Flag ZonaUEFA = kFalso;
  Flag ZonaPromocion = kFalso;
  Flag ZonaDescenso = kFalso;
  Flag ZonaAscenso = kFalso;
  uint8_t CopaEuropaDesde = 1, CopaEuropaHasta = 1;
  uint8_t UEFADesde = 1, UEFAHasta = 1;
  uint8_t PromocionDesde = 1, PromocionHasta = 1;
  uint8_t DescensoDesde = 1, DescensoHasta = 1;
  uint8_t AscensoDesde = 1, AscensoHasta = 1;
  Flag ParticularesCompletos = kFalso;
  Flag MostrarZonas = kVerdadero;
  Flag Flechas = kVerdadero;
  Flag ActualizarEvolucion = kFalso;

  Lista<TextoFijo<50>> Nombres;
  Lista<TextoFijo<18>> NombresCortos;
  // [round][slot]: NumJornadas + 1 rounds of NumEquipos / 2 + 1 slots (last round, last slot
  // spare).
  std::vector<std::vector<Partido>> Partidos;
  Lista<Equipo> Equipos;
  Lista<Arbitro> Arbitros;

  bool operator==(const Liga&) const = default;
};

// The nationality classes of `Jugador::Nacionalidad`: 0 unknown, 1 national, 2 naturalised,
// 3 EU, 4 non-EU.
constexpr int kClasesNacionalidad = 5;
// A player's nationality class; a value outside the list (a damaged file) counts as unknown.
inline int ClaseNacionalidad(int nacionalidad) {
  return nacionalidad >= 0 && nacionalidad < kClasesNacionalidad ? nacionalidad : 0;
}

// Limits of a league.
constexpr int kMinEquipos = 2;
constexpr int kMaxEquipos = 26;
constexpr int kMaxJugadores = 50;
constexpr int kMaxTacticas = 10;
constexpr int kMaxArbitros = 80;
constexpr int kVersionActual = 9;

inline int JornadasDe(int numEquipos) {
  return 2 * numEquipos - 2;
}
inline bool NumEquiposValido(int n) {
  return n >= kMinEquipos && n <= kMaxEquipos && n % 2 == 0;
}

// The open league and the values that go with it, owned by the main window and handed by
// reference to whatever reads or changes it.
struct EstadoLiga {
  Liga liga;
  uint8_t NumEquipos = 0;
  uint8_t NumJornadas = 0;
  uint8_t JornadaActual = 1;
  uint8_t VersionFichero = kVersionActual;
  bool LigaAbierta = false;
  bool Cambiado = false;
  std::string RutaFichero;
  std::string TituloFichero;
  uint8_t PuntosVictoriaActual = 3;
};

// Settings of a new league (and the starting point of older files that lack some of them).
void AjustesLigaNueva(Liga& liga);

// Allocates an empty league of `numEquipos` teams with the list sizes of a new league: names,
// short names and teams with their spare element, each real team with an empty squad and no
// tactics list, the fixture grid with its spare round and slot, and no referee.
Liga ReservarLiga(int numEquipos);

// True when at least one of the first `numEquipos` teams has at least one player.
bool HayJugadores(const Liga& liga, int numEquipos);

// Lowest referee code from 0 to 79 that no referee of the league holds; -1 when all are taken.
int CodigoArbitroLibre(const Liga& liga);

}  // namespace tornelo
