// Sheets of profiles and sections: the drawings in cells grouped on paper sheets, one sheet
// format with its title block and sheet number round each group.
#include "output/planos.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "model/eliminar_dibujo.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/cajetin.h"
#include "model/formatos.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/escala_grafica.h"
#include "view/extremos.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// What the dialog returns. The scale is the denominator alone, "200" for 1/200, because the later
// code converts it to a number and writes it into names.
struct Formato_Perfiles {
    QString papel, escala, prefijo;
};

// Reads a remembered list position. Text that gives a non-finite number, or one of a million or
// more in size, falls back to the default, which also keeps the conversion to int in range.
// Whether the position exists in the list is for the caller to check.
int perfiles_ajuste(const QString& clave, int defecto) {
    const double v = Val_Punto(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Bloques"), clave, defecto));
    return std::isfinite(v) && std::fabs(v) < 1e6 ? int(std::lround(v)) : defecto;
}

// The dialog "Crear Planos de Perfiles": format, scale and name prefix (an empty paper: stop).
Formato_Perfiles Propiedades_Formato_Perfiles(int32_t n, const Arreglo<QString>& formatos) {
    // Stays empty until a valid choice is accepted, so every early return below hands back the
    // empty paper that tells the caller to stop.
    Formato_Perfiles r;
    int32_t perfiles = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k)
        perfiles += Doc.Dibujos[k].Tipo == tipos::Perfil && Doc.Dibujos[k].Perfil_Bloque.Eje == Sesion.Eje_Actual;
    if (perfiles == 0) {
        MsgBox(QStringLiteral("No hay Perfiles Transversales"), msg::Informacion, QStringLiteral("Planos de Perfiles"));
        return r;
    }
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Bloques");
    int usado = perfiles_ajuste(QStringLiteral("usado p"), 3);
    // The list may have changed since the position was saved: a remembered 7 with 5 formats now
    // available selects the first one.
    if (usado < 1 || usado > n) usado = 1;
    int escala = perfiles_ajuste(QStringLiteral("escala p"), 12);
    if (escala < 1 || escala > Formato_Escalas().size()) escala = 12;
    const int32_t a = Doc.Dibujo_Actual;
    Dialogo_Propiedades f;
    f.Titulo(QStringLiteral("Crear Planos de Perfiles - Eje ") + QString::number(Sesion.Eje_Actual) + QStringLiteral(":"));
    const int c_formato = f.Anade_Campo(campo::Lista, QStringLiteral("Formato "));
    for (int32_t i = 1; i <= n; ++i) f.Anade_Elemento(c_formato, formatos[i]);
    f.Selecciona(c_formato, usado);
    const int c_escala = f.Anade_Campo(campo::Lista, QStringLiteral("Escala "));
    for (const QString& e : Formato_Escalas()) f.Anade_Elemento(c_escala, e);
    f.Selecciona(c_escala, escala);
    const int c_prefijo = f.Anade_Campo(campo::Texto, QStringLiteral("Nombre (Prefijo)"),
                                        a >= 1 && a <= Doc.NDibujos ? Doc.Dibujos[a].Tipo : QString());
    f.Mostrar();
    if (!f.Aceptado()) return r;
    const int k = int(Val_Punto(f.Lee(c_formato))), e = int(Val_Punto(f.Lee(c_escala)));
    // Both positions count from 1 and are used as indexes just below, so no selection or one out
    // of range ends like a cancel, and nothing is remembered.
    if (k < 1 || k > n || e < 1 || e > Formato_Escalas().size()) return r;
    r.papel = formatos[k];
    // The scale list itself counts from 0, hence e - 1; dropping the first two characters turns
    // "1/200" into "200".
    r.escala = Formato_Escalas()[e - 1].mid(2);
    r.prefijo = f.Lee(c_prefijo);
    Ajuste_Guarda(g, s, QStringLiteral("usado p"), k);
    Ajuste_Guarda(g, s, QStringLiteral("escala p"), e);
    return r;
}

// The scale of the list nearest to 1:escala at which one cell w × h fits the sheet (the same or
// a smaller one: the sheet's room grows with the denominator); empty when none does.
QString escala_que_cabe(const QString& papel, const QString& escala, double w, double h) {
    const double elegida = Val_Punto(escala);
    for (const QString& e : Formato_Escalas()) {
        const QString d = e.mid(2);
        // Larger scales are passed over: with 200 chosen, 100 is skipped and 200 is the first one
        // tried. Returning the first fit as the nearest relies on the list running from small to
        // large denominators.
        if (Val_Punto(d) < elegida) continue;
        const Planos_Hoja u = Planos_Hoja_Util(papel, d);
        // One cell is enough to test, since a count of 0 sheets means that the cell itself exceeds
        // the sheet.
        if (Planos_Hojas_Cuenta(1, w, h, u.ancho, u.alto).Hojas > 0) return d;
    }
    return {};
}

// Why no sheet is made: the drawings' largest size, the cell it asks for, the sheet's room and
// the scale at which they fit.
void no_caben(const Formato_Perfiles& fp, const Planos_Seleccion& s, double w, double h, const Planos_Hoja& u, int16_t tipicas) {
    const auto m = [](double v) { return Formato_Num(v, 2); };
    const QString cabe = escala_que_cabe(fp.papel, fp.escala, w, h);
    // The size quoted is Alto_Dibujo, the height really drawn, while w and h are the cell with its
    // margins and label room; the text gives both so the user can see why a smaller drawing does
    // not fit.
    MsgBox((tipicas == -1 ? QStringLiteral("Las secciones tipo") : QStringLiteral("Los perfiles")) +
               QStringLiteral(" no caben en la hoja ") + fp.papel + QStringLiteral(" a 1/") + fp.escala + QStringLiteral(": miden hasta ") +
               m(s.Ancho) + QStringLiteral(" x ") + m(s.Alto_Dibujo) + QStringLiteral(" m y con sus márgenes piden celdas de ") + m(w) +
               QStringLiteral(" x ") + m(h) + QStringLiteral(" m, y la hoja tiene ") + m(u.ancho) + QStringLiteral(" x ") + m(u.alto) +
               QStringLiteral(" m útiles.\r\n") +
               (cabe.isEmpty() ? QStringLiteral("No caben a ninguna escala de la lista.") : QStringLiteral("Caben a 1/") + cabe + u'.'),
           msg::Exclamacion, QStringLiteral("Crear Planos"));
}

} // namespace

Planos_Hoja Planos_Hoja_Util(const QString& papel, const QString& escala) {
    Planos_Hoja u;
    Formato_Papel_Tamano(papel, escala, u.ancho, u.alto, u.izq, u.inf);
    // Paper millimetres become drawing units through the denominator: at 1:200 each millimetre of
    // the strip takes 0.2. The cap of 30 % keeps some height on a small sheet, and for an unknown
    // paper, whose height is 0, it keeps the strip at 0 too.
    const double banda = std::min(0.3 * u.alto, Escala_Grafica_Franja_mm() * Val_Punto(escala) / 1000);
    // The height loses what the bottom margin gains, so the top edge of the usable area does not
    // move.
    u.alto -= banda;
    u.inf += banda;
    return u;
}

// Everything that can refuse or be cancelled up to the sheet-count question comes before the new
// drawing is made, so those exits have nothing to undo. Only the title-block dialog comes later,
// and its exit removes the drawing again.
void Planos_Perfiles(int16_t silencio, int16_t tipicas) {
    Guarda_Procedimiento(QStringLiteral("Planos 1"), [&] {
        int32_t nf = 0;
        Arreglo<QString> formatos;
        Fichero_Instalacion_Lee(QStringLiteral("Formatos DIM"), QStringLiteral(".top"), nf, formatos, 0);
        const Formato_Perfiles fp = Propiedades_Formato_Perfiles(nf, formatos);
        if (fp.papel.isEmpty()) return;
        const Planos_Hoja u = Planos_Hoja_Util(fp.papel, fp.escala);
        // Written as a negation so that a size that is not a number is refused as well.
        if (!(u.ancho > 0 && u.alto > 0)) {
            // A format of the library outside the paper table has no sheet to lay out on.
            MsgBox(QStringLiteral("El formato ") + fp.papel + QStringLiteral(" no tiene un tamaño de papel conocido (A4 a A0)"),
                   msg::Exclamacion, QStringLiteral("Crear Planos"));
            return;
        }

        const Planos_Seleccion s = Planos_Selecciona_Orden(silencio, tipicas, false);
        const double alto = s.Alto;
        const int32_t n = int32_t(s.Dibujos.size());
        if (n == 0) return;
        // A largest width of 20 gives cells of 22, or 26.4 for typical sections. A height of 10,
        // raised to 14 unless silent, gives 15.4, or 23.1 for typical sections.
        double w = 1.1 * s.Ancho, h = 1.1 * alto;
        if (tipicas == -1) w *= 1.2, h *= 1.5;
        Planos_Reparto r = Planos_Hojas_Cuenta(n, w, h, u.ancho, u.alto);
        const int32_t hojas = r.Hojas;
        if (hojas == 0) {
            // A cell larger than the sheet: no sheet would hold its drawing.
            no_caben(fp, s, w, h, u, tipicas);
            return;
        }
        if (MsgBox(QStringLiteral("Se crearan ") + QString::number(hojas) + QStringLiteral(" planos, ¿quieres continuar?"),
                   msg::SiNoCancelar | msg::Pregunta, QStringLiteral("Crear Planos")) != msg::RespSi)
            return;

        // Remembered before the new drawing becomes the active one, for the way back if the title
        // block is cancelled.
        const int32_t antes = Doc.Dibujo_Actual;
        M_crea_Plano();
        const int32_t plano = Doc.Dibujo_Actual;
        const QString eje = QString::number(Sesion.Eje_Actual);
        Capas_crea(tipicas == -1 ? QStringLiteral("Secciones Tipo") : QStringLiteral("Transversales Eje ") + eje, -1,
                   RGB(255, 255, 255), 0, -1, 1, 0, 0);
        // The layer number is kept now, while the layer just created is the last; the drawings and
        // the sheet formats are both placed on it later.
        const int32_t capa = W.NCapas;
        Doc.Dibujos[plano].Nombre = tipicas == -1 ? QStringLiteral("Secciones Tipo") : QStringLiteral("Transversales");
        // A copy, because the title-block dialog can return it empty, which means stop; fp keeps
        // the scale chosen first.
        QString escala = fp.escala;
        Propiedades_Cajetin(escala, -1);
        if (hojas == 1) r = Planos_Hoja_Unica(r, n);
        if (escala.isEmpty()) {
            // Nothing is to be laid out: the empty sheet drawing goes again.
            Dibujo_Quita(Doc, plano);
            // The range uses the number of drawings after the removal, so the index cannot point
            // past the end. It is never an empty range, because n above 0 means that the measured
            // drawings are still there.
            Doc.Dibujo_Actual = std::clamp<int32_t>(antes, 1, Doc.NDibujos);
            int16_t q = 0;
            Quiloma_Lee1(q);
            Arbol_de_Trabajo();
            return;
        }

        const Planos_Colocacion c = Planos_Hojas_Coloca(n, w, h, u.ancho, u.alto, u.izq, u.inf, r.Filas, r.Columnas);
        Planos_Dibujos_Coloca(s, c.Dibujos, capa);
        int32_t contador = 0;
        // The formats are inserted at a factor relative to 1:1000: a scale of 200 gives 0.2, which
        // goes after the "/" in the block code.
        const QString factor = Formato_Num(Val_Punto(escala) / 1000, 3);
        for (size_t k = 0; k < c.Formatos.size(); ++k) {
            const QString nombre = Bloque_Nombre_Formato(fp.prefijo, fp.papel, escala, contador);
            // A format that cannot be inserted ends the loop, but the sheets already placed stay
            // and Planos_Termina still runs.
            if (!Plano_Formato_Inserta(nombre, fp.papel, escala)) break;
            Formato_Atributos(escala);
            // The format just inserted is taken to be the last drawing of the work. The reference
            // is fetched again on each pass because every insertion can add a drawing.
            auto& t = Doc.Dibujos[Doc.NDibujos].Textos.Texto_Datos;
            // Without an entry 28 the format has no place for both numbers and is left as it is.
            // Otherwise the second of five sheets gets "2" in entry 26 and "5" in entry 28.
            if (t.Limite_Superior() >= 28) {
                t[26].Texto = QString::number(k + 1);
                t[28].Texto = QString::number(hojas);
            }
            Ptos_crea_uno_NXYZC(QString(), c.Formatos[k].x(), c.Formatos[k].y(), 0,
                                QStringLiteral("**") + nombre + u'/' + factor, capa);
        }
        Planos_Termina(silencio);
    });
}

} // namespace qlm
