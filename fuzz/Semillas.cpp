// Writes the starting corpora of the fuzzers with the project's own writers: a few league files
// into FOLDER/liga, the same and a whole demo season (squads, line-ups, cards, referees) into
// FOLDER/vistas, team and player files into FOLDER/intercambio, removal scripts into
// FOLDER/guion, seasons (football.json and CSV) into FOLDER/temporada.
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/FicheroLiga.h"
#include "formats/Intercambio.h"
#include "formats/Temporada.h"
#include "league/Calendario.h"
#include "people/LigaDemo.h"
#include "tests/uninstaller/ScriptBytes.h"

namespace {

void Guardar(const std::string& ruta, const std::vector<uint8_t>& datos) {
  std::ofstream(ruta, std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()), datos.size());
}

void Guardar(const std::string& ruta, const std::string& datos) {
  Guardar(ruta, std::vector<uint8_t>(datos.begin(), datos.end()));
}

tornelo::Jugador JugadorSemilla(int dorsal) {
  tornelo::Jugador j;
  j.Dorsal = static_cast<uint8_t>(dorsal);
  j.Nombre.Asignar("Jugador " + std::to_string(dorsal));
  j.Apodo.Asignar("JUGADOR");
  j.Foto.Asignar("C:\\fotos\\j.jpg");
  j.Notas = "Zurdo";
  j.GolesJugador = 7;
  return j;
}

// A team with a squad and a tactic, and one of its players, as the card commands write them.
void SemillasIntercambio(const std::string& dir) {
  tornelo::Liga liga = tornelo::CrearLigaNueva({"Atl\xe9tico", "Puerto"});
  tornelo::Equipo& e = liga.Equipos[0];
  for (int d = 1; d <= 3; ++d) e.Plantilla.Agregar(JugadorSemilla(d));
  e.Memo.Asignar("Fundado en 1920");
  tornelo::Tactica t;
  t.Lineas = {1, 4, 4, 2, 0};
  t.Nombre.Asignar("4-4-2");
  e.Tacticas.Agregar(t);
  e.NumTacticas = 1;
  Guardar(dir + "/equipo0.deq", tornelo::BytesFicheroEquipo(liga, 0));
  Guardar(dir + "/equipo1.deq", tornelo::BytesFicheroEquipo(liga, 1));
  Guardar(dir + "/jugador.dju", tornelo::BytesFicheroJugador(JugadorSemilla(9)));
}

// Removal scripts as the installer writes them: macros, relative and full paths, per-system
// path fields, registry entries and shortcut lists.
void SemillasGuion(const std::string& dir) {
  tornelo::uninstaller::ScriptBytes guion;
  guion.AllUsers = 1;
  guion.Entries =
      "<Exe>\\Tornelo.exe|Tornelo.hlp|<Sys32>\\x.dll;;;;<Win>\\x.dll||C:\\Datos\\liga.mpw|";
  guion.Texts[tornelo::uninstaller::kRegistryEntries] =
      "HKEY_CURRENT_USER\\Software\\Tornelo;|HKEY_LOCAL_MACHINE\\Software\\Tornelo;Ruta|";
  guion.Texts[tornelo::uninstaller::kProgramGroup] = "Tornelo;";
  guion.Texts[tornelo::uninstaller::kDesktopLinks] = "Tornelo;Ayuda de Tornelo;";
  guion.Texts[tornelo::uninstaller::kMessageTitle] = "Desinstalar";
  guion.Texts[tornelo::uninstaller::kConfirmText] =
      "\xbf"
      "Desea quitar Tornelo?";
  Guardar(dir + "/completo.dat", guion.Build());
  tornelo::uninstaller::ScriptBytes corto;
  corto.Entries = "<ProgramFiles>\\Tornelo\\|<WinTemp>\\t.tmp|";
  Guardar(dir + "/corto.dat", corto.Build());
}

// A 4-team season with results, dates and an unplayed match, in both layouts.
void SemillasTemporada(const std::string& dir) {
  tornelo::EstadoLiga e;
  e.liga = tornelo::CrearLigaNueva({"Atl\xe9tico", "Puerto", "C", "D"});
  e.NumEquipos = 4;
  e.NumJornadas = 6;
  for (int r = 0; r < 5; ++r)
    for (int s = 0; s < 2; ++s) {
      tornelo::Partido& p = e.liga.Partidos[r][s];
      p.Jugado = tornelo::kVerdadero;
      p.Goles = {static_cast<uint8_t>(r), static_cast<uint8_t>(s), 0};
      p.Fecha = 45500 + 7 * r;
    }
  Guardar(dir + "/temporada.json",
          tornelo::ExportarTemporada(e, tornelo::FormatoTemporada::Json, "Semilla"));
  Guardar(dir + "/temporada.csv",
          tornelo::ExportarTemporada(e, tornelo::FormatoTemporada::Csv, "Semilla"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string raiz = argv[1];
  for (const char* sub : {"liga", "vistas", "intercambio", "guion", "temporada"}) {
    std::filesystem::create_directories(raiz + "/" + sub);
  }
  SemillasIntercambio(raiz + "/intercambio");
  SemillasGuion(raiz + "/guion");
  SemillasTemporada(raiz + "/temporada");
  const std::string dir = raiz + "/liga";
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
    Guardar(raiz + "/vistas/liga" + std::to_string(n) + ".mpw",
            tornelo::EscribirFicheroLiga(e.liga, e.NumEquipos));
    auto corto = tornelo::EscribirVersion3x(e);
    corto.resize(tornelo::kTamanoVersion3xCorto);
    Guardar(dir + "/v3x" + std::to_string(n) + ".mpw", corto);
  }
  {
    // Match dates no calendar holds, as damaged files carry them: every page and view that
    // writes a date meets them from the first run.
    tornelo::EstadoLiga e;
    e.liga = tornelo::CrearLigaNueva({"A", "B", "C", "D"});
    e.NumEquipos = 4;
    const double fechas[] = {7.5e252, -7.5e252, 1, 109575};
    for (int r = 0; r < 4; ++r) {
      tornelo::Partido& p = e.liga.Partidos[r][0];
      p.Jugado = tornelo::kVerdadero;
      p.Fecha = fechas[r];
    }
    const auto bytes = tornelo::EscribirFicheroLiga(e.liga, e.NumEquipos);
    Guardar(dir + "/fechas.mpw", bytes);
    Guardar(raiz + "/vistas/fechas.mpw", bytes);
  }
  std::mt19937 azar(7);
  Guardar(raiz + "/vistas/demo.mpw",
          tornelo::EscribirFicheroLiga(tornelo::CrearLigaDemo(azar), tornelo::kEquiposDemo));
  return 0;
}
