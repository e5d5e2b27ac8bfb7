/*
 * Paints a slope arrow on terrain triangles and, apart from that, writes to a text file the
 * segments and filled triangles that drawing the texts leaves in two lists. Both parts meet in
 * Pintores: while Lista_Lineas_Activa is -1 the arrow painter adds its shafts and heads to the
 * lists, and the file writer sets that value around its drawing of the texts. The slope map switch
 * lives in the drawing's terrain flags and is set before anything is painted.
 */
#include "view/pinta_flechas.h"
#include "work/en3d_estado.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/numeros_texto.h"
#include "view/mover_estado.h"
#include "work/ventana.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "view/flechas_pendiente.h"
#include "view/pinta_lienzo.h"
#include "view/pinta_mdt_marco.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QDir>
#include <QFile>
#include <QPointF>

namespace qlm {

namespace {

std::vector<int32_t> triangulos(const Picture& pic, int modo) {
    if (modo == 0) return mdt::Triangulos_Visibles(pic, mdt::En_Pagina());
    // Painting and erasing in the background colour (modo 2) take the same list.
    return Mover.Mover_Triangulos;
}


} // namespace

void MDT_Flechas_Pendiente(Picture& pic, int modo) {
    const Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    Salta_Fallo([&] {
        const bool coloreado = w.Ver_Flags.Terreno.MDT_Coloreado != 0;
        // Needed only when the arrows take their colour from Tri_Cota_Color below.
        if (!coloreado) Colores_Z_Tabla();
        if (modo == 0) mdt::Etiqueta(0, QStringLiteral("Dibujando Flechas de Pendiente..."));
        const double escala = w.Vista_Estado.Escala;
        const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
        const bool pagina = mdt::En_Pagina();
        const bool listas = Pintores.Lista_Lineas_Activa == -1;
        const auto& X = PtoX_Vista();
        const auto& Y = PtoY_Vista();
        // The shortest array sets the limit, so one check of a corner number covers X, Y and Z; nt
        // does the same for the three corner arrays.
        const int32_t np = std::min({X.Limite_Superior(), Y.Limite_Superior(), w.PtoZ.Limite_Superior()});
        const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
        mdt::Lineas_Lote lote(pic);
        const std::vector<int32_t> tris = triangulos(pic, modo);
        mdt::Recorre(pic, tris, modo == 0, lote, [&](int32_t t) {
            if (t < 0 || t > nt) return true;
            const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
            double x[3], y[3], z[3], px[3], py[3];
            for (int k = 0; k < 3; ++k) {
                if (v[k] < 1 || v[k] > np) return true;
                // The slope is worked out from unshifted coordinates, since a shift of the whole
                // model does not change it; dx and dy are added only to what is drawn.
                x[k] = X[v[k]], y[k] = Y[v[k]], z[k] = w.PtoZ[v[k]];
                px[k] = Pantalla_Xd(x[k] + dx), py[k] = Pantalla_Yd(y[k] + dy);
            }
            // The picture's edges do not decide what goes on a page, so nothing is dropped here
            // while printing.
            if (!pagina && mdt::Fuera(pic, px[0], py[0], px[1], py[1], px[2], py[2])) return true;
            Flecha_Pendiente f;
            if (!Flecha_Pendiente_Calcula(x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], escala, f)) return true;
            int32_t color = coloreado ? Color_Verde(t) : Tri_Cota_Color(t);
            if (modo == 2) color = pic.BackColor;
            const double ax = Pantalla_Xd(f.Ax + dx), ay = Pantalla_Yd(f.Ay + dy);
            const double bx = Pantalla_Xd(f.Bx + dx), by = Pantalla_Yd(f.By + dy);
            lote.Anade(ax, ay, bx, by, color, pic.DrawWidth);
            if (pagina) mdt::Pagina_Linea(ax, ay, bx, by, color, 1);
            // The lists take drawing coordinates with the shift added, not pixels.
            if (listas) pinta::Linea_Lista_Anade(f.Ax + dx, f.Ay + dy, f.Bx + dx, f.By + dy, 1);
            // An arrow without a head ends here, its shaft already handed over.
            if (!f.Cabeza) return true;
            const double hx[3] = {Pantalla_Xd(f.Kx + dx), Pantalla_Xd(f.S1x + dx), Pantalla_Xd(f.S2x + dx)};
            const double hy[3] = {Pantalla_Yd(f.Ky + dy), Pantalla_Yd(f.S1y + dy), Pantalla_Yd(f.S2y + dy)};
            mdt::Rellena_Convexo(pic.Imagen(), hx, hy, 3, color);
            if (pagina) mdt::Pagina_Poligono(hx, hy, 3, color);
            if (listas)
                pinta::Triangulo_Lista_Anade(f.Kx + dx, f.Ky + dy, f.S1x + dx, f.S1y + dy, f.S2x + dx, f.S2y + dy, color);
            return true;
        });
        // Shafts go through the batch while heads are filled at once, so the batch is emptied when
        // the pass ends.
        lote.Vacia();
    });
    if (modo == 0) {
        mdt::Etiqueta(0, QString());
        Ventana().Progreso_Ver(false);
    }
}

void MDT_Mapa_por_Pte() {
    auto& t = W.Ver_Flags.Terreno;
    if (!Hay_Triangulos(W)) {
        t.Mapa_Pendientes = 0;
        return;
    }
    if (t.Mapa_Pendientes == 1) {
        // Cleared before the redraw, so that the redraw finds the switch off; the arrows are part
        // of the picture and go only by drawing it afresh.
        t.Mapa_Pendientes = 0;
        Dibuja(0, 0);
        return;
    }
    t.Mapa_Pendientes = 1;
    Picture& pic = Pic_Dibujo();
    MDT_Flechas_Pendiente(pic, 0);
    pic.Termina();
    Ventana().Dibujo_Refresca();
}

QString Flechas_Texto(const std::vector<Lista_Linea>& lineas, const std::vector<Lista_Triangulo>& triangulos) {
    // Print zones of 14 characters: each field starts at the next zone after the one before.
    QString s;
    qsizetype inicio = 0;
    auto campo = [&](const QString& c) {
        if (s.size() > inicio) {
            const qsizetype usado = s.size() - inicio;
            // With 5 characters used, 9 spaces bring the next field to column 14; with exactly 14
            // used, 14 more bring it to column 28, so two fields never touch.
            s += QString((usado / 14 + 1) * 14 - usado, u' ');
        }
        s += c;
    };
    // A number that is not negative gets a space where the minus sign would stand: 7 gives " 7 "
    // and -7 gives "-7 ".
    auto entero = [&](int64_t n) { campo((n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n) + u' '); };
    auto real = [&](double v) { campo(Formato_Num(v, 3)); };
    auto fin = [&] {
        s += QStringLiteral("\r\n");
        // Zones are counted from the start of the current line, so this must move with each line
        // end.
        inicio = s.size();
    };
    // Both counts share the first line, which tells a reader where the segments end and the
    // triangles begin.
    entero(int64_t(lineas.size()));
    entero(int64_t(triangulos.size()));
    fin();
    for (const Lista_Linea& l : lineas) {
        entero(l.Capa);
        for (double v : {l.X1, l.Y1, l.X2, l.Y2}) real(v);
        fin();
    }
    for (const Lista_Triangulo& t : triangulos) {
        entero(t.Capa);
        for (double v : {t.X1, t.Y1, t.X2, t.Y2, t.X3, t.Y3}) real(v);
        fin();
    }
    return s;
}

bool FlechasyLineas() {
    return Guarda_Procedimiento(QStringLiteral("FlechasyLineas"), [] {
        Pintores.Lista_Lineas.clear();
        Pintores.Lista_Triangulos.clear();
        // The lists are emptied before collecting starts, so the file holds this run's output
        // alone.
        Pintores.Lista_Lineas_Activa = -1;
        Picture& pic = Pic_Dibujo();
        for (int32_t i = 1; i <= W.NTex; ++i) Dibuja_1_texto(pic, i, 1, 0);
        Pintores.Lista_Lineas_Activa = 0;
        QFile f(QDir(Carpeta_Programa()).filePath(QStringLiteral("Flechas.txt")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErrorVB(76, f.errorString());   // path not found
        f.write(Flechas_Texto(Pintores.Lista_Lineas, Pintores.Lista_Triangulos).toLocal8Bit());
        f.close();
        Pintores.Lista_Lineas.clear();
        // Clearing a vector keeps its memory; this asks for it to be given back.
        Pintores.Lista_Lineas.shrink_to_fit();
        Pintores.Lista_Triangulos.clear();
        Pintores.Lista_Triangulos.shrink_to_fit();
    });
}

} // namespace qlm
