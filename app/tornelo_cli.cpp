// tornelo-cli: the league file without a window.
#include "app/cli/Comandos.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on every other system: "\n" ends a line, never "\r\n".
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  CLI::App app{"tornelo-cli: lee, convierte y exporta ligas de Tornelo (ficheros .mpw)"};
  tornelo::cli::EnEspanol(app);
  app.require_subcommand(1);
  int codigo = 0;
  tornelo::cli::RegistrarComandosFichero(app, codigo);
  tornelo::cli::RegistrarComandosTemporada(app, codigo);
  tornelo::cli::RegistrarComandoDemo(app, codigo);
  tornelo::cli::RegistrarComandosEstadisticas(app, codigo);
  tornelo::cli::RegistrarComandosClasificacion(app, codigo);
  tornelo::cli::RegistrarComandoJugadores(app, codigo);
  tornelo::cli::RegistrarComandoPlantilla(app, codigo);
  tornelo::cli::RegistrarComandoEvolucion(app, codigo);
  tornelo::cli::RegistrarComandoSitio(app, codigo);
  tornelo::cli::RegistrarComandoCalendario(app, codigo);
  tornelo::cli::AyudaEnEspanol(app);
  CLI11_PARSE(app, argc, argv);
  return codigo;
}
