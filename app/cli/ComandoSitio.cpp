// site: the season's web site of a league, written into a folder.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "site/SitioWeb.h"

namespace tornelo::cli {
namespace {

// Publishes the opened league as a web site in the chosen folder and reports how many files it has
// and which page to open. The callback gives the options and the league to EjecutarSitio, which
// fills in the publishing options and leaves the work to PublicarSitio; a failure there becomes
// its message on stderr and exit status 1.
struct OpcionesComandoSitio {
  std::string ruta;
  std::string salida;
  bool notas = false;
  std::string decimal;
};

int EjecutarSitio(const OpcionesComandoSitio& o, EstadoLiga& e) {
  OpcionesSitio opciones;
  opciones.notas = o.notas;
  opciones.separador = o.decimal.empty() ? SeparadorDelSistema() : o.decimal;
  // Made absolute first because a bare name has no parent: "liga.mpw" alone would give an empty
  // path, and this way it gives the current directory.
  opciones.carpetaLiga = std::filesystem::absolute(o.ruta).parent_path();
  opciones.ahora = MomentoDePublicacion();
  const std::filesystem::path carpeta(o.salida);
  const ResultadoSitio r = PublicarSitio(e, carpeta, opciones);
  if (!r.hecho) {
    std::cerr << r.error << "\n";
    return 1;
  }
  std::cout << r.ficheros << " ficheros en " << o.salida << "; abre "
            << (carpeta / "index.html").string() << " en el navegador\n";
  return 0;
}

}  // namespace

void RegistrarComandoSitio(CLI::App& app, int& codigo) {
  auto* site = app.add_subcommand("site", "El sitio web de la temporada (HTML) en una carpeta");
  auto o = std::make_shared<OpcionesComandoSitio>();  // kept alive by the callback
  site->add_option("FICHERO", o->ruta, "Liga (.mpw)")->required();
  site->add_option("--out", o->salida, "Carpeta del sitio (se crea si no existe)")->required();
  site->add_flag("--notes", o->notas, "Incluir las notas de las fichas de los equipos");
  site->add_option("--decimal", o->decimal, "Separador decimal (por omisión, el del sistema)")
      ->check(CLI::IsMember({",", "."}));
  site->callback([&codigo, o] {
    codigo = ConLiga(o->ruta, [o](EstadoLiga& e) { return EjecutarSitio(*o, e); });
  });
}

}  // namespace tornelo::cli
