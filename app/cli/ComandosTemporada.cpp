// import and export: real seasons in the football.json layout or as spreadsheet CSV.
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/cli/Comandos.h"
#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "formats/Temporada.h"

namespace tornelo::cli {
namespace {

struct ArgumentosImportar {
  std::string entrada, salida, formato;
  int puntos = 3;
  bool forzar = false;
};

struct ArgumentosExportar {
  std::string liga, formato = "json", salida;
  bool forzar = false;
};

std::optional<FormatoTemporada> FormatoDe(const std::string& texto) {
  if (texto == "json") return FormatoTemporada::Json;
  if (texto == "csv") return FormatoTemporada::Csv;
  return std::nullopt;
}

bool Existe(const std::string& ruta) {
  std::error_code ec;
  return std::filesystem::exists(ruta, ec);
}

bool PuedeEscribir(const std::string& ruta, bool forzar) {
  if (forzar || !Existe(ruta)) return true;
  std::cerr << "El fichero ya existe (--force para sobrescribirlo): " << ruta << "\n";
  return false;
}

int Importar(const ArgumentosImportar& a) {
  if (!PuedeEscribir(a.salida, a.forzar)) return 1;
  const ResultadoImportacion r =
      ImportarFicheroTemporada(a.entrada, FormatoDe(a.formato), static_cast<uint8_t>(a.puntos));
  for (const std::string& aviso : r.avisos) std::cerr << "Aviso: " << aviso << "\n";
  if (!r.estado) {
    std::cerr << r.error << "\n";
    return 1;
  }
  const EstadoLiga& e = *r.estado;
  if (!EscribirConCopia(a.salida, EscribirFicheroLiga(e.liga, e.NumEquipos))) {
    std::cerr << TextosDe(Aviso::NoSePudoGuardar).mensaje << ": " << a.salida << "\n";
    return 1;
  }
  int jugados = 0;
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s) jugados += EsCierto(e.liga.Partidos[j][s].Jugado);
  std::cout << int(e.NumEquipos) << " equipos, " << int(e.NumJornadas) << " jornadas, " << jugados
            << " partidos jugados: " << a.salida << "\n";
  return 0;
}

int Exportar(const ArgumentosExportar& a, EstadoLiga& e) {
  const std::string nombre = std::filesystem::path(a.liga).stem().string();
  const std::string texto = ExportarTemporada(e, *FormatoDe(a.formato), nombre);
  if (a.salida.empty()) {
    std::cout << texto;
    return 0;
  }
  if (!PuedeEscribir(a.salida, a.forzar)) return 1;
  const std::string error =
      EscribirSinCopia(a.salida, std::vector<uint8_t>(texto.begin(), texto.end()));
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
      "Crea una liga con una temporada real: football.json o CSV con cabecera "
      "Date,HomeTeam,AwayTeam,FTHG,FTAG y, si la hay, una columna Round. Los equipos se "
      "numeran en el orden en que aparecen por primera vez (el local antes que el visitante); "
      "las jornadas salen del campo de jornada o, sin él, de las fechas. Un partido sin "
      "resultado queda sin jugar. Ante un error no se escribe nada.");
  auto ai = std::make_shared<ArgumentosImportar>();  // kept alive by the callback
  importar->add_option("TEMPORADA", ai->entrada, "Temporada (.json o .csv, en UTF-8)")->required();
  importar->add_option("SALIDA", ai->salida, "Liga nueva (.mpw)")->required();
  importar->add_option("--points", ai->puntos, "Puntos por victoria (3 si no se dice)")
      ->check(CLI::IsMember({2, 3}));
  importar->add_option("--format", ai->formato, "Formato (se deduce del contenido si no se dice)")
      ->check(CLI::IsMember({"json", "csv"}));
  importar->add_flag("--force", ai->forzar, "Sobrescribe SALIDA si ya existe");
  importar->callback([&codigo, ai] { codigo = Importar(*ai); });

  auto* exportar = app.add_subcommand(
      "export",
      "Escribe las jornadas, fechas y resultados de la liga como football.json o como CSV "
      "(Date,HomeTeam,AwayTeam,FTHG,FTAG,Round); un partido sin jugar va sin resultado");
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
