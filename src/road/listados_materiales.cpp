// The material volume listing, several page texts delivered together, and the .LON export.
#include "road/listados_obra.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "work/proceso.h"
#include "model/poli_medidas.h"
#include "output/listado_paginas.h"
#include "output/listados.h"
#include "platform/dialogos.h"
#include "view/eje_estado.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>

namespace qlm {

namespace {

// Compared with the untrimmed layer name in both passes, so only an exact match is left out of the
// materials.
const QStringList Capas_Reservadas{QStringLiteral("Desmonte"), QStringLiteral("Terraplen"), QStringLiteral("Desbroce")};

// The plan area a closed polyline of a stored drawing encloses (0 when it is open).
double area_cerrada(const Dibujo& d, int32_t k) {
    const Poli_Datos& q = d.Polilineas.Poli_Datos[k];
    const auto& pt = d.Puntos;
    const int32_t n = std::min(q.NVertices, q.Vertices.Limite_Superior());
    const auto v = q.Vertices.Datos();
    // Slot 0 of Vertices holds the type code, so the vertices start at 1. The numbers are checked
    // here because Poli_Mide receives the arrays and not the drawing; a bad one raises the
    // subscript error.
    for (int32_t i = 1; i <= n; ++i)
        if (v[size_t(i)] < 0 || v[size_t(i)] > pt.PtoX.Limite_Superior() || v[size_t(i)] > pt.PtoY.Limite_Superior() ||
            v[size_t(i)] > pt.PtoZ.Limite_Superior())
            Lanza_Subindice();
    return Poli_Mide(pt.PtoX.Datos(), pt.PtoY.Datos(), pt.PtoZ.Datos(), v, n, pt.PtoNum.Datos(), nullptr).area;
}

QString capa_de(const Dibujo& d, const Poli_Datos& q) {
    const auto& c = d.Capas.Capa_Datos;
    // A layer number outside the table gives an empty name instead of an error.
    return q.Capa >= 0 && q.Capa <= c.Limite_Superior() ? c[q.Capa].Nombre : QString();
}

} // namespace

void Listados_TXT(const QStringList& paginas, const QStringList& columnas, const QString& titulo, int32_t crear_pdf,
                  int32_t crear_documento, int16_t En_Lote) {
    Guarda_Procedimiento(QStringLiteral("Listados_TXT"), [&] {
        if (paginas.isEmpty()) return;
        // The footer and file name are read when the job is built, and the texts are copied into
        // it, so it does not depend on this call's variables.
        if (crear_pdf == 1)
            Listado_Imprime([=, pie = Pie_Trabajo(), fichero = Listado_Fichero()] {
                // In a batch (-1) the print job is shared, so it is neither opened nor closed
                // here.
                if (En_Lote != -1) Impresora_Documento(titulo);
                for (qsizetype i = 0; i < paginas.size(); ++i) {
                    int32_t cuenta = 0;
                    Pdf_de_TXT(pie, Tabuladores_Expande(paginas[i]), cuenta, fichero, QStringLiteral("LISTADO DE ") + titulo.toUpper(),
                               Tabuladores_Expande(columnas.value(i)));
                }
                if (En_Lote != -1) Impresora_Termina();
            });
        if (crear_documento != 1) return;
        QString documento;
        // Headings pair with pages by index; value() gives an empty heading when there are fewer
        // headings than pages.
        for (qsizetype i = 0; i < paginas.size(); ++i) documento += columnas.value(i) + CRLF + paginas[i] + CRLF + CRLF + CRLF;
        M_crea_Doc(documento, titulo);
    });
}

// Measures the closed polylines of the axis's profiles on the material layers found in the typical
// sections. Directo other than 0 skips the options and the messages. The areas table has one row
// per material and one column per profile, in step with pk, so the order of materiales and
// perfiles must not change once it is built.
void Listados_Materiales(int16_t En_Lote, int16_t Directo) {
    Guarda_Procedimiento(QStringLiteral("Listados_Materiales"), [&] {
        Quiloma_Haz1();
        const int32_t eje = Listado_Eje();
        const int32_t nd = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        // First pass: the materials of the typical sections, by their layers' names.
        QStringList materiales;
        int32_t ns = 0;
        std::vector<int32_t> perfiles;
        for (int32_t i = 1; i <= nd; ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo == tipos::Seccion) {
                ++ns;
                for (int32_t k = 1; k <= std::min(d.Polilineas.NPol, d.Polilineas.Poli_Datos.Limite_Superior()); ++k) {
                    const QString capa = capa_de(d, d.Polilineas.Poli_Datos[k]);
                    if (Capas_Reservadas.contains(capa) || !(area_cerrada(d, k) > 0)) continue;
                    const QString limpio = capa.trimmed();
                    // Layers that differ only in outer spaces are one material, and the order is
                    // that of first appearance.
                    if (std::none_of(materiales.begin(), materiales.end(), [&](const QString& m) { return m.trimmed() == limpio; }))
                        materiales << limpio;
                }
            } else if (d.Tipo == tipos::Perfil && std::max<int32_t>(1, d.Perfil_Bloque.Eje) == eje) {
                // A profile with axis 0 counts for axis 1, as in the other listings.
                perfiles.push_back(i);
            }
        }
        // Done after the duplicates are out, since the second pass matches layers against these
        // final names.
        for (QString& m : materiales) m = Material_Nombre(m);
        // Second pass: each profile visited once, every material matched in the same visit.
        std::vector<std::vector<double>> areas(size_t(materiales.size()), std::vector<double>(perfiles.size(), 0.0));
        std::vector<double> pk;
        for (size_t p = 0; p < perfiles.size(); ++p) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[perfiles[p]];
            for (int32_t k = 1; k <= std::min(d.Polilineas.NPol, d.Polilineas.Poli_Datos.Limite_Superior()); ++k) {
                const QString capa = capa_de(d, d.Polilineas.Poli_Datos[k]);
                if (Capas_Reservadas.contains(capa)) continue;
                for (qsizetype m = 0; m < materiales.size(); ++m)
                    if (Material_De_Capa(capa, materiales[m])) {
                        // Several closed polylines of one material in a profile add up: 1.2 and
                        // 0.8 give 2.0. A layer that matches two materials counts in both.
                        const double a = area_cerrada(d, k);
                        if (a > 0) areas[size_t(m)][p] += a;
                    }
            }
            pk.push_back(d.Perfil_Bloque.Valores[0]);
        }
        const QString titulo = QStringLiteral("Volúmenes Materiales - Eje ") + QString::number(eje);
        auto aviso = [&](const QString& texto) {
            if (Directo == 0 && En_Lote != -1) MsgBox(texto, msg::Informacion, titulo);
        };
        // Without profiles there is nothing to measure (silently for the typical sections' volumes).
        if (perfiles.empty()) return aviso(QStringLiteral("No hay dibujos de Perfiles Transversales"));
        const Materiales_Listado l = Listado_Materiales_Texto(eje, materiales, areas, pk);
        Opciones_Listado o;
        if (Directo == 0) {
            // The messages go from the first cause to the last: no typical sections, none with
            // materials, then nothing measured in the profiles.
            if (ns == 0) return aviso(QStringLiteral("No hay dibujos de Secciones Tipo"));
            if (materiales.isEmpty())
                return aviso(QStringLiteral("No hay Materiales definidos en las Secciones Tipo.\r\n"
                                            "La capa de cada material en la Sección Tipo debe tener el prefijo  <V_>\r\n"
                                            "Ejemplo de capa: <V_Asfalato>"));
            if (l.Vacio)
                return aviso(QStringLiteral("No hay volúmenes de Materiales que listar.\r\nLos Perfiles Transversales del Eje ") +
                             QString::number(eje) + QStringLiteral(" no tienen polilíneas cerradas en las capas de los Materiales."));
            // The comma runs the options first and then tests what they left in o.
            if (!(Listados_Propiedades(o, titulo, En_Lote), o.Perfiles > 0 && o.Cancelado != -1)) return;
        } else {
            o.Crear_Documento = 1;
        }
        // Emptied before the Vacio exit, so a listing with nothing in it does not leave an earlier
        // summary behind.
        Eje_Estado.Materiales_Texto.clear();
        if (l.Vacio) return;
        Eje_Estado.Materiales_Texto = l.Resumen;
        // The document is kept whatever was chosen: printing alone leaves no document behind.
        Listados_TXT(l.Paginas, l.Columnas, titulo, o.Crear_Pdf, 0, En_Lote);
        // Listados_TXT was given 0 for its document, so this is the only one made.
        M_crea_Doc(l.Documento(), titulo);
    });
}

// The profiles are collected before the file is asked for and the text comes from that copy; the
// progress loop only moves the bar and offers the stop.
void Exporta_Lon() {
    Guarda_Procedimiento(QStringLiteral("Exporta_Lon"), [&] {
        const std::vector<Perfil_De_Listado> perfiles = Perfiles_Del_Eje();
        if (perfiles.empty()) {
            MsgBox(QStringLiteral("No hay perfiles del Terreno"), msg::Informacion, QStringLiteral("Exportar Longitudinal"));
            return;
        }
        Peticion_Fichero p;
        p.titulo_programa = QCoreApplication::applicationName();
        p.titulo = QStringLiteral("Exportar Longitudinal *.LON");
        p.filtro = QStringLiteral("Longitudinales LON|*.lon|Archivos txt [*.txt]|*.txt|Todos los Archivos [*.*]|*.*");
        p.nombre = S_Extrae_Nomb_sin_Ext(Fichero_Estado.Titulo);
        p.guardar = true;
        const QString ruta = Dialogos().Fichero(p);
        if (ruta.isEmpty()) return;
        // The drawings walked under the bar; a stop answered at the question writes nothing.
        Proceso_En_Curso proceso{QString()};
        const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        int16_t partes = 100;
        // At least 1, because it divides the loop counter: with a step of 3, drawing 10 shows 3 on
        // the bar.
        const int32_t paso = std::max(1, Progreso_Paso(n, partes, 0));
        for (int32_t i = 1; i <= n; ++i) {
            Barra_Progreso_Valor(i / paso);
            Cede_si_Entrada();
            if (Proceso_Pausa(QString(), i, n, -1) == -1) return;
        }
        // Written whole to a temporary file and put in place, so a failed write leaves any
        // earlier file as it was.
        QSaveFile f(ruta);
        // The tests stop at the first failure; QSaveFile drops its temporary file when commit is
        // not reached. The text goes out as Latin-1.
        if (!f.open(QIODevice::WriteOnly) || f.write(Texto_Lon(perfiles).toLatin1()) < 0 || !f.commit())
            throw ErrorVB(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    });
}

} // namespace qlm
