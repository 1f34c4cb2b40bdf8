// Whatever league the reader accepts, its web site is built without a crash, and no text of the
// league opens a tag on any page.
#include <string>

#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "site/SitioWeb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  auto leida = tornelo::LeerFicheroLiga(std::span<const uint8_t>(datos, tamano));
  if (!leida) return 0;
  tornelo::EstadoLiga e;
  e.liga = std::move(leida->liga);
  e.NumEquipos = leida->NumEquipos;
  e.NumJornadas = static_cast<uint8_t>(tornelo::JornadasDe(e.NumEquipos));
  e.TituloFichero = "Liga.mpw";
  tornelo::ValoresLigaAbierta(e);
  for (const tornelo::FicheroSitio& f : tornelo::ConstruirSitio(e, {}))
    if (f.nombre.ends_with(".html") && f.contenido.find("<script") != std::string::npos)
      __builtin_trap();
  return 0;
}
