#include "road/superf_dos_pol.h"

#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "road/seccion_lineas.h"
#include "road/seccion_puntos.h"
#include "road/superficies_seccion.h"

#include <algorithm>

namespace qlm {

namespace {

int32_t vertices_linea(int32_t p) {
    if (p < 1 || p > W.NPol) return 0;
    const Poli_Datos& l = std::as_const(W.Poli_Datos)[p];
    return std::min(l.NVertices, l.Vertices.Limite_Superior());
}

// The lowest Y and the leftmost X of the two lines, where the labels go without visible points
// or a datum text.
void extremos_lineas(int32_t g, int32_t d, double& xmin, double& ymin) {
    bool hay = false;
    for (int32_t p : {g, d}) {
        const Poli_Datos& l = std::as_const(W.Poli_Datos)[p];
        for (int32_t k = 1; k <= vertices_linea(p); ++k) {
            const int32_t i = l.Vertices[k];
            const double x = std::as_const(W.PtoX)[i], y = std::as_const(W.PtoY)[i];
            xmin = hay ? std::min(xmin, x) : x;
            ymin = hay ? std::min(ymin, y) : y;
            hay = true;
        }
    }
}

} // namespace

void Superf_dos_Pol0(int32_t g, int32_t d, double altura, double& des, double& terr) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Superf_dos_Pol0- Error nº "); }, [&] {
        if (vertices_linea(g) < 3 || vertices_linea(d) < 3) return;
        const QString sub = QStringLiteral("Transv. Terreno");
        const int32_t color_terr = int32_t(Val_Punto(Ajuste_Lee(Grupo_Quiloma, sub, QStringLiteral("Color Terraplen"), 16711680)));
        const int32_t color_desm = int32_t(Val_Punto(Ajuste_Lee(Grupo_Quiloma, sub, QStringLiteral("Color Desmonte"), 255)));
        des = 0;
        terr = 0;
        double xmin = 0, ymin = 0;
        extremos_lineas(g, d, xmin, ymin);
        Superf_Vertices_Une(W, g, d);
        Superf_Vertices_Corta(W, g, d);
        const int32_t n0 = Superficies_Frontera(W, g, d, Captura.Cercano_Activo == -1);
        // The layers of the pieces are found by name, so measuring again adds no layers.
        Superficies_Piezas_Opciones o;
        o.Capa_Desmonte = Capa_Propiedad_Pon(QStringLiteral("Desmonte"), color_desm, 0, 0, 0);
        o.Capa_Terraplen = Capa_Propiedad_Pon(QStringLiteral("Terraplen"), color_terr, 0, 0, 0);
        o.Tipo = -60;
        Superficies_Piezas(W, g, d, n0, o, des, terr);

        // The labels under the section: at the X and height of the datum text (text 2), under the
        // lowest visible point.
        double xmax = 0, ymax = 0, y0 = ymin;
        Ptos_Extremos(W, xmax, y0, ymax);
        double x = xmin, h = altura != 0 ? altura : 2;
        if (W.NTex >= 2 && W.Texto_Datos.Limite_Superior() >= 2) {
            const Texto_Datos& t = std::as_const(W.Texto_Datos)[2];
            x = t.X;
            h = t.Altura;
        }
        W.CapaActual = 4;
        Crea_Texto(QStringLiteral("Des= ") + Formato_Num(des, 2, 6) + QStringLiteral(" m2"), x, y0 - 3 * h, 0, h, QString(), 0, 0);
        Crea_Texto(QStringLiteral("Terr= ") + Formato_Num(terr, 2, 6) + QStringLiteral(" m2"), x, y0 - 4.5 * h, 0, h, QString(), 0, 0);
        Limpia_Textos();
        W.Ver_Flags.Textos_Ver() = 1;
    });
}

} // namespace qlm
