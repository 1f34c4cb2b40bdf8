/*
 * Puts the help and the usage errors of CLI11 into Spanish in two steps. EnEspanol runs on the
 * bare application, because subcommands inherit its help flag, formatter and failure message when
 * they are created. AyudaEnEspanol runs once all commands and options are registered, since it
 * walks the finished tree. Errors raised while parsing then reach MensajeDeUso, which translates
 * them through the pattern table.
 */
#include <regex>
#include <utility>

#include "app/cli/Comandos.h"

namespace tornelo::cli {

namespace {

// CLI11 writes its usage errors in English; these are the ones a user of tornelo-cli meets,
// each as the pattern of the English text and its Spanish form.
const std::pair<const char*, const char*> kTraducciones[] = {
    {R"(^A subcommand is required$)", "Falta la orden"},
    {R"(^(.+) is required$)", "Falta $1"},
    {R"(^Requires at least (\d+) subcommands?$)", "Falta la orden"},
    {R"(^Requires at most (\d+) subcommands?.*$)", "Sobran órdenes: se admite $1"},
    {R"(^The following arguments? (?:was|were) not expected: (.*)$)", "Sobra: $1"},
    {R"(^(.+): Value (.*) not in \{(.*)\}$)", "$1: el valor $2 no es uno de {$3}"},
    {R"(^(.+): (.+) not in \{(.*)\}$)", "$1: el valor $2 no es uno de {$3}"},
    {R"(^Could not convert: (.+) = (.*)$)", "No se puede convertir: $1 = $2"},
    {R"(^(.+): Value (.*) not in range (.*)$)", "$1: el valor $2 está fuera de $3"},
    {R"(^Expected exactly (\d+) arguments? to (.+), got (\d+)$)", "$2 pide $1 valores y tiene $3"},
    {R"(^(.+): Too many positional arguments.*$)", "$1: sobran argumentos"},
    {R"(^(.+) requires (.+)$)", "$1 necesita $2"},
    {R"(^(.+) excludes (.+)$)", "$1 no admite $2"},
    {R"(^(.+): (\d+) required (.+) missing$)", "$1: faltan $2 valores ($3)"},
    {R"(^(.+) not an integer$)", "$1 no es un número entero"},
    {R"(^(.+) failed to parse$)", "$1: valor no válido"},
};

// The first matching pattern wins, so specific ones must stand before general ones: "A subcommand
// is required" would otherwise match "(.+) is required" and give "Falta A subcommand". A text that
// matches none is returned in English.
std::string Traducir(const std::string& ingles) {
  for (const auto& [patron, espanol] : kTraducciones) {
    const std::regex re(patron);
    if (std::regex_match(ingles, re)) return std::regex_replace(ingles, re, espanol);
  }
  return ingles;
}

// CLI11's own names of value types, as the help shows them.
const std::pair<const char*, const char*> kTipos[] = {
    {"TEXT", "TEXTO"}, {"INT", "ENTERO"}, {"UINT", "ENTERO"}, {"FLOAT", "NÚMERO"}};

}  // namespace

std::string MensajeDeUso(const CLI::App* app, const CLI::Error& error) {
  std::string texto = "Error: " + Traducir(error.what()) + "\n";
  // Without an application or a help flag, the error line stands alone.
  if (app && app->get_help_ptr())
    texto += "Más información con " + app->get_help_ptr()->get_name() + "\n";
  return texto;
}

void AyudaEnEspanol(CLI::App& app) {
  for (CLI::Option* opcion : app.get_options()) {
    if (opcion->get_type_size() == 0) continue;  // a flag shows no type
    // A type with a check reads "TEXT:{csv,json}": the type is named again and the check follows.
    const std::string tipo = opcion->get_type_name();
    // With no colon, find gives npos and substr keeps the whole name, so a plain "INT" is matched
    // too.
    const std::string base = tipo.substr(0, tipo.find(':'));
    for (const auto& [ingles, espanol] : kTipos)
      if (base == ingles) opcion->type_name(espanol);
  }
  if (CLI::Option* ayuda = app.get_help_ptr()) ayuda->group("Opciones");
  // The empty filter asks for every registered subcommand; the overload without arguments gives
  // only those already parsed.
  for (CLI::App* orden : app.get_subcommands({})) {
    orden->group("Órdenes");
    AyudaEnEspanol(*orden);
  }
}

void EnEspanol(CLI::App& app) {
  // Defaults reach only options created afterwards, so this precedes the help flag.
  app.option_defaults()->group("Opciones");
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina");
  app.failure_message(MensajeDeUso);
  auto formato = app.get_formatter();
  for (const auto& [clave, valor] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Usage", "Uso"},
           {"OPTIONS", "OPCIONES"},
           {"SUBCOMMAND", "ORDEN"},
           {"SUBCOMMANDS", "ÓRDENES"},
           {"REQUIRED", "OBLIGATORIO"},
           {"Positionals", "Argumentos"},
           {"Needs", "Necesita"},
           {"Excludes", "Excluye"}})
    formato->label(clave, valor);
  // Labels match a whole type name: "TEXT" is covered here, while one with a check attached needs
  // AyudaEnEspanol.
  for (const auto& [ingles, espanol] : kTipos) formato->label(ingles, espanol);
}

}  // namespace tornelo::cli
