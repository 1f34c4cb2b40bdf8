#include "board/EstJornada.h"

#include <QPalette>

namespace tornelo {
namespace {

struct Lugar {
  const char* nombre;
  const char* color;
  int izquierda, arriba;  // twips
};

constexpr Lugar kLugares[EstJornada::kEtiquetas] = {
    {"PartidosDisputados", "#8080FF", 25, 0},   {"Victorias", "#80FFFF", 2100, 0},
    {"GolesEnJornada", "#FFFFFF", 25, 200},     {"Empates", "#C0C0C0", 2100, 200},
    {"MediaDeGoles", "#FF8000", 25, 400},       {"VictoriasFuera", "#FF00FF", 2100, 400},
    {"TarjetasAmarillas", "#FFFF00", 25, 600},  {"TarjetasRojas", "#FF0000", 2100, 600},
    {"Nacionales", "#80FF80", 25, 800},         {"MediaNacionales", "#FFC0FF", 2100, 800},
    {"Nacionalizados", "#80FF80", 25, 1000},    {"MediaNacionalizados", "#FFC0FF", 2100, 1000},
    {"Comunitarios", "#80FF80", 25, 1200},      {"MediaComunitarios", "#FFC0FF", 2100, 1200},
    {"ExtraComunitarios", "#80FF80", 25, 1400}, {"MediaExtraComunitarios", "#FFC0FF", 2100, 1400},
    {"TotalJugadores", "#80FF80", 25, 1600},    {"MediaTotalJugadores", "#FFC0FF", 2100, 1600},
};

constexpr int kAncho = 4200;
constexpr int kAnchoEtiqueta = 2050;
constexpr int kAltoEtiqueta = 200;
constexpr int kAltoConJugadores = 2175;
constexpr int kAltoSinJugadores = 975;

bool HayJugadores(const EstadoLiga& estado) {
  for (int t = 0; t < estado.NumEquipos && t < estado.liga.Equipos.Entradas(); ++t)
    if (estado.liga.Equipos[t].Plantilla.Entradas() > 0) return true;
  return false;
}

}  // namespace

EstJornada::EstJornada(const EstadoLiga& estado, QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), estado_(estado) {
  setObjectName("EstJornada");
  setWindowTitle("Estadísticas");
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::black);
  setPalette(fondo);
  setAutoFillBackground(true);
  QFont fuente("Arial");
  fuente.setPointSizeF(9);
  fuente.setBold(true);
  for (const Lugar& l : kLugares) {
    auto* e = new QLabel(this);
    e->setObjectName(l.nombre);
    e->setFont(fuente);
    e->setStyleSheet(QString("color: %1; background: transparent;").arg(l.color));
    e->setGeometry(Px(l.izquierda), Px(l.arriba), Px(kAnchoEtiqueta), Px(kAltoEtiqueta));
    etiquetas_.append(e);
  }
  setFixedSize(Px(kAncho), Px(kAltoSinJugadores));
}

int EstJornada::Px(int twips) const {
  return qRound(twips * logicalDpiY() / 1440.0);
}

int EstJornada::AlturaTwips() const {
  return HayJugadores(estado_) ? kAltoConJugadores : kAltoSinJugadores;
}

void EstJornada::CalculaEstadisticasJornada() {
  if (!estado_.LigaAbierta) return;
  // The figures and their texts come from the round statistics of the board core; until that
  // lands the labels stay empty rather than show figures of our own.
  for (QLabel* e : etiquetas_) e->clear();
  setFixedSize(Px(kAncho), Px(AlturaTwips()));
}

}  // namespace tornelo
