/*
 * Runs the command that splits a clicked closed polyline into parcels and draws the result. The
 * click handler passes the polyline and its picked side to the command, which measures the plot,
 * asks for the settings in a dialog and has Parcela_Divide compute the cuts. The cut points are
 * then added to the drawing before the parcel polylines, because the parcels refer to those points
 * by the numbers they are about to receive. The handler finally labels from the polyline count
 * taken beforehand, ends the order and redraws.
 */
#include "terrain/parcela_orden.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/acotar_poli.h"
#include "model/capas_crea.h"
#include "model/poli_medidas.h"
#include "model/poli_superficie.h"
#include "platform/dialogos.h"
#include "platform/numero_tecleado.h"
#include "terrain/parcela.h"
#include "view/desplazamiento.h"

#include <cmath>

namespace qlm {

namespace {

const QString titulo = QStringLiteral("Parcelación:");

// The answers of the dialog: `ajustes` goes to the kernel as it is, the rest serves layer, cut
// points and labels. The initial `capa` and `color` are also the values the dialog proposes.
struct Parcela_Opciones {
    Parcela_Ajustes ajustes;
    double altura = 0;
    int32_t orientacion = 2;
    QString capa = QStringLiteral("Parcelas");
    int32_t color = 255;
    QString codigo;
};

// Returns false every time, so a failed check can show its message and abandon the dialog in one
// statement.
bool refusa(const QString& texto) {
    MsgBox(texto, msg::Informacion, titulo);
    return false;
}

// The dialog of either division; false when cancelled or an answer cannot be used.
bool dialogo(bool iguales, double A, Parcela_Opciones& o) {
    Dialogo_Propiedades d;
    d.Titulo(iguales ? QStringLiteral("División en partes iguales:") : QStringLiteral("Parcelas de superficie dada:"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Superficie de la polilínea"), Formato_Num(A, 2) + QStringLiteral(" m2"));
    const int inicio = d.Anade_Campo(campo::Lista, QStringLiteral("Empezar por la esquina"));
    d.Anade_Elemento(inicio, QStringLiteral("Inferior izquierda"));
    d.Anade_Elemento(inicio, QStringLiteral("Superior derecha"));
    d.Selecciona(inicio, 1);
    const int direccion = d.Anade_Campo(campo::Lista, QStringLiteral("Líneas de división"));
    d.Anade_Elemento(direccion, QStringLiteral("Paralelas al lado señalado"));
    d.Anade_Elemento(direccion, QStringLiteral("Perpendiculares al lado señalado"));
    d.Selecciona(direccion, 1);
    // Stays 0 for equal parts, where the field does not exist; it is read only in the by-area
    // branch.
    int superficie = 0;
    if (!iguales)
        superficie = d.Anade_Campo(campo::Numero, QStringLiteral("Superficie de cada parcela (m2)"), Formato_Num(A / 2, 2));
    const int numero = iguales ? d.Anade_Campo(campo::Entero, QStringLiteral("Número de partes"), QStringLiteral("2"))
                               : d.Anade_Campo(campo::Entero, QStringLiteral("Número de parcelas (0 = las que quepan)"),
                                               QStringLiteral("0"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Resultados:"));
    // Proposes a twentieth of the side of a square with the plot's area: 10000 m2 gives 5.00.
    const int altura = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de los rótulos"),
                                     Formato_Num(std::max(0.01, std::sqrt(A) / 20), 2));
    const int orientacion = d.Anade_Campo(campo::Lista, QStringLiteral("Rótulos"));
    d.Anade_Elemento(orientacion, QStringLiteral("Horizontales"));
    d.Anade_Elemento(orientacion, QStringLiteral("Según las líneas de división"));
    d.Selecciona(orientacion, 2);
    const int capa = d.Anade_Campo(campo::Texto, QStringLiteral("Capa de las parcelas"), o.capa);
    const int color = d.Anade_Campo(campo::Color, QStringLiteral("Color de la capa"), QString::number(o.color));
    const int codigo = d.Anade_Campo(campo::Texto, QStringLiteral("Código de los puntos de corte"));
    d.Mostrar();
    if (!d.Aceptado()) return false;

    Parcela_Ajustes& a = o.ajustes;
    a.por_superficie = !iguales;
    // The lists are read as item numbers in the order of the Anade_Elemento calls above, and
    // Parcela_Ajustes gives 2 its special meaning in both, so reordering the items would change
    // the cut.
    a.extremo_inicio = d.Lee(inicio).toInt();
    a.direccion = d.Lee(direccion).toInt();
    o.orientacion = d.Lee(orientacion).toInt();
    bool entero = false;
    a.numero = d.Lee(numero).trimmed().toInt(&entero);
    // Zero is accepted only by area: the kernel stops when its count of accepted parcels, at least
    // 1 by then, equals this number, so 0 never stops it.
    if (!entero || a.numero < (iguales ? 1 : 0))
        return refusa(iguales ? QStringLiteral("El número de partes debe ser un entero de 1 o más")
                              : QStringLiteral("El número de parcelas debe ser un entero de 0 o más"));
    if (!iguales) {
        const std::optional<double> s = Numero_Tecleado(d.Lee(superficie));
        if (!s || *s <= 0) return refusa(QStringLiteral("La superficie de cada parcela debe ser un número mayor que 0"));
        // The search ends once the cumulative target reaches the plot's area, so a parcel as large
        // as the plot would leave nothing to cut.
        if (*s >= A) return refusa(QStringLiteral("La superficie de cada parcela debe ser menor que la de la polilínea"));
        a.superficie_parcela = *s;
    }
    const std::optional<double> h = Numero_Tecleado(d.Lee(altura));
    if (!h || *h < 0) return refusa(QStringLiteral("La altura de los rótulos debe ser un número de 0 o más"));
    o.altura = *h;
    o.capa = d.Lee(capa).trimmed();
    if (o.capa.isEmpty()) return refusa(QStringLiteral("Falta el nombre de la capa de las parcelas"));
    o.color = d.Lee(color).toInt();
    o.codigo = d.Lee(codigo);
    return true;
}

} // namespace

// On entry `modo` above 0 asks for equal parts, otherwise for parcels of a given area; on return
// it holds the number typed, so it cannot be passed back as a mode. The other outputs keep the
// caller's values when the command stops early.
void Parcela_Poli(int32_t p, int32_t e1, int32_t e2, int32_t& modo, int32_t& primera, double& angulo, double& altura) {
    QString etapa;
    Guarda_Procedimiento([&] { return QStringLiteral("Parcela Poli en ") + etapa; }, [&] {
        if (p < 1 || p > W.NPol) return;
        const Poli_Datos& pd = W.Poli_Datos[p];
        if (pd.NVertices < 3) return;
        if (Poli_Cerrada(p, 0) <= 0) {
            MsgBox(QStringLiteral("La polilínea no es una superficie cerrada"), msg::Informacion, titulo);
            return;
        }
        double P = 0;
        const double A = Pol_Superficie(p, P);

        etapa = QStringLiteral("1");
        Parcela_Opciones o;
        if (!dialogo(modo > 0, A, o)) return;
        modo = o.ajustes.numero;
        // Taken before any parcel exists, so the new polylines come after it. It is at least 1
        // here because `p` is a valid polyline, which lets the caller read 0 as nothing done.
        primera = W.NPol;
        Capas_crea(o.capa, -1, o.color, 0, -1, 0, -1, 0);

        etapa = QStringLiteral("2");
        // A side that names no point of the drawing: the plot's first side.
        auto punto = [](int32_t i) { return i >= 1 && i <= W.NPuntos; };
        if (!punto(e1) || !punto(e2)) e1 = pd.Vertices[1], e2 = pd.Vertices[2];
        std::vector<int32_t> v(size_t(pd.NVertices) + 1, 0);
        for (int32_t i = 1; i <= pd.NVertices; ++i) v[size_t(i)] = pd.Vertices[i];
        const int32_t N0 = W.NPuntos;
        // The spans are cut to N0 + 1 entries because the kernel derives N0 from their length and
        // numbers its cut points from there.
        const Parcela_Resultado r =
            Parcela_Divide(W.PtoX.Datos().first(size_t(N0) + 1), W.PtoY.Datos().first(size_t(N0) + 1), v, e1, e2, A, P, o.ajustes);

        etapa = QStringLiteral("13");
        // Must keep the kernel's order: with N0 = 120, entry 0 becomes point 121, named R1, and
        // the parcels already refer to it as 121.
        for (size_t i = 0; i < r.X.size(); ++i)
            Punto_crea(QStringLiteral("R") + QString::number(i + 1), r.X[i], r.Y[i], 0, o.codigo, 0);
        etapa = QStringLiteral("11");
        for (const std::vector<int32_t>& parcela : r.parcelas) {
            Arreglo<int32_t> indices;
            indices.Redim(int32_t(parcela.size()));
            for (size_t i = 0; i < parcela.size(); ++i) indices[int32_t(i + 1)] = parcela[i];
            Crea_Pol_Capa(int32_t(parcela.size()), indices);
        }
        // A single equal part needs no line, so finding none is not reported.
        const bool se_divide = o.ajustes.por_superficie || o.ajustes.numero > 1;
        if (se_divide && r.aceptadas == 0 && !r.sin_convergencia)
            MsgBox(QStringLiteral("No se encuentra ninguna línea de división que corte la superficie pedida"),
                   msg::Exclamacion, titulo);
        if (r.sin_convergencia)
            MsgBox(QStringLiteral("No se encuentra la línea de división de la parcela ") + QString::number(r.aceptadas + 1) +
                       QStringLiteral(" tras ") + QString::number(Parcela_Max_Pruebas) +
                       QStringLiteral(" pruebas; lo que queda de la polilínea es la última parcela"),
                   msg::Exclamacion, titulo);
        // 100 gons points along X, hence horizontal text. Otherwise the line's azimuth is used,
        // less half a circle from 200 on: 150 stays 150 and 200 becomes 0.
        angulo = o.orientacion == 1 ? 100 : (r.direccion >= 200 ? r.direccion - 200 : r.direccion);
        altura = o.altura;
    });
}

void Parcela_Clic(int32_t modo) {
    // Without a clicked polyline the order is not ended, whereas a cancelled or refused dialog
    // goes on to Orden_Termina below.
    if (Inter.Pol_Pulsada < 1) return;
    int32_t primera = 0;
    double angulo = 0, altura = 0;
    Parcela_Poli(Inter.Pol_Pulsada, Captura.Seg_Punto_1, Captura.Seg_Punto_2, modo, primera, angulo, altura);
    if (primera > 0) Acotar_Poli(primera, angulo, altura);
    Orden_Servicios().Orden_Termina(0);
    Dibuja_Simple();
}

} // namespace qlm
