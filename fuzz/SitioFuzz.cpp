// Whatever league the reader accepts, its web site is built without a crash, and no text of the
// league opens a tag on any page: the only scripts are the pages' own match data (JSON-LD), and
// no text inside them can close them.
#include <string>
#include <string_view>

#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "site/SitioWeb.h"

namespace {

bool SoloDatosDePartido(std::string_view pagina) {
  constexpr std::string_view kAbre = "<script type=\"application/ld+json\">";
  constexpr std::string_view kCierra = "</script>";
  for (std::size_t i = pagina.find("<script"); i != std::string_view::npos;
       i = pagina.find("<script", i)) {
    if (pagina.substr(i, kAbre.size()) != kAbre) return false;
    const std::size_t datos = i + kAbre.size();
    const std::size_t fin = pagina.find(kCierra, datos);
    if (fin == std::string_view::npos) return false;
    if (pagina.substr(datos, fin - datos).find('<') != std::string_view::npos) return false;
    i = fin + kCierra.size();
  }
  return true;
}

}  // namespace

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
    if (f.nombre.ends_with(".html") && !SoloDatosDePartido(f.contenido)) __builtin_trap();
  return 0;
}
