/*
 * Turns colour rules into rows of text and colour for a read-only dialog, and colours the
 * triangles by polyline. The two height legends share leyenda_cotas and differ only in the ramp
 * they ask; the slope legend takes its texts and colours from Rango_Texto. Colores_por_polilineas
 * shows no legend: it sets the view flags, rebuilds the zones, redraws and then reports what was
 * coloured. Colores stores the density pair in the shared Colores_Z.
 */
#include "terrain/leyendas_mdt.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "view/mdt_extremos.h"
#include "view/tri_region.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/tri_color_capa.h"

#include <cmath>
#include <functional>

namespace qlm {

namespace {

// A legend: one row per label and colour, nothing read back.
void leyenda(const QString& titulo, const std::vector<std::pair<QString, int32_t>>& filas) {
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    // The colour travels to the field as decimal text, and rows appear in the order of the vector.
    for (const auto& [texto, color] : filas) d.Anade_Campo(campo::Color, texto, QString::number(color));
    d.Mostrar();
}

// The ten heights of a legend, from the highest down, with the colour of each.
void leyenda_cotas(const QString& nombre, bool dibujo) {
    Guarda_Procedimiento(nombre, [&] {
        // Refreshes the extremes before they are read below; without triangles the values already
        // stored in the view state are used.
        if (Hay_Triangulos(W)) MaxMin_MDT();
        const double zmax = W.Vista_Estado.ZMax, zmin = W.Vista_Estado.ZMin;
        if (!dibujo) Colores_Z_Tabla();
        // Ten rows have nine gaps between them. From 120 down to 100 the step is 2.22, so the rows
        // between the ends start at 117.78, shown as 117, and finish at 102.22, shown as 102.
        const double paso = (zmax - zmin) / 9;
        if (dibujo) Colores_Z_del_Dibujo();
        // Both ramps are prepared above, before the first colour is asked for.
        const auto color = [&](double z) { return dibujo ? Color_Por_Cota(z) : Color_de_Z(z, zmax, zmin); };
        std::vector<std::pair<QString, int32_t>> filas;
        const QString z = QStringLiteral("Z = ");
        filas.push_back({z + Formato_Num(zmax, 3, 10), color(zmax)});
        for (int i = 1; i <= 8; ++i) {
            // The height is rounded down before its colour is looked up, so the text and the
            // colour in a row belong to the same value. The two extremes keep three decimals
            // instead.
            const double v = std::floor(zmax - paso * i);
            filas.push_back({z + Formato_Num(v, 0, 10), color(v)});
        }
        filas.push_back({z + Formato_Num(zmin, 3, 10), color(zmin)});
        leyenda(QStringLiteral("MDT en color rojo por cotas:"), filas);
    });
}

} // namespace

void Coloree_MDT() { leyenda_cotas(QStringLiteral("Coloree MDT"), false); }

void Color_Rojo_MDT() { leyenda_cotas(QStringLiteral("Color Rojo MDT"), true); }

void MDT_Color_Pendiente() {
    Guarda_Procedimiento(QStringLiteral("Color por pte MDT en "), [] {
        // Lower and upper limit of each class, steepest first. Each lower limit is the next row's
        // upper one, so the classes leave no gap between 0 and 100.
        static const double clases[][2] = {{70, 100}, {52, 70}, {32, 52}, {20, 32}, {12, 20},
                                           {8, 12},   {5, 8},   {2.5, 5}, {0.5, 2.5}, {0, 0.5}};
        std::vector<std::pair<QString, int32_t>> filas;
        for (const auto& c : clases) {
            QString t;
            int32_t color = 0;
            Rango_Texto(c[0], c[1], t, color);
            filas.push_back({t, color});
        }
        leyenda(QStringLiteral("MDT: color por pendientes:"), filas);
    });
}

void Colores_por_polilineas() {
    Guarda_Procedimiento(QStringLiteral("Colores_por_polilineas"), [] {
        Trabajo& w = W;
        w.MDT_Color_Por_Pol = -1;
        Ventana().Icono_Pulsado(65, true);
        w.Ver_Flags.Terreno.MDT_Ver = 1;
        // The zones worked out again now, so the report can count them; hidden polylines make none.
        const int32_t n = w.Ver_Flags.Polilineas_Ver == 0 ? 0 : Tri_Capa_Reconstruye();
        // Cleared before the redraw, as the zones have just been rebuilt for the count.
        Tri_Color.Recalcular = 0;
        Dibuja(0, 0);
        const QString titulo = QStringLiteral("MDT por color de Poliílinea");
        if (n == 0) {
            // Hidden polylines get their own message only if the drawing has some; with none at
            // all, the second text applies. The colouring mode stays on in both cases.
            MsgBox(w.Ver_Flags.Polilineas_Ver == 0 && w.NPol > 0
                       ? QStringLiteral("No hay polilíneas activadas")
                       : QStringLiteral("No hay polilíneas cerradas en el MDT para colorear sus triángulos"),
                   msg::Exclamacion, titulo);
            return;
        }
        // The triangles that took a colour.
        int32_t t = 0;
        // Each comparison adds 1 or 0, so colours 0, 3, 0, 5 count as 2 triangles.
        for (int32_t c : Tri_Color.Tri_Color_Capa.Datos()) t += c > 0;
        // Zero is possible even with n above 0, when the closed polylines hold no triangle.
        if (t < 1)
            MsgBox(QStringLiteral("No hay triángulos interiores en") + Numero_Con_Blanco(n) +
                       QStringLiteral(" polilíneas cerradas del MDT"),
                   msg::Informacion, titulo);
        else
            MsgBox(QStringLiteral("Coloreados") + Numero_Con_Blanco(t) + QStringLiteral(" triángulos interiores a") +
                       Numero_Con_Blanco(n) + QStringLiteral(" polilíneas cerradas del MDT"),
                   msg::Informacion, titulo);
    });
}

void Colores(const QString& e) {
    auto& c = Colores_Z;
    static const struct {
        const char* item;
        int32_t a, b;
    } pares[] = {{"x8", 32, 100}, {"x16", 16, 50}, {"x32", 8, 25}, {"x64", 4, 12}, {"x128", 2, 6}, {"x256", 1, 3}};
    // The x16 pair is the default, and a text that matches no item exactly keeps it. In the table,
    // a is 256 divided by the item's number and b is 800 divided by it, rounded down: x64 gives 4
    // and 12.
    c.Colores_Paso_A = 16, c.Colores_Paso_B = 50;
    for (const auto& p : pares)
        if (e == QLatin1String(p.item)) c.Colores_Paso_A = p.a, c.Colores_Paso_B = p.b;
}

} // namespace qlm
