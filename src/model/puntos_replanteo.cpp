/*
 * Turns a choice of points into a polar stake-out listing and opens it as a document drawing. The
 * by-layer and by-code commands only fill the shared selection. Replantea later reads that
 * selection, brings in bases from the main plan drawing when the active one has none, asks for
 * base and orientation, and hands plain point numbers to the listing kernel. The kernel works only
 * on its arguments, whereas the commands act on the active drawing W and the document Doc. A step
 * that is cancelled or finds nothing shows up as flag -1, base 0 or an empty listing, which the
 * caller must test.
 */
#include "model/puntos_replanteo.h"
#include "work/orden_servicios.h"

#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/puntos_seleccion.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "model/bases_propiedades.h"
#include "view/redibujo.h"
#include "work/ventana.h"

namespace qlm {

namespace {

const QString Sub_Replanteo = QStringLiteral("Replanteo");
const QString Titulo_Replanteo = QStringLiteral("Replantear");
const QString CRLF = QStringLiteral("\r\n");

// The selection becomes the points for which `toma` holds.
template <class F>
int32_t selecciona(F&& toma) {
    Sel_Anula();
    auto& s = Seleccion;
    // Sized for every point of the drawing, so the count cannot run past the array even when
    // `toma` accepts them all.
    s.SelPto.Redim(W.NPuntos);
    s.NSelPto = 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (toma(i)) s.SelPto[++s.NSelPto] = i;
    return s.NSelPto;
}

// Copies the bases of the main plan drawing when the active drawing has none.
void copia_bases_de_planta() {
    // A single base in the active drawing is enough to leave it as it is; nothing is merged with
    // the plan's bases.
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (Es_Base(W.PtoNum[i])) return;
    const int32_t planta = Planta_Obra_Lineal();
    // With no valid plan drawing, or when it is the active one, there is nothing to copy from.
    if (planta < 1 || planta > Doc.NDibujos || planta == Doc.Dibujo_Actual) return;
    const Conjunto_Puntos& d = Doc.Dibujos[planta].Puntos;
    Capas_crea(QStringLiteral("Bases Replanteo"), -1, 255, 0, 0, 0, -1, 0);
    int32_t capa = 0;
    // The layer is looked up again by name because Punto_crea wants its number; if several share
    // the name, the last one is used.
    for (int32_t k = 1; k <= W.NCapas; ++k)
        if (W.Capa_Datos[k].Nombre == QLatin1String("Bases Replanteo")) capa = k;
    int32_t n = 0;
    // Bounded by both the count and the real end of the name array, so a shorter array is not read
    // past its end.
    const int32_t hasta = std::min(d.NPuntos, d.PtoNum.Limite_Superior());
    for (int32_t i = 1; i <= hasta; ++i) {
        if (!Es_Base(d.PtoNum[i])) continue;
        Punto_crea(d.PtoNum[i], d.PtoX[i], d.PtoY[i], d.PtoZ[i], d.PtoCod[i], capa);
        ++n;
    }
    if (n > 0)
        MsgBox(QStringLiteral("Se han copiado en el dibujo actual ") + QString::number(n) +
                   QStringLiteral(" Bases de Replanteo de la planta principal "),
               msg::Ok | msg::Informacion, QStringLiteral("Bases de Replanteo"));
}

} // namespace

bool Es_Base(const QString& nombre) {
    // The plus sign counts only at the start, the at sign anywhere: "+B125" and "E@1" are bases,
    // "B+125" is not.
    return nombre.startsWith(QLatin1Char('+')) || nombre.contains(QLatin1Char('@'));
}

QString Replanteo_Listado(const Trabajo& t, int32_t b, int32_t o, const std::vector<int32_t>& puntos) {
    double a0 = 0, d0 = 0;
    // The heading carries the azimuth and distance from base to orientation. Each point below gets
    // its own azimuth from the same base, not an angle measured from the orientation. `b` and `o`
    // are used as indices unchecked, so the caller must pass valid ones.
    Azimut_Distancia(t.PtoX[b], t.PtoY[b], t.PtoX[o], t.PtoY[o], a0, d0);
    QString r;
    r += QStringLiteral("   Replanteo:") + CRLF + CRLF;
    r += QStringLiteral("   Punto Base  =  ") + t.PtoNum[b] + QStringLiteral("    Nº ") + QString::number(b) + CRLF;
    r += QStringLiteral("   Orientacion =  ") + t.PtoNum[o] + QStringLiteral("    Nº ") + QString::number(o) +
         QStringLiteral("\t Ángulo = ") + Formato_Num(a0, 5) + QStringLiteral("\t   D.reducida = ") +
         Formato_Num(d0, 3) + CRLF + CRLF;
    r += QStringLiteral("   Nº   Nombre            X            Y            Z        Ángulo     D.reduc.         "
                        "     Código") +
         CRLF;
    r += QStringLiteral("   ---  ------       -----------   -----------    -------    -------   --------      "
                        "---------------------------") +
         CRLF;
    for (int32_t i : puntos) {
        double a = 0, d = 0;
        Azimut_Distancia(t.PtoX[b], t.PtoY[b], t.PtoX[i], t.PtoY[i], a, d);
        r += QString::number(i).rightJustified(6) + QLatin1Char('\t') + t.PtoNum[i].leftJustified(10) +
             Formato_Num(t.PtoX[i], 3, 10) + Formato_Num(t.PtoY[i], 3, 10) + Formato_Num(t.PtoZ[i], 3, 7) +
             Formato_Num(a, 3, 7) + Formato_Num(d, 3, 7) + QStringLiteral("      ") + t.PtoCod[i] + CRLF;
    }
    return r;
}

void Replanteo_por_Capa(int16_t& flag) {
    // Set before the guarded body and changed to 0 only by its last statement, so each early
    // return leaves -1.
    flag = -1;
    Guarda_Procedimiento(QStringLiteral("Replanteo_por_Capa"), [&] {
        int32_t capa = int32_t(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("Capa"), W.CapaActual)));
        // The stored number may not exist in this drawing: with 12 stored and 5 layers, the
        // current layer is taken instead.
        if (capa > W.NCapas || capa < 1) capa = W.CapaActual;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Replanteo por Capa"));
        const int l = d.Anade_Campo(campo::Lista, QStringLiteral("Elije la capa"));
        for (int32_t k = 1; k <= W.NCapas; ++k) d.Anade_Elemento(l, W.Capa_Datos[k].Nombre);
        d.Selecciona(l, W.CapaActual);
        d.Mostrar();
        if (d.Cancelado()) return;
        if (d.Aceptado()) {
            // The layers were added to the list in order from 1, so the position chosen is the
            // layer number itself.
            capa = int32_t(Val_Punto(d.Lee(1)));
            Ajuste_Guarda(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("Capa"), capa);
        }
        if (selecciona([&](int32_t i) { return W.PtoCapa[i] == capa; }) == 0) {
            MsgBox(QStringLiteral("No hay puntos en la capa ") + QString::number(capa), msg::Ok | msg::Informacion,
                   Titulo_Replanteo);
            return;
        }
        flag = 0;
    });
}

void Replanteo_por_Codigo(int16_t& flag) {
    flag = -1;
    Guarda_Procedimiento(QStringLiteral("Replanteo_por_Codigo"), [&] {
        QString codigo = Ajuste_Lee(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("Codigo"), QString());
        bool exacto = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("Cincide"), 0)) != 0;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Replanteo por Código"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Código"), codigo);
        d.Anade_Campo(campo::Casilla, QStringLiteral("Coincidencia exacta"), QStringLiteral("1"));
        d.Mostrar();
        if (d.Cancelado()) return;
        if (d.Aceptado()) {
            codigo = d.Lee(1);
            exacto = d.Lee(2) == QLatin1String("1");
            Ajuste_Guarda(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("Codigo"), codigo);
            Ajuste_Guarda(Grupo_Quiloma, Sub_Replanteo, QStringLiteral("'Cincide"), exacto);
        }
        // An exact match ignores outer blanks but respects case; otherwise the code may stand
        // anywhere in either case, so "arb" finds "ARBOL 3". Only the given text is prepared here;
        // `toma` treats each point's code the same way.
        const QString dado = exacto ? codigo.trimmed() : codigo.toUpper();
        const auto toma = [&](int32_t i) {
            return exacto ? W.PtoCod[i].trimmed() == dado : W.PtoCod[i].toUpper().contains(dado);
        };
        if (selecciona(toma) == 0) {
            MsgBox(QStringLiteral("No encunetro puntos con el codigo ") + codigo + QStringLiteral(" en los puntos"),
                   msg::Ok | msg::Informacion, Titulo_Replanteo);
            return;
        }
        flag = 0;
    });
}

void Replanteo_Bases(int32_t& base, int32_t& orientacion, int32_t cuenta) {
    // Only the base is cleared; `orientacion` keeps the caller's value when nothing is chosen, so
    // the base is the one to test.
    base = 0;
    // Maps a position in either dialog list back to a point number; both lists are filled from it
    // in the same order.
    std::vector<int32_t> bases;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (Es_Base(W.PtoNum[i])) bases.push_back(i);
    if (bases.empty()) {
        MsgBox(QStringLiteral("No encuentro ninguna base") + CRLF +
                   QStringLiteral("Debes poner un signo <+> en el nombre del punto que quieres que se una base") + CRLF +
                   QStringLiteral("Ejemplo <+B125>"),
               msg::Ok | msg::Informacion, Titulo_Replanteo);
        return;
    }
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Replantear:"));
    d.Anade_Campo(campo::Entero, QStringLiteral("Puntos a Replantear"), QString::number(cuenta));
    const int lb = d.Anade_Campo(campo::Lista, QStringLiteral("Base "));
    for (int32_t i : bases) d.Anade_Elemento(lb, W.PtoNum[i] + QStringLiteral("       Nº ") + QString::number(i));
    const int lo = d.Anade_Campo(campo::Lista, QStringLiteral("Orientación "));
    for (int32_t i : bases) d.Anade_Elemento(lo, W.PtoNum[i] + QStringLiteral("       Nº ") + QString::number(i));
    d.Selecciona(lb, 1);
    // The second base is proposed as orientation; with a single base, both lists start on that
    // same point.
    d.Selecciona(lo, bases.size() >= 2 ? 2 : 1);
    d.Mostrar();
    if (d.Cancelado() || !d.Aceptado()) return;
    const int b = d.Lee(lb).toInt(), o = d.Lee(lo).toInt();
    // List positions count from 1 while the vector counts from 0. Text that is no number reads as
    // 0 and is turned away here too.
    if (b < 1 || b > int(bases.size()) || o < 1 || o > int(bases.size())) return;
    base = bases[size_t(b - 1)];
    orientacion = bases[size_t(o - 1)];
}

void Replantea(QString& listado) {
    Guarda_Procedimiento(QStringLiteral("Replantea"), [&] {
        if (W.NPuntos > 32000) {
            MsgBox(QStringLiteral("En esta version el limite es de 32000 puntos a replantear"), msg::Ok | msg::Critico,
                   QStringLiteral("Replantear:"));
            return;
        }
        // Taken before any bases are copied in, so those copies do not end up among the points
        // listed.
        const std::vector<int32_t> puntos = Puntos_De_Seleccion();
        if (puntos.empty()) {
            MsgBox(QStringLiteral("No hay puntos seleccionados"), msg::Ok | msg::Critico, QStringLiteral("Replantear:"));
            return;
        }
        copia_bases_de_planta();
        int32_t b = 0, o = 0;
        Replanteo_Bases(b, o, int32_t(puntos.size()));
        if (b == 0) return;
        listado = Replanteo_Listado(W, b, o, puntos);
    });
}

void Bases_crear() {
    for (;;) {
        Base_Datos b;
        int16_t cancela = 0;
        Bases_propiedades(b, cancela);
        if (cancela == -1) break;
        // The layer comes first because the point is then created on W.CapaActual, which must
        // already be the base's layer.
        Capas_crea(b.capa, -1, b.color, 0, -1, 0, -1, 0);
        Punto_crea(b.nombre, b.x, b.y, b.z, b.codigo, W.CapaActual);
        Dibuja(0, 0);
    }
    Orden_Servicios().Orden_Termina(0);
}

void Replanteo_Inicia() {
    QString listado;
    Replantea(listado);
    if (listado.isEmpty()) {
        Orden_Servicios().Orden_Termina(0);
        return;
    }
    // The drawing has to be added before it is named, since the name goes to whichever drawing is
    // current at that moment.
    Anade_Otros();
    Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QStringLiteral("Replanteo 1");
    Fichero_Estado.Texto_Documento = listado;
    Ventana().Text1_Pon(listado);
}

} // namespace qlm
