// Writes a few valid league files into the folder given, as a starting corpus for the fuzzer.
#include <fstream>
#include <string>

#include "league/Calendario.h"
#include "league/FicheroLiga.h"

namespace {

void Guardar(const std::string& ruta, const std::vector<uint8_t>& datos) {
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()), datos.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string dir = argv[1];
  for (int n : {2, 4}) {
    std::vector<std::string> nombres;
    for (int t = 0; t < n; ++t) nombres.push_back("Equipo " + std::to_string(t));
    tornelo::EstadoLiga e;
    e.liga = tornelo::CrearLigaNueva(nombres);
    e.NumEquipos = static_cast<uint8_t>(n);
    e.liga.Equipos[0].Plantilla.Agregar(tornelo::Jugador{});
    e.liga.Partidos[0][0].Notas = "nota";
    Guardar(dir + "/liga" + std::to_string(n) + ".mpw",
            tornelo::EscribirFicheroLiga(e.liga, e.NumEquipos));
    auto corto = tornelo::EscribirVersion3x(e);
    corto.resize(tornelo::kTamanoVersion3xCorto);
    Guardar(dir + "/v3x" + std::to_string(n) + ".mpw", corto);
  }
  return 0;
}
