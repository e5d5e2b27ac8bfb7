/*
 * Writes the active drawing to a DXF file by changing the work in memory for the export and then
 * putting it back. DXF_Exporta copies Doc and the change counters, adds the derived data, asks for
 * the options and sends tables, block definitions and entities, in that order, through one
 * Escritor_DXF. W holds one drawing at a time, so visiting a block replaces its contents, and the
 * active drawing has to be read again before its own data are used. Leaving the export early, by
 * cancelling or otherwise, still leads to the restoring step.
 */
#include "commands/dxf_exporta.h"

#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/registros.h"
#include "work/proceso.h"
#include "exchange/dxf_bloques.h"
#include "exchange/dxf_familias.h"
#include "exchange/dxf_perfil.h"
#include "kernels/escritor_dxf.h"
#include "view/bloques_codigo.h"
#include "model/capas_nombres.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "road/eje_ordenes.h"
#include "terrain/curvado.h"
#include "terrain/mdt_pol.h"
#include "work/pintores_estado.h"
#include "view/redibujo_ligero.h"

#include <QPointF>
#include <QSaveFile>
#include <QSet>
#include <vector>

namespace qlm {

namespace {

// The starting values are also the answer to a cancelled dialog: aceptado stays false, and the
// caller must test it before using the rest.
struct Eleccion {
    bool aceptado = false;
    bool puntos = false, polilineas = false, triangulos = false, curvas = false, textos = false, bloques = false,
         flechas = false, rotulos = false, tres_d = false;
    double altura = 1;
};

bool si(const QString& v) { return v == QLatin1String("1"); }

// The writer's options: what to export, with the counts of the drawing, heights or not, and the
// point labels.
void pide_opciones(Eleccion& o, int32_t nrefs) {
    const Trabajo& w = W;
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Exportar DXF"));
    // Adds a check box and returns its field index, which is needed later to read the answer. A
    // negative n means there is no count to show: "Puntos" with 12 becomes "Puntos (12)", with -1
    // it stays "Puntos".
    auto casilla = [&](const QString& texto, int64_t n, bool valor) {
        const QString r = n >= 0 ? texto + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : texto;
        return d.Anade_Campo(campo::Casilla, r, valor ? QStringLiteral("1") : QStringLiteral("0"));
    };
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Entidades"));
    const int c_pun = casilla(QStringLiteral("Puntos"), w.NPuntos, o.puntos);
    const int c_pol = casilla(QStringLiteral("Polilíneas"), w.NPol, o.polilineas);
    // A negative NTri is shown as 0, since passing it on would make the count disappear from the
    // label.
    const int c_tri = casilla(QStringLiteral("Triángulos"), std::max(w.NTri, 0), o.triangulos);
    const int c_cur = casilla(QStringLiteral("Curvas de nivel"), w.Curvado_Datos.NCurvas, o.curvas);
    const int c_tex = casilla(QStringLiteral("Textos"), w.NTex, o.textos);
    const int c_blo = casilla(QStringLiteral("Bloques"), nrefs, o.bloques);
    const int c_fle = casilla(QStringLiteral("Flechas de pendiente"), -1, o.flechas);
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Opciones"));
    const int c_3d = casilla(QStringLiteral("Cotas Z (3D)"), -1, o.tres_d);
    const int c_rot = casilla(QStringLiteral("Rótulos de los puntos (número y código)"), -1, o.rotulos);
    const int c_alt = d.Anade_Campo(campo::Decimal, QStringLiteral("Altura de los rótulos"), QString::number(o.altura));
    d.Mostrar();
    // On cancel the choices in o stay as the caller proposed them.
    if (!d.Aceptado()) return;
    o.aceptado = true;
    o.puntos = si(d.Lee(c_pun)), o.polilineas = si(d.Lee(c_pol)), o.triangulos = si(d.Lee(c_tri));
    o.curvas = si(d.Lee(c_cur)), o.textos = si(d.Lee(c_tex)), o.bloques = si(d.Lee(c_blo)), o.flechas = si(d.Lee(c_fle));
    o.tres_d = si(d.Lee(c_3d)), o.rotulos = si(d.Lee(c_rot));
    bool ok = false;
    // A decimal comma is accepted: "2,5" is read as 2.5. Text that is not a number, zero and
    // negative heights leave the earlier height in place.
    const double h = QString(d.Lee(c_alt)).replace(u',', u'.').toDouble(&ok);
    if (ok && h > 0) o.altura = h;
}

// Drawings are numbered from 1. Both the counter and the real array bound are tested, because the
// two are separate values.
bool en_rango(int32_t i) { return i >= 1 && i <= Doc.NDibujos && i <= Doc.Dibujos.Limite_Superior(); }

// Makes drawing i the current one and reads it into W. References to W stay valid but show the
// data of the new drawing from here on.
void activa(int32_t i) {
    Doc.Dibujo_Actual = i;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

} // namespace

void DXF_Exporta(int16_t& tres_d) {
    Trabajo& w = W;
    // Polylines are not looked at: a drawing with neither points nor texts counts as empty, while
    // a single text is enough to go on.
    if (w.NPuntos == 0 && w.NTex == 0) {
        MsgBox(QStringLiteral("El dibujo está vacio"), msg::Ok | msg::Critico, QStringLiteral("Exportar DXF:"));
        return;
    }
    // Taken before anything is added, these counts serve twice: to notice texts added for the
    // export and to reset W at the end.
    const int32_t n_puntos = w.NPuntos, n_pol = w.NPol, n_tex = w.NTex;
    const QString ruta = Elige_Dxf();
    Comprueba_Nombres_capas();
    if (ruta.isEmpty()) return;

    // The work in W goes into Doc first, because restaura rebuilds W from the copy of Doc taken
    // below.
    Quiloma_Haz();
    const int32_t actual = Doc.Dibujo_Actual;
    if (!en_rango(actual)) return;
    // The work as it is, to be put back whole: the road axis and its texts go into the active
    // drawing, and the axis settings it reads make the hidden data drawing when the work has
    // none. Nothing of it is a change of the work (the records share their arrays: no copy).
    const Documento documento = Doc;
    const int32_t indice_datos1 = Dibujos_Estado.Indice_DATOS1;
    const int64_t cambios = Fichero_Estado.Cambios, cambios_guardado = Fichero_Estado.Cambios_Del_Guardado;
    QString etapa = QStringLiteral("0");
    bool iniciado = false;

    // The order matters: Doc goes back first, then W is read from it, and the change counters
    // follow so that nothing the export or that read did to them remains. Clearing iniciado keeps
    // Termina from being called a second time at the end.
    auto restaura = [&] {
        Pintores.Lista_Lineas_Activa = 0;
        Pintores.Lista_Lineas.clear();
        Pintores.Lista_Triangulos.clear();
        Doc = documento;
        Dibujos_Estado.Indice_DATOS1 = indice_datos1;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Fichero_Estado.Cambios = cambios, Fichero_Estado.Cambios_Del_Guardado = cambios_guardado;
        if (iniciado) Termina();
        iniciado = false;
        W.NPuntos = n_puntos, W.NPol = n_pol, W.NTex = n_tex;
    };

    // A return inside this block leaves just the block, so a cancelled dialog or a file that does
    // not open still reaches the restoring step after it. The label is built from etapa when it is
    // asked for, and so names the stage reached.
    Guarda_Procedimiento_Literal(
        [&] { return QStringLiteral("DXF exporta ") + etapa + QStringLiteral(" - Error nº "); }, [&] {
            Clo_Dib_Genera();
            Quiloma_Haz();
            Inicia(QString(), 0);
            iniciado = true;
            // Done before the dialog, which shows the number of contours.
            Calcula_Curvado(0);

            etapa = QStringLiteral("1");
            // Points whose code begins with "**" or "##" are block references. Those on a layer
            // whose Activa is not -1, or with a layer index outside the table, are left out. The
            // position, code and layer name are copied, so the list outlives the later changes of
            // W.
            std::vector<Dxf_Referencia> refs;
            for (int32_t i = 1; i <= w.NPuntos && i <= w.PtoCod.Limite_Superior() && i <= w.PtoCapa.Limite_Superior(); ++i) {
                const QString& c = w.PtoCod[i];
                if (!c.startsWith(QLatin1String("**")) && !c.startsWith(QLatin1String("##"))) continue;
                const int32_t k = w.PtoCapa[i];
                if (k < 0 || k > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[k].Activa != -1) continue;
                refs.push_back({w.PtoX[i], w.PtoY[i], c, w.Capa_Datos[k].Nombre});
            }

            // The boxes start from what is visible in the drawing, so accepting the dialog
            // unchanged exports roughly what is seen.
            Eleccion o;
            const Bloque_Terreno& te = w.Ver_Flags.Terreno;
            o.puntos = w.Ver_Flags.Puntos_Ver() != 0;
            o.polilineas = w.Ver_Flags.Polilineas_Ver != 0;
            o.curvas = te.Curvas_Ver != 0;
            // A coloured terrain shown together with contours does not tick the triangles. With
            // MDT_Ver, MDT_Coloreado and Curvas_Ver all 1 the result is false; with Curvas_Ver 0
            // it is true.
            o.triangulos = te.MDT_Ver != 0 && !(te.MDT_Coloreado != 0 && te.Curvas_Ver != 0);
            o.textos = w.Ver_Flags.Textos_Ver() != 0;
            o.tres_d = tres_d == -1;
            etapa = QStringLiteral("2");
            // A changed count means texts were added for this export. Setting the option here
            // shows the box ticked, and setting it again after the dialog overrides a user who
            // cleared it.
            if (w.NTex != n_tex) o.textos = true;
            pide_opciones(o, int32_t(refs.size()));
            if (w.NTex != n_tex) o.textos = true;
            if (!o.aceptado) return;
            // Reached on acceptance only, so a cancelled dialog leaves the caller's value alone.
            tres_d = o.tres_d ? -1 : 0;

            Comprueba_Nombres_capas();
            etapa = QStringLiteral("3");
            Dxf_Tablas t;
            // Names already in the layer table. When a block has a layer of the same name as one
            // listed before, the first colour and line type stay.
            QSet<QString> nombres;
            for (int32_t c = 1; c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior(); ++c) {
                const Capa_Datos& k = w.Capa_Datos[c];
                t.Capas.push_back({k.Nombre, k.Color, k.Tipo, k.Activa != 0});
                nombres.insert(k.Nombre);
            }

            // The blocks the references name and those they hold, with their layers.
            etapa = QStringLiteral("4");
            std::vector<Dxf_Bloque> bloques;
            if (o.bloques) bloques = Dxf_Bloques_A_Definir(refs, actual);
            for (const Dxf_Bloque& b : bloques) {
                // From here w shows the layers of the block, not those of the active drawing.
                activa(b.Dibujo);
                Comprueba_Nombres_capas();
                for (int32_t c = 1; c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior(); ++c) {
                    const Capa_Datos& kd = w.Capa_Datos[c];
                    if (nombres.contains(kd.Nombre)) continue;
                    nombres.insert(kd.Nombre);
                    t.Capas.push_back({kd.Nombre, kd.Color, kd.Tipo, kd.Activa != 0});
                }
            }
            // Back to the active drawing, whose colours, texts and extents are read next.
            activa(actual);

            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Creando el fichero DXF..."));
            Ventana().Etiqueta_XYZ_Pon(1, QString());
            // The contour settings of the drawing win when they hold a colour above 0; otherwise
            // the colour of the view is used.
            t.Color_Cv = Color_DXF(w.Curvado_Datos.Ajustes.Color_Finas > 0 ? w.Curvado_Datos.Ajustes.Color_Finas : te.Color_Finas);
            t.Color_Cvd = Color_DXF(w.Curvado_Datos.Ajustes.Color_Maestras > 0 ? w.Curvado_Datos.Ajustes.Color_Maestras
                                                                                 : te.Color_Maestras);
            t.Color_TRI = Color_DXF(te.MDT_Color > 0 ? te.MDT_Color : 65280);

            etapa = QStringLiteral("5");
            t.Estilos << QStringLiteral("Txt");
            for (int32_t i = 1; i <= w.NTex && i <= w.Texto_Datos.Limite_Superior(); ++i) {
                Texto_Datos& x = w.Texto_Datos[i];
                // Changes the text record itself, so the text written later names a style that is
                // in the table. The change goes away when the work is put back.
                if (x.Fuente.isEmpty()) x.Fuente = QStringLiteral("Txt");
                if (!t.Estilos.contains(x.Fuente)) t.Estilos << x.Fuente.trimmed();
            }
            t.XMin = w.Vista_Estado.XMin, t.XMax = w.Vista_Estado.XMax, t.YMin = w.Vista_Estado.YMin,
            t.YMax = w.Vista_Estado.YMax;

            // QSaveFile writes to a temporary file and replaces the target on commit. If the
            // export stops before the closing call, a file already at that path keeps its
            // contents.
            QSaveFile f(ruta);
            if (!Dxf_Fichero_Abre(f)) return;
            Escritor_DXF e(f);
            e.Abrir(t);
            Dxf_Opciones op;
            op.Tres_D = o.tres_d;
            op.Rotulos = o.rotulos;
            op.Altura_Rotulos = o.altura;

            // Block definitions: each drawing once, with the layer of its first reference, and the
            // blocks it holds.
            QSet<QString> escritos;
            // Definitions come before the entities because the BLOCKS section precedes ENTITIES in
            // a DXF file.
            if (o.bloques) {
                etapa = QStringLiteral("60");
                const Vista_Estado vista = w.Vista_Estado;
                for (const Dxf_Bloque& b : bloques) {
                    etapa = QStringLiteral("63");
                    activa(b.Dibujo);
                    // Reading the block brought its own view with it; the view of the active
                    // drawing is put back so that the blocks are written under the same one.
                    w.Vista_Estado = vista;
                    // Repeated from the first pass, since activa has read the drawing anew.
                    Comprueba_Nombres_capas();
                    const QPointF origen = Punto_Base(w);
                    const double bx = origen.x(), by = origen.y();
                    e.Bloque_Inicio(b.Nombre, b.Capa, bx, by);
                    // A copy, so that En_Bloque does not reach the entities of the drawing itself.
                    Dxf_Opciones ob = op;
                    ob.En_Bloque = true;
                    etapa = QStringLiteral("632");
                    Dxf_Polilineas(e, ob);
                    etapa = QStringLiteral("633");
                    Dxf_Textos(e, ob);
                    // escritos holds the definitions finished so far. The name of this block is
                    // added after its end, so it is not yet there while its inner references are
                    // written.
                    Dxf_Inserta_Referencias(e, b.Dentro, actual, escritos);
                    etapa = QStringLiteral("634");
                    e.Bloque_Fin(b.Capa);
                    escritos.insert(b.Nombre);
                }
                etapa = QStringLiteral("61");
                activa(actual);
            }

            etapa = QStringLiteral("62");
            // Calculated again because activa has read W anew since the first calculation.
            if (o.curvas) Calcula_Curvado(0);
            etapa = QStringLiteral("63");
            e.Entidades();
            auto anuncia = [](const QString& s) { Inicia(s, 0); };
            if (o.puntos) {
                anuncia(QStringLiteral("Generando ") + QString::number(w.NPuntos) + QStringLiteral(" puntos..."));
                Dxf_Puntos(e, op);
            }
            etapa = QStringLiteral("6");
            if (o.polilineas) {
                anuncia(QStringLiteral("Generando") + QString::number(w.NPol) + QStringLiteral(" polilíneas..."));
                Dxf_Polilineas(e, op);
            }
            etapa = QStringLiteral("7");
            if (o.curvas) {
                anuncia(QStringLiteral("Generando") + QString::number(w.Curvado_Datos.NCurvas) + QStringLiteral("  curvas..."));
                Dxf_Curvas(e, op);
            }
            etapa = QStringLiteral("8");
            if (o.triangulos) {
                anuncia(QStringLiteral("Generando") + QString::number(w.NTri) + QStringLiteral(" triang..."));
                Dxf_Triangulos(e, op);
            }
            etapa = QStringLiteral("9");
            if (o.textos) {
                anuncia(QStringLiteral("Generando") + QString::number(w.NTex) + QStringLiteral(" Textos..."));
                Dxf_Textos(e, op);
            }
            etapa = QStringLiteral("10");
            if (o.bloques) Dxf_Inserta_Referencias(e, refs, actual, escritos);
            etapa = QStringLiteral("11");
            if (o.flechas) {
                anuncia(QStringLiteral("Generando") + QString::number(w.NTri) + QStringLiteral(" Flechas_Pte..."));
                Dxf_Flechas(e, op);
            }
            etapa = QStringLiteral("14");
            // Runs whatever boxes were ticked. MDT_Pol is handed over as a callback that receives
            // a polyline number.
            Dxf_Caras3D(e, [](int32_t pol) { MDT_Pol(pol, -1, 0, 0); });
            etapa = QStringLiteral("12");
            Dxf_Fichero_Cierra(f, e.Cerrar());
            etapa = QStringLiteral("13");
        });
    // Has a guard of its own, so a failure while restoring is reported with its own label and the
    // lines below still run.
    Guarda_Procedimiento_Literal([] { return QStringLiteral("DXF exportar ERR 14 - Error nº "); }, restaura);
    W.NPuntos = n_puntos, W.NPol = n_pol, W.NTex = n_tex;
    // True here only if restaura stopped before its own call of Termina; this closes the process
    // left open.
    if (iniciado) Termina();
    Salta_Fallo([] { Dibuja_1(0); });
}

} // namespace qlm
