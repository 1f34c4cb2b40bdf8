// The packed goal record of a line-up entry (`Marca`), the card codes and the playing positions.
//
// `Marca` holds three numbers in one 16-bit value: 1000 × own goals + a remainder below 1000.
// For an outfield player the remainder is his goals; for a goalkeeper it is 43 × goals + r, where
// r (0 to 42) is how many of the opponent's goals this goalkeeper did not concede. Which reading
// applies depends on the player's position in the squad at the time the value is read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "league/Color.h"
#include "league/Liga.h"
#include "reports/Rejilla.h"  // kBlanco, shared with the grids

namespace tornelo {

constexpr int kMarcaPropia = 1000;   // one own goal
constexpr int kMarcaPortero = 43;    // one goal scored by a goalkeeper
constexpr int kPosicionPortero = 0;  // `Demarcacion` of a goalkeeper
constexpr int kTitulares = 11;       // entries 0-10 start, 11-13 come on as substitutes
constexpr int kEntradasUsadas = 14;

inline bool EsPortero(const Jugador& j) {
  return j.Demarcacion == kPosicionPortero;
}
inline bool EsTitular(int entrada) {
  return entrada < kTitulares;
}

// Own goals of the entry (they count for the opposing side's score).
inline int GolesPropiosDeMarca(int marca) {
  return marca / kMarcaPropia;
}
// Goals scored by the entry's player.
inline int GolesDeMarca(int marca, bool portero) {
  return portero ? (marca % kMarcaPropia) / kMarcaPortero : marca % kMarcaPropia;
}
// For a goalkeeper: the opponent's goals he did not concede.
inline int NoEncajadosDeMarca(int marca) {
  return (marca % kMarcaPropia) % kMarcaPortero;
}
// For a goalkeeper: the goals he conceded in a match where the opponent scored `golesRival`.
inline int EncajadosDeMarca(int marca, int golesRival) {
  return golesRival - NoEncajadosDeMarca(marca);
}

// The value of an outfield player's entry.
inline int16_t MarcaJugador(int goles, int propios) {
  return static_cast<int16_t>(kMarcaPropia * propios + goles);
}
// The value of a goalkeeper's entry.
inline int16_t MarcaPortero(int goles, int propios, int noEncajados) {
  return static_cast<int16_t>(kMarcaPropia * propios + kMarcaPortero * goles + noEncajados);
}
// What one goal adds to the entry of a player of that kind.
inline int UnGol(bool portero) {
  return portero ? kMarcaPortero : 1;
}

// Card codes of `Tarjeta`.
enum CodigoTarjeta : uint8_t {
  kSinTarjeta = 0,
  kAmarilla = 1,
  kDobleAmarilla = 2,  // sent off
  kRoja = 3,
  kAmarillaYRoja = 4,
};
constexpr int kCodigosTarjeta = 5;

// What a card code adds to the player's yellow and red totals; unknown codes add nothing.
int AmarillasDeTarjeta(int tarjeta);
int RojasDeTarjeta(int tarjeta);
// The code a click on the card cell leads to: none, yellow, two yellows, red, yellow and red,
// none again.
inline uint8_t SiguienteTarjeta(int tarjeta) {
  return static_cast<uint8_t>((tarjeta + 1) % kCodigosTarjeta);
}

// Black-and-white mode paints player cells white. (Named apart from the grids' kBlanco, so that
// a file may use both.)
constexpr uint32_t kBlancoDemarcacion = ColorRgb(255, 255, 255);

enum class GrupoDemarcacion { Portero, Defensa, Medio, Delantero };

struct Demarcacion {
  std::string_view nombre;  // UTF-8
  GrupoDemarcacion grupo;
};

constexpr int kDemarcaciones = 18;
// The positions in list order (index = `Demarcacion`).
constexpr std::array<Demarcacion, kDemarcaciones> kTablaDemarcaciones{{
    {"Portero", GrupoDemarcacion::Portero},
    {"Defensa", GrupoDemarcacion::Defensa},
    {"Medio", GrupoDemarcacion::Medio},
    {"Delantero", GrupoDemarcacion::Delantero},
    {"Central", GrupoDemarcacion::Defensa},
    {"Líbero", GrupoDemarcacion::Defensa},
    {"Lateral", GrupoDemarcacion::Defensa},
    {"Lat. Izdo.", GrupoDemarcacion::Defensa},
    {"Lat. Dcho.", GrupoDemarcacion::Defensa},
    {"MedioCentro", GrupoDemarcacion::Medio},
    {"Interior", GrupoDemarcacion::Medio},
    {"Int. Izdo.", GrupoDemarcacion::Medio},
    {"Int. Dcho.", GrupoDemarcacion::Medio},
    {"Extremo", GrupoDemarcacion::Delantero},
    {"Ext. Izdo.", GrupoDemarcacion::Delantero},
    {"Ext. Dcho.", GrupoDemarcacion::Delantero},
    {"MediaPunta", GrupoDemarcacion::Delantero},
    {"Del. Centro", GrupoDemarcacion::Delantero},
}};

// The group of a position; a value outside the list (a damaged file) reads as a midfielder.
GrupoDemarcacion GrupoDe(int demarcacion);
// The colour of a position's group in colour mode.
uint32_t ColorGrupo(GrupoDemarcacion grupo);
// The colour a player grid paints a player of that position with (`ColoresDemarcacion`).
uint32_t ColoresDemarcacion(int demarcacion, bool modoColor = true);

// Nationality classes in list order (index = `Nacionalidad`), UTF-8.
constexpr std::array<std::string_view, kClasesNacionalidad> kTablaNacionalidades{
    "[Desconocido]", "Nacional", "Nacionalizado", "Comunitario", "ExtraComunitario"};

}  // namespace tornelo
