// The team card without its window: the boxes for a team, the rules of its number boxes, and
// "Aceptar" writing them into the team record and the league's name tables. Texts are UTF-8 as
// the boxes hold them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "league/Liga.h"

namespace tornelo {

// The pictures of the card, in the order of `RutasFotos`.
enum FotoEquipo { kFotoPresidente, kFotoEntrenador, kFotoEstadio, kFotoEscudo, kFotosEquipo };

inline constexpr std::array<const char*, 5> kClasificados = {
    "(Nada)", "Copa de Europa", "Copa de la UEFA", "Recopa", "Intertoto"};

constexpr int kMaxPuntosSancion = 50;

struct CamposEquipo {
  std::string Completo, Parcial, Ciudad, Anio, Socios, Aforo, Sancion;
  int Clasificado = 0;
  std::string Memo;  // lines end in "\n"
  std::string Presidente, Entrenador, Estadio;
  std::array<std::string, kFotosEquipo> Fotos;  // `RutasFotos`
  bool operator==(const CamposEquipo&) const = default;
};

CamposEquipo CamposDeEquipo(const Liga& liga, int equipo);

// "Datos de " + the full name as stored (its 50 characters).
std::string TituloFichaEquipo(const Liga& liga, int equipo);

// What the penalty points box becomes as it is typed: "0" for a value below 0 or above 50.
std::string CorregirSancion(const std::string& texto);
// What a members, capacity or year box becomes as it is typed: "0" for a negative value.
std::string CorregirNoNegativo(const std::string& texto);

inline constexpr const char* kNombreEquipoNoValido =
    "Debes Introducir un Nombre Válido para el Equipo";

// "Aceptar": refused (kNombreEquipoNoValido, nothing changed) when the official name is blank;
// otherwise every field is stored and a blank short name becomes the first 18 characters of the
// official name, in upper case.
std::optional<std::string> AceptarEquipo(Liga& liga, int equipo, const CamposEquipo& campos);

}  // namespace tornelo
