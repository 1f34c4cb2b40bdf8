/*
 * Moves a team's data between the league and the text boxes of its card. CamposDeEquipo reads the
 * team record and the two name tables into UTF-8 texts, the Corregir functions adjust number boxes
 * during typing, and AceptarEquipo converts everything back to CP1252 and stores it. The names
 * live in the league's tables, not in Equipo, so both places are read and written.
 */
#include "people/DatosEquipo.h"

#include <limits>

#include "people/TextoTecleado.h"

namespace tornelo {
namespace {

std::string Utf8(const std::string& cp1252) {
  return Utf8DesdeCp1252(cp1252);
}
std::string Cp(const std::string& utf8) {
  return Cp1252DesdeUtf8(Recortar(utf8));
}

// The order must follow the FotoEquipo enum, whose values index this array and
// CamposEquipo::Fotos.
std::array<const TextoFijo<100>*, kFotosEquipo> Fotos(const Equipo& e) {
  return {&e.FotoPresidente, &e.FotoEntrenador, &e.FotoEstadio, &e.Escudo};
}

}  // namespace

CamposEquipo CamposDeEquipo(const Liga& liga, int equipo) {
  const Equipo& e = liga.Equipos[equipo];
  CamposEquipo c;
  c.Completo = Utf8(liga.Nombres[equipo].Texto());
  c.Parcial = Utf8(liga.NombresCortos[equipo].Texto());
  c.Ciudad = Utf8(e.Ciudad.Texto());
  c.Anio = std::to_string(e.AnioFundacion);
  c.Socios = std::to_string(e.Socios);
  c.Aforo = std::to_string(e.Aforo);
  c.Sancion = std::to_string(e.PuntosSancion);
  // A stored value with no entry in kClasificados shows as 0, "(Nada)", rather than indexing past
  // the list.
  c.Clasificado = e.Clasificado < static_cast<int>(kClasificados.size()) ? e.Clasificado : 0;
  c.Memo = SaltosDeCaja(Utf8(e.Memo.Texto()));
  c.Presidente = Utf8(e.Presidente.Texto());
  c.Entrenador = Utf8(e.Entrenador.Texto());
  c.Estadio = Utf8(e.Estadio.Texto());
  for (int f = 0; f < kFotosEquipo; ++f) c.Fotos[f] = Utf8(Fotos(e)[f]->Texto());
  return c;
}

std::string TituloFichaEquipo(const Liga& liga, int equipo) {
  return "Datos de " + Utf8(std::string(liga.Nombres[equipo].Crudo()));
}

std::string CorregirSancion(const std::string& texto) {
  const double v = ValorCaja(texto);
  return v < 0 || v > kMaxPuntosSancion ? "0" : texto;
}

std::string CorregirNoNegativo(const std::string& texto) {
  return ValorCaja(texto) < 0 ? "0" : texto;
}

std::optional<std::string> AceptarEquipo(Liga& liga, int equipo, const CamposEquipo& c) {
  const std::string completo = Cp(c.Completo);
  // Tested before the first write, so a refusal leaves the record whole. The text is already
  // trimmed, so blanks alone count as empty.
  if (completo.empty()) return kNombreEquipoNoValido;
  std::string parcial = Cp(c.Parcial);
  if (parcial.empty()) parcial = completo;
  Equipo& e = liga.Equipos[equipo];
  e.FotoPresidente.Asignar(Cp(c.Fotos[kFotoPresidente]));
  e.FotoEntrenador.Asignar(Cp(c.Fotos[kFotoEntrenador]));
  e.FotoEstadio.Asignar(Cp(c.Fotos[kFotoEstadio]));
  e.Escudo.Asignar(Cp(c.Fotos[kFotoEscudo]));
  e.Presidente.Asignar(Cp(c.Presidente));
  e.Entrenador.Asignar(Cp(c.Entrenador));
  e.Estadio.Asignar(Cp(c.Estadio));
  // The number boxes are read again with limits here, so storing does not depend on the Corregir
  // functions having run.
  e.PuntosSancion = static_cast<uint8_t>(EnteroCaja(c.Sancion, 0, kMaxPuntosSancion));
  e.Socios = static_cast<int32_t>(EnteroCaja(c.Socios, 0, std::numeric_limits<int32_t>::max()));
  e.Aforo = static_cast<int32_t>(EnteroCaja(c.Aforo, 0, std::numeric_limits<int32_t>::max()));
  e.AnioFundacion =
      static_cast<int16_t>(EnteroCaja(c.Anio, 0, std::numeric_limits<int16_t>::max()));
  e.Ciudad.Asignar(Cp(c.Ciudad));
  e.Clasificado = static_cast<uint8_t>(c.Clasificado >= 0 && c.Clasificado < 5 ? c.Clasificado : 0);
  // Line ends go back to their stored form first, reversing what SaltosDeCaja did when the card
  // was filled.
  e.Memo.Asignar(Recortar(Cp1252DesdeUtf8(SaltosAlmacenados(c.Memo))));
  liga.Nombres[equipo].Asignar(completo);
  liga.NombresCortos[equipo].Asignar(NombreCorto(parcial));
  return std::nullopt;
}

}  // namespace tornelo
