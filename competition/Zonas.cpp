/*
 * Works out which zone marks each standings row carries. A single pass from position 1 down first
 * tries the descent, play-off and promotion ranges, and only rows outside them go on to the UEFA
 * and European Cup zones. The end of the UEFA zone can move as the pass advances, so the rows must
 * be taken in order.
 */
#include "competition/Zonas.h"

namespace tornelo {
namespace {

// "Clasificado para" on the team card.
constexpr uint8_t kCopaEuropa = 1;
constexpr uint8_t kCopaUEFA = 2;
constexpr uint8_t kRecopa = 3;
constexpr uint8_t kIntertoto = 4;

// Both ends count, and a range whose start lies past its end holds no position.
bool EnZona(Flag activa, int desde, int hasta, int p) {
  return EsCierto(activa) && desde <= p && p <= hasta;
}

void Marcar(MarcasFila& fila, Zona zona, bool desplazada = false) {
  fila.marcas.push_back({zona, desplazada});
  fila.producto *= static_cast<int>(zona);
}

// The mark a team earns by the cup it qualified for elsewhere. Intertoto shows only outside
// the UEFA places as they stand at this row.
void MarcarRutaCopa(MarcasFila& fila, uint8_t clasificado, bool uefaActiva, int p, int limite,
                    bool desplazada) {
  switch (clasificado) {
    case kCopaEuropa:
      Marcar(fila, Zona::CopaEuropa, desplazada);
      break;
    case kCopaUEFA:
      Marcar(fila, Zona::UEFA, desplazada);
      break;
    case kRecopa:
      Marcar(fila, Zona::Recopa, desplazada);
      break;
    case kIntertoto:
      if (!uefaActiva || p > limite) Marcar(fila, Zona::Intertoto, desplazada);
      break;
    default:
      break;
  }
}

// The descent, play-off or promotion mark of position p, if any.
bool MarcarPorPuesto(const Liga& l, int p, MarcasFila& fila) {
  if (EnZona(l.ZonaDescenso, l.DescensoDesde, l.DescensoHasta, p))
    Marcar(fila, Zona::Descenso);
  else if (EnZona(l.ZonaPromocion, l.PromocionDesde, l.PromocionHasta, p))
    Marcar(fila, Zona::Promocion);
  else if (EnZona(l.ZonaAscenso, l.AscensoDesde, l.AscensoHasta, p))
    Marcar(fila, Zona::Ascenso);
  else
    return false;
  return true;
}

}  // namespace

std::vector<MarcasFila> MarcarZonas(const Liga& l, std::span<const uint8_t> orden, int numEquipos) {
  std::vector<MarcasFila> filas(numEquipos);
  if (!EsCierto(l.MostrarZonas)) return filas;
  const bool uefa = EsCierto(l.ZonaUEFA);
  int limiteUEFA = l.UEFAHasta;
  for (int p = 1; p <= numEquipos; ++p) {
    MarcasFila& fila = filas[p - 1];
    const uint8_t c = l.Equipos[orden[p - 1]].Clasificado;
    if (MarcarPorPuesto(l, p, fila)) {
      // A row marked by its position skips the UEFA step below, so a qualified team here does not
      // lengthen that zone. Descent plus a Recopa route gives the product 2 * 13 = 26.
      MarcarRutaCopa(fila, c, uefa, p, limiteUEFA, true);
      continue;
    }
    if (uefa && l.UEFADesde <= p && p <= limiteUEFA) {
      // With UEFA places 5 to 6 and a Recopa team in 5th, the limit becomes 7: 5th gets no UEFA
      // mark here, while 6th and 7th do if their teams hold none of these three cups.
      if (c == kCopaEuropa || c == kCopaUEFA || c == kRecopa)
        ++limiteUEFA;
      else
        Marcar(fila, Zona::UEFA);
    }
    if (EnZona(l.ZonaCopaEuropa, l.CopaEuropaDesde, l.CopaEuropaHasta, p))
      Marcar(fila, Zona::CopaEuropa);
    else
      MarcarRutaCopa(fila, c, uefa, p, limiteUEFA, false);
  }
  return filas;
}

}  // namespace tornelo
