/*
 * Turns card codes into yellow and red counts, and playing positions into grid colours, with no
 * state kept between calls.
 */
#include "people/Marca.h"

namespace tornelo {

int AmarillasDeTarjeta(int tarjeta) {
  switch (tarjeta) {
    case kAmarilla:
    case kAmarillaYRoja:
      return 1;
    // Code 2 adds two yellows here and one red in RojasDeTarjeta, so both totals grow.
    case kDobleAmarilla:
      return 2;
    default:
      return 0;
  }
}

int RojasDeTarjeta(int tarjeta) {
  return tarjeta == kDobleAmarilla || tarjeta == kRoja || tarjeta == kAmarillaYRoja ? 1 : 0;
}

GrupoDemarcacion GrupoDe(int demarcacion) {
  // Checked before indexing: -1 or 18 becomes a midfielder instead of reading outside the 18
  // entries.
  if (demarcacion < 0 || demarcacion >= kDemarcaciones) return GrupoDemarcacion::Medio;
  return kTablaDemarcaciones[demarcacion].grupo;
}

uint32_t ColorGrupo(GrupoDemarcacion grupo) {
  switch (grupo) {
    case GrupoDemarcacion::Portero:
      return ColorRgb(0, 128, 128);
    case GrupoDemarcacion::Defensa:
      return ColorRgb(0, 255, 255);
    case GrupoDemarcacion::Medio:
      return ColorRgb(0, 255, 0);
    case GrupoDemarcacion::Delantero:
      return ColorRgb(255, 0, 255);
  }
  return kBlancoDemarcacion;
}

uint32_t ColoresDemarcacion(int demarcacion, bool modoColor) {
  return modoColor ? ColorGrupo(GrupoDe(demarcacion)) : kBlancoDemarcacion;
}

}  // namespace tornelo
