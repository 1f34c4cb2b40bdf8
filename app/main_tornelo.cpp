// Tornelo: the league application.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "shell/Idioma.h"
#include "shell/PantallaPrincipal.h"
#include "shell/TamanoInterfaz.h"
#include "ui/DialogosQt.h"

namespace {

using Reloj = std::chrono::steady_clock;

// With TORNELO_SALIR_TRAS_PINTAR set in the environment the program leaves as soon as its main
// window has painted for the first time, saying after how long: the test of the installed
// program and the start-up figure use it. Exit code 0 when a league is open, 2 when not.
class SalidaTrasPintar : public QObject {
 public:
  SalidaTrasPintar(tornelo::PantallaPrincipal& principal, Reloj::time_point inicio)
      : principal_(principal), inicio_(inicio) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &principal_ && evento->type() == QEvent::Paint && !codigo_) {
      const std::chrono::duration<double, std::milli> ms = Reloj::now() - inicio_;
      const bool abierta = principal_.Estado().LigaAbierta;
      std::fprintf(stderr, "Tornelo: ventana pintada en %.1f ms, %s\n", ms.count(),
                   abierta ? "liga abierta" : "sin liga");
      codigo_ = abierta ? 0 : 2;
      QApplication::exit(*codigo_);
    }
    return false;
  }
  // Set once the window has painted, which may happen in a message box's loop before the
  // program's own loop has started.
  std::optional<int> Codigo() const { return codigo_; }

 private:
  tornelo::PantallaPrincipal& principal_;
  Reloj::time_point inicio_;
  std::optional<int> codigo_;
};

}  // namespace

int main(int argc, char** argv) {
  const Reloj::time_point inicio = Reloj::now();
  tornelo::AplicarTamanoAlArrancar();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tornelo");
  QApplication::setWindowIcon(QIcon(":/tornelo.svg"));
  QGuiApplication::setDesktopFileName("tornelo");
  tornelo::HablarEspanol(app);

  tornelo::DialogosQt dialogos;
  tornelo::PantallaPrincipal principal(dialogos);
  dialogos.PonerPadre(&principal);
  SalidaTrasPintar salida(principal, inicio);
  if (std::getenv("TORNELO_SALIR_TRAS_PINTAR")) principal.installEventFilter(&salida);
  principal.show();
  // The whole command line is the path of a league file.
  QStringList argumentos = QApplication::arguments();
  argumentos.removeFirst();
  principal.ArrancarCon(argumentos.join(' '));
  if (salida.Codigo()) return *salida.Codigo();
  return QApplication::exec();
}
