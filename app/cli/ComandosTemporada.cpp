// import, export and update: real seasons in the football.json layout or as results CSV.
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "formats/Temporada.h"
#include "league/Texto.h"

namespace tornelo::cli {
namespace {

// Brings real seasons into leagues and out of them: one path builds a new league from a season
// file, another merges a season file into an opened league, and the third writes an opened league
// as a season. In all three the data is read, checked and changed in memory first and the disk is
// written after that, so an earlier error leaves the files as they were. --force means overwriting
// the output in import and export, but replacing results already played in update.
struct ArgumentosImportar {
  std::string entrada, salida, formato, temporada, nombre, particulares;
  std::vector<std::string> cortos;  // "Nombre completo=CORTO"
  int puntos = 3;
  bool forzar = false;
};

struct ArgumentosActualizar {
  // Here temporada is the path of the season file and cual the season picked inside it; in
  // ArgumentosImportar the path is entrada and temporada is the picked season. liga is the file
  // that is both read and saved.
  std::string liga, temporada, formato, cual;
  bool simular = false, forzar = false;
};

struct ArgumentosExportar {
  std::string liga, formato = "json", salida;
  bool forzar = false;
};

// An empty text gives nullopt, which import and update pass on so that the format is deduced from
// the content.
std::optional<FormatoTemporada> FormatoDe(const std::string& texto) {
  if (texto == "json") return FormatoTemporada::Json;
  if (texto == "csv") return FormatoTemporada::Csv;
  return std::nullopt;
}

bool Existe(const std::string& ruta) {
  // The error_code form keeps exists from throwing on a path it cannot examine.
  std::error_code ec;
  return std::filesystem::exists(ruta, ec);
}

bool PuedeEscribir(const std::string& ruta, bool forzar) {
  if (forzar || !Existe(ruta)) return true;
  std::cerr << "El fichero ya existe (--force para sobrescribirlo): " << ruta << "\n";
  return false;
}

// "--short" values over the proposed short names: each "Nombre completo=CORTO" by the team's
// full name; false (with the reason on stderr) for a team the season does not have.
bool CortosElegidos(const EstadoLiga& e, const std::vector<std::string>& dados,
                    std::vector<std::string>& cortos) {
  // Appends to cortos, which has to come in empty so that index t belongs to team t. The proposed
  // names fill it first, and each --short then replaces one of them.
  for (int t = 0; t < e.NumEquipos; ++t)
    cortos.push_back(Utf8DesdeCp1252(e.liga.NombresCortos[t].Texto()));
  for (const std::string& dado : dados) {
    // Splits at the last equals sign, so a full name may contain one: "A=B=AB" picks the team
    // "A=B" and gives it "AB". Without a sign, npos stops the loop at once and the value is
    // reported as not found.
    const std::size_t igual = dado.rfind('=');
    bool hallado = false;
    for (int t = 0; igual != std::string::npos && t < e.NumEquipos; ++t)
      if (Utf8DesdeCp1252(e.liga.Nombres[t].Texto()) == dado.substr(0, igual)) {
        // A team given twice keeps the last value. The short name itself is not checked here;
        // AplicarEleccion can still refuse the choices.
        cortos[static_cast<std::size_t>(t)] = dado.substr(igual + 1);
        hallado = true;
      }
    if (!hallado) {
      std::cerr
          << "--short " << dado
          << ": debe ser «Nombre completo=CORTO» con el nombre de un equipo de la temporada\n";
      return false;
    }
  }
  return true;
}

int Importar(const ArgumentosImportar& a) {
  ResultadoImportacion r = ImportarFicheroTemporada(a.entrada, FormatoDe(a.formato),
                                                    static_cast<uint8_t>(a.puntos), a.temporada);
  // Printed before the result is checked, so the warnings show even when the import failed.
  for (const std::string& aviso : r.avisos) std::cerr << "Aviso: " << aviso << "\n";
  if (!r.estado) {
    std::cerr << r.error << "\n";
    return 1;
  }
  // A reference into r, so the choices applied below are also in the league that
  // ResumenImportacion receives with r.
  EstadoLiga& e = *r.estado;
  EleccionImportacion eleccion;
  eleccion.puntosVictoria = static_cast<uint8_t>(a.puntos);
  // The imported league already carries a tie-break setting, which stays unless --h2h says
  // otherwise.
  eleccion.particulares = Activado(a.particulares, EsCierto(e.liga.Particulares));
  if (!CortosElegidos(e, a.cortos, eleccion.nombresCortos)) return 1;
  if (const std::string error = AplicarEleccion(e, eleccion); !error.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  // --name also changes the default file name, since that is derived from nombre when SALIDA is
  // missing.
  const std::string nombre = a.nombre.empty() ? r.nombre : a.nombre;
  const std::string salida = a.salida.empty() ? NombreDeFichero(nombre) + ".mpw" : a.salida;
  // Checked this late because the path may depend on the season's name, which is known only after
  // reading it.
  if (!PuedeEscribir(salida, a.forzar)) return 1;
  if (!EscribirConCopia(salida, EscribirFicheroLiga(e.liga, e.NumEquipos))) {
    std::cerr << TextosDe(Aviso::NoSePudoGuardar).mensaje << ": " << salida << "\n";
    return 1;
  }
  std::cout << ResumenImportacion(r) << "\n"
            << r.desempate << ": enfrentamientos particulares "
            << (EsCierto(e.liga.Particulares) ? "activados" : "desactivados") << " (--h2h on|off); "
            << int(e.liga.PuntosVictoria) << " puntos por victoria.\n"
            << "Liga «" << nombre << "»: " << salida << "\n";
  return 0;
}

int Actualizar(const ArgumentosActualizar& a, EstadoLiga& e) {
  std::string datos, error;
  if (!LeerFicheroTemporada(a.temporada, datos, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // The changes stay in the league in memory until GuardarComo below, so returning on an error
  // leaves the league file untouched.
  const ResultadoActualizacion r =
      ActualizarTemporada(e, datos, a.temporada, FormatoDe(a.formato), a.forzar, a.cual);
  if (!r.error.empty()) {
    std::cerr << r.error << "\n";
    return 1;
  }
  std::cout << ResumenActualizacion(r) << "\n";
  if (!r.distintos.empty() && !a.forzar)
    std::cout << "(--force pone el resultado del fichero en esos partidos)\n";
  // A dry run has done the same update in memory and printed the same summary; it differs in
  // stopping before the save.
  if (a.simular) {
    std::cout << "Simulación (--dry-run): no se guarda nada.\n";
    return 0;
  }
  // With no changes nothing is saved, which also spares the existing backup: a save would replace
  // it with the current file.
  if (!r.HayCambios()) return 0;
  if (!GuardarComo(e, a.liga)) return 1;
  std::cout << "Guardada: " << a.liga << " (la anterior queda como copia de seguridad)\n";
  return 0;
}

int Exportar(const ArgumentosExportar& a, EstadoLiga& e) {
  // The season takes its name from the league's file, without folder or extension:
  // "ligas/primera.mpw" gives "primera".
  const std::string nombre = std::filesystem::path(a.liga).stem().string();
  // Unlike in import and update, the format cannot be empty: it starts as "json" and the IsMember
  // check limits what is typed, so the dereference has a value.
  const std::string texto = ExportarTemporada(e, *FormatoDe(a.formato), nombre);
  if (a.salida.empty()) {
    std::cout << texto;
    return 0;
  }
  if (!PuedeEscribir(a.salida, a.forzar)) return 1;
  const std::string error =
      EscribirSinCopia(a.salida, std::vector<uint8_t>(texto.begin(), texto.end()));
  // EscribirSinCopia returns the reason for a failure, so an empty text means that the file was
  // written.
  if (!error.empty()) {
    std::cerr << TextosDe(Aviso::NoSePudoGuardar).mensaje << ": " << a.salida << " (" << error
              << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace

void RegistrarComandosTemporada(CLI::App& app, int& codigo) {
  auto* importar = app.add_subcommand(
      "import",
      "Crea una liga con una temporada real: football.json, o CSV de resultados con cabecera "
      "Date,HomeTeam,AwayTeam,FTHG,FTAG (o Fecha,Local,Visitante,GL,GV; o "
      "Country,League,Season,Date,Home,Away,HG,AG) y, si las hay, columnas Round, Referee y "
      "Attendance; en UTF-8 o Windows-1252, separado por comas, puntos y coma o tabuladores. "
      "Los equipos se numeran en el orden en que aparecen por primera vez. Las jornadas salen "
      "del campo de jornada o, sin él, de las fechas: cada equipo juega una vez por jornada; "
      "las fechas de las jornadas salen de los grupos de partidos en fechas seguidas (las "
      "2 × (equipos − 1) tandas más grandes) o de la mediana de la fecha del k-ésimo partido de "
      "cada equipo, y se toma el reparto que deja más partidos en las fechas de su jornada; "
      "un partido aplazado o adelantado va a la jornada en la que faltan sus dos "
      "equipos (la más cercana a su fecha), y solo si no hay reparto posible se rechaza, "
      "diciendo qué partidos no caben. Los nombres cortos se hacen con palabras enteras. Ante un "
      "error no se escribe nada.");
  auto ai = std::make_shared<ArgumentosImportar>();  // kept alive by the callback
  importar->add_option("TEMPORADA", ai->entrada, "Temporada (.json o .csv)")->required();
  importar->add_option("SALIDA", ai->salida,
                       "Liga nueva (.mpw); si no se dice, el nombre de la liga + .mpw");
  importar->add_option("--season", ai->temporada,
                       "Temporada que se importa de un fichero con varias (p. ej. 2012/2013)");
  importar->add_option("--name", ai->nombre,
                       "Nombre de la liga (si no, el de la temporada o el del fichero)");
  importar->add_option("--short", ai->cortos,
                       "Nombre corto de un equipo: \"Nombre completo=CORTO\" (se puede repetir)");
  importar->add_option("--points", ai->puntos, "Puntos por victoria (3 si no se dice)")
      ->check(CLI::IsMember({2, 3}));
  importar
      ->add_option("--h2h", ai->particulares,
                   "Enfrentamientos particulares para desempatar (si no se dice, los de la "
                   "competición cuando se conoce: España, Italia, Portugal… sí; Inglaterra, "
                   "Alemania, Francia… no)")
      ->check(CLI::IsMember({"on", "off"}));
  // Left without a default on purpose of the deduction: an empty text reaches FormatoDe and comes
  // out as nullopt.
  importar->add_option("--format", ai->formato, "Formato (se deduce del contenido si no se dice)")
      ->check(CLI::IsMember({"json", "csv"}));
  importar->add_flag("--force", ai->forzar, "Sobrescribe SALIDA si ya existe");
  // There is no league to open yet, so this one runs without ConLiga and Importar reports its own
  // errors.
  importar->callback([&codigo, ai] { codigo = Importar(*ai); });

  auto* actualizar = app.add_subcommand(
      "update",
      "Trae a la liga los resultados de una temporada (football.json o CSV, como en import): los "
      "partidos aún sin jugar en la liga toman del fichero su resultado, fecha, árbitro y "
      "asistencia; las fichas de partido, plantillas y opciones se quedan. Un partido jugado "
      "con otro resultado en el fichero se dice y no se toca (salvo --force). Los equipos se "
      "buscan por nombre completo o corto. Al guardar, la liga anterior queda como copia "
      "(.mp$).");
  auto aa = std::make_shared<ArgumentosActualizar>();
  actualizar->add_option("LIGA", aa->liga, "Liga (.mpw)")->required();
  actualizar->add_option("TEMPORADA", aa->temporada, "Temporada (.json o .csv)")->required();
  actualizar->add_flag("--dry-run", aa->simular, "Dice lo que cambiaría sin guardar nada");
  actualizar->add_flag("--force", aa->forzar,
                       "Pone el resultado del fichero también en partidos ya jugados");
  actualizar->add_option("--season", aa->cual, "Temporada de un fichero con varias");
  actualizar->add_option("--format", aa->formato, "Formato (se deduce del contenido si no se dice)")
      ->check(CLI::IsMember({"json", "csv"}));
  actualizar->callback([&codigo, aa] {
    codigo = ConLiga(aa->liga, [aa](EstadoLiga& e) { return Actualizar(*aa, e); });
  });

  auto* exportar = app.add_subcommand(
      "export",
      "Escribe las jornadas, fechas, resultados, árbitros y asistencia de la liga como "
      "football.json o como CSV (Date,HomeTeam,AwayTeam,FTHG,FTAG,Round y, si los hay, "
      "Referee,Attendance); un partido sin jugar va sin resultado");
  auto ae = std::make_shared<ArgumentosExportar>();
  exportar->add_option("FICHERO", ae->liga, "Liga (.mpw)")->required();
  exportar->add_option("--format", ae->formato, "Formato (json si no se dice)")
      ->check(CLI::IsMember({"json", "csv"}));
  exportar->add_option("-o,--output", ae->salida, "Fichero de salida (si no, la salida estándar)");
  exportar->add_flag("--force", ae->forzar, "Sobrescribe el fichero de salida si ya existe");
  exportar->callback([&codigo, ae] {
    codigo = ConLiga(ae->liga, [ae](EstadoLiga& e) { return Exportar(*ae, e); });
  });
}

}  // namespace tornelo::cli
