// The printed pages of the team card, the squad and the player card, laid out over a Pagina.
// Each returns the page check's result (nothing is drawn when it fails) and sets `impreso` when
// the page reached the printer.
#pragma once

#include <array>
#include <string>

#include "people/DatosEquipo.h"
#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

// Sizes of the card's picture boxes, in twips: president, coach, stadium, crest.
struct TamanoCaja {
  int ancho, alto;
};
inline constexpr std::array<TamanoCaja, kFotosEquipo> kCajasEquipo = {
    {{1700, 1225}, {1650, 1225}, {1770, 1175}, {1675, 1440}}};
inline constexpr TamanoCaja kCajaJugador = {2300, 2475};

// "Datos del Equipo :  " + the stored official name; the four pictures with their words above
// and the three names below; members and qualification. `campos` is what the card shows.
ResultadoPapel ImprimirEquipo(const std::string& nombreGuardado, const CamposEquipo& campos,
                              Pagina& pagina, bool& impreso);

// "Plantilla del Equipo :  " + the full name, and the grid under it (ImprimirRejilla), (page
// height - 600) / 55 twips per row.
ResultadoPapel ImprimirPlantilla(const std::string& nombreEquipo, const Rejilla& tabla,
                                 Pagina& pagina, bool& impreso);

// What the player card prints: its current texts (UTF-8).
struct HojaJugador {
  std::string nombreGuardado;  // the stored `Nombre`, for the title
  std::string apodo, dorsal, nacimiento, nacionalidad, demarcacion, goles, jugados, amarillas,
      rojas;
  std::string foto;  // path of the photo shown, empty for none
};
ResultadoPapel ImprimirJugador(const HojaJugador& hoja, Pagina& pagina, bool& impreso);

}  // namespace tornelo
