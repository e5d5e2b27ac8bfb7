/*
 * Runs the volume command from the user's choice of two plan drawings to the finished result. The
 * choices gathered in an Eleccion_Volumen, by dialog or from the arguments, steer the whole run.
 * The active drawing is packed into its record first, because the calculation reads both models
 * from Doc.Dibujos and not from the working data W. The resulting mesh then feeds a new drawing,
 * its labels and a text document. The polyline variant clips the active model, goes through the
 * same command and puts the record back afterwards.
 */
#include "terrain/volumen_2_mdt.h"

#include "core/claves.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "work/sumar_dibujo.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/mdt_estado.h"
#include "terrain/triang_pol.h"
#include "terrain/volumenes_estado.h"

#include <vector>

namespace qlm {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Seccion_Volumen = QStringLiteral("Volumen");
// Above this many grid positions the grid would not fit in memory.
constexpr int64_t Posiciones_Maximas = 40'000'000;

// Red goes in the lowest byte: rgb(64, 129, 0) gives 64 + 256 * 129 = 33088. Nothing is clamped,
// so each part must lie in 0 to 255 or it spills into the next one.
int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// What the dialogs answer.
struct Eleccion_Volumen {
    // Indices into Doc.Dibujos, counted from 1; 0 means not chosen yet. They are not positions in
    // a dialog's list.
    int32_t inicial = 0, final = 0;
    double celda = 2, altura = 2;
    QString nombre;
    bool listado = false;
};

QString nombre_dibujo(int32_t i) { return Doc.Dibujos[i].Nombre; }

// The plan drawings in work order; a drawing without kind becomes a plan drawing.
std::vector<int32_t> plantas() {
    std::vector<int32_t> r;
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        Dibujo& d = Doc.Dibujos[i];
        // This writes to the document itself, so the kind stays set even when the user cancels the
        // dialog that asked for the list.
        if (d.Tipo.isEmpty()) d.Tipo = tipos::Planta;
        if (d.Tipo == tipos::Planta) r.push_back(i);
    }
    return r;
}

// The result fields shared by both dialogs (4 to 8).
struct Campos_Resultado {
    int celda, nombre, altura, listado;
};
// Call it once the three model fields are in place, since fields are numbered in the order they
// are added. The "Resultados:" label takes a number too, but it is not kept because nothing is
// read from it.
Campos_Resultado campos_resultado(Dialogo_Propiedades& d, const Eleccion_Volumen& e, const QString& nombre) {
    Campos_Resultado c;
    c.celda = d.Anade_Campo(campo::Numero, QStringLiteral("Intervalo de cálculo"), Texto_General(e.celda));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Resultados:"));
    c.nombre = d.Anade_Campo(campo::Texto, QStringLiteral("Nombre Dibujo"), QStringLiteral("Vol - ") + nombre);
    c.altura = d.Anade_Campo(campo::Numero, QStringLiteral("Altura rotulación"), Texto_General(e.altura));
    c.listado = d.Anade_Campo(campo::Casilla, QStringLiteral("Crea listado medición"), QStringLiteral("No"));
    return c;
}
void lee_resultado(const Dialogo_Propiedades& d, const Campos_Resultado& c, Eleccion_Volumen& e) {
    e.celda = Val_Punto(d.Lee(c.celda));
    e.nombre = d.Lee(c.nombre);
    e.altura = Val_Punto(d.Lee(c.altura));
    // The box starts with the text "No" but is compared with "1"; any other answer leaves the
    // listing out.
    e.listado = d.Lee(c.listado) == QLatin1String("1");
}

// The two-model dialog; false when the run stops.
bool dialogo_dos_mdt(Eleccion_Volumen& e) {
    const QString titulo = QStringLiteral("Volumen entre dos MDT:");
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona MDT:"));
    const int inicial = d.Anade_Campo(campo::Lista, QStringLiteral("Terreno inicial"));
    const std::vector<int32_t> p = plantas();
    for (size_t k = 0; k < p.size(); ++k)
        d.Anade_Elemento(inicial, QString::number(k + 1) + QStringLiteral(" - ") + nombre_dibujo(p[k]));
    // The check comes before any selection, so the code below can count on p having at least two
    // entries, p.back() included.
    if (p.size() < 2) {
        MsgBox(QStringLiteral("Necesitas dos MDT"), msg::Critico, titulo);
        return false;
    }
    d.Selecciona(inicial, 1);
    const int final = d.Anade_Campo(campo::Lista, QStringLiteral("Terreno final"));
    for (size_t k = 0; k < p.size(); ++k)
        d.Anade_Elemento(final, QString::number(k + 1) + QStringLiteral(" - ") + nombre_dibujo(p[k]));
    // The final model defaults to the last entry, or to the active drawing when that is in the
    // list beyond the first entry, which is already the initial default. With p = {1, 3, 5},
    // active drawing 3 gives position 2, while active drawing 1 leaves position 3.
    int pos = int(p.size());
    for (size_t k = 1; k < p.size(); ++k)
        if (p[k] == Doc.Dibujo_Actual) pos = int(k) + 1;
    d.Selecciona(final, pos);
    const Campos_Resultado c = campos_resultado(d, e, nombre_dibujo(p.back()));
    d.Seccion(-1);
    d.Mostrar();
    if (!d.Aceptado()) return false;
    // The answers are list positions counted from 1. Text that is no number becomes 0 and stops
    // the run without a message, before p is indexed.
    const int a = d.Lee(inicial).toInt(), b = d.Lee(final).toInt();
    if (a < 1 || b < 1 || a > int(p.size()) || b > int(p.size())) return false;
    e.inicial = p[size_t(a - 1)];
    e.final = p[size_t(b - 1)];
    lee_resultado(d, c, e);
    if (e.inicial == e.final) {
        MsgBox(QStringLiteral("Los dos MDT tienen que ser diferentes"), msg::Critico, titulo);
        return false;
    }
    return true;
}

// The dialog of the model inside a polyline: drawing `a` is the final model.
bool dialogo_poligono(int32_t a, Eleccion_Volumen& e) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Volumen MDT y POl:"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona MDT:"));
    const int inicial = d.Anade_Campo(campo::Lista, QStringLiteral("Terreno inicial"));
    std::vector<int32_t> otros;
    for (int32_t i : plantas())
        if (i != a) {
            // Filled in step with the list, so position k in the dialog is otros[k - 1]. With
            // drawings 1, 2, 3 and a = 2, position 2 means drawing 3.
            otros.push_back(i);
            d.Anade_Elemento(inicial, nombre_dibujo(i));
        }
    if (otros.empty()) {
        MsgBox(QStringLiteral("Necesitas dos MDT"), msg::Critico, QStringLiteral("Volumen MDT y Pol:"));
        return false;
    }
    d.Selecciona(inicial, 1);
    // Shown for information: the answer is not read back, and e.final is taken from `a`.
    d.Anade_Campo(campo::Texto, QStringLiteral("Terreno final"), nombre_dibujo(a));
    const Campos_Resultado c = campos_resultado(d, e, nombre_dibujo(a));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    const int k = d.Lee(inicial).toInt();
    if (k < 1 || k > int(otros.size())) return false;
    e.inicial = otros[size_t(k - 1)];
    e.final = a;
    lee_resultado(d, c, e);
    return true;
}

// A drawing without a model stops the run with the model guard's message.
bool tiene_mdt(int32_t i) {
    if (Hay_Triangulos(Doc.Dibujos[i].Triangulos)) return true;
    MsgBox(QStringLiteral("No hay MDT creado"), msg::Informacion,
           QStringLiteral("Volumen:") + nombre_dibujo(i) + QStringLiteral(" no tiene MDT creado"));
    return false;
}

// The result drawing: the nodes with their difference as height, classed into level, fill and cut
// by that difference rounded to centimetres, the grid triangles, and the three labels.
void dibujo_resultado(const Volumen_Malla& v, const Eleccion_Volumen& e, const Volumen_Textos& tx) {
    const Malla_Rejilla& g = v.Malla;
    const int32_t n = g.Nodos();
    M_Anade_planta(e.nombre, 0);
    Borra_Todo();
    // The order of these three layers matters: the points below are filed by number as 1 level, 2
    // fill and 3 cut.
    Capas_crea(QStringLiteral("Terreno"), -1, rgb(64, 129, 0), 0, -1, 0, 0, 0);
    Capas_crea(QStringLiteral("Terraplen"), -1, rgb(0, 0, 255), 0, -1, 0, 0, 0);
    Capas_crea(QStringLiteral("Desmonte"), -1, rgb(255, 0, 0), 0, -1, 0, 0, 0);
    Trabajo& w = W;
    Ptos_Redim(n);
    // Nodes count from 1, so the mesh must hold at least one; Volumen_2_MDT returns before this
    // call when it holds none.
    double xmin = g.X[1], ymin = g.Y[1];
    for (int32_t i = 1; i <= n; ++i) {
        const double d = v.D[size_t(i)], zf = v.Zf[size_t(i)];
        w.PtoNum[i] = QString::number(i);
        w.PtoX[i] = g.X[size_t(i)];
        w.PtoY[i] = g.Y[size_t(i)];
        // The point shows the difference to centimetres; the volume used it whole.
        double z = Val_Punto(Formato_Num(d, 3));
        // A formatted value strictly between these limits becomes exactly 0, so the sign tests
        // below file the point as level.
        if (z > -0.01 && z < 0.01) z = 0;
        w.PtoZ[i] = z;
        // The code shows the final height and then the initial one, recovered as zf - d: zf = 105
        // and d = 2 give 103. Off the initial model both stored values are 0.
        w.PtoCod[i] = Formato_Num(zf, 3) + QStringLiteral(" - ") + Formato_Num(zf - d, 3);
        w.PtoCapa[i] = int16_t(z < 0 ? 3 : z > 0 ? 2 : 1);
        xmin = std::min(xmin, g.X[size_t(i)]), ymin = std::min(ymin, g.Y[size_t(i)]);
    }
    const int32_t nt = int32_t(g.Triangulos.size());
    // NTri is the last index of arrays that start at 0, not a count: one triangle gives 0 and none
    // gives -1. The array limits are held at 0 or more for that last case.
    w.NTri = nt - 1;
    w.Tri1.Redim(std::max(nt - 1, 0)), w.Tri2.Redim(std::max(nt - 1, 0)), w.Tri3.Redim(std::max(nt - 1, 0));
    for (int32_t t = 0; t < nt; ++t) {
        w.Tri1[t] = g.Triangulos[size_t(t)][0];
        w.Tri2[t] = g.Triangulos[size_t(t)][1];
        w.Tri3[t] = g.Triangulos[size_t(t)][2];
    }
    Capas_crea(QStringLiteral("Volumen"), -1, rgb(255, 255, 255), 0, -1, 0, 0, 0);
    const double h = e.altura;
    // The labels hang from the lower left corner of the nodes, one and a half text heights apart:
    // with h = 2 they stand 3, 6 and 9 below ymin.
    Crea_Texto(tx.Titulo, xmin, ymin - 1.5 * h, 0, h, QString(), 0, 0);
    Crea_Texto(tx.Terraplen, xmin, ymin - 3 * h, 0, h, QString(), 0, 0);
    Crea_Texto(tx.Desmonte, xmin, ymin - 4.5 * h, 0, h, QString(), 0, 0);
}

} // namespace

Volumen_Textos Volumen_Rotulos(const QString& final, const QString& inicial, double celda, const Volumen_Totales& t) {
    Volumen_Textos r;
    r.Titulo = QStringLiteral("Volumen entre ") + final + QStringLiteral(" y ") + inicial + QStringLiteral(" (cada ") +
               Formato_Num(celda, 2) + QStringLiteral(" metros)");
    // The padding after the two names differs by one space, so the equals signs line up.
    r.Terraplen = QStringLiteral("Terraplen  =  ") + Formato_Num(t.Volumen_Terraplen, 3, 10) + QStringLiteral(" m3  ") +
                  Formato_Num(t.Superficie_Terraplen, 2, 10) + QStringLiteral(" m2");
    r.Desmonte = QStringLiteral("Desmonte   =  ") + Formato_Num(t.Volumen_Desmonte, 3, 10) + QStringLiteral(" m3  ") +
                 Formato_Num(t.Superficie_Desmonte, 2, 10) + QStringLiteral(" m2");
    r.Resumen = r.Titulo + CRLF + CRLF + r.Terraplen + CRLF + r.Desmonte;
    return r;
}

QString Volumen_Listado_Filas(const Volumen_Malla& v) {
    const QChar tab(u'\t');
    QString s = QStringLiteral("Número  \tSuperf.\tDistanc.\tTerrapl.\tDesmonte\tTotal D\tTotal T") + CRLF;
    s.reserve(qsizetype(v.H.size()) * 48 + s.size());
    double terraplen = 0, desmonte = 0;
    for (size_t t = 0; t < v.H.size(); ++t) {
        // h is minus the mean difference (final less initial) at the three corners: positive is
        // cut, negative is fill. With h = -0.5 and a = 2, a volume of 1 goes to fill. H and A must
        // be of equal length, as Volumen_Prismas leaves them.
        const double h = v.H[t], a = v.A[t], vol = std::abs(h) * a;
        s += QString::number(t) + tab + Formato_Num(h, 3, 5) + tab + Formato_Num(a, 2, 5) + tab;
        if (h > 0) {
            // The running totals add unrounded volumes, so they may differ in the last digit from
            // a sum of the printed rows.
            desmonte += vol;
            s += Formato_Num(vol, 3, 5) + tab + tab + Formato_Num(desmonte, 3, 5);
        } else if (h < 0) {
            terraplen += vol;
            s += tab + Formato_Num(vol, 3, 5) + tab + tab + Formato_Num(terraplen, 3, 5);
        } else {
            s += QStringLiteral("0.00\t0.00\t") + Formato_Num(terraplen, 3, 5);
        }
        s += CRLF;
    }
    return s;
}

// The null pointer, not empty text, selects the short form.
QString Volumen_Documento(const Volumen_Textos& t, const Volumen_Totales& s, const QString* filas) {
    if (!filas) return t.Resumen + CRLF + CRLF;
    return *filas + CRLF + CRLF + QStringLiteral("\tVolumen en Desmonte  = ") + Formato_Num(s.Volumen_Desmonte, 3, 5) +
           CRLF + QStringLiteral("\tVolumen en Terraplen = ") + Formato_Num(s.Volumen_Terraplen, 3, 5) + CRLF;
}

void Volumen_2_MDT(int32_t a, int32_t b) {
    Guarda_Procedimiento(QStringLiteral("Volumen_2_MDT "), [&] {
        // Cleared before anything can stop the run, so an abandoned run leaves zeros instead of
        // the previous figures.
        Volumenes.Totales = Volumen_Totales{};
        Eleccion_Volumen e;
        e.altura = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Seccion_Volumen, QStringLiteral("H Rotulac"), 2));
        e.celda = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Seccion_Volumen, QStringLiteral("Intervalo"), 2));
        if (a == 0) {
            if (!dialogo_dos_mdt(e)) return;
        } else if (a >= 1) {
            if (a > Doc.NDibujos || !dialogo_poligono(a, e)) return;
        } else {
            if (b < 1 || b > Doc.NDibujos || Doc.NDibujos < 2) return;
            e.inicial = b;
            e.final = Doc.NDibujos;
            e.nombre = QStringLiteral("Vol - ") + nombre_dibujo(b);
        }
        const QString titulo = a == 0 ? QStringLiteral("Volumen entre dos MDT:") : QStringLiteral("Volumen MDT y Pol:");
        // Written as a negation so that a value that is not a number is refused too.
        if (!(e.celda > 0)) {
            MsgBox(QStringLiteral("El intervalo de cálculo tiene que ser mayor que cero"), msg::Critico, titulo);
            return;
        }
        // Only dialog answers are remembered. They are saved before the models are checked, so
        // they survive a run that stops below.
        if (a >= 0) {
            Ajuste_Guarda(Grupo_Quiloma, Seccion_Volumen, QStringLiteral("H Rotulac"), e.altura);
            Ajuste_Guarda(Grupo_Quiloma, Seccion_Volumen, QStringLiteral("Intervalo"), e.celda);
        }
        // The records are read as they stand: the active drawing is packed first.
        Quiloma_Haz1();
        if (!tiene_mdt(e.final) || !tiene_mdt(e.inicial)) return;
        // These are references into Doc.Dibujos, and the calculation is their last use. Keep them
        // out of the code after dibujo_resultado, which adds a drawing.
        const Dibujo& df = Doc.Dibujos[e.final];
        const Dibujo& di = Doc.Dibujos[e.inicial];
        // Positions grow with the square of the fineness: an extent of 10000 by 10000 needs about
        // 25 million at interval 2, which passes, and about 100 million at interval 1, which is
        // refused before the grid is built.
        if (Rejilla_Sobre(Modelo_De(df), e.celda).Total() > Posiciones_Maximas) {
            MsgBox(QStringLiteral("El intervalo de cálculo es demasiado pequeño para la extensión del MDT ") +
                       nombre_dibujo(e.final),
                   msg::Critico, titulo);
            return;
        }
        Volumen_Malla v;
        {
            Proceso_En_Curso p(QStringLiteral("Calculando el volumen de 2 MDT"));
            v = Volumen_Entre_Modelos(Modelo_De(df), Modelo_De(di), e.celda);
        }
        if (v.Malla.Nodos() < 1) return;
        Volumenes.Totales = v.Totales;
        const Volumen_Textos tx = Volumen_Rotulos(nombre_dibujo(e.final), nombre_dibujo(e.inicial), e.celda, v.Totales);
        {
            Proceso_En_Curso p(QStringLiteral("Creando malla.."));
            dibujo_resultado(v, e, tx);
        }
        Trabajo& w = W;
        w.Ver_Flags.Puntos_Ver() = 0;
        Perfil_Bloque& pb = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque;
        pb.Texto = QStringLiteral("Volumen");
        pb.Valores[1] = 0;
        pb.Valores[3] = v.Totales.Volumen_Terraplen;
        pb.Valores[4] = v.Totales.Volumen_Desmonte;
        w.Ver_Flags.Terreno.MDT_Coloreado = 1;
        Quiloma_Haz();
        // Kept because the listing document is added later, and the result must be found again by
        // index to be made active.
        const int32_t resultado = Doc.Dibujo_Actual;
        if (a >= 1) {
            int32_t fuente = a;
            int16_t con_mdt = 0;
            Sumar_Dibujo(fuente, con_mdt, -1, 0, 0);
            Doc.Dibujos[resultado].Perfil_Bloque.Valores[1] = 0;
        }
        auto& t = w.Ver_Flags.Terreno;
        t.Mapa_Pendientes = 0;
        w.Ver_Flags.Puntos_Ver() = 0;
        t.MDT_Ver = 0;
        t.MDT_Coloreado_Opcion = 0;
        t.MDT_Metodo = 3;
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = 1;
        w.Ver_Flags.Textos_Ver() = 1;
        Quiloma_Haz();
        const QString filas = e.listado ? Volumen_Listado_Filas(v) : QString();
        QString doc_nombre;
        M_crea_Otro(Volumen_Documento(tx, v.Totales, e.listado ? &filas : nullptr), doc_nombre);
        Quiloma_Haz();
        // The result drawing ends active, fitted to its extent at the next redraw; the work tree
        // and its labels name it rather than the listing just added.
        Doc.Dibujo_Actual = resultado;
        // Reads the result's record back into W, so it has to follow the change of Dibujo_Actual.
        int16_t q = 0;
        Quiloma_Lee1(q);
        W.Vista_Estado = Vista_Estado{};
        Arbol_de_Trabajo();
        Clave_Guarda(QStringLiteral("Tierras"), QStringLiteral("1"));
    });
}

void Volumen_MDT_Pol(int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Volumen_MDT_Pol"), [&] {
        if (pol < 1 || pol > W.NPol) return;
        // Packs pending work into the record first, so the copy taken below is current.
        Quiloma_Haz1();
        const int32_t activo = Doc.Dibujo_Actual;
        const Dibujo copia = Doc.Dibujos[activo];
        MDT_Estado.Tri_Borra_Interior = 0;
        Triang_Elim_Ext_pol(pol, 0, -1);
        // The command packs the active drawing again, which carries the clipped triangles from W
        // into the record it measures.
        Volumen_2_MDT(activo, 0);
        // The clipping lasts for the run only.
        Doc.Dibujos[activo] = copia;
        // Still active means the run stopped early and W holds the clipped model, so it is
        // reloaded from the restored record. After a complete run W holds the result drawing and
        // is left alone.
        if (Doc.Dibujo_Actual == activo) {
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
    });
}

} // namespace qlm
