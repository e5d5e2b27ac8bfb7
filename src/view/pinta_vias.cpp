// The road and terrain kinds of the polyline painter: what the painter itself draws for grade
// lines, typical-section grades and axes.
#include "core/estado.h"
#include "view/obra_vista_servicios.h"
#include "view/perfil_rasante.h"
#include "view/pinta_geometria.h"
#include "view/pinta_polilineas_pasos.h"
#include "work/en3d_estado.h"
#include "view/pinta_triangulos.h"

#include <cmath>

namespace qlm {

using namespace pinta;

// Grade lines: the stroke is drawn by the dispatch; the vertical curves, the projection to the
// cross sections and the band table belong to the profile subsystems, which draw them when
// they exist. The painter adds the grade labels and the singular points.
void Pintor_Pol::Rasante_Marcas() {
    Obra_Vista_Servicios().Perfil_Proyecta_Marcas(Img, I);
    Rasante_Vertices();
    Rasante_Pendientes();
    if (Perfil_Estado.Ver_Guitarra == -1) Guitarra_Secciones();
    Puntos_Singulares();
}

// Rings at the ends and at the tangent points (codes "TE", "TS", "T.E.", "T.S.", or names that
// contain "TE"/"TS") of grades, axes and platforms: red radius 6, contrast radius 3.
void Pintor_Pol::Puntos_Singulares() {
    Paso = QStringLiteral("38");
    const auto& pol = W.Poli_Datos[I];
    const int n = pol.NVertices;
    for (int k = 1; k <= n; ++k) {
        int32_t p = pol.Vertices[k];
        if (p < 1 || p > W.NPuntos) Lanza_Subindice();
        const QString& cod = W.PtoCod[p];
        const QString& nom = W.PtoNum[p];
        bool singular = cod == QLatin1String("TE") || cod == QLatin1String("TS") || cod == QLatin1String("T.E.") ||
                        cod == QLatin1String("T.S.") || nom.contains(QLatin1String("TE")) ||
                        nom.contains(QLatin1String("TS"));
        if (k != 1 && k != n && !singular) continue;
        int x = C.X_Sin(PtoX_Vista()[p]), y = C.Y_Sin(PtoY_Vista()[p]);
        Img.DrawWidth = 2;
        Img.ForeColor = 255;
        L.Pluma();
        L.P().drawEllipse(QPoint(x, y), 6, 6);
        const double r = Razon_Pdf;
        Pdf_Elipse(int(x - 6 * r), int(y - 6 * r), int(x + 6 * r), int(y + 6 * r), Img.ForeColor, Img.DrawWidth);
        Img.ForeColor = Color_Contrario(Img.BackColor, 16777215);
        L.Pluma();
        L.P().drawEllipse(QPoint(x, y), 3, 3);
        Pdf_Elipse(int(x - 3 * r), int(y - 3 * r), int(x + 3 * r), int(y + 3 * r), Img.ForeColor, Img.DrawWidth);
    }
}

} // namespace qlm
