// The cell sheet of sections: the profiles (or typical sections) in one grid of equal cells.
#include "output/planos.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/extremos.h"

namespace qlm {

// Measures by loading: each drawing that passes the filter is put into W and its extents are read
// from W.Vista_Estado. Whatever W held is overwritten, so a caller must store the active drawing
// first.
Planos_Seleccion Planos_Selecciona(const QString& tipo, bool centro) {
    Planos_Seleccion s;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
        const Dibujo& d = Doc.Dibujos[k];
        if (d.Tipo != tipo) continue;
        if (tipo == tipos::Perfil ? (d.Perfil_Bloque.Eje != Sesion.Eje_Actual || d.Puntos.NPuntos <= 1)
                                  : d.Puntos.NPuntos <= 3)
            continue;
        const QPointF base = Punto_Base(d.Puntos);
        Dibujo_Carga_Datos(d, 0);
        MaximosyMinimos(0);
        Doc.Dibujo_Actual = k;
        const auto& v = W.Vista_Estado;
        s.Ancho = std::max(s.Ancho, v.XMax - v.XMin);
        // Both heights are equal here; only the caller raises Alto afterwards, which is why
        // Alto_Dibujo can still report the true size.
        s.Alto = s.Alto_Dibujo = std::max(s.Alto, v.YMax - v.YMin);
        s.Dibujos.push_back(k);
        // The offset turns a cell's place into an insertion point. With base (100, 50) and extents
        // from x 90 to 130 and y from 40, the left anchor is (90, 40) and the offset (10, 10);
        // centred, the anchor is (110, 40) and the offset (-10, 10).
        s.Desvios.push_back(base - QPointF(centro ? (v.XMin + v.XMax) / 2 : v.XMin, v.YMin));
    }
    return s;
}

Planos_Seleccion Planos_Selecciona_Orden(int16_t silencio, int16_t tipicas, bool centro) {
    const int32_t recordado = Doc.Dibujo_Actual;
    // Stores the active drawing before the measuring loads others over it, and before blocks are
    // switched off, so that the temporary setting is not stored with it.
    Quiloma_Haz1();
    const int32_t bloques = W.Ver_Bloques;
    W.Ver_Bloques = 0;
    Planos_Seleccion s = Planos_Selecciona(tipicas == -1 ? tipos::Seccion : tipos::Perfil, centro);
    // The drawings measured are not stored again: the one active before (silently, the last one
    // measured) is loaded again as it stands in the work.
    W.Ver_Bloques = bloques;
    if (silencio != -1 || s.Dibujos.empty()) Doc.Dibujo_Actual = recordado;
    int16_t q = silencio == -1 ? -1 : 0;
    Quiloma_Lee1(q);
    // Done after measuring, so a largest height of 10 becomes 14 for the cells while Alto_Dibujo
    // stays 10.
    if (silencio != -1) s.Alto *= 1.4;
    // The message appears on a silent call too; the callers then see an empty list and stop before
    // making a sheet drawing.
    if (s.Dibujos.empty()) {
        if (tipicas == -1)
            MsgBox(QStringLiteral("No hay Secciones Tipo"), msg::Exclamacion, QStringLiteral("Crear Planos de Secciones Tipo"));
        else
            MsgBox(QStringLiteral("No hay Perfiles Transversales"), msg::Exclamacion,
                   QStringLiteral("Crear Planos de transversales"));
    }
    return s;
}

// The block name counts positions in the selection, not drawing numbers: if drawings 4 and 9 were
// selected they become "P1" and "P2". When the two lists differ in length, the surplus entries are
// ignored.
void Planos_Dibujos_Coloca(const Planos_Seleccion& s, const std::vector<QPointF>& lugares, int32_t capa) {
    for (size_t i = 0; i < s.Dibujos.size() && i < lugares.size(); ++i) {
        const QPointF p = lugares[i] + s.Desvios[i];
        Ptos_crea_uno_NXYZC(QStringLiteral("P") + QString::number(i + 1), p.x(), p.y(), 0,
                            QStringLiteral("**") + Doc.Dibujos[s.Dibujos[i]].Nombre, capa);
    }
}

void Planos_Termina(int16_t silencio) {
    // Must come before Quiloma_Haz1, or the sheet drawing would be stored with its blocks hidden.
    W.Ver_Bloques = 1;
    Quiloma_Haz1();
    Zoom_Todo();
    Arbol_de_Trabajo();
    if (silencio != -1) Zoom_Todo();
}

// The reference parameters supply the values shown and are written only after acceptance, so a
// cancel leaves the caller's figures untouched.
bool Propiedades_Planos(int32_t n, double& w, double& h, double& filas, double& deformacion, int16_t tipicas) {
    bool aceptado = false;
    Guarda_Procedimiento(QStringLiteral("Propiedades_Planos   "), [&] {
        Dialogo_Propiedades f;
        f.Titulo(tipicas == -1 ? QStringLiteral("Planos Secciones Tipo:")
                               : QStringLiteral("Planos Transversales - Eje ") + QString::number(Sesion.Eje_Actual) +
                                     QStringLiteral(":"));
        f.Anade_Campo(campo::Entero, tipicas == -1 ? QStringLiteral("Nº Secciones Tipo") : QStringLiteral("Nº Transversales"),
                      QString::number(n));
        f.Anade_Campo(campo::Numero, QStringLiteral("Ancho celda"), Texto_General(w));
        f.Anade_Campo(campo::Numero, QStringLiteral("Alto  celda"), Texto_General(h));
        f.Anade_Campo(campo::Entero, QStringLiteral("Filas"), Texto_General(filas));
        f.Anade_Campo(campo::Numero, QStringLiteral("Deformación vertical"), Texto_General(deformacion));
        f.Mostrar();
        if (!f.Aceptado()) return;
        // Fields are read by the order they were added, from 1. Field 1 is the number of drawings,
        // which is shown but not read back; a field inserted above would shift all these numbers.
        w = Val_Punto(f.Lee(2));
        h = Val_Punto(f.Lee(3));
        filas = Val_Punto(f.Lee(4));
        deformacion = Val_Punto(f.Lee(5));
        aceptado = true;
    });
    return aceptado;
}

void Planos(int16_t silencio, int16_t tipicas) {
    Guarda_Procedimiento(QStringLiteral("Planos"), [&] {
        const Planos_Seleccion s = Planos_Selecciona_Orden(silencio, tipicas, true);
        const double alto = s.Alto;
        const int32_t n = int32_t(s.Dibujos.size());
        if (n == 0) return;
        // The cell is the largest drawing plus a margin. A width of 20 gives 26, or 31.2 for
        // typical sections; a height of 10, already raised to 14 unless silent, gives 18.2, or
        // 27.3 for typical sections.
        double w = 1.3 * s.Ancho, h = 1.3 * alto;
        if (tipicas == -1) w *= 1.2, h *= 1.5;
        double filas = Planos_Filas(n, w, h), deformacion = 0;
        if (silencio != -1 && !Propiedades_Planos(n, w, h, filas, deformacion, tipicas)) return;
        // From here Doc.Dibujo_Actual is the new sheet drawing, so the layer, the name and the
        // blocks that follow go to it. Cancelling the dialog above has created nothing.
        M_crea_Plano();
        const QString capa = tipicas == -1 ? QStringLiteral("Secciones Tipo") : QStringLiteral("Transversales");
        Capas_crea(capa, -1, RGB(255, 255, 255), 0, -1, 1, 0, 0);
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre =
            tipicas == -1 ? QStringLiteral("Secciones Tipo") : QStringLiteral("Transversales Eje ") + QString::number(Sesion.Eje_Actual);
        // W.NCapas is read as the number of the layer just created, so no other layer may be added
        // in between.
        Planos_Dibujos_Coloca(s, Planos_Celdas_Coloca(n, w, h, filas), W.NCapas);
        Planos_Termina(silencio);
    });
}

} // namespace qlm
