#!/usr/bin/env python3
"""Keeps the dependencies of the source tree pointing down.

  capas.py RAIZ          checks the tree at RAIZ; prints every broken rule, exits 1 if any
  capas.py --prueba      checks small trees with one broken rule each, and a sound one

Rules:
  - league/ includes nothing from another folder of the program;
  - a core file (one that is not part of the windows library) includes no Qt header and no
    window's header;
  - the core folders do not include one another in a cycle;
  - only shell/ and app/ include the main window's class; the other windows use the
    Aplicacion interface.
"""
import os
import re
import sys
import tempfile

NUCLEO = ["league", "competition", "board", "people", "reports", "site", "tactics"]
PROGRAMA = NUCLEO + ["shell", "app", "uninstaller"]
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
    tallos_ventana = {(c, t) for c, ts in ventanas.items() for t in ts}
    grafo = {}
    for carpeta in PROGRAMA:
        for f in ficheros(raiz, carpeta):
            tallo = os.path.splitext(os.path.basename(f))[0]
            nucleo = carpeta in NUCLEO and tallo not in ventanas[carpeta]
            for tipo, ruta in inclusiones(raiz, f):
                destino = ruta.split("/")[0] if "/" in ruta else None
                if tipo == '"' and carpeta == "league" and destino in PROGRAMA and destino != "league":
                    errores.append(f"{f}: league/ includes {ruta}")
                if nucleo and tipo == "<" and es_qt(ruta):
                    errores.append(f"{f}: core file includes the Qt header <{ruta}>")
                if tipo == '"' and destino in PROGRAMA:
                    incluido = os.path.splitext(os.path.basename(ruta))[0]
                    if nucleo and (destino, incluido) in tallos_ventana:
                        errores.append(f"{f}: core file includes the window {ruta}")
                    if nucleo and destino in NUCLEO and destino != carpeta:
                        grafo.setdefault(carpeta, set()).add(destino)
                    if ruta == "shell/PantallaPrincipal.h" and carpeta not in ("shell", "app"):
                        errores.append(f"{f}: includes the main window's class; use Aplicacion")
    hallado = ciclo(grafo)
    if hallado:
        errores.append("core folders include one another in a cycle: " + " -> ".join(hallado))
    return errores


def escribir(raiz, ruta, texto):
    completa = os.path.join(raiz, ruta)
    os.makedirs(os.path.dirname(completa), exist_ok=True)
    with open(completa, "w", encoding="utf-8") as f:
        f.write(texto)


def prueba():
    sano = {
        "league/Liga.h": '#include <vector>\n#include "league/Texto.h"\n',
        "people/Contraste.cpp": '#include "league/Liga.h"\n',
        "board/Tablero.cpp": '#include "people/Contraste.h"\n',
        "board/TableroJornada.cpp": '#include <QWidget>\n#include "shell/Aplicacion.h"\n',
        "board/CMakeLists.txt": "target_sources(tornelo_ui PRIVATE\n  TableroJornada.cpp\n)\n",
        "shell/PantallaPrincipal.cpp": '#include "shell/PantallaPrincipal.h"\n',
    }
    rotos = {
        "league/ sube": {"league/Intercambio.cpp": '#include "people/Contraste.h"\n'},
        "Qt en el núcleo": {"people/Contraste.h": "#include <QString>\n"},
        "ventana en el núcleo": {"board/Tablero.h": '#include "board/TableroJornada.h"\n'},
        "ciclo": {"people/Contraste.h": '#include "board/Tablero.h"\n'},
        "ventana principal": {"board/TableroJornada.h": '#include "shell/PantallaPrincipal.h"\n'},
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
            if not comprobar(d):
                print(f"broken rule not caught: {nombre}")
                fallos += 1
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
