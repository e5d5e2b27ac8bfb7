// Headless harness of the interactive commands: a fixed view where pixel (x, 1000 - y) is world
// (x, y), and the user's gestures as the drawing area would deliver them.
#pragma once

#include "commands/caja_coordenadas.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/raton.h"
#include "commands/teclado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "view/transformaciones.h"

namespace qlm::prueba {

// A work of one plan drawing, the active one: the table a redraw expects to find.
inline void Obra_Un_Dibujo() {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujo_Actual = 1;
}

// One metre per pixel, origin at the bottom-left, picture 800 × 1000, one layer that is on.
inline void Vista_Fija() {
    auto& v = W.Vista_Estado;
    v.Escala = 1;
    v.X0 = 0;
    v.Y0 = 0;
    v.K = 1;
    v.Alto_Pantalla = 1000;
    v.Ancho_Pantalla = 800;
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    W.Ver_Flags.Puntos_Ver() = 1;
}

// Move, press and release at the pixel of a world point.
inline void Clic(double x, double y, int boton = 1, int shift = 0) {
    const double px = Pantalla_X(x), py = Pantalla_Y(y);
    Raton_Mueve(0, shift, px, py);
    Raton_Baja(boton, shift, px, py);
    Raton_Sube(boton, shift, px, py);
}

// Types an entry into the coordinate box and presses Enter.
inline void Teclea(const QString& entrada) {
    Inter.Sts_Texto = entrada;
    Sts_Cambia();
    Sts_Tecla_Baja(13, 0);
}

// A key on the main window; returns the key code as the handler left it (0 = consumed).
inline int Tecla(int vk, int mascara = 0) {
    Form_KeyDown(vk, mascara);
    return vk;
}

// X, Y of vertex v of polyline p.
inline QPointF Vertice(int32_t p, int32_t v) {
    const int32_t i = W.Poli_Datos[p].Vertices[v];
    return {W.PtoX[i], W.PtoY[i]};
}

} // namespace qlm::prueba
