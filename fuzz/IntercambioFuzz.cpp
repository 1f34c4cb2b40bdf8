// Any bytes at all go through the team and player file readers without a crash, and whatever
// they accept is written back as the same record: what a loaded card holds is what the next
// export writes.
#include <cstring>

#include "formats/Intercambio.h"
#include "league/Calendario.h"

namespace {

void Equipo(std::span<const uint8_t> entrada) {
  const auto leido = tornelo::LeerBytesEquipo(entrada);
  if (!leido) return;
  tornelo::Liga liga = tornelo::CrearLigaNueva({"A", "B"});
  tornelo::PonerEquipo(liga, 0, *leido);
  const auto otra = tornelo::LeerBytesEquipo(tornelo::BytesFicheroEquipo(liga, 0));
  if (!otra || !(*otra == *leido)) __builtin_trap();
}

void Jugador(std::span<const uint8_t> entrada) {
  const auto leido = tornelo::LeerBytesJugador(entrada);
  if (!leido) return;
  const auto otro = tornelo::LeerBytesJugador(tornelo::BytesFicheroJugador(*leido));
  if (!otro || !(*otro == *leido)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::span<const uint8_t> entrada(datos, tamano);
  Equipo(entrada);
  Jugador(entrada);
  return 0;
}
