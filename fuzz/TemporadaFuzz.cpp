// Any bytes at all go through both season readers (football.json and the results CSV in every
// layout, UTF-8 or Windows-1252), the forming of rounds from dates and the weekly update without
// a crash or a hang; a season they accept is a league whose export reads back to the same rounds
// and updates itself with no change.
#include <string_view>

#include "formats/Temporada.h"

namespace {

void Probar(std::string_view datos, tornelo::FormatoTemporada formato) {
  const auto r = tornelo::ImportarTemporada(datos, "fuzz", formato);
  if (!r.estado) {
    if (r.error.empty()) __builtin_trap();  // a refusal always says why
    return;
  }
  const tornelo::EstadoLiga& e = *r.estado;
  const auto otra =
      tornelo::ImportarTemporada(tornelo::ExportarTemporada(e, formato, "x"), "x", formato);
  if (!otra.estado || otra.estado->NumEquipos != e.NumEquipos) __builtin_trap();
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const tornelo::Partido& p = e.liga.Partidos[j][s];
      const tornelo::Partido& q = otra.estado->liga.Partidos[j][s];
      if (p.Jugado != q.Jugado || p.Goles != q.Goles || p.Fecha != q.Fecha ||
          p.Asistencia != q.Asistencia ||
          e.liga.Nombres[p.Equipos[0]] != otra.estado->liga.Nombres[q.Equipos[0]] ||
          e.liga.Nombres[p.Equipos[1]] != otra.estado->liga.Nombres[q.Equipos[1]])
        __builtin_trap();
    }
  // The league updated from its own season changes nothing.
  tornelo::EstadoLiga copia = e;
  const auto a = tornelo::ActualizarTemporada(copia, datos, "fuzz", formato, false);
  if (!a.error.empty() || a.rellenados + a.cambiados > 0 || !a.distintos.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::string_view entrada(reinterpret_cast<const char*>(datos), tamano);
  Probar(entrada, tornelo::FormatoTemporada::Json);
  Probar(entrada, tornelo::FormatoTemporada::Csv);
  (void)tornelo::TemporadasDelFichero(entrada);
  return 0;
}
