#include "model/puntos_insertar.h"
#include "view/indices_edicion.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "core/z_interpola.h"
#include "model/puntos_campos.h"
#include "model/puntos_estado.h"
#include "view/puntos_en_paso.h"
#include "work/sel_indices.h"
#include "platform/dialogos.h"
#include "view/mdt_tocado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"

namespace qlm {

namespace {

// The first point of a drawing refits the view; later ones repaint the area around them when it
// can be, and the whole picture otherwise: every point painted again over the picture would bury
// what a redraw lays over the points (the colour scale, the axes' mark, texts, the selection).
void pinta_nuevo() {
    if (W.NPuntos == 1) return Dibuja_1(0);
    Dibuja(0, 0);
}

// Appends a point and fills it through `llena`, where the arrays are: the pickers' grids take it
// in and the undo ring keeps it as a step.
template <class F>
void nuevo_punto(F&& llena) {
    const int32_t antes = W.NPuntos;
    Edicion_Puntos e = Edicion_Puntos_Empieza();
    {
        Edicion_En_Paso paso;
        Ptos_Anade_Hueco();
        llena();
    }
    if (W.NPuntos > antes) Edicion_Puntos_Anadidos(e, antes + 1);
    Edicion_Puntos_Termina(e);
}

} // namespace

void Puntos_Insertar(QString& pregunta) {
    Guarda_Procedimiento(QStringLiteral("Puntos insertar"), [&] {
        if (pregunta.isEmpty()) pregunta = QStringLiteral("Escribe X e Y, opcional Z N C:");
        const QString linea = Ext_Pide_Texto(Puntos_Estado.Linea_Insertar, pregunta);
        if (linea.isEmpty()) return;
        Puntos_Estado.Linea_Insertar = linea;
        int32_t n = 0;
        QStringList c;
        Texto_a_Campos(linea, n, c);
        if (n < 2) return;
        const QString titulo = QStringLiteral("Insertar punto");
        if (!Campos_Linea_Punto_Valida(c, n, titulo)) return;
        nuevo_punto([&] { Punto_De_Campos(W, W.NPuntos, c, n); });
        pinta_nuevo();
    });
}

void Puntos_Insertar_Z_MDT() {
    Guarda_Procedimiento(QStringLiteral("Puntos insertar XY y Z del MDT"), [&] {
        const QString titulo = QStringLiteral("Insertar X e Y y Z del MDT");
        if (!Hay_Triangulos(W)) {
            MsgBox(QStringLiteral("No hay MDT creado"), msg::Ok | msg::Critico, titulo);
            return;
        }
        const QString linea = Ext_Pide_Texto(Puntos_Estado.Linea_Insertar_MDT, QStringLiteral("Escribe X e Y:"));
        if (linea.isEmpty()) return;
        Puntos_Estado.Linea_Insertar_MDT = linea;
        int32_t n = 0;
        QStringList c;
        Texto_a_Campos(linea, n, c);
        if (n != 2) {
            MsgBox(QStringLiteral("Has introducido ") + QString::number(n) +
                       QStringLiteral(" datos y son dos X e Y.\nEj: <125.145   451.458> o <125.145,451.458>"),
                   msg::Ok | msg::Critico, titulo);
            return;
        }
        if (!Campos_Coordenadas_Validas(c, 2, titulo)) return;
        const double x = Val_Punto(c[1]), y = Val_Punto(c[2]);
        const int32_t t = MDT_tocado(x, y, 0);
        if (t < 0) {
            MsgBox(QStringLiteral("Estas fuera del MDT, no hay cota."), msg::Ok | msg::Critico, titulo);
            return;
        }
        const Trabajo& w = W;
        const int32_t a = w.Tri1[t], b = w.Tri2[t], d = w.Tri3[t];
        const double z = Z_Interpola_Tramo(w.PtoX[a], w.PtoY[a], w.PtoZ[a], w.PtoX[b], w.PtoY[b], w.PtoZ[b], w.PtoX[d],
                                           w.PtoY[d], w.PtoZ[d], x, y);
        nuevo_punto([&] {
            const int32_t i = W.NPuntos;
            W.PtoX[i] = x, W.PtoY[i] = y, W.PtoZ[i] = z;
            W.PtoCod[i] = QStringLiteral("Z_MDT");
        });
        pinta_nuevo();
    });
}

} // namespace qlm
