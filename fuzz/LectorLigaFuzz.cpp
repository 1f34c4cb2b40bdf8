// Any bytes at all go through the league readers without a crash, and whatever the current
// reader accepts is written back exactly as it was read.
#include <cstring>

#include "formats/FicheroLiga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  std::span<const uint8_t> entrada(datos, tamano);
  if (auto leida = tornelo::LeerFicheroLiga(entrada)) {
    const bool convertida = tamano > 0 && datos[0] >= 4 && datos[0] <= 8;
    auto escrito = tornelo::EscribirFicheroLiga(leida->liga, leida->NumEquipos, datos[0]);
    if (!convertida &&
        (escrito.size() > tamano || std::memcmp(escrito.data(), datos, escrito.size()) != 0))
      __builtin_trap();
  }
  if (auto leida = tornelo::LeerVersion3x(entrada)) {
    tornelo::EstadoLiga e;
    e.liga = std::move(leida->liga);
    e.NumEquipos = leida->NumEquipos;
    e.JornadaActual = e.liga.JornadaGuardada;
    e.PuntosVictoriaActual = e.liga.PuntosVictoria;
    if (!tornelo::LeerVersion3x(tornelo::EscribirVersion3x(e))) __builtin_trap();
  }
  return 0;
}
