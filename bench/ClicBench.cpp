// One result click on the round board of the largest league, with the standings window open,
// until the board and the standings have both painted again: what the user waits for between a
// click and seeing its effect. The board's half-second countdown (which only gathers a burst of
// clicks before the standings follow) is run out at once, so the figure is the program's work.
//
// Usage: tornelo-clic [-platform offscreen]
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "../tests/ui/Hijos.h"
#include "LigaGrande.h"
#include "SinDialogos.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "formats/AbrirGuardar.h"
#include "shell/PantallaPrincipal.h"
#include "ui/Dialogos.h"

namespace tornelo {
namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kClics = 200;

// Notes when a widget of the board and of the standings window last painted.
class Pinturas : public QObject {
 public:
  Pinturas(QWidget* tablero, QWidget* clasificacion)
      : tablero_(tablero), clasificacion_(clasificacion) {}

  void Empezar() { tableroPintado_ = clasificacionPintada_ = false; }
  bool Ambas() const { return tableroPintado_ && clasificacionPintada_; }
  Reloj::time_point Ultima() const { return ultima_; }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) {
      if (auto* w = qobject_cast<QWidget*>(objeto)) {
        const bool delTablero = w == tablero_ || tablero_->isAncestorOf(w);
        const bool deClasificacion = w->window() == clasificacion_;
        if (delTablero || deClasificacion) {
          tableroPintado_ = tableroPintado_ || delTablero;
          clasificacionPintada_ = clasificacionPintada_ || deClasificacion;
          ultima_ = Reloj::now();
        }
      }
    }
    return false;
  }

 private:
  QWidget* tablero_;
  QWidget* clasificacion_;
  bool tableroPintado_ = false;
  bool clasificacionPintada_ = false;
  Reloj::time_point ultima_;
};

int Medir(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir carpeta;
  EstadoLiga grande = banco::Liga26();
  grande.RutaFichero = carpeta.filePath("grande.mpw").toStdString();
  if (!EscribirLigaNueva(grande).empty()) {
    std::fprintf(stderr, "tornelo-clic: could not write the league\n");
    return 1;
  }

  SinDialogos dialogos;
  PantallaPrincipal principal(dialogos);
  principal.show();
  principal.ArrancarCon(QString::fromStdString(grande.RutaFichero));
  TableroJornada* tablero = principal.Tablero();
  Hijo<QPushButton>(tablero, "BotonClasificacion")->click();
  QPointer<PantallaClasificacion> clasificacion = principal.Tablas()->Clasificacion();
  if (!principal.Estado().LigaAbierta || !clasificacion ||
      !QTest::qWaitForWindowExposed(&principal) || !QTest::qWaitForWindowExposed(clasificacion)) {
    std::fprintf(stderr, "tornelo-clic: the league or its standings did not open\n");
    return 1;
  }

  Pinturas pinturas(tablero, clasificacion);
  app.installEventFilter(&pinturas);
  QLabel* gol = tablero->GolIzquierda(0);
  std::vector<double> tiempos;
  for (int i = 0; i < kClics; ++i) {
    QApplication::processEvents();  // nothing of the previous click left over
    pinturas.Empezar();
    const Reloj::time_point inicio = Reloj::now();
    // A goal more, then a goal less: the score stays within its range.
    QTest::mouseClick(gol, i % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
    tablero->VencerCuentaAtras();
    const Reloj::time_point limite = inicio + std::chrono::seconds(5);
    while (!pinturas.Ambas() && Reloj::now() < limite)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!pinturas.Ambas()) {
      std::fprintf(stderr, "tornelo-clic: click %d was not repainted\n", i);
      return 1;
    }
    tiempos.push_back(
        std::chrono::duration<double, std::milli>(pinturas.Ultima() - inicio).count());
  }
  std::sort(tiempos.begin(), tiempos.end());
  std::printf(
      "Board click to repainted board and standings, largest league: median %.2f ms (min %.2f, "
      "max %.2f) over %d clicks\n",
      tiempos[tiempos.size() / 2], tiempos.front(), tiempos.back(), kClics);
  return 0;
}

}  // namespace
}  // namespace tornelo

int main(int argc, char** argv) {
  return tornelo::Medir(argc, argv);
}
