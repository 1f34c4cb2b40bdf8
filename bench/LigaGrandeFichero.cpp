// Writes the largest league of the benchmarks to the path given, for the start-up figure.
#include "LigaGrande.h"
#include "formats/AbrirGuardar.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace tornelo;
  const EstadoLiga& e = banco::Liga26();
  EstadoLiga copia = e;
  copia.RutaFichero = argv[1];
  return EscribirLigaNueva(copia).empty() ? 0 : 1;
}
