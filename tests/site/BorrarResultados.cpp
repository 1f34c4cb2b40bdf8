// Test tool: a copy of a league with some results deleted as the round board deletes them
// (line-ups emptied, contrasted players' totals taken back), for leagues with rounds in progress
// and postponed matches.
//
//   borrar-resultados ENTRADA.mpw SALIDA.mpw JORNADA.PARTIDO ...   (both from 1)
#include <cstdio>
#include <iostream>
#include <string>

#include "app/cli/Comandos.h"
#include "board/Tablero.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "uso: borrar-resultados ENTRADA.mpw SALIDA.mpw JORNADA.PARTIDO ...\n";
    return 2;
  }
  return tornelo::cli::ConLiga(argv[1], [argc, argv](tornelo::EstadoLiga& e) {
    for (int i = 3; i < argc; ++i) {
      int jornada = 0, partido = 0;
      if (std::sscanf(argv[i], "%d.%d", &jornada, &partido) != 2 || jornada < 1 ||
          jornada > e.NumJornadas || partido < 1 || partido > e.NumEquipos / 2) {
        std::cerr << "partido fuera de la liga: " << argv[i] << "\n";
        return 2;
      }
      e.JornadaActual = static_cast<uint8_t>(jornada);
      tornelo::BorrarPartido(e, partido - 1, 0);
    }
    return tornelo::cli::GuardarComo(e, argv[2]) ? 0 : 1;
  });
}
