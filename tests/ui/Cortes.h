// Finds the texts a window shows wider than their room: what a person sees cut.
#pragma once

#include <QStringList>

class QWidget;

namespace tornelo {

// Every visible text of `ventana` (its own widgets, not those of other windows) that is wider
// than the room its box or cell gives it, one line each: the widget, the text, the widths.
// A text is fine when it fits; a name elided with "…" is fine when its tooltip holds the whole
// text; a number is never fine elided. Labels, buttons, editable boxes, combo boxes, list and
// table cells and headers are read; a label that wraps its lines is not.
QStringList TextosCortados(const QWidget* ventana);

}  // namespace tornelo
