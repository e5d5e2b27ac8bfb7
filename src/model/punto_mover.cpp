#include "model/punto_mover.h"
#include "view/triangulos_indice.h"
#include "work/orden_servicios.h"

#include "model/captura_punto.h"
#include "work/en3d_estado.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/deshacer.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/mover_estado.h"
#include "view/marcas.h"
#include "view/pintores.h"
#include "view/redibujo_ligero.h"
#include "view/redibujo_zona.h"
#include "work/sel_indices.h"
#include "work/vista.h"
#include "work/ventana.h"

#include <algorithm>
#include <vector>
#include <utility>

namespace qlm {

namespace {

// Polylines of a special kind up to this size are repainted whole at every step of the drag;
// plain and longer ones only by their segments at the moved point.
constexpr int32_t Vertices_Repinta_Entera = 14000;

bool capa_encendida(int32_t c) {
    const Trabajo& w = W;
    return c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa != 0;
}

void lista_triangulos(int32_t p) {
    auto& m = Mover.Mover_Triangulos;
    const auto& t = W.Ver_Flags.Terreno;
    if ((t.MDT_Ver != 1 && t.Curvas_Ver != 1) || W.NTri < 0) return;
    const Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
    const auto tiene = [&](int32_t i) { return a[size_t(i)] == p || b[size_t(i)] == p || c[size_t(i)] == p; };
    // Through the pickers' grid when it follows the arrays (the box of a triangle around the point
    // holds it), ascending as the scan.
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    if (n >= 20000 && size_t(p) < X.size() && size_t(p) < Y.size() && Triangulos_Indice_Al_Dia()) {
        std::vector<int32_t> candidatos;
        const double x = X[size_t(p)], y = Y[size_t(p)];
        if (Indices.Triangulos.cajas.Consulta(x, y, x, y, candidatos)) {
            for (int32_t i : candidatos)
                if (i >= 0 && i <= n && tiene(i)) m.push_back(i);
            return;
        }
    }
    // Without the grid the whole model is read, split over threads: each part keeps its own
    // finds, joined in order of the parts, so the list stays ascending.
    const size_t partes = n >= 20000 ? Hilos_Disponibles(8) : 1;
    std::vector<std::vector<int32_t>> halladas(partes);
    const int64_t total = int64_t(n) + 1;
    En_Paralelo(partes, [&](size_t k) {
        const int32_t desde = int32_t(total * int64_t(k) / int64_t(partes));
        const int32_t hasta = int32_t(total * int64_t(k + 1) / int64_t(partes));
        for (int32_t i = desde; i < hasta; ++i)
            if (tiene(i)) halladas[k].push_back(i);
    });
    for (const auto& h : halladas) m.insert(m.end(), h.begin(), h.end());
}

void lista_polilineas(int32_t p) {
    if (W.Ver_Flags.Polilineas_Ver != 1) return;
    const Trabajo& w = W;
    for (int32_t i = 1; i <= w.NPol && i <= w.Poli_Datos.Limite_Superior(); ++i) {
        const Poli_Datos& pol = w.Poli_Datos[i];
        if (!capa_encendida(pol.Capa)) continue;
        const int32_t n = std::min(pol.NVertices, pol.Vertices.Limite_Superior());
        if (n < 1) continue;
        if (pol.Vertices[0] != 0 && pol.NVertices < Vertices_Repinta_Entera) {
            Mover.Mover_Polilineas.push_back(i);
            continue;
        }
        const int16_t capa = int16_t(pol.Capa);
        for (int32_t j = 1; j <= n; ++j) {
            if (pol.Vertices[j] != p) continue;
            if (j == 1) {
                if (n >= 2) Mover.Mover_Tramos.push_back({p, pol.Vertices[2], capa});
                continue;
            }
            Mover.Mover_Tramos.push_back({p, pol.Vertices[j - 1], capa});
            // The last vertex has a following segment only on a closed polyline: its first one.
            if (j < n) Mover.Mover_Tramos.push_back({p, pol.Vertices[j + 1], capa});
            else if (pol.Vertices[1] == p && n > 2) Mover.Mover_Tramos.push_back({p, pol.Vertices[2], capa});
        }
    }
}

bool es_bloque(int32_t p) {
    const QString c = std::as_const(W.PtoCod)[p];
    return c.startsWith(QLatin1String("**")) || c.startsWith(QLatin1String("##"));
}

void bloque_pinta(int32_t p) {
    if (Mover.Es_Bloque == 1) Dibuja_Bloques(Pic_Dibujo(), p);
}

} // namespace

void Entidades_Mover(int32_t p, int16_t modo) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Entidades_Mover ") + paso; }, [&] {
        if (p < 1 || p > W.NPuntos) return;
        Mover.Punto_Movido = p;
        Mover.Mover_Triangulos.clear();
        lista_triangulos(p);
        paso = QStringLiteral("2");
        Mover.Mover_Polilineas.clear();
        Mover.Mover_Tramos.clear();
        lista_polilineas(p);
        paso = QStringLiteral("4");
        Mover.Es_Bloque = es_bloque(p) ? 1 : 0;
        auto& I = Inter;
        if (modo == -1) {
            paso = QStringLiteral("5");
            Vista_Restaura();
            paso = QStringLiteral("6");
            Dibuja_Superpuestos(-3);
            paso = QStringLiteral("7");
            bloque_pinta(p);
        } else if (modo == 0) {
            // The hanging entities are erased at their old place before the clean copy is kept:
            // each step of the drag paints them only where the point is now.
            paso = QStringLiteral("8");
            I.Modo_Entrada_Puntos = 0;
            // What the drag draws over is kept before it draws, so that the redraw after the drop
            // may repaint only what the move changed: the block the hanging entities cover, when
            // it can be bounded (the drag then copies no whole picture, and the screen repaints
            // that block alone), otherwise the picture as the last redraw left it.
            Picture& pic = Pic_Dibujo();
            const QRect r = Vista.Texto_Elegido > 0 ? QRect() : Redibujo_Zona_Arrastre(pic);
            Mover.Vista_Puesta = false;
            Mover.Por_Bloques = !r.isEmpty() && Redibujo_Zona_Aparta(pic, r);
            if (Mover.Por_Bloques) {
                {
                    const Picture::Zona_Escritura solo(pic, r);
                    Dibuja_Superpuestos(2);
                }
                Redibujo_Zona_Apartado(pic);
            } else {
                Redibujo_Zona_Guarda();
                Dibuja_Superpuestos(2);
            }
            paso = QStringLiteral("9");
            bloque_pinta(p);
            I.Modo_Entrada_Puntos = -1;
            I.Texto_Segundo_Punto = QStringLiteral("Indica segundo punto...");
            paso = QStringLiteral("10");
            // Read through the const work: a writable read would part the point arrays from
            // the grids' and the undo ring's copies, and each would then compare them whole.
            I.Pto1_X = std::as_const(W.PtoX)[p];
            I.Pto1_Y = std::as_const(W.PtoY)[p];
            paso = QStringLiteral("11");
            // Each step of the drag puts back the block of the step before (Dibuja_Temp_Punto);
            // otherwise a copy of the picture as it is now.
            if (Mover.Por_Bloques) return;
            Vista_Copia();
            Vista.Vista_Copia_Pendiente = 0;
        }
        Ventana().Dibujo_Refresca();
    });
}

void Mover_1P(int32_t i) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Mover_1P ") + paso; }, [&] {
        if (i > W.NPuntos || i < 1) return;
        auto& I = Inter;
        paso = QStringLiteral("2");
        I.Modo_Entrada_Puntos = -1;
        Deshacer_Si_Cambia();
        paso = QStringLiteral("3-") + QString::number(i);
        // The rubber line runs from where the point was to the cursor.
        I.Pto0_X = I.Pto1_X = I.Pto2_X = std::as_const(W.PtoX)[i];
        I.Pto0_Y = I.Pto1_Y = I.Pto2_Y = std::as_const(W.PtoY)[i];
        I.Pto1_Pendiente = -1;
        paso = QStringLiteral("4");
        QString p1, p2;
        Orden_Servicios().Etiqueta_Ico(3024, p1, p2);
        paso = QStringLiteral("5");
        I.Orden_Actual = QStringLiteral("seleccion_mover_Pto");
        Captura.Pto_En_Mover = i;
        Vista.Pto_Moviendo = i;
        I.Modo_Entrada_Puntos = -1;
        paso = QStringLiteral("6");
        Entidades_Mover(i, 0);
        I.Texto_Segundo_Punto = QStringLiteral("Indica su nueva posición...");
        I.Informa_Texto = I.Texto_Segundo_Punto;
        I.Informa_Visible = true;
        Captura.Pol_Senalada = 0;
        Ventana().Interaccion_Refresca();
    });
}

void Pto_cercano_Mover(double x, double y) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Pto_cercano_Mover en ") + paso + QStringLiteral(" - Error nº "); },
                                 [&] {
        int32_t i = Captura.Pto_Mover_Rapido_Sel > 0 ? Captura.Pto_Mover_Rapido_Sel : Captura.Pto_Mover_Rapido;
        if (i <= 0) {
            paso = QStringLiteral("2");
            QString lista;
            i = Pto_Cercano(x, y, lista, -1);
        }
        if (i >= 1 && i <= W.NPuntos) {
            paso = QStringLiteral("3-") + QString::number(i);
            Inter.Orden_Actual = QStringLiteral("MoverPunto");
            Inter.Pto_Movido = i;
            // The marker shows an outline while its point is being dragged.
            Captura.Marcador.Relleno = false;
            paso = QStringLiteral("4-") + QString::number(i);
            Mover_1P(i);
        }
    });
    Captura.Pto_Mover_Rapido = 0;
    Captura.Pto_Mover_Rapido_Sel = 0;
}

void Mover_Punto_Arrastra(double x, double y) {
    Dibuja_Temp_Punto(x, y);
    if (Vista.Pto_Moviendo > 0 && Mover.Es_Bloque == 1) {
        Salta_Fallo([] { bloque_pinta(Vista.Pto_Moviendo); });
        Ventana().Dibujo_Refresca();
    }
}

} // namespace qlm
