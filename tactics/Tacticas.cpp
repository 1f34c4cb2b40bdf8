/*
 * Edits a team's list of named tactics and the separate count that goes with it. The number of
 * usable tactics is the smaller of the two, and a tactic number is checked against it before the
 * list is indexed. Names arrive as UTF-8, are stored in code page 1252 and are converted back for
 * display.
 */
#include "tactics/Tacticas.h"

#include <algorithm>

namespace tornelo {

// These codes do not carry over to the match window's lists: entry 3 of the third line is "3" here
// and "2b" there.
const std::array<std::vector<std::string_view>, kLineasTactica> kEntradasLinea{{
    {"0", "1", "2", "3", "4a", "4b", "5a", "5b"},
    {"0", "1", "2", "3", "4", "5", "5b"},
    {"0", "1", "2", "3"},
    {"0", "1", "2", "3"},
}};

namespace {

bool Existe(const Equipo& equipo, int tactica) {
  return tactica >= 0 && tactica < NumeroTacticas(equipo);
}

std::string NombreValido(std::string_view nombreUtf8) {
  return Recortar(Cp1252DesdeUtf8(nombreUtf8));
}

}  // namespace

// The smaller value keeps indexes inside the list: a count of 7 over 5 entries gives 5, and a
// count of 3 gives 3.
int NumeroTacticas(const Equipo& equipo) {
  return std::min<int>(equipo.NumTacticas, equipo.Tacticas.Entradas());
}

std::vector<std::string> NombresTacticas(const Equipo& equipo) {
  std::vector<std::string> nombres;
  for (int t = 0; t < NumeroTacticas(equipo); ++t)
    nombres.push_back(Utf8DesdeCp1252(equipo.Tacticas[t].Nombre.Texto()));
  if (nombres.empty()) nombres.emplace_back(kSinTacticas);
  return nombres;
}

ResultadoTactica NuevaTactica(Equipo& equipo, std::string_view nombreUtf8) {
  // Fullness is tested before the name, so a full team answers `Lleno` even to a blank name.
  if (NumeroTacticas(equipo) >= kMaxTacticas) return ResultadoTactica::Lleno;
  const std::string nombre = NombreValido(nombreUtf8);
  if (nombre.empty()) return ResultadoTactica::NombreNoValido;
  // A count that ran past the stored list is brought back to it before adding.
  equipo.Tacticas.elementos.resize(NumeroTacticas(equipo) + (equipo.Tacticas.presente ? 1 : 0));
  Tactica t;
  t.Nombre.Asignar(nombre);
  equipo.Tacticas.Agregar(t);
  // The count is taken from the list after the append, not incremented, so the two agree.
  equipo.NumTacticas = static_cast<uint8_t>(equipo.Tacticas.Entradas());
  return ResultadoTactica::Hecho;
}

bool RenombrarTactica(Equipo& equipo, int tactica, std::string_view nombreUtf8) {
  const std::string nombre = NombreValido(nombreUtf8);
  if (!Existe(equipo, tactica) || nombre.empty()) return false;
  equipo.Tacticas[tactica].Nombre.Asignar(nombre);
  return true;
}

void EliminarTactica(Equipo& equipo, int tactica) {
  if (!Existe(equipo, tactica)) return;
  // Computed before the erase, which shortens the list that `NumeroTacticas` looks at; afterwards
  // the removed tactic could be subtracted twice.
  const int quedan = NumeroTacticas(equipo) - 1;
  auto& v = equipo.Tacticas.elementos;
  v.erase(v.begin() + tactica);
  equipo.NumTacticas = static_cast<uint8_t>(quedan);
}

bool FijarLinea(Equipo& equipo, int tactica, int linea, int entrada) {
  if (!Existe(equipo, tactica) || linea < 0 || linea >= kLineasTactica) return false;
  // The limit depends on the line: entry 4 exists in the midfield and is refused in the third
  // line.
  if (entrada < 0 || entrada >= static_cast<int>(kEntradasLinea[linea].size())) return false;
  equipo.Tacticas[tactica].Lineas[linea] = static_cast<uint8_t>(entrada);
  return true;
}

std::string PreguntaRenombrar(const Equipo& equipo, int tactica) {
  std::string pregunta = "Introduce el nombre nuevo para la Táctica";
  if (Existe(equipo, tactica))
    pregunta += Utf8DesdeCp1252(std::string(equipo.Tacticas[tactica].Nombre.Crudo()));
  return pregunta;
}

}  // namespace tornelo
