/*
 * Moves the document from one drawing to another, and adds drawings, looks them up by name and
 * copies a polyline between them. The working arrays W hold the active drawing, so a switch packs
 * them first, then changes Doc.Dibujo_Actual, then unpacks the destination. Anything needed from
 * the drawing being left must be taken out of W before the switch, as the polyline copy does with
 * its coordinates.
 */
#include "model/arbol_navega.h"
#include "work/carga_servicios.h"

#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/arbol_trabajo.h"
#include "work/dibujo_busca_tipo.h"
#include "model/polilineas_crea.h"
#include "platform/dialogo_propiedades.h"
#include "work/ventana.h"
#include "view/redibujo.h"

#include <algorithm>

namespace qlm {

namespace {

bool es_documento(const QString& tipo) { return tipo == tipos::Otros || tipo == QLatin1String("OT"); }

// Packs the drawing being left; a failure of the packing does not stop the switch.
void empaqueta_corta() { Salta_Fallo([] { Quiloma_Haz(); }); }

// The result is what Quiloma_Lee1 returns, which M_Dibujo reads as failure when 0; the value left
// in q is dropped.
int16_t desempaqueta_destino() {
    int16_t q = 0;
    return Quiloma_Lee1(q);
}

} // namespace

void M_Dibujo(const QString& Op, int32_t N) {
    // The naming lambda holds paso by reference, so when called it gives the step reached by then,
    // not the one at the start.
    QString paso = QStringLiteral("1-") + Op;
    Guarda_Procedimiento([&] { return QStringLiteral("M_Dibujo ") + paso; }, [&] {
        int32_t destino = Doc.Dibujo_Actual;
        // "+" and "-" wrap round: with 5 drawings, "+" from 5 gives 1 and "-" from 1 gives 5. An
        // unknown Op keeps the current drawing, which is then packed and loaded again.
        if (Op == u"I") destino = 1;
        else if (Op == u"F") destino = Doc.NDibujos;
        else if (Op == u"D") destino = N;
        else if (Op == u"+") destino = Doc.Dibujo_Actual + 1 > Doc.NDibujos ? 1 : Doc.Dibujo_Actual + 1;
        else if (Op == u"-") destino = Doc.Dibujo_Actual - 1 < 1 ? Doc.NDibujos : Doc.Dibujo_Actual - 1;
        if (destino > Doc.NDibujos) destino = 1;
        // An index below the table would leave the active index naming no drawing while the
        // working arrays still hold the one left: nothing is switched.
        if (destino < 1 || destino > Arbol_Hasta(Doc)) return;
        // Looking at a drawing is no change of the work: what its display fills in (the font a
        // text takes, the points its style works out) is not counted while the work equals its
        // file.
        Sin_Contar_Reparaciones([&] {
            paso = QStringLiteral("2");
            empaqueta_corta();
            // The quick profile belongs to the drawing left: its window goes out of the way, and
            // so does the hover card, which describes an entity of that drawing.
            Carga_Servicios().Perfil_Barra_Oculta();
            Ventana().Informacion_Oculta();
            paso = QStringLiteral("3");
            Deshacer(-1);
            paso = QStringLiteral("4");
            // The index moves after the packing and before the unpacking, because neither call is
            // told which drawing it works on.
            Doc.Dibujo_Actual = destino;
            if (desempaqueta_destino() == 0) return false;
            paso = QStringLiteral("5");
            IVentana& v = Ventana();
            // A document drawing gets the resize and Documento_Cuentas in place of a redraw.
            if (es_documento(Doc.Dibujos[destino].Tipo)) {
                v.Form_Resize();
                Documento_Cuentas();
            } else {
                paso = QStringLiteral("6");
                v.Form_Resize();
                paso = QStringLiteral("7");
                Dibuja(0, 0);
            }
            Deshacer(0);
            return true;
        });
    });
}

// Jumps to the first ("I") or last ("F") drawing, passing over one of type Datos1 at either end.
// With 5 drawings whose first and fifth are Datos1, "I" goes to 2 and "F" to 4. A lone Datos1
// drawing is still reached, since both ends are held at 1.
void Dibujo_Datos1_Navega(const QString& Op) {
    const int32_t n = Arbol_Hasta(Doc);
    if (n < 1) return;
    int32_t ultimo = Doc.NDibujos;
    if (Doc.Dibujos[n].Tipo == tipos::Datos1) --ultimo;
    const int32_t primero = n >= 2 && Doc.Dibujos[1].Tipo == tipos::Datos1 ? 2 : 1;
    empaqueta_corta();
    if (Op == u"I") Doc.Dibujo_Actual = primero;
    else if (Op == u"F") Doc.Dibujo_Actual = std::max<int32_t>(1, ultimo);
    desempaqueta_destino();
    Dibuja(0, 0);
}

QString Dibujos_Cuenta_Tipo(const QString& Tipo) { return Dibujo_Busca_Tipo(Tipo); }

// Numbers 0 to 5 pick a type by place in the table; any other, such as -1, keeps `actual`.
QString Dibujo_Tipo_De_Numero(int32_t tipo, const QString& actual) {
    static const QString* tipos_[] = {&tipos::Planta, &tipos::Longitudinal, &tipos::Perfil,
                                      &tipos::Seccion, &tipos::Planos,       &tipos::Otros};
    return tipo >= 0 && tipo <= 5 ? *tipos_[tipo] : actual;
}

// With exactly one drawing, that one is replaced by a fresh entry taking Tipo1 and Nombre1, and
// the second is added after it, giving 2. With any other count Tipo1 and Nombre1 go unused and
// only the second is added, so 4 become 5. The added drawing becomes the active index.
void Dibujo_Anade_Tipo(int32_t Tipo1, const QString& Nombre1, int32_t Tipo2, const QString& Nombre2) {
    if (Doc.NDibujos == 1) {
        Arreglo<Dibujo> tabla;
        tabla.Redim(1);
        Doc.Dibujos = tabla;
        Doc.NDibujos = 1;
        Doc.Dibujo_Actual = 1;
        Quiloma_Haz();
        Dibujo& d = Doc.Dibujos[1];
        d.Tipo = Dibujo_Tipo_De_Numero(Tipo1, d.Tipo);
        d.Nombre = Nombre1;
    }
    Doc.NDibujos = std::max(0, Doc.NDibujos) + 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujo_Actual = Doc.NDibujos;
    // The reference is taken after Redim_Preserve, since resizing may move the entries.
    Dibujo& d = Doc.Dibujos[Doc.NDibujos];
    d.Tipo = Dibujo_Tipo_De_Numero(Tipo2, d.Tipo);
    d.Nombre = Nombre2;
}

// Gives -1 only with no points, no texts and a single drawing; two drawings give 0 even if both
// are empty.
int16_t Dib_Vacio() { return W.NPuntos == 0 && W.NTex == 0 && Doc.NDibujos == 1 ? -1 : 0; }

// The name must match exactly, capitals included; entries past 32767 are not looked at.
int16_t Dibujo_Existe(const QString& Nombre) {
    const int32_t n = std::min<int32_t>(Arbol_Hasta(Doc), 32767);
    for (int32_t i = 1; i <= n; ++i)
        if (Doc.Dibujos[i].Nombre == Nombre) return -1;
    return 0;
}

// `destino` is emptied first and stays so when there is no drawing to offer or the dialog is not
// accepted, which the caller takes as nothing to copy.
void Propiedades_Pol_a_copiar(int32_t pol, QString& destino) {
    destino.clear();
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Copiar polilínea a otro dibujo:"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Número"), QString::number(pol));
    const int32_t vertices = pol >= 1 && pol <= W.Poli_Datos.Limite_Superior() ? W.Poli_Datos[pol].NVertices : 0;
    d.Anade_Campo(campo::Valor, QStringLiteral("Nº de vértices"), QString::number(vertices));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Copiar en"));
    const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Dibujo de destino:"));
    QStringList entradas;
    for (int32_t i = 1; i <= Arbol_Hasta(Doc); ++i) {
        const Dibujo& r = Doc.Dibujos[i];
        if (r.Tipo == tipos::Datos1) continue;
        // Datos1 drawings are left out, so a place in the list may differ from the drawing's
        // index; the index is therefore written as the last word of the entry.
        const QString e = r.Tipo + QStringLiteral("-> ") + r.Nombre + QStringLiteral("     ") + u' ' + QString::number(i);
        entradas << e;
        d.Anade_Elemento(lista, e);
    }
    if (entradas.isEmpty()) return;
    d.Selecciona(lista, 1);
    d.Mostrar();
    if (!d.Aceptado()) return;
    // List places count from 1 and entradas from 0; an answer that is no number reads as 0 and
    // fails the check.
    const int p = int(d.Lee(lista).toInt());
    if (p >= 1 && p <= entradas.size()) destino = entradas[p - 1];
}

void Polilinea_a_Copiar(int32_t Pol) {
    QString paso = QStringLiteral("3");
    Guarda_Procedimiento([&] { return QStringLiteral("Polilinea_a_Copiar ") + paso; }, [&] {
        if (Pol < 1 || Pol > W.NPol) return;
        const Poli_Datos p = W.Poli_Datos[Pol];
        const int32_t n = p.NVertices;
        Arreglo<double> X, Y, Z;
        X.Redim(n);
        Y.Redim(n);
        Z.Redim(n);
        paso = QStringLiteral("4");
        // Coordinates are carried over rather than point indices, which mean nothing in the
        // destination's own point table.
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t k = p.Vertices[j];
            X[j] = W.PtoX[k];
            Y[j] = W.PtoY[k];
            Z[j] = W.PtoZ[k];
        }
        paso = QStringLiteral("5");
        QString destino;
        Propiedades_Pol_a_copiar(Pol, destino);
        // The entry ends in the drawing's whole index (not only its last three digits): a
        // cancelled dialog names none and nothing is copied.
        paso = QStringLiteral("6");
        // Only the last word is read, so a name with spaces or digits does no harm: an entry
        // ending in "Eje 12      3" gives 3.
        const QString numero = destino.trimmed().section(u' ', -1);
        bool ok = false;
        const int32_t i = numero.toInt(&ok);
        if (destino.isEmpty() || !ok || i < 1 || i > Arbol_Hasta(Doc)) return;
        paso = QStringLiteral("7");
        M_Dibujo(QStringLiteral("D"), i);
        // M_Dibujo can return without switching; going on would add the polyline to the drawing
        // being left.
        if (Doc.Dibujo_Actual != i) return;
        paso = QStringLiteral("8");
        Poli_crea_con_XYZ(n, X, Y, Z);
        paso = QStringLiteral("9");
        // Whatever M_Dibujo drew came before the new polyline existed, so the view is drawn again.
        Dibuja(0, 0);
        paso = QStringLiteral("10");
    });
}

} // namespace qlm
