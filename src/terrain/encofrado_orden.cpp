/*
 * Runs the formwork take-off on one polyline as a drawing command. It reads the vertices and
 * measures, lets the user choose pieces and start X, has the kernel compute the steps, and only
 * then adds layers, points and lines to the drawing and shows the listing. Every early return
 * comes before the first layer is created, so a cancelled dialog adds nothing.
 */
#include "terrain/encofrado_orden.h"

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "core/ordenar.h"
#include "model/capas_crea.h"
#include "model/poli_medidas.h"
#include "model/polilineas_crea.h"
#include "platform/dialogos.h"
#include "platform/numero_tecleado.h"
#include "terrain/encofrado.h"
#include "view/redibujo.h"

#include <algorithm>

namespace qlm {

namespace {

const QString titulo = QStringLiteral("Encofrado:");

// The options dialog; false when cancelled or the start X is not a number.
bool opciones(int32_t p, double area, double perimetro, Encofrado_Opciones& o) {
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    d.Anade_Campo(campo::Valor, QStringLiteral("Polilínea"), QString::number(p));
    d.Anade_Campo(campo::Valor, QStringLiteral("Superficie"), Formato_Num(area, 3) + QStringLiteral(" m2"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Perímetro"), Formato_Num(perimetro, 2) + QStringLiteral(" m"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Piezas permitidas además de las de 4 m:"));
    // Anade_Campo returns the handle by which the field's value is read back after the dialog
    // closes; a ticked box reads as "1".
    const int uno = d.Anade_Campo(campo::Casilla, QStringLiteral("Piezas de 1 m"), QStringLiteral("1"));
    const int dos = d.Anade_Campo(campo::Casilla, QStringLiteral("Piezas de 2 m"), QStringLiteral("1"));
    const int tres = d.Anade_Campo(campo::Casilla, QStringLiteral("Piezas de 3 m"), QStringLiteral("1"));
    const int inicio = d.Anade_Campo(campo::Numero, QStringLiteral("X de inicio de las líneas"), Formato_Num(o.inicio, 3));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    // The number is checked before anything is written to o, so a false return leaves the caller's
    // options as they were.
    const std::optional<double> x = Numero_Tecleado(d.Lee(inicio));
    if (!x) {
        MsgBox(QStringLiteral("La X de inicio no es un número: ") + d.Lee(inicio), msg::Critico, titulo);
        return false;
    }
    o.uno = d.Lee(uno) == QStringLiteral("1");
    o.dos = d.Lee(dos) == QStringLiteral("1");
    o.tres = d.Lee(tres) == QStringLiteral("1");
    o.inicio = *x;
    return true;
}

} // namespace

void Encofrado(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Encofrado"), [&] {
        if (p < 1 || p > W.NPol) return;
        int32_t pol = p, n = 0;
        Arreglo<double> X, Y;
        Poli_Vertices_Lista(pol, n, X, Y);
        if (n < 2) return;
        double area = 0, perimetro = 0, largo_3d = 0;
        QString nada;
        Poli_superficie_perimetro(p, area, perimetro, largo_3d, nada, 0);
        Encofrado_Opciones o;
        // Entry 0 of the vertex list is unused and must stay out of the minimum.
        o.inicio = *std::min_element(X.Datos().begin() + 1, X.Datos().begin() + n + 1);
        if (!opciones(p, area, perimetro, o)) return;

        const Encofrado_Resultado r = Encofrado_Calcula(X.Datos(), Y.Datos(), n, o);
        // Taken before the new layers are appended, since step layers count from 1 after it: with
        // 7 layers present, the battens' layer 9 becomes layer 16.
        const int32_t l0 = W.NCapas;
        for (const Encofrado_Capa& c : Encofrado_Capas())
            Capas_crea(QString::fromUtf8(c.nombre), -1, c.color, 0, 0, 0, 0, 0);
        for (const Encofrado_Paso& s : r.pasos) {
            int32_t capa = l0 + s.capa;
            // Relies on Punto_crea putting each point at the end of the list, so that the last two
            // are the ends of this piece. Creating any other point inside this loop would join the
            // wrong ones.
            if (s.linea) Poli_crea_LINEA(W.NPuntos - 1, W.NPuntos, capa, 0);
            else Punto_crea(s.nombre, s.x, s.y, 0, QString(), capa);
        }
        Ext_Mensaje(Encofrado_Listado(p, area, perimetro, r), QStringLiteral("Despiece Encofrado:"));
    });
}

void Encofrado_Haz(int32_t p) {
    // The drawing is stored first, before the take-off can change it. Encofrado does not report
    // whether it did anything, so the redraw follows a cancelled dialog as well.
    Quiloma_Haz1();
    Encofrado(p);
    Dibuja();
}

} // namespace qlm
