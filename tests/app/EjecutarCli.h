// tornelo-cli run as a user runs it, from the CLI tests: its exit status and what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace tornelo {

// Which of the program's streams a test reads.
enum class Flujo { Salida, Errores, Ambos };

struct SalidaCli {
  int codigo = -1;
  std::string texto;
};

inline SalidaCli EjecutarCli(const std::string& argumentos, Flujo flujo = Flujo::Salida) {
  const char* redireccion = flujo == Flujo::Salida    ? " 2>/dev/null"
                            : flujo == Flujo::Errores ? " 2>&1 >/dev/null"
                                                      : " 2>&1";
  const std::string orden = std::string(TORNELO_CLI) + " " + argumentos + redireccion;
  SalidaCli s;
  FILE* p = popen(orden.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) s.texto.append(buf.data(), n);
  const int estado = pclose(p);
  s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return s;
}

}  // namespace tornelo
