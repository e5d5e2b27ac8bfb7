/*
 * Turns a click into a coordinate label: the point snap supplies the point, the kind selects
 * wording, position and orientation, and the new text record is tied back to the point before the
 * texts are drawn.
 */
#include "model/cotas_coordenadas.h"

#include "model/captura_punto.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/textos_comun.h"
#include "model/textos_estado.h"
#include "view/redibujo_ligero.h"

namespace qlm {

void Acota_Coordenadas(double x, double y, const QString& tipo) {
    QString lista;
    const int32_t d = Pto_Cercano(x, y, lista, 0);
    // Covers both snap results without a point, 0 and -1.
    if (d < 1 || d > W.NPuntos) return;
    auto& e = Textos_Estado;
    e.Altura_Texto = Altura_Por_Defecto(0.001);
    const double t = e.Altura_Texto;
    const double px = W.PtoX[d], py = W.PtoY[d], pz = W.PtoZ[d];
    const QString X = Formato_Num(px, 3), Y = Formato_Num(py, 3), Z = Formato_Num(pz, 3);
    QString texto;
    double ix = px, orientacion = 0;
    // Two text heights above the point: at py = 100 and t = 0.5 the label starts at 101.
    const double iy = py + 2 * t;
    if (tipo == u"X=") texto = QStringLiteral("X= ") + X, orientacion = -100;
    else if (tipo == u"Y=") texto = QStringLiteral("Y= ") + Y, orientacion = -100;
    else if (tipo == u"Z=") texto = QStringLiteral("Z= ") + Z, orientacion = -100;
    else if (tipo == u"XY=") texto = QStringLiteral("X= ") + X + QStringLiteral(", Y= ") + Y, orientacion = -100;
    else if (tipo == u"X") texto = QStringLiteral(" X= ") + X;
    else if (tipo == u"Y") texto = QStringLiteral(" Y= ") + Y;
    else if (tipo == u"Z") texto = QStringLiteral("Z= ") + Z, ix = px + 2 * t;
    else if (tipo == u"XY") texto = QStringLiteral("X= ") + X + QStringLiteral(", Y= ") + Y, ix = px + 2 * t;
    // An unknown kind leaves the text empty and creates no record.
    if (!texto.isEmpty()) {
        Crea_Texto(texto, ix, iy, orientacion, t, QString(), 0, 0);
        // Taken after the creation, when NTex is the new text's index.
        auto& r = W.Texto_Datos[W.NTex];
        r.X3 = px, r.Y3 = py;
        r.Estilo = tipo_texto::Coordenada;
    }
    Textos_Dibuja_Orden();
}

} // namespace qlm
