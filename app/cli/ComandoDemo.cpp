// demo: writes the demo league that `make run` and the screenshots open.
#include <memory>
#include <random>

#include "app/cli/Comandos.h"
#include "people/LigaDemo.h"

namespace tornelo::cli {

void RegistrarComandoDemo(CLI::App& app, int& codigo) {
  struct Opciones {
    std::string ruta;
    uint32_t semilla = kSemillaDemo;
  };
  auto opciones = std::make_shared<Opciones>();  // kept alive by the callback
  auto* demo = app.add_subcommand("demo", "Crea una liga de demostración de 20 equipos");
  demo->add_option("SALIDA", opciones->ruta, "Liga nueva (.mpw)")->required();
  demo->add_option("--semilla", opciones->semilla, "Semilla del azar (la misma da la misma liga)");
  demo->callback([&codigo, opciones] {
    std::mt19937 azar(opciones->semilla);
    EstadoLiga e;
    e.liga = CrearLigaDemo(azar);
    e.NumEquipos = kEquiposDemo;
    e.NumJornadas = static_cast<uint8_t>(JornadasDe(kEquiposDemo));
    if (!GuardarComo(e, opciones->ruta)) codigo = 1;
  });
}

}  // namespace tornelo::cli
