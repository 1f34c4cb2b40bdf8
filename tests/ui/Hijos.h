// Tests reach a window's controls by their object names: the one control of that type and name
// in the window (or in a menu of it), never one in another window it opened.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <type_traits>

namespace tornelo {

template <class T>
T* Hijo(const QObject* padre, const char* nombre) {
  const auto* widget = qobject_cast<const QWidget*>(padre);
  const QWidget* ventana = widget ? widget->window() : nullptr;
  T* hallado = nullptr;
  for (T* h : padre->findChildren<T*>(QString::fromUtf8(nombre))) {
    if constexpr (std::is_base_of_v<QWidget, T>) {
      const QWidget* suya = h->window();
      if (ventana && suya != ventana && suya->windowType() != Qt::Popup) continue;
    }
    if (hallado) qFatal("two controls named %s in one window", nombre);
    hallado = h;
  }
  if (!hallado) qFatal("no control named %s of the type asked for", nombre);
  return hallado;
}

}  // namespace tornelo
