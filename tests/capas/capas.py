#!/usr/bin/env python3
"""Keeps the dependencies of the source tree pointing down.

  capas.py RAIZ          checks the tree at RAIZ; prints every broken rule, exits 1 if any
  capas.py --prueba      checks small trees with one broken rule each, and a sound one

The graph is built from every file of the program, windows included. Rules:
  - league/ includes nothing from another folder of the program; formats/ (the league's files)
    includes only league/;
  - a core file (one that is not part of the windows library) includes no Qt header and no
    window's header;
  - the folders do not include one another in a cycle;
  - a window of one subsystem folder does not include a window of another, except for the
    pairs in PERMITIDAS;
  - nothing outside app/ includes shell/ (tests and benchmarks are not checked);
    every other window stands on ui/.
"""
import os
import re
import sys
import tempfile

# Folders with a core part and a window part.
NUCLEO = ["league", "formats", "competition", "board", "people", "reports", "site", "tactics"]
# Subsystems whose windows must not include one another's windows. reports/ is below them:
# every window may show and print a grid through it.
SUBSISTEMAS = ["competition", "board", "people", "tactics"]
# Folders whose every file is a window or a view helper.
VENTANAS = ["ui", "shell"]
PROGRAMA = NUCLEO + VENTANAS + ["app", "uninstaller"]
# A window that opens a window of another subsystem: (including file, included header).
PERMITIDAS = {
    # The match sheet opens the match tactics; tactics knows nothing of the sheet.
    ("people/PantPartido.cpp", "tactics/PantallaTacticasPartido.h"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
BLOQUE_UI = re.compile(r"target_sources\(\s*tornelo_ui\s+PRIVATE([^)]*)\)", re.S)


def ficheros(raiz, carpeta):
    base = os.path.join(raiz, carpeta)
    for dirpath, _, nombres in os.walk(base):
        for n in sorted(nombres):
            if n.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(dirpath, n), raiz).replace(os.sep, "/")


def tallos_de_ventanas(raiz, carpeta):
    """Stems of the files a folder adds to the windows library."""
    cmake = os.path.join(raiz, carpeta, "CMakeLists.txt")
    if not os.path.exists(cmake):
        return set()
    texto = open(cmake, encoding="utf-8").read()
    tallos = set()
    for bloque in BLOQUE_UI.findall(texto):
        for palabra in bloque.split():
            if palabra.endswith((".cpp", ".h")):
                tallos.add(os.path.splitext(os.path.basename(palabra))[0])
    return tallos


def inclusiones(raiz, fichero):
    texto = open(os.path.join(raiz, fichero), encoding="utf-8", errors="replace").read()
    return INCLUDE.findall(texto)


def es_qt(ruta):
    return ruta.startswith("Q") or ruta.startswith("qt")


def ciclo(grafo):
    """A cycle of the folder graph as a list of folders, or None."""
    estado = {}
    pila = []

    def visitar(n):
        estado[n] = 1
        pila.append(n)
        for m in sorted(grafo.get(n, ())):
            if estado.get(m) == 1:
                return pila[pila.index(m):] + [m]
            if m not in estado:
                hallado = visitar(m)
                if hallado:
                    return hallado
        pila.pop()
        estado[n] = 2
        return None

    for n in sorted(grafo):
        if n not in estado:
            hallado = visitar(n)
            if hallado:
                return hallado
    return None


def comprobar(raiz):
    errores = []
    ventanas = {c: tallos_de_ventanas(raiz, c) for c in NUCLEO}

    def es_ventana(carpeta, tallo):
        return carpeta in VENTANAS or tallo in ventanas.get(carpeta, ())

    grafo = {}
    for carpeta in PROGRAMA:
        for f in ficheros(raiz, carpeta):
            tallo = os.path.splitext(os.path.basename(f))[0]
            nucleo = carpeta in NUCLEO and not es_ventana(carpeta, tallo)
            for tipo, ruta in inclusiones(raiz, f):
                if tipo == "<":
                    if nucleo and es_qt(ruta):
                        errores.append(f"{f}: core file includes the Qt header <{ruta}>")
                    continue
                destino = ruta.split("/")[0] if "/" in ruta else None
                if destino not in PROGRAMA:
                    continue
                incluido = os.path.splitext(os.path.basename(ruta))[0]
                ventana_incluida = es_ventana(destino, incluido)
                if nucleo and ventana_incluida:
                    errores.append(f"{f}: core file includes the window {ruta}")
                if destino == carpeta:
                    continue
                grafo.setdefault(carpeta, set()).add(destino)
                if carpeta == "league":
                    errores.append(f"{f}: league/ includes {ruta}")
                if carpeta == "formats" and destino != "league":
                    errores.append(f"{f}: formats/ includes {ruta}; it stands on league/ alone")
                if destino == "shell" and carpeta != "app":
                    errores.append(f"{f}: includes {ruta}; only app/ includes shell/ "
                                   "(windows stand on ui/ and the Aplicacion interface)")
                if (destino in SUBSISTEMAS and ventana_incluida and carpeta not in ("shell", "app")
                        and (f, ruta) not in PERMITIDAS):
                    errores.append(f"{f}: includes the window {ruta} of another subsystem; "
                                   "move what both need down, or declare the pair in capas.py")
    hallado = ciclo(grafo)
    if hallado:
        errores.append("folders include one another in a cycle: " + " -> ".join(hallado))
    return errores


def escribir(raiz, ruta, texto):
    completa = os.path.join(raiz, ruta)
    os.makedirs(os.path.dirname(completa), exist_ok=True)
    with open(completa, "w", encoding="utf-8") as f:
        f.write(texto)


def prueba():
    sano = {
        "league/Liga.h": '#include <vector>\n#include "league/Texto.h"\n',
        "people/Contraste.cpp": '#include "league/Liga.h"\n#include "formats/FicheroLiga.h"\n',
        "formats/FicheroLiga.h": '#include "league/Liga.h"\n',
        "people/PantPartido.cpp": '#include <QWidget>\n#include "tactics/PantallaTacticasPartido.h"\n'
                                  '#include "reports/VistaRejilla.h"\n#include "ui/Dialogos.h"\n',
        "people/CMakeLists.txt": "target_sources(tornelo_ui PRIVATE\n  PantPartido.cpp\n)\n",
        "tactics/PantallaTacticasPartido.h": '#include <QWidget>\n#include "ui/Aplicacion.h"\n',
        "tactics/CMakeLists.txt": "target_sources(tornelo_ui PRIVATE\n  PantallaTacticasPartido.cpp\n)\n",
        "reports/VistaRejilla.h": '#include <QTableView>\n#include "ui/TextoQt.h"\n',
        "reports/CMakeLists.txt": "target_sources(tornelo_ui PRIVATE\n  VistaRejilla.cpp\n)\n",
        "board/Tablero.cpp": '#include "people/Contraste.h"\n',
        "board/TableroJornada.cpp": '#include <QWidget>\n#include "ui/Aplicacion.h"\n'
                                    '#include "people/Contraste.h"\n',
        "board/CMakeLists.txt": "target_sources(tornelo_ui PRIVATE\n  TableroJornada.cpp\n)\n",
        "ui/Aplicacion.h": '#include <QString>\n#include "league/Liga.h"\n',
        "shell/PantallaPrincipal.cpp": '#include "shell/PantallaPrincipal.h"\n'
                                       '#include "board/TableroJornada.h"\n',
        "app/main_tornelo.cpp": '#include "shell/PantallaPrincipal.h"\n',
    }
    rotos = {
        "league/ sube": {"league/Intercambio.cpp": '#include "people/Contraste.h"\n'},
        "formats/ sube": {"formats/Temporada.cpp": '#include "competition/Clasificacion.h"\n'},
        "league/ baja a formats/": {"league/Liga.cpp": '#include "formats/FicheroLiga.h"\n'},
        "Qt en el núcleo": {"people/Contraste.h": "#include <QString>\n"},
        "ventana en el núcleo": {"board/Tablero.h": '#include "board/TableroJornada.h"\n'},
        "ciclo del núcleo": {"people/Contraste.h": '#include "board/Tablero.h"\n'},
        "ciclo por ventanas": {"tactics/PantallaTacticasPartido.h":
                               '#include <QWidget>\n#include "people/Contraste.h"\n'},
        "ciclo por ui": {"ui/Companera.cpp": '#include "reports/VistaRejilla.h"\n'},
        "ventana de otro subsistema": {"board/TableroJornada.h":
                                       '#include "people/PantPartido.h"\n'},
        "pareja al revés": {"tactics/PantallaTacticasPartido.cpp":
                            '#include "people/PantPartido.h"\n'},
        "shell fuera de app": {"board/TableroJornada.h": '#include "shell/PantallaPrincipal.h"\n'},
        "shell desde ui": {"ui/Companera.h": '#include "shell/CicloLiga.h"\n'},
    }
    fallos = 0
    with tempfile.TemporaryDirectory() as d:
        for ruta, texto in sano.items():
            escribir(d, ruta, texto)
        if comprobar(d):
            print("a sound tree was refused:", comprobar(d))
            fallos += 1
    for nombre, extra in rotos.items():
        with tempfile.TemporaryDirectory() as d:
            for ruta, texto in {**sano, **extra}.items():
                escribir(d, ruta, texto)
            errores = comprobar(d)
            if not errores:
                print(f"broken rule not caught: {nombre}")
                fallos += 1
            else:
                print(f"{nombre}: {errores[0]}")
    return 1 if fallos else 0


def main():
    if sys.argv[1:] == ["--prueba"]:
        return prueba()
    errores = comprobar(sys.argv[1])
    for e in errores:
        print(e)
    return 1 if errores else 0


if __name__ == "__main__":
    sys.exit(main())
