// new, fixtures and standings: creating a league and reading its fixture list and standings.
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/cli/Comandos.h"
#include "competition/Clasificacion.h"
#include "competition/RejillaClasificacion.h"
#include "competition/Zonas.h"
#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "league/Fecha.h"

namespace tornelo::cli {
namespace {

// Creates leagues from a list of names, lists fixtures and prints standings. For the standings,
// the options are laid over the league's own settings, the filters go into an EstadoClasificacion,
// the table is computed and perhaps reordered there, and Filas turns it into rows of UTF-8 text
// that the three output formats share. The filters have to be in the state before the computation,
// and the reordering has to come after it. LeerJornadas, CriterioDe and Activado also serve the
// evolution command.
std::vector<std::string> Separar(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::string parte;
  std::istringstream entrada(texto);
  while (std::getline(entrada, parte, separador)) partes.push_back(parte);
  // getline yields nothing after a final separator, so the empty last part is added by hand:
  // "A,B," gives "A", "B" and "". An empty text gives no parts at all.
  if (!texto.empty() && texto.back() == separador) partes.emplace_back();
  return partes;
}

int ComandoNuevo(const std::string& ruta, const std::string& equipos) {
  std::vector<std::string> nombres;
  // Separar does not trim, so a space after a comma is still part of the name here. The conversion
  // comes before the check so that ErrorEnNombres sees the same text the league is created with.
  for (const std::string& n : Separar(equipos, ',')) nombres.push_back(Cp1252DesdeUtf8(n));
  if (auto error = ErrorEnNombres(nombres)) {
    std::cerr << *error << "\n";
    return 1;
  }
  const Liga liga = CrearLigaNueva(nombres);
  if (!EscribirConCopia(ruta, EscribirFicheroLiga(liga, static_cast<uint8_t>(nombres.size())))) {
    std::cerr << TextosDe(Aviso::NoSePudoGuardar).mensaje << ": " << ruta << "\n";
    return 1;
  }
  return 0;
}

std::string NombreCortoUtf8(const EstadoLiga& e, int equipo) {
  return Utf8DesdeCp1252(e.liga.NombresCortos[equipo].Texto());
}

int ComandoCalendario(EstadoLiga& e) {
  // A round has NumEquipos / 2 matches, so 20 teams give 10 slots. Rounds are printed from 1 but
  // slots from 0.
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      std::cout << r + 1 << "\t" << s << "\t" << NombreCortoUtf8(e, p.Equipos[0]) << "\t"
                << NombreCortoUtf8(e, p.Equipos[1]);
      // An unplayed match leaves the fifth column out entirely, so its line has four fields. The
      // casts make the goals print as digits even when they are stored in bytes.
      if (EsCierto(p.Jugado)) std::cout << "\t" << int(p.Goles[0]) << "-" << int(p.Goles[1]);
      std::cout << "\n";
    }
  return 0;
}

// Options of the standings command as typed; empty means the league's own setting.
struct ArgumentosClasificacion {
  std::string ruta;
  int puntos = 0;
  std::string jornadas, fechas, orden = "puntos", particulares, completos, formato = "text";
};

}  // namespace

std::optional<IntervaloJornadas> LeerJornadas(const std::string& texto, int numJornadas) {
  int ini = 0, fin = 0;
  char guion = 0;
  std::istringstream entrada(texto);
  // Extraction skips blanks, so "3 - 7" reads like "3-7", but anything after the second number,
  // even a space, leaves the stream short of its end and is refused. With 38 rounds "5-3", "0-4"
  // and "30-39" fail too, while "4-4" is a valid interval of one round.
  if (!(entrada >> ini >> guion >> fin) || guion != '-' || !entrada.eof() || ini < 1 || fin < ini ||
      fin > numJornadas) {
    std::cerr << "Intervalo de jornadas no válido: " << texto << " (de 1 a " << numJornadas
              << ")\n";
    return std::nullopt;
  }
  return IntervaloJornadas{ini, fin};
}

namespace {

bool LeerIntervalo(const std::string& texto, int numJornadas, EstadoClasificacion& c) {
  const auto i = LeerJornadas(texto, numJornadas);
  if (!i) return false;
  // Every entry up to kMaxJornadas is written, so no earlier selection survives: 3-5 turns on
  // indexes 2, 3 and 4 and turns off the rest.
  for (int r = 1; r <= kMaxJornadas; ++r)
    c.JornadaIncluida[r - 1] = r >= i->JorIni && r <= i->JorFin;
  return true;
}

bool LeerFechas(const std::string& texto, EstadoClasificacion& c) {
  // The dash separates the two dates, so it cannot appear inside them. A text that does not split
  // into exactly two parts leaves both optionals empty and ends in the error below.
  const auto partes = Separar(texto, '-');
  std::optional<double> inicio, fin;
  if (partes.size() == 2) {
    // As the window's masked box reads them, "dd/mm/yy" around today's year.
    inicio = LeerFecha(partes[0], AnioDeHoy());
    fin = LeerFecha(partes[1], AnioDeHoy());
  }
  if (!inicio || !fin) {
    std::cerr << "Error en las fechas introducidas\n";
    return false;
  }
  // The state is touched only once both dates have been read, so a failed call leaves it as it
  // was.
  c.Fechas = true;
  c.FechaInicio = *inicio;
  c.FechaFin = *fin;
  return true;
}

}  // namespace

std::optional<uint8_t> CriterioDe(const std::string& orden) {
  if (orden == "puntos") return kCriterioPuntos;
  if (orden == "casa") return kCriterioPuntosCasa;
  if (orden == "fuera") return kCriterioPuntosFuera;
  if (orden == "golesfavor") return kCriterioGolesFavor;
  if (orden == "golescontra") return kCriterioGolesContra;
  return std::nullopt;
}

bool Activado(const std::string& valor, bool porDefecto) {
  // A non-empty value other than "on" counts as off; the IsMember checks of the options limit what
  // can arrive to "on" and "off".
  return valor.empty() ? porDefecto : valor == "on";
}

namespace {

struct FilaSalida {
  std::array<std::string, kColumnasClasificacion> textos;  // UTF-8
  int anterior;
  int zonas;
};

std::vector<FilaSalida> Filas(const EstadoLiga& e, const EstadoClasificacion& c) {
  // The marks follow the ranking order, so they go by position in the table and not by team.
  // filas.size() is still the index of the row being built when it picks its mark.
  const auto marcas = MarcarZonas(e.liga, c.OrdenClasificacion, e.NumEquipos);
  std::vector<FilaSalida> filas;
  for (const FilaRejillaClasificacion& f : RejillaClasificacion(e, c)) {
    FilaSalida s{f.textos, PosicionAnterior(f.equipo, e.NumEquipos, c), 1};
    // The name column comes in Windows-1252. The JSON output depends on this conversion, because
    // dump throws on text that is not valid UTF-8.
    s.textos[1] = Utf8DesdeCp1252(f.textos[1]);
    s.zonas = marcas[filas.size()].producto;
    filas.push_back(std::move(s));
  }
  return filas;
}

void EscribirCsv(const std::vector<FilaSalida>& filas) {
  for (std::string_view cabecera : CabecerasClasificacion())
    std::cout << CampoCsv(std::string(cabecera)) << ",";
  std::cout << "Anterior,Zonas\n";
  for (const FilaSalida& f : filas) {
    for (const std::string& t : f.textos) std::cout << CampoCsv(t) << ",";
    std::cout << f.anterior << "," << f.zonas << "\n";
  }
}

void EscribirJson(const std::vector<FilaSalida>& filas) {
  nlohmann::ordered_json doc;
  doc["columnas"] = nlohmann::json::array();
  for (std::string_view cabecera : CabecerasClasificacion()) doc["columnas"].push_back(cabecera);
  doc["filas"] = nlohmann::json::array();
  for (const FilaSalida& f : filas)
    doc["filas"].push_back({{"celdas", f.textos}, {"anterior", f.anterior}, {"zonas", f.zonas}});
  std::cout << doc.dump(1) << "\n";
}

// Display width of a UTF-8 text (one per code point) for the aligned table.
std::size_t Ancho(const std::string& s) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted: "Cádiz" takes six bytes and has
  // width 5.
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

void Celda(const std::string& texto, std::size_t ancho, bool izquierda) {
  // The comparison is needed because the subtraction is unsigned: a text wider than its column
  // would otherwise ask for an enormous padding. Such a text is printed whole and pushes the rest
  // of the line to the right.
  const std::string relleno(ancho > Ancho(texto) ? ancho - Ancho(texto) : 0, ' ');
  std::cout << (izquierda ? texto + relleno : relleno + texto);
}

void EscribirTexto(const std::vector<FilaSalida>& filas) {
  auto linea = [](const std::array<std::string, kColumnasClasificacion>& t, const std::string& a,
                  const std::string& z) {
    for (int col = 0; col < kColumnasClasificacion; ++col) {
      // Column 1 takes 19 places aligned left; column 0 takes 3 and the others 7, aligned right.
      // The space after column 0 keeps its figure apart from the left-aligned text.
      Celda(t[col], col == 1 ? 19 : col == 0 ? 3 : 7, col == 1);
      if (col == 0) std::cout << " ";
    }
    Celda(a, 9, false);
    Celda(z, 6, false);
    std::cout << "\n";
  };
  std::array<std::string, kColumnasClasificacion> cabeceras;
  for (int col = 0; col < kColumnasClasificacion; ++col)
    cabeceras[col] = CabecerasClasificacion()[col];
  linea(cabeceras, "Anterior", "Zonas");
  for (const FilaSalida& f : filas)
    linea(f.textos, std::to_string(f.anterior), std::to_string(f.zonas));
}

int ComandoClasificacion(const ArgumentosClasificacion& a, EstadoLiga& e) {
  EstadoClasificacion c;
  IniciarClasificacion(e, c);
  OpcionesClasificacion opciones = OpcionesDe(e);
  if (a.puntos != 0) opciones.PuntosVictoria = static_cast<uint8_t>(a.puntos);
  opciones.Particulares = Activado(a.particulares, opciones.Particulares);
  opciones.ParticularesCompletos = Activado(a.completos, opciones.ParticularesCompletos);
  // Both filters can be given together, since each writes its own fields of the state. The two
  // readers print their own reasons, so a failure only has to return.
  if (!a.jornadas.empty() && !LeerIntervalo(a.jornadas, e.NumJornadas, c)) return 1;
  if (!a.fechas.empty() && !LeerFechas(a.fechas, c)) return 1;

  // The points order as the window computes it, with the previous ranking always built so
  // that every row has its previous position.
  RecalcularClasificacion(e, opciones, c, true);
  // The table is already in points order here, so only another criterion needs a second pass. The
  // dereference relies on the default order and on the IsMember check of --order.
  const uint8_t criterio = *CriterioDe(a.orden);
  if (criterio != kCriterioPuntos) ReordenarClasificacion(criterio, e.NumEquipos, c);

  const std::vector<FilaSalida> filas = Filas(e, c);
  if (a.formato == "csv")
    EscribirCsv(filas);
  else if (a.formato == "json")
    EscribirJson(filas);
  else
    EscribirTexto(filas);
  return 0;
}

}  // namespace

void RegistrarComandosClasificacion(CLI::App& app, int& codigo) {
  auto* nuevo = app.add_subcommand("new", "Crea una liga nueva con los equipos dados");
  // CLI11 keeps references to these strings and fills them while parsing, after this function has
  // returned, so they live on the heap and the callback's copy of the pointer keeps them alive.
  auto rutaNueva = std::make_shared<std::pair<std::string, std::string>>();
  nuevo->add_option("SALIDA", rutaNueva->first, "Liga nueva (.mpw)")->required();
  nuevo->add_option("--teams", rutaNueva->second, "Nombres separados por comas")->required();
  nuevo->callback(
      [&codigo, rutaNueva] { codigo = ComandoNuevo(rutaNueva->first, rutaNueva->second); });

  auto* calendario = app.add_subcommand("fixtures", "Jornada, hueco, local, visitante, resultado");
  auto rutaCalendario = std::make_shared<std::string>();
  calendario->add_option("FICHERO", *rutaCalendario, "Liga (.mpw)")->required();
  calendario->callback(
      [&codigo, rutaCalendario] { codigo = ConLiga(*rutaCalendario, ComandoCalendario); });

  auto* clasificacion = app.add_subcommand("standings", "La clasificación, como en su ventana");
  auto a = std::make_shared<ArgumentosClasificacion>();
  clasificacion->add_option("FICHERO", a->ruta, "Liga (.mpw)")->required();
  clasificacion->add_option("--points", a->puntos, "Puntos por victoria")
      ->check(CLI::IsMember({2, 3}));
  clasificacion->add_option("--rounds", a->jornadas, "Intervalo de jornadas A-B");
  clasificacion->add_option("--dates", a->fechas, "Filtro de fechas dd/mm/aa-dd/mm/aa");
  clasificacion->add_option("--order", a->orden, "Orden")
      ->check(CLI::IsMember({"puntos", "casa", "fuera", "golesfavor", "golescontra"}));
  clasificacion->add_option("--h2h", a->particulares, "Enfrentamientos Particulares")
      ->check(CLI::IsMember({"on", "off"}));
  clasificacion->add_option("--complete", a->completos, "Particulares Completos")
      ->check(CLI::IsMember({"on", "off"}));
  clasificacion->add_option("--format", a->formato, "Formato de salida")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  clasificacion->callback([&codigo, a] {
    codigo = ConLiga(a->ruta, [a](EstadoLiga& e) { return ComandoClasificacion(*a, e); });
  });
}

}  // namespace tornelo::cli
