// The one-stream road listings: options, printed pages and the document of the work.
#include "road/listados_obra.h"

#include "core/dibujo_datos1.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "output/listado_paginas.h"
#include "output/listados.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "kernels/eje_calculo.h"
#include "view/eje_ajustes.h"
#include "view/eje_cache.h"
#include "view/eje_contexto.h"
#include "view/eje_estado.h"
#include "road/cajeo_ajustes.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"

#include <algorithm>
#include <array>

namespace qlm {

namespace {

// A profile belongs to axis 1 when it names none, as the sections of the linear work count it.
int32_t eje_de(int32_t e) { return std::max<int32_t>(1, e); }

// Copies what a listing needs out of a stored drawing, so the listing keeps no link to Doc. The
// first polyline is taken as the ground line.
Perfil_De_Listado perfil_de(const Dibujo& d) {
    Perfil_De_Listado p;
    const Perfil_Bloque& b = d.Perfil_Bloque;
    p.Nombre = d.Nombre;
    p.PK = b.Valores[0];
    p.Cota_Terreno = b.Valores[1];
    p.Cota_Rasante = b.Valores[2];
    p.Superficie_Terraplen = b.Valores[3];
    p.Superficie_Desmonte = b.Valores[4];
    p.Estado = b.Marca;
    // The axis point in plan, the middle pair of the block's six coordinates.
    p.X_Eje = b.Datos[2];
    p.Y_Eje = b.Datos[3];
    const auto& pol = d.Polilineas;
    p.Con_Polilinea = pol.NPol >= 1 && pol.Poli_Datos.Limite_Superior() >= 1;
    if (p.Con_Polilinea) {
        const Poli_Datos& q = pol.Poli_Datos[1];
        const auto& pt = d.Puntos;
        const int32_t n = std::min(q.NVertices, q.Vertices.Limite_Superior());
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t v = q.Vertices[i];
            // A vertex with a bad point number is dropped, where vertices_de raises an error: five
            // vertices with one bad leave four points.
            if (v < 1 || v > pt.PtoX.Limite_Superior() || v > pt.PtoY.Limite_Superior()) continue;
            p.Terreno.push_back({pt.PtoX[v], pt.PtoY[v]});
        }
    }
    return p;
}

// Prints a one-stream listing: its own print job from the menu, the common one when printed
// together.
void imprime(const QString& documento, const QString& cuerpo, const QString& titulo, const QString& columnas, int16_t En_Lote) {
    // The job holds its own copies of the texts, footer and file name.
    Listado_Imprime([=, pie = Pie_Trabajo(), fichero = Listado_Fichero()] {
        if (En_Lote != -1) Impresora_Documento(documento);
        Pdf_Guarda_ImagenSECC(pie, cuerpo, fichero, titulo, columnas, 0, 0, -1);
        if (En_Lote != -1) Impresora_Termina();
    });
}

// Printing and document are independent: both, one or neither may be made, from the same texts.
void entrega(const Opciones_Listado& o, const Listado_Texto& l, int16_t En_Lote) {
    if (o.Crear_Pdf == 1) imprime(l.Titulo, l.Cuerpo, l.Titulo_Pdf, l.Columnas, En_Lote);
    if (o.Crear_Documento == 1) M_crea_Doc(l.Documento(), l.Titulo);
}

// The options of a listing titled `titulo`; false when it ends here.
bool opciones(Opciones_Listado& o, const QString& titulo, int16_t En_Lote) {
    // In a batch no dialog appears; without profiles the listing then ends here with no message.
    Listados_Propiedades(o, titulo, En_Lote);
    return o.Perfiles > 0 && o.Cancelado != -1;
}

// The alignment listings: the vertex section, then the profile section on the same pages.
void entrega_alineacion(const Opciones_Listado& o, const Alineacion_Listado& l, int16_t En_Lote) {
    if (o.Crear_Pdf == 1)
        Listado_Imprime([l, En_Lote, pie = Pie_Trabajo(), fichero = Listado_Fichero()] {
            if (En_Lote != -1) Impresora_Documento(l.Documento_Nombre);
            // The order is fixed: the vertex pages open the output with the file name and the
            // profile pages carry on. Only the last call of a job passes -1 as its final argument,
            // here as in imprime.
            Pdf_Guarda_ImagenSECC(pie, l.Cuerpo1, fichero, l.Titulo_Pdf1, l.Columnas1, 0, 0, 0);
            Pdf_Guarda_ImagenSECC(pie, l.Cuerpo2, QString(), l.Titulo_Pdf2, l.Columnas2, 0, -1, -1);
            if (En_Lote != -1) Impresora_Termina();
        });
    if (o.Crear_Documento == 1) M_crea_Doc(l.Documento, l.Documento_Nombre);
}

// Slot 0 of the vertex table carries the polyline's type code, a negative number for the axis and
// grade lines; a table without that slot gives 0, which matches none of the codes searched here.
int32_t tipo_de(const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0; }

// The caller must pass a polyline number within range. A vertex outside the points raises the
// subscript error, since dropping it would change the alignment listed.
std::vector<Vertice_Listado> vertices_de(const Dibujo& d, int32_t pol) {
    std::vector<Vertice_Listado> r;
    const Poli_Datos& q = d.Polilineas.Poli_Datos[pol];
    const auto& pt = d.Puntos;
    const int32_t n = std::min(q.NVertices, q.Vertices.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t v = q.Vertices[i];
        if (v < 1 || v > pt.NPuntos) Lanza_Subindice();
        r.push_back({pt.PtoX[v], pt.PtoY[v], pt.PtoCod[v], pt.PtoNum[v]});
    }
    return r;
}

// The count is held to the table's real upper limit, so a walk from 1 to it stays inside.
int32_t polilineas(const Dibujo& d) { return std::min(d.Polilineas.NPol, d.Polilineas.Poli_Datos.Limite_Superior()); }

// The first polyline of a drawing that is the polyline of axis `eje` (0 when none is).
int32_t poli_eje(const Dibujo& d, int32_t eje) {
    // For axis 2 the code sought is -3002.
    for (int32_t k = 1; k <= polilineas(d); ++k)
        if (tipo_de(d.Polilineas.Poli_Datos[k]) == -(3000 + eje)) return k;
    return 0;
}

// The length of axis `eje` as the work holds it: the axis polyline of the last plan that holds
// one, computed with the work's settings. 0 when the work has no such axis.
double longitud_eje(int32_t eje) {
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    int32_t dib = 0, pol = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo != tipos::Planta) continue;
        // No break here: a later plan replaces an earlier one, while within a plan poli_eje takes
        // the first match. With axis polylines in plans 1 and 4, the one in 4 is used.
        if (const int32_t k = poli_eje(d, eje)) dib = i, pol = k;
    }
    Eje_Entrada e;
    // dib is tested first, so drawing 0 is not read; a polyline that cannot be turned into an
    // input also gives length 0.
    if (dib == 0 || !Eje_Entrada_Poli(std::as_const(Doc.Dibujos)[dib], pol, -1, Eje_Contexto_Vigente(), e)) return 0;
    // Set after the input is filled, so that the axis calculated is the one asked for.
    e.Eje_Actual = eje;
    const auto r = Eje_Cache_Calcula(e).Resultado;
    return Eje_Longitud(r->Estaciones, r->PK_Final);
}

// The work's four slopes (fill left, cut left, fill right, cut right): its own when it holds
// them all, else the user's last ones in the settings store.
std::array<QString, 4> taludes_obra() {
    std::array<QString, 4> t;
    // The sources are not mixed: if one of the four is empty, all four come from the next source.
    // A work holding only three slopes therefore lists none of its own.
    auto falta = [&] { return std::any_of(t.begin(), t.end(), [](const QString& s) { return s.isEmpty(); }); };
    for (int k = 0; k < 4; ++k) t[size_t(k)] = Ranura_DATOS1(100 + k).Texto;
    if (falta())
        for (int k = 0; k < 4; ++k) t[size_t(k)] = Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, Clave_Talud(k), Talud_Defecto(k));
    // The defaults close the chain when the store returned any empty text.
    if (falta())
        for (int k = 0; k < 4; ++k) t[size_t(k)] = Talud_Defecto(k);
    return t;
}

// The profiles of the current axis, each with the elevation of the axis's grade line at its
// station as the line is now, however it was changed since the sections took theirs (in its
// vertex table, by a moved vertex, an undo) with no look at the longitudinal in between.
std::vector<Perfil_De_Listado> perfiles_y_rasante() {
    std::vector<Perfil_De_Listado> perfiles = Perfiles_Del_Eje();
    // The line is fetched once for all the profiles; without one, Rasante_Linea keeps its initial
    // value.
    if (const auto rasante = Rasante_De_Eje(Listado_Eje()))
        for (Perfil_De_Listado& p : perfiles) p.Rasante_Linea = rasante->Cota(p.PK);
    return perfiles;
}

} // namespace

// An axis number below 1 in the session is read as 1, so the codes and titles built from it start
// at axis 1.
int32_t Listado_Eje() { return eje_de(Sesion.Eje_Actual); }

// Calls Quiloma_Haz1 before reading Doc, and so does each caller through it; the alignment
// listings rely on this when they walk Doc after asking for the options. Profiles come back as
// copies in drawing order, not sorted by station.
std::vector<Perfil_De_Listado> Perfiles_Del_Eje() {
    Quiloma_Haz1();
    std::vector<Perfil_De_Listado> r;
    const int32_t eje = Listado_Eje();
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo == tipos::Perfil && eje_de(d.Perfil_Bloque.Eje) == eje) r.push_back(perfil_de(d));
    }
    return r;
}

QString Listado_Fichero() { return S_Extrae_Nombre_de_Ruta(Fichero_Estado.Titulo); }

// Fills o in one of three ways: a batch gets the PDF and no dialog, an axis without profiles gets
// a message and Cancelado = -1, and otherwise the dialog decides. Callers go on only with Perfiles
// above 0 and Cancelado not -1.
void Listados_Propiedades(Opciones_Listado& o, const QString& titulo, int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listados_Propiedades"), [&] {
        const int32_t n = int32_t(Perfiles_Del_Eje().size());
        if (En_Lote == -1) {
            o.Perfiles = n;
            o.Crear_Pdf = 1;
            return;
        }
        Dialogo_Propiedades d;
        d.Titulo(titulo);
        d.Anade_Campo(campo::Texto, QStringLiteral("Perfiles exitentes"), QString::number(n));
        if (n == 0) {
            MsgBox(QStringLiteral("No hay dibujos de Perfiles Transversales"), msg::Informacion, titulo);
            o.Cancelado = -1;
            return;
        }
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Crear "), QStringLiteral("1"));
        // The numbers returned identify the fields for Lee after the dialog closes; the document
        // is ticked from the start and the PDF is not.
        const int pdf = d.Anade_Campo(campo::Casilla, QStringLiteral("Fichero *.PDF"), QStringLiteral("0"));
        const int doc = d.Anade_Campo(campo::Casilla, QStringLiteral("Documento TOP"), QStringLiteral("1"));
        d.Mostrar();
        if (d.Cancelado()) {
            o.Perfiles = 0;
            o.Cancelado = -1;
            return;
        }
        o.Perfiles = n;
        o.Cancelado = 0;
        // toInt gives 0 for a text that is no number, which leaves that output out.
        o.Crear_Pdf = d.Lee(pdf).toInt();
        o.Crear_Documento = d.Lee(doc).toInt();
    });
}

void Listado_longitudinal(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado_longitudinal"), [&] {
        Opciones_Listado o;
        const int32_t eje = Listado_Eje();
        if (!opciones(o, QStringLiteral("LONGITUDINAL DEL TERRENO - EJE ") + QString::number(eje), En_Lote)) return;
        // The text is built only once the options are accepted, so a cancelled listing is not
        // worked out.
        entrega(o, Listado_Longitudinal_Texto(eje, Listado_Fichero(), Perfiles_Del_Eje()), En_Lote);
    });
}

void Listado_Terreno(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado_Terreno"), [&] {
        Opciones_Listado o;
        const int32_t eje = Listado_Eje();
        if (!opciones(o, QStringLiteral("PERFILES DEL TERRENO - EJE ") + QString::number(eje), En_Lote)) return;
        entrega(o, Listado_Terreno_Texto(eje, Listado_Fichero(), Perfiles_Del_Eje(), o.Perfiles), En_Lote);
    });
}

void Listado__Guitarra(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado__Guitarra"), [&] {
        Opciones_Listado o;
        const int32_t eje = Listado_Eje();
        if (!opciones(o, QStringLiteral("PERFIL LONGITUDINAL COMPUESTO - EJE ") + QString::number(eje), En_Lote)) return;
        // This listing takes the profiles with the current grade line, not just the values stored
        // in the sections.
        entrega(o, Listado_Guitarra_Texto(eje, Listado_Fichero(), perfiles_y_rasante()), En_Lote);
    });
}

Listado_Texto Listado_Volumenes_Obra(int32_t cuenta) {
    // What the work holds, never what an earlier command left in memory: the same work gives the
    // same listing whatever ran before.
    const std::array<QString, 4> t = taludes_obra();
    Volumenes_Listado_Datos d;
    // Indexes 0 and 2 are the fill slopes left and right, 1 and 3 the cut slopes.
    d.Talud_Terraplen = Taludes_Texto(t[0], t[2]);
    d.Talud_Desmonte = Taludes_Texto(t[1], t[3]);
    d.Eje = Listado_Eje();
    d.Longitud = longitud_eje(d.Eje);
    // A negative value counts as 0.
    d.Desbroce = std::max(0.0, Desbroce_Obra());
    d.Cuenta = cuenta;
    // Each section against the grade line as it is now, however it was changed since the boxing.
    return Listado_Volumenes_Texto(d, perfiles_y_rasante());
}

void Listado_volumenes(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado_volumenes"), [&] {
        Dibujo_DATOS1(QString());
        Opciones_Listado o;
        if (!opciones(o, QStringLiteral("Volúmenes de Tierra - Eje ") + QString::number(Listado_Eje()), En_Lote)) return;
        entrega(o, Listado_Volumenes_Obra(o.Perfiles), En_Lote);
    });
}

// Despite its name, lists the plan alignment: the vertices of the axis polyline followed by the
// profiles.
void Listado_Eje_Alzado_Obra(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado_Eje_Alzado_Obra"), [&] {
        const int32_t eje = Listado_Eje();
        Opciones_Listado o;
        if (!opciones(o, QStringLiteral("ALINEACIONES EN PLANTA - EJE ") + QString::number(eje), En_Lote)) return;
        // The axis polyline of the last plan that holds one; failing that, the first plan's axis
        // alignment (-601, -603) met beside its plan axis (-600).
        int32_t dib = 0, pol = 0;
        // Set by the first plan holding a plan axis or an alignment; it ends the fallback search,
        // while axis polylines are still looked for in the later plans and replace what it found.
        bool marcado = false;
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo != tipos::Planta) continue;
            if (const int32_t k = poli_eje(d, eje)) {
                dib = i, pol = k;
                continue;
            }
            if (marcado || dib != 0) continue;
            bool eje_planta = false, alineacion = false;
            // Until the plan axis is met a later alignment replaces an earlier one: with codes
            // -601, -603 and -600 in that order, polyline 2 is kept.
            for (int32_t k = 1; k <= polilineas(d) && !(eje_planta && alineacion); ++k) {
                const int32_t t = tipo_de(d.Polilineas.Poli_Datos[k]);
                if (t == -600) eje_planta = marcado = true;
                else if (t == -601 || t == -603) dib = i, pol = k, alineacion = marcado = true;
            }
        }
        if (dib == 0) {
            MsgBox(QStringLiteral("No encuentro la alineacion del eje de planta"), msg::Ok, QStringLiteral("Quiloma"));
            return;
        }
        entrega_alineacion(o, Listado_Planta_Texto(eje, Listado_Fichero(), vertices_de(Doc.Dibujos[dib], pol), Perfiles_Del_Eje()),
                           En_Lote);
    });
}

// Looks for the grade line twice: first a -400 polyline in the longitudinal named after the axis,
// then, failing that, a -401 or -403 in any longitudinal. The first search has no break, so the
// last match wins.
void Listado_Eje_Alzado(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral(" Listado_Eje_Alzado"), [&] {
        const int32_t eje = Listado_Eje();
        const QString titulo = QStringLiteral("LISTADO DE LA RASANTE - EJE ") + QString::number(eje);
        Opciones_Listado o;
        if (!opciones(o, titulo, En_Lote)) return;
        const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        const QString nombre = QStringLiteral("Rasante Eje ") + QString::number(eje);
        int32_t dib = 0, pol = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo != tipos::Longitudinal || d.Nombre != nombre) continue;
            for (int32_t k = 1; k <= polilineas(d); ++k)
                if (tipo_de(d.Polilineas.Poli_Datos[k]) == -400) dib = i, pol = k;
        }
        if (dib == 0) {
            // rasante and dib carry over from one longitudinal to the next, so the -400 and the
            // -401 or -403 may lie in different drawings; the listing itself only needs dib.
            bool rasante = false;
            for (int32_t i = 1; i <= n; ++i) {
                const Dibujo& d = std::as_const(Doc.Dibujos)[i];
                if (d.Tipo != tipos::Longitudinal) continue;
                for (int32_t k = 1; k <= polilineas(d); ++k) {
                    const int32_t t = tipo_de(d.Polilineas.Poli_Datos[k]);
                    if (t == -401 || t == -403) dib = i, pol = k;
                    else if (t == -400) rasante = true;
                    if (rasante && dib != 0) break;
                }
            }
        }
        if (dib == 0) {
            MsgBox(QStringLiteral("No encuentro la alineacion del Eje en Alzado"), msg::Informacion, titulo);
            return;
        }
        entrega_alineacion(o, Listado_Rasante_Texto(eje, Listado_Fichero(), vertices_de(Doc.Dibujos[dib], pol), perfiles_y_rasante()),
                           En_Lote);
    });
}

// Does without the common options, which need profiles of an axis: the typical sections are taken
// here whatever the axis, so it counts its own drawings and shows its own dialog.
void Listado_Secciones_Tipo(int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listado Secciones Tipo"), [&] {
        const QString titulo = QStringLiteral("SECCIONES TIPO");
        // The typical sections: the SECCION drawings with a grade polyline (-500), with their first.
        Quiloma_Haz1();
        std::vector<Seccion_Tipo_Listado> secciones;
        QStringList nombres;
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo != tipos::Seccion) continue;
            for (int32_t k = 1; k <= polilineas(d); ++k) {
                if (tipo_de(d.Polilineas.Poli_Datos[k]) != -500) continue;
                Seccion_Tipo_Listado s{d.Nombre, {}};
                for (const Vertice_Listado& v : vertices_de(d, k)) s.Vertices.push_back({v.X, v.Y});
                secciones.push_back(std::move(s));
                // Numbered after the push, so the first entry reads 1 followed by its name.
                nombres << QString::number(secciones.size()) + QStringLiteral(" - ") + d.Nombre;
                // One grade polyline is enough, so a drawing enters the list once.
                break;
            }
        }
        if (secciones.empty()) {
            if (En_Lote == 0) MsgBox(QStringLiteral("No hay dibujos de Secciones"), msg::Informacion, titulo);
            return;
        }
        Opciones_Listado o;
        if (En_Lote == -1) {
            o.Crear_Pdf = 1;
        } else {
            Dialogo_Propiedades d;
            d.Titulo(titulo);
            const int lista = d.Anade_Campo(campo::Lista, QString::number(secciones.size()) + QStringLiteral(" Secciones Activas"));
            for (const QString& n : nombres) d.Anade_Elemento(lista, n);
            d.Selecciona(lista, 1);
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Crear "));
            const int pdf = d.Anade_Campo(campo::Casilla, QStringLiteral("Fichero *.PDF"), QStringLiteral("0"));
            const int doc = d.Anade_Campo(campo::Casilla, QStringLiteral("Documento TOP"), QStringLiteral("1"));
            d.Mostrar();
            if (d.Cancelado()) return;
            o.Crear_Pdf = d.Lee(pdf).toInt();
            o.Crear_Documento = d.Lee(doc).toInt();
        }
        // All the sections are listed, whichever entry is highlighted in the dialog.
        const Secciones_Listado l = Listado_Secciones_Texto(secciones);
        if (o.Crear_Pdf == 1) imprime(titulo, l.Cuerpo, QStringLiteral("LISTADO DE LAS SECCIONES TIPO"), QString(), En_Lote);
        if (o.Crear_Documento == 1) M_crea_Doc(l.Documento(), titulo);
    });
}

} // namespace qlm
