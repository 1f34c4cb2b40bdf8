/*
 * Turns the clicks, ticks and league data of a standings window into plain values. Interval clicks
 * take an interval and return a changed copy, which AplicarIntervalo then writes into the
 * standings state. The date filter works in two steps: MarcarFechas decides the outcome and
 * AplicarFiltroFechas stores it. EtiquetaDe is the shared table of zone texts and colours, read
 * both for the row background and for the printed abbreviations.
 */
#include "competition/ControlesClasificacion.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "league/Texto.h"

namespace tornelo {

IntervaloJornadas ClicJorIni(IntervaloJornadas i, BotonRaton boton, int numJornadas) {
  if (boton == BotonRaton::Izquierdo) {
    // Both limits matter: with rounds 1 to 4 marked in a league of 3 rounds, the start stops at 3
    // although the end is 4.
    if (i.JorFin > i.JorIni && numJornadas > i.JorIni) ++i.JorIni;
  } else if (boton == BotonRaton::Derecho && i.JorIni > 1) {
    --i.JorIni;
  }
  return i;
}

IntervaloJornadas ClicJorFin(IntervaloJornadas i, BotonRaton boton, int numJornadas) {
  if (boton == BotonRaton::Derecho) {
    if (i.JorIni < i.JorFin) --i.JorFin;
  } else if (boton == BotonRaton::Izquierdo && numJornadas > i.JorFin) {
    ++i.JorFin;
  }
  return i;
}

void AplicarIntervalo(bool soloIntervalo, IntervaloJornadas i, int numJornadas,
                      EstadoClasificacion& e) {
  // Entries past the smaller of the two limits keep whatever value they had.
  const int jornadas = std::min(numJornadas, kMaxJornadas);
  for (int j = 1; j <= jornadas; ++j)
    e.JornadaIncluida[j - 1] = !soloIntervalo || (j >= i.JorIni && j <= i.JorFin);
}

FiltroFechas MarcarFechas(bool marcado, bool evolucionVisible, std::string_view textoInicio,
                          std::string_view textoFin, int anioActual) {
  FiltroFechas f;
  if (!marcado) return f;
  // The visible evolution is checked before the texts are read, so with both problems present its
  // message is the one returned.
  if (evolucionVisible) {
    f.accion = FiltroFechas::Accion::EvolucionActiva;
    f.mensaje = "No puedes aplicar el filtro de fechas con una evolución activa";
    f.tituloMensaje = "AVISO";
    return f;
  }
  const auto inicio = LeerFecha(textoInicio, anioActual), fin = LeerFecha(textoFin, anioActual);
  if (!inicio || !fin) {
    f.accion = FiltroFechas::Accion::FechasIncorrectas;
    f.mensaje = "Error en las fechas introducidas";
    f.tituloMensaje = "AVISO";
    return f;
  }
  f.accion = FiltroFechas::Accion::Aplicar;
  f.FechaInicio = *inicio;
  f.FechaFin = *fin;
  return f;
}

void AplicarFiltroFechas(const FiltroFechas& f, EstadoClasificacion& e) {
  // A refusal or an untick clears the flag but leaves the two dates as they were, so they mean
  // something only while Fechas is true.
  e.Fechas = f.accion == FiltroFechas::Accion::Aplicar;
  if (e.Fechas) {
    e.FechaInicio = f.FechaInicio;
    e.FechaFin = f.FechaFin;
  }
}

int AnchoColumnaClasificacion(int columna, bool expandida) {
  if (columna == 0) return 300;
  if (columna == 1) return 2000;
  if (columna == 2) return 500;
  if (columna >= 14 && !expandida) return 0;
  return 475;
}

int AltoRejillaClasificacion(int numEquipos) {
  static constexpr std::array<int, 13> kAltos = {903,  1293, 1683, 2073, 2463, 2853, 3243,
                                                 3633, 4023, 4408, 4807, 5193, 5583};
  // Two teams make one step and an odd team is dropped: 20 teams give index 9 and 4408, while 26
  // or more stay on the last entry. The steps vary from 385 to 399, so a fixed increment would not
  // reproduce the heights.
  const int i = std::clamp(numEquipos / 2 - 1, 0, 12);
  return kAltos[i];
}

AlineacionCelda AlineacionColumnaClasificacion(int columna) {
  if (columna == 1) return AlineacionCelda::Izquierda;
  if (columna == 0 || columna == 2 || columna == 14 || columna == 26)
    return AlineacionCelda::Derecha;
  return AlineacionCelda::Centro;
}

std::array<int32_t, 38> ColoresFilaClasificacion(const MarcasFila& marcas, bool modoColor) {
  std::array<int32_t, 38> c;
  c.fill(modoColor ? kCianClaro : kBlancoRGB);
  c[0] = kCian;
  c[1] = modoColor ? kCian : kBlancoRGB;
  // This runs last because it repaints the whole row, position cell included.
  if (modoColor && !marcas.marcas.empty()) c.fill(EtiquetaDe(marcas.marcas.back().zona).color);
  return c;
}

// The entries are static, so the returned reference stays valid. A zone without a case of its own
// gets the Intertoto entry.
const EtiquetaZona& EtiquetaDe(Zona zona) {
  static const EtiquetaZona kDescenso{"LDES", "Descenso", "Descenso a una Categoría Inferior",
                                      0xFF0000, "De"};
  static const EtiquetaZona kPromocion{"LPRO", "Promoción", "En Puestos de Promoción", 0xFFFF00,
                                       "Pr"};
  static const EtiquetaZona kAscenso{"LASC", "Ascenso", "Ascenso de Categoría", 0x00FF00, "As"};
  static const EtiquetaZona kUEFA{"LUEFA", "UEFA", "Clasificado para la Copa de la Uefa", 0x8080FF,
                                  " UF"};
  static const EtiquetaZona kCopaEuropa{
      "LCE", "C. Europa", "Clasificado para la Copa de Europa (Champions League)", 0xFF00FF, " CE"};
  static const EtiquetaZona kRecopa{"LRECOPA", "RECOPA", "Clasificado para la ReCopa", 0xFF8080,
                                    " RE"};
  static const EtiquetaZona kIntertoto{"LTOTO", "Intertoto", "Clasificado para la InterToto",
                                       0xC0FFC0, " IN"};
  switch (zona) {
    case Zona::Descenso:
      return kDescenso;
    case Zona::Promocion:
      return kPromocion;
    case Zona::Ascenso:
      return kAscenso;
    case Zona::UEFA:
      return kUEFA;
    case Zona::CopaEuropa:
      return kCopaEuropa;
    case Zona::Recopa:
      return kRecopa;
    default:
      return kIntertoto;
  }
}

Flecha FlechaDe(int posicion, int anterior) {
  // Position 1 is the top, so a smaller number is a rise: from 5 to 3 gives Sube.
  if (anterior > posicion) return Flecha::Sube;
  if (anterior == posicion) return Flecha::SeMantiene;
  return Flecha::Baja;
}

std::string_view TooltipFlecha(Flecha f) {
  switch (f) {
    case Flecha::Sube:
      return "Sube";
    case Flecha::SeMantiene:
      return "Se Mantiene";
    default:
      return "Baja";
  }
}

ZonasImpresas AbreviaturasZonas(int producto) {
  // A zone is present when its numeric value divides producto, so one number carries several zones
  // at once. A producto of 0 would match them all.
  ZonasImpresas z;
  for (Zona zona : {Zona::Descenso, Zona::Promocion, Zona::Ascenso})
    if (producto % static_cast<int>(zona) == 0)
      z.superpuestas.push_back(EtiquetaDe(zona).abreviatura);
  for (Zona zona : {Zona::UEFA, Zona::CopaEuropa, Zona::Recopa, Zona::Intertoto})
    if (producto % static_cast<int>(zona) == 0) z.resto += EtiquetaDe(zona).abreviatura;
  return z;
}

int AlturaZonaImpresa(int i, int numEquipos) {
  // The 350.0 keeps the division in floating point. With 20 teams a row takes 333.33, so position
  // 0 prints at 1858 and position 19 at 8192.
  return 1525 + static_cast<int>(std::lround((i + 1) * 350.0 * numEquipos / (numEquipos + 1)));
}

std::vector<std::string> LineasSancion(const EstadoLiga& liga, const EstadoClasificacion& e) {
  std::vector<std::string> lineas;
  for (int p = 0; p < liga.NumEquipos; ++p) {
    const int t = e.OrdenClasificacion[p];
    if (e.PuntosSancion[t] == 0) continue;
    lineas.push_back("El equipo " + Utf8DesdeCp1252(liga.liga.NombresCortos[t].Texto()) +
                     " tiene " + std::to_string(e.PuntosSancion[t]) + " puntos de sanción");
  }
  return lineas;
}

}  // namespace tornelo
