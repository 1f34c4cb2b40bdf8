/*
 * Moves the five zones between the league record and the editable array, and steps their limits by
 * mouse clicks. LeerZonas and GuardarZonas walk the same table of member pointers, so reading and
 * writing stay in step. The clicks work on copies, and the league changes only when GuardarZonas
 * runs.
 */
#include "competition/EdicionZonas.h"

namespace tornelo {
namespace {

struct CamposZona {
  Flag Liga::*activa;
  uint8_t Liga::*desde;
  uint8_t Liga::*hasta;
};

// The order has to match ZonaEditable, since a zone's index in ZonasEditadas is its row here.
constexpr std::array<CamposZona, kZonasEditables> kCampos = {{
    {&Liga::ZonaCopaEuropa, &Liga::CopaEuropaDesde, &Liga::CopaEuropaHasta},
    {&Liga::ZonaUEFA, &Liga::UEFADesde, &Liga::UEFAHasta},
    {&Liga::ZonaPromocion, &Liga::PromocionDesde, &Liga::PromocionHasta},
    {&Liga::ZonaDescenso, &Liga::DescensoDesde, &Liga::DescensoHasta},
    {&Liga::ZonaAscenso, &Liga::AscensoDesde, &Liga::AscensoHasta},
}};

}  // namespace

ZonasEditadas LeerZonas(const Liga& l) {
  ZonasEditadas z;
  for (int i = 0; i < kZonasEditables; ++i)
    z[i] = {EsCierto(l.*kCampos[i].activa), l.*kCampos[i].desde, l.*kCampos[i].hasta};
  return z;
}

void GuardarZonas(const ZonasEditadas& z, Liga& l) {
  for (int i = 0; i < kZonasEditables; ++i) {
    l.*kCampos[i].activa = z[i].activa ? kVerdadero : kFalso;
    // The positions are narrowed to a byte, so values above 255 would not survive.
    l.*kCampos[i].desde = static_cast<uint8_t>(z[i].desde);
    l.*kCampos[i].hasta = static_cast<uint8_t>(z[i].hasta);
  }
}

LimitesZona ClicDesde(LimitesZona z, BotonRaton boton) {
  if (boton == BotonRaton::Izquierdo) {
    if (z.hasta > z.desde) ++z.desde;
  } else if (boton == BotonRaton::Derecho && z.desde > 1) {
    --z.desde;
  }
  return z;
}

LimitesZona ClicHasta(LimitesZona z, BotonRaton boton, int numEquipos) {
  if (boton == BotonRaton::Izquierdo) {
    if (z.hasta < numEquipos) ++z.hasta;
  } else if (boton == BotonRaton::Derecho && z.hasta > z.desde) {
    --z.hasta;
  }
  return z;
}

}  // namespace tornelo
