// A team's named tactics: up to ten formations, each four line codes chosen from the line lists
// of the tactics window, with their names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

constexpr int kLineasTactica = 4;  // defence, midfield, third line, fourth line
// The entries of the four line lists; the entry number is what a tactic stores.
extern const std::array<std::vector<std::string_view>, kLineasTactica> kEntradasLinea;
// The names of the lines, left to right.
constexpr std::array<std::string_view, kLineasTactica> kNombresLinea{"Defensa", "Medular", "Punta",
                                                                     "Atacante"};
constexpr std::string_view kSinTacticas = "[Ninguna]";

enum class ResultadoTactica {
  Hecho,
  Lleno,          // "No se pueden introducir más Tácticas"
  NombreNoValido  // "Nombre no Válido"
};

// The team's tactics (a count beyond the stored list reads as the list's length).
int NumeroTacticas(const Equipo& equipo);

// The list's texts (UTF-8): the trimmed names, or "[Ninguna]" alone when there is none.
std::vector<std::string> NombresTacticas(const Equipo& equipo);

// "Nueva": a tactic named after the trimmed name (its first 25 characters) with every line 0,
// at the end of the list.
ResultadoTactica NuevaTactica(Equipo& equipo, std::string_view nombreUtf8);

// "Renombrar": the trimmed answer becomes the name; an empty one changes nothing (false).
bool RenombrarTactica(Equipo& equipo, int tactica, std::string_view nombreUtf8);

// "Eliminar": the tactics behind it move one place forward.
void EliminarTactica(Equipo& equipo, int tactica);

// A line list's choice stored in the tactic; false (nothing stored) for an entry the line
// does not have or a tactic the team does not have.
bool FijarLinea(Equipo& equipo, int tactica, int linea, int entrada);

// The question of "Renombrar": the fixed text followed by the name as stored, 25 characters.
std::string PreguntaRenombrar(const Equipo& equipo, int tactica);

}  // namespace tornelo
