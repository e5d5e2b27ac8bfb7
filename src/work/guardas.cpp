/*
 * Gives commands their go or stop answer before they run, -1 to go on and 0 to stop. The guards
 * that refuse aloud do so through falla, which shows the message box, and exige turns a plain
 * condition into that pair. The entity guards read the counts of the working drawing W, while
 * Es_Planta may also change which drawing is active, so values taken from W before calling it may
 * no longer apply. The remaining functions adapt the platform's boxes, the listing window and the
 * colour conversion to the forms the commands call.
 */
#include "work/guardas.h"

#include "work/seleccion_estado.h"
#include "core/colores.h"
#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

#include <QDebug>

namespace qlm {

namespace {

// Its fixed 0 lets a guard show its message and refuse in one return statement.
int16_t falla(const QString& texto, const QString& titulo) {
    MsgBox(texto, msg::Ok | msg::Informacion, titulo);
    return 0;
}

int16_t exige(bool hay, const QString& texto, const QString& titulo) { return hay ? -1 : falla(texto, titulo); }

// A polyline of that kind in the active drawing (ill-formed polylines are skipped).
bool hay_poli_tipo(int32_t tipo) {
    // Count and array can disagree, so the smaller bounds the loop. Entries are numbered from 1,
    // and a bound of 0 or less gives no turns.
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const auto& v = W.Poli_Datos[i].Vertices;
        // Element 0 of the vertex array holds the polyline's kind; the point indices start at
        // element 1. The bound test keeps an array without elements from being read.
        if (v.Limite_Superior() >= 0 && v[0] == tipo) return true;
    }
    return false;
}

const QString kNoMDT = QStringLiteral("No hay MDT creado");

} // namespace

int16_t Hay_Puntos(const QString& t) { return exige(W.NPuntos != 0, QStringLiteral("No hay Puntos"), t); }
int16_t Hay_Polilineas(const QString& t) { return exige(W.NPol != 0, QStringLiteral("No hay polilineas"), t); }
int16_t Hay_Textos(const QString& t) { return exige(W.NTex != 0, QStringLiteral("No hay textos"), t); }
int16_t Hay_MDT(const QString& t) { return exige(Hay_Triangulos(W), kNoMDT, t); }
// One polyline of kind -71 is enough, even with no triangles; the scan stops at the first it
// finds.
int16_t Hay_MDT2(const QString& t) { return exige(hay_poli_tipo(-71) || Hay_Triangulos(W), kNoMDT, t); }
int16_t Hay_Curvado_Suavizado(const QString& t) {
    return exige(W.Curvado_Datos.NCurvas != 0, QStringLiteral("No hay curvado suavizado creado"), t);
}

// Gathers what is missing into a single box instead of stopping at the first lack. The first
// missing item starts the sentence and later ones are appended: with triangles but neither points
// nor polylines the text is "No hay puntos,ni polilineas".
int16_t Hay_Datos(const QString& t) {
    QString m;
    if (W.NPuntos == 0) m = QStringLiteral("No hay puntos");
    if (W.NPol == 0) m = m.isEmpty() ? QStringLiteral("No hay polilineas") : m + QStringLiteral(",ni polilineas");
    if (W.NTri == 0 && !Hay_Triangulos(W)) m = m.isEmpty() ? kNoMDT : m + QStringLiteral(",ni MDT");
    return m.isEmpty() ? -1 : falla(m, t);
}

int16_t Hay_Seleccion(const QString&) {
    return (Seleccion.NSelPol != 0 || Seleccion.NSelPto != 0 || Seleccion.NSelTex != 0 || Seleccion.NSelTri != 0) ? -1 : 0;
}

// The first drawing of kind Datos1 decides; a later one is not looked at.
int32_t Planta_Obra_Lineal() {
    for (int32_t d = 1; d <= Doc.NDibujos && d <= Doc.Dibujos.Limite_Superior(); ++d) {
        if (Doc.Dibujos[d].Tipo != tipos::Datos1) continue;
        // The active drawing's record is stale: read the working arrays then.
        const auto& textos = (d == Doc.Dibujo_Actual) ? W.Texto_Datos : Doc.Dibujos[d].Textos.Texto_Datos;
        // The array must reach element 121 before it is read; a shorter one answers 0, the same as
        // no plan recorded.
        return textos.Limite_Superior() >= 121 ? textos[121].Capa : 0;
    }
    return 0;
}

// With no plan recorded (k = 0) the active drawing must itself be a plan. With one recorded, that
// drawing must be a plan, and if another is active it is switched to: k = 3 with drawing 5 active
// puts drawing 3 and answers -1 at once. The terrain model is tested only when no switch was
// needed.
int16_t Es_Planta(const QString& t) {
    const QString planta = QStringLiteral("Debes estar en un dibujo de Planta");
    // The road data drawing keeps the linear work's plan drawing; a work without one gets it now.
    Dibujo_DATOS1(QString());
    // Must follow the call above, which may have just created the record read here.
    const int32_t k = Planta_Obra_Lineal();
    // An index outside the table gives an empty kind instead of a read past its end, so a recorded
    // number that is out of date can be tested like any other.
    auto tipo = [](int32_t d) {
        return (d >= 1 && d <= Doc.NDibujos && d <= Doc.Dibujos.Limite_Superior()) ? Doc.Dibujos[d].Tipo : QString();
    };
    if (k == 0 && tipo(Doc.Dibujo_Actual) != tipos::Planta) return falla(planta, t);
    if (k > 0 && tipo(k) != tipos::Planta) return falla(planta, t);
    // Reached only once the kind checks have passed, so a refusal for the wrong kind leaves the
    // window as it was.
    Ventana().Text1_Oculta();
    if (k > 0 && k != Doc.Dibujo_Actual) {
        M_Dibujo_Pon(k, 0);
        return -1;
    }
    return exige(Hay_Triangulos(W), kNoMDT, t);
}

int16_t Dibujo_En_Coordenadas(const QString& t) {
    const int32_t d = Doc.Dibujo_Actual;
    // With no valid active record there is no kind to judge, and the command is let through.
    if (d < 1 || d > Doc.Dibujos.Limite_Superior()) return -1;
    const Dibujo& dib = Doc.Dibujos[d];
    // A plan, and a drawing of no kind, which the work tree files among the plans.
    if (dib.Tipo == tipos::Planta || dib.Tipo.isEmpty()) return -1;
    // What each other kind is, and what its measures are.
    static const struct {
        // Points to the shared kind string; the search below compares the text, not the address.
        const QString* tipo;
        const char* clase;
        const char* medidas;
    } clases[] = {
        {&tipos::Longitudinal, "un perfil longitudinal", "sus puntos son distancias y cotas, no coordenadas del terreno"},
        {&tipos::Perfil, "un perfil transversal", "sus puntos son distancias y cotas, no coordenadas del terreno"},
        {&tipos::Seccion, "una sección tipo", "sus puntos son distancias y cotas, no coordenadas del terreno"},
        {&tipos::Planos, "un plano", "sus medidas son las de la hoja, no coordenadas del terreno"},
        {&tipos::Otros, "un documento", "guarda un texto, no coordenadas del terreno"},
        {&tipos::Bloque, "un bloque", "sus medidas parten de su punto de inserción, no coordenadas del terreno"},
        {&tipos::Datos1, "el de los datos de la obra lineal", "guarda sus ajustes, no coordenadas del terreno"},
    };
    // Starting texts for a kind that is not in the table: the message then quotes the kind as
    // stored. A match in the loop replaces both.
    QString clase = QStringLiteral("de la clase ") + dib.Tipo, medidas = QStringLiteral("solo un dibujo de Planta tiene coordenadas del terreno");
    for (const auto& c : clases)
        if (dib.Tipo == *c.tipo) clase = QString::fromUtf8(c.clase), medidas = QString::fromUtf8(c.medidas);
    const QString dibujo = dib.Nombre.isEmpty() ? QStringLiteral("El dibujo activo") : QStringLiteral("El dibujo «") + dib.Nombre + u'»';
    // For a cross-section named P1 the text reads "El dibujo «P1» es un perfil transversal: sus
    // puntos son distancias y cotas, no coordenadas del terreno. Exporta desde un dibujo de
    // Planta."
    return falla(dibujo + QStringLiteral(" es ") + clase + QStringLiteral(": ") + medidas +
                     QStringLiteral(". Exporta desde un dibujo de Planta."),
                 t);
}

QString Ext_Pide_Texto(const QString& defecto, const QString& pregunta) {
    return InputBox(pregunta, QString(), defecto);
}

QString Ext_Pide_Texto2(const QString& defecto, const QString& pregunta) {
    return InputBox(pregunta, QString(), defecto);
}

QString Ext_Pide_Texto3(const QString& defecto, const QString& titulo, const QStringList& explicacion) {
    return InputBox(explicacion.join(QStringLiteral("\r\n")), titulo, defecto);
}

// A cancel comes back as Numero_Cancelado, since the call passes straight to Ext_Pide_Numero2.
double Ext_Pide_Numero(double defecto, const QString& pregunta) { return Ext_Pide_Numero2(defecto, pregunta, 0); }

// The mode is accepted but has no effect. The default travels as text, written by Texto_General
// and read back by Val_Punto, so even an untouched answer is a parsed number.
double Ext_Pide_Numero2(double defecto, const QString& pregunta, int16_t) {
    bool cancelado = false;
    const QString r = InputBox(pregunta, QString(), Texto_General(defecto), &cancelado);
    // Callers tell a cancel by this exact answer (or by an answer not above 0).
    return cancelado ? Numero_Cancelado : Val_Punto(r);
}

void Ext_Mensaje(const QString& texto, const QString& titulo) { Dialogos().Listado(texto, titulo); }

int32_t Ext_Color_Convierte(int32_t color) { return Color_ACI_Cercano(color); }

void Ext_Dibujo_hDC() { qInfo("Ext_Dibujo_hDC: no hay componente externo que reciba el contexto de dibujo"); }
void Ext_Ventana_hDC() { qInfo("Ext_Ventana_hDC: no hay componente externo que reciba el contexto de la ventana"); }

void Ext_Aviso_Metodo1() {
    MsgBox(QStringLiteral("Quiloma funciona en este sistema sin modo de compatibilidad."), msg::Ok | msg::Informacion,
           QStringLiteral("Quiloma"));
}
void Ext_Aviso_Metodo3() { Ext_Aviso_Metodo1(); }

} // namespace qlm
