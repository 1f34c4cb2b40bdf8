#include "league/Liga.h"

namespace tornelo {

Partido PartidoVacio(uint8_t local, uint8_t visitante) {
  Partido p;
  p.Equipos = {local, visitante, 0};
  p.Arbitro = kSinArbitro;
  return p;
}

Arbitro Arbitro::Nuevo(int codigo, std::string_view nombreCp1252) {
  constexpr std::size_t kLargoNombre = 49;  // the 50 characters less the code
  Arbitro a;
  a.Nombre.Asignar(std::string(1, static_cast<char>(codigo)) +
                   std::string(nombreCp1252.substr(0, kLargoNombre)));
  a.Reservado1.Asignar("");
  a.Reservado2.Asignar("");
  return a;
}

std::string Arbitro::NombreVisible() const {
  return Recortar(Nombre.Crudo().substr(1));
}

void AjustesLigaNueva(Liga& l) {
  l.JornadaGuardada = 1;
  l.PuntosVictoria = 3;
  l.MostrarEstJornada = kVerdadero;
  l.Particulares = kFalso;
  l.VerificarCambios = kVerdadero;
  l.ZonaCopaEuropa = l.ZonaUEFA = l.ZonaPromocion = l.ZonaDescenso = l.ZonaAscenso = kFalso;
  l.CopaEuropaDesde = l.CopaEuropaHasta = l.UEFADesde = l.UEFAHasta = 1;
  l.PromocionDesde = l.PromocionHasta = l.DescensoDesde = l.DescensoHasta = 1;
  l.AscensoDesde = l.AscensoHasta = 1;
  l.ParticularesCompletos = kFalso;
  l.MostrarZonas = kVerdadero;
  l.Flechas = kVerdadero;
  l.ActualizarEvolucion = kFalso;
}

Liga ReservarLiga(int n) {
  Liga l;
  AjustesLigaNueva(l);
  l.Nombres.Crear(n + 1);
  l.NombresCortos.Crear(n + 1);
  l.Partidos.assign(JornadasDe(n) + 1, std::vector<Partido>(n / 2 + 1));
  l.Equipos.Crear(n + 1);
  for (int t = 0; t < n; ++t) l.Equipos[t].Plantilla.Crear(1);
  l.Arbitros.Crear(1);
  return l;
}

bool HayJugadores(const Liga& liga, int numEquipos) {
  for (int t = 0; t < numEquipos; ++t)
    if (liga.Equipos[t].Plantilla.Entradas() > 0) return true;
  return false;
}

int CodigoArbitroLibre(const Liga& liga) {
  for (int codigo = 0; codigo < kMaxArbitros; ++codigo) {
    bool usado = false;
    for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
      if (liga.Arbitros[i].Codigo() == codigo) usado = true;
    if (!usado) return codigo;
  }
  return -1;
}

}  // namespace tornelo
