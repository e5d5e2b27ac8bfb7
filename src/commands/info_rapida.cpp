/*
 * Fills, places and shows the small panel that describes what lies under the pointer: a polyline,
 * point, text, contour line or terrain triangle. The describing functions write into the shared
 * labels of Info, while a Filas adds up rows and width for the final size. On a pointer move
 * refresca tries the kinds in a fixed order until one is found, places the panel and starts its
 * clock; timerInf_Timer shows it when the clock fires. After a change Info_Al_Dia repeats that
 * search at the stored place, and Info_Teclas steps through stacked candidates. Flags that come
 * from the older state hold -1 for on.
 */
#include "commands/info_rapida.h"
#include "road/talud_texto.h"

#include "commands/busca_polilinea.h"
#include "commands/busca_triangulo.h"
#include "view/busqueda.h"
#include "view/aviso_herramienta.h"
#include "view/interaccion.h"
#include "commands/ordenes_servicios.h"
#include "commands/raton.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "view/sel_entorno.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/polilineas_crea.h"
#include "model/textos_raton.h"
#include "platform/picture.h"
#include "commands/propiedades_rapidas.h"
#include "work/ventana.h"
#include "terrain/curvas_medida.h"
#include "view/mdt_tocado.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/pinta_curvado.h"
#include "view/transformaciones.h"
#include "view/tri_color_capa.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace qlm {

// An estimate from the number of characters, not a font measurement. The title is recognised by
// its address, so a copy of LabI[0] would be measured as an ordinary label.
double Info_Etiqueta::Width() const {
    return Caption.size() * (this == &Info.LabI[0] ? Info_Ancho_Titulo : Info_Ancho_Caracter);
}

namespace {

// Layout of one fill: the row top (twips), the row count and the width tracker.
struct Filas {
    // The count starts at 1 for the title, which lies above the first row at 300. After three rows
    // top is 1020 and the count 4. A row is 240 twips, or 16 pixels at 15 twips each, which is why
    // tamano multiplies the count by 16.
    double top = 300, cuenta = 1, ancho = 0;
    void pon(int i, const QString& t) {
        Info_Etiqueta& l = Info.LabI[size_t(i)];
        l.Top = top;
        top += 240;
        l.Caption = t;
        l.Visible = true;
        cuenta += 1;
    }
    void mide(int i) { ancho = std::max(ancho, Info.LabI[size_t(i)].Left + Info.LabI[size_t(i)].Width()); }
};

// Label 5 starts at 1230 because it shares its row with label 6, which holds the word before the
// layer name at 150.
const double Lefts[9] = {60, 150, 150, 150, 150, 1230, 150, 165, 150};

// Must run before the rows are filled, since it hides everything except the title. A row that is
// not written again therefore stays hidden instead of showing text from the last object.
void empieza(const QString& titulo) {
    for (int i = 0; i < 9; ++i) {
        Info.LabI[size_t(i)].Left = Lefts[i];
        if (i > 0) Info.LabI[size_t(i)].Visible = false;
    }
    Info.LabI[6].Caption = QStringLiteral("Capa         ");
    Info.LabI[0].Caption = titulo;
    Info.LabI[0].Top = 15;
    Info.LabI[0].Visible = true;
    Info.ahaCap_Visible = false;
    Info.LinInf_Visible = false;
}

void tamano(const Filas& f, double ancho_px = -1) {
    // A negative ancho_px means the tracked width is used, turned from twips into pixels with a
    // margin of 10: 4300 twips give 4300 / 14.7 + 10, about 302 pixels.
    Info.Height = f.cuenta * 16;
    Info.Width = ancho_px >= 0 ? ancho_px : f.ancho / 14.7 + 10;
}

// The layer row: labels 5 and 6 at the row top, the swatch 10 below it.
void fila_capa(const Filas& f, const QString& nombre, int32_t color) {
    // Leaves the row top and count as they are, so each caller adds the space this row takes.
    Info.LabI[5].Top = Info.LabI[6].Top = f.top;
    Info.LabI[5].Caption = nombre;
    Info.LabI[5].Visible = Info.LabI[6].Visible = true;
    Info.ahaCap_Top = f.top + 10;
    Info.ahaCap_Color = color;
    Info.ahaCap_Visible = true;
}

QString f3(double v) { return Formato_Num(v, 3); }
// A number longer than its column gives a negative count, which becomes no blanks at all.
QString blancos(int n) { return QString(std::max(0, n), u' '); }

bool ver(int clave) { return Fila_Rapida_Ver(clave); }

bool guarda(const QString& prefijo, QString& paso, const std::function<void()>& cuerpo) {
    // The step is read through its reference when the text is built, so a message names the step
    // reached by then and not the one at the start.
    return Guarda_Procedimiento_Literal([&] { return prefijo + paso + QStringLiteral(" - Error nº "); }, cuerpo);
}

QString tipo_dibujo() {
    // An active drawing outside the list gives an empty kind, which matches none of the kinds
    // tested by the callers.
    const int32_t d = Doc.Dibujo_Actual;
    return d >= 1 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Tipo : QString();
}

} // namespace

void Informa_Poli(int32_t p) {
    // During point input the panel keeps what it has.
    if (Inter.Modo_Entrada_Puntos == -1) return;
    QString paso = QStringLiteral("1");
    guarda(QStringLiteral("Informa_Poli en "), paso, [&] {
        const Trabajo& w = W;
        if (p < 1 || p > w.NPol || p > w.Poli_Datos.Limite_Superior()) return;
        Filas f;
        // The title depends on a scan of the vertices further down, so the present one is kept
        // until then.
        empieza(Info.LabI[0].Caption);
        const qlm::Poli_Datos& pol = w.Poli_Datos[p];
        paso = QStringLiteral("2-%1-%2").arg(p).arg(w.NPol);
        if (ver(9))
            f.pon(1, QStringLiteral("Nº ") + QString::number(p) + blancos(10 - int(QString::number(p).size())) +
                         QStringLiteral("Vértices  ") + QString::number(pol.NVertices));
        const bool planta = tipo_dibujo() == tipos::Planta;
        double largo = 0, area = 0, baja = 0, alta = 0;
        bool tres_d = false;
        paso = QStringLiteral("3a-%1-%2").arg(Doc.Dibujo_Actual).arg(Doc.NDibujos);
        if (pol.NVertices > 1) {
            // In a plan the height is Z; in the other drawings it is the vertical coordinate Y of
            // the picture.
            auto cota = [&](int32_t k) { return planta ? w.PtoZ[k] : w.PtoY[k]; };
            baja = alta = cota(pol.Vertices[1]);
            double suma = 0;
            paso = QStringLiteral("4");
            for (int32_t i = 2; i <= pol.NVertices; ++i) {
                const int32_t a = pol.Vertices[i - 1], b = pol.Vertices[i];
                if (w.PtoZ[b] != 0) tres_d = true;
                baja = std::min(baja, cota(b));
                alta = std::max(alta, cota(b));
                // Adds the trapezoid between each side and the X axis, signed by direction. The
                // square (0,0), (2,0), (2,2), (0,2), (0,0) adds 0, 0, 4 and 0, so the area is 4;
                // the absolute value taken later makes the drawing direction irrelevant.
                suma += (w.PtoX[a] - w.PtoX[b]) * 0.5 * (w.PtoY[b] + w.PtoY[a]);
                largo += std::hypot(w.PtoY[a] - w.PtoY[b], w.PtoX[a] - w.PtoX[b]);
            }
            area = std::abs(suma);
            const int32_t a = pol.Vertices[1], b = pol.Vertices[pol.NVertices];
            // Only a closed polyline has an area. Closed means that the first and last vertices
            // have equal coordinates, even if they are two different points.
            if (w.PtoX[a] != w.PtoX[b] || w.PtoY[a] != w.PtoY[b]) area = 0;
        }
        paso = QStringLiteral("6");
        // Entry 0 of the vertex list is the type; the vertices themselves start at 1.
        const int32_t tipo = pol.Vertices[0];
        QString titulo = planta && tres_d ? QStringLiteral("Polilínea 3D") : QStringLiteral("Polilínea 2D");
        titulo += QStringLiteral("   ") + Pol_Tipo_Nombre(p);
        if (tipo != 0) titulo += u' ' + QString::number(tipo);
        Info.LabI[0].Caption = titulo;
        f.mide(0);
        paso = QStringLiteral("7");
        if (ver(8)) {
            QString t = QStringLiteral("Longitud     ") + f3(largo) + QStringLiteral(" m");
            // The length of the side under the pointer goes in brackets, but not when it equals
            // the total, as with a polyline of one side.
            if (Info.Tramo_Longitud != 0 && Info.Tramo_Longitud != largo)
                t += QStringLiteral("  (") + f3(Info.Tramo_Longitud) + QStringLiteral(" m)");
            // With Eje_Actual at 5 the type sought is -3005. The figure added is the text stored
            // with the first vertex, not a length computed here.
            if (area > 0 && tipo == -(3000 + Sesion.Eje_Actual))
                t += QStringLiteral(" Eje ") + w.PtoTxt[pol.Vertices[1]] + QStringLiteral(" m");
            f.pon(2, t);
            f.mide(2);
        }
        paso = QStringLiteral("9");
        if (ver(7)) {
            QString t;
            // An area takes this row first. Without one, the listed types show the text stored
            // with their first vertex; for other types the row may stay empty and is then not
            // written.
            if (area > 0) t = QStringLiteral("Superficie   ") + Formato_Num(area, 2) + QStringLiteral(" m2");
            else if (tipo == -3200 || (tipo >= -3098 && tipo <= -3001))
                t = QStringLiteral("Longitud Eje ") + w.PtoTxt[pol.Vertices[1]] + QStringLiteral(" m");
            const QString k = tipo_dibujo();
            if (k == tipos::Seccion || k == tipos::Perfil || k == tipos::Longitudinal) {
                if (!t.isEmpty()) {
                    // The slope is kept as a ratio, so 0.05 is shown as 5.000%. It shares the row
                    // when there is already text, and otherwise takes the row with the text from
                    // Talud_Texto after it.
                    t += QStringLiteral("  (Pendte ") + f3(Info.Tramo_Pendiente * 100) + QStringLiteral("%)");
                } else {
                    QString talud;
                    talud = Talud_Texto(Info.Tramo_Pendiente);
                    t = QStringLiteral("Pendiente   ") + f3(Info.Tramo_Pendiente * 100) + u'%' + talud;
                }
            }
            if (!t.isEmpty()) f.pon(3, t);
        }
        paso = QStringLiteral("10");
        if (ver(6)) {
            f.pon(8, baja != alta ? QStringLiteral("Cotas        de ") + f3(baja) + QStringLiteral(" a ") + f3(alta)
                                  : QStringLiteral("Cota         ") + f3(baja));
            f.mide(8);
        }
        paso = QStringLiteral("11");
        const qlm::Capa_Datos& c = w.Capa_Datos[pol.Capa];
        fila_capa(f, c.Nombre, c.Color);
        // Makes room for the layer row, which fila_capa does not count; the notice about polylines
        // below starts from this top.
        f.top += 360;
        f.cuenta += 2;
        f.mide(5);
        paso = QStringLiteral("12");
        const int32_t debajo = Captura.Pol_Juntas_N;
        // The count includes the polyline being described, so 2 means one below it.
        if (debajo >= 2) {
            Info.LinInf_Y = f.top;
            Info.LinInf_Visible = true;
            Info.LabI[4].Top = f.top + 60;
            Info.LabI[4].Caption = QStringLiteral("Hay ") + QString::number(debajo - 1) +
                                   QStringLiteral(" Pol debajo <F5> Permuta <F7> Acepta");
            Info.LabI[4].Visible = true;
            f.cuenta += 1.5;
        }
        paso = QStringLiteral("13");
        // Keeps the panel at least 4300 twips wide, whatever the captions measured.
        f.ancho = std::max(f.ancho, 4300.0);
        tamano(f);
        Captura.Marcador.Visible = false;
    });
}

void Informa_MDT(double cota, int32_t tri, double pendiente, int32_t tri_debajo) {
    QString paso;
    guarda(QStringLiteral("Informa_MDT en "), paso, [&] {
        const Trabajo& w = W;
        // Triangle 0 is valid, so only negative numbers are refused here.
        if (tri < 0 || tri > w.NTri || !Hay_Triangulos(w)) return;
        Filas f;
        const auto& t = w.Ver_Flags.Terreno;
        // The full description of a triangle is given only when the model is shown and coloured by
        // option 1; otherwise the panel has just height and slope.
        const bool triangulo = t.MDT_Ver == 1 && t.MDT_Coloreado_Opcion == 1;
        empieza(triangulo ? QStringLiteral("Triángulo 3D") : QStringLiteral("MDT"));
        const int32_t a = w.Tri1[tri], b = w.Tri2[tri], c = w.Tri3[tri];
        if (triangulo) {
            if (ver(17)) f.pon(1, QStringLiteral("Nº         ") + QString::number(tri));
            f.pon(2, QStringLiteral("Vértices   %1,%2,%3").arg(a).arg(b).arg(c));
            f.ancho = Info.LabI[2].Left + Info.LabI[2].Width();
            if (ver(26)) {
                const QString za = Formato_Num(w.PtoZ[a], 2), zb = Formato_Num(w.PtoZ[b], 2), zc = Formato_Num(w.PtoZ[c], 2);
                f.pon(3, za != zb && zb != zc ? QStringLiteral("Cotas       ") + za + QStringLiteral(", ") + zb +
                                                     QStringLiteral(", ") + zc
                                              : QStringLiteral("Cota        ") + f3(cota));
                f.mide(3);
            }
            if (ver(15)) f.pon(4, QStringLiteral("Pendiente   ") + Formato_Num(pendiente, 5));
        } else {
            f.pon(1, QStringLiteral("Cota        ") + f3(cota));
            f.ancho = Info.LabI[1].Left + Info.LabI[1].Width();
            if (ver(15)) {
                f.pon(2, QStringLiteral("Pendiente   ") + Formato_Num(pendiente, 5));
                f.mide(2);
            }
        }
        if (ver(triangulo ? 14 : 25)) {
            const auto& tc = Tri_Color.Tri_Color_Capa;
            // The colour table may be shorter than the list of triangles. A triangle past its end
            // counts as layer 0, which, like a layer number out of range, gets the generic name
            // and the model's own colour.
            const int32_t capa = tri <= tc.Limite_Superior() ? tc[tri] : 0;
            if (capa < 1 || capa > w.NCapas) fila_capa(f, QStringLiteral("Genérica"), t.MDT_Color);
            else fila_capa(f, w.Capa_Datos[capa].Nombre, w.Capa_Datos[capa].Color);
            f.mide(5);
            f.cuenta += 1;
            // The row below comes after the layer's, not over it.
            f.top += 240;
        }
        // Left out in the 3D view, where no second triangle is searched; the caller passes -1 when
        // there is none.
        if (tri_debajo > 0 && En3D_Estado.Activa != -1 && tri_debajo <= w.NTri) {
            Info.LabI[7].Caption = QStringLiteral("Triángulo debajo Nº%1: %2,%3,%4")
                                       .arg(tri_debajo)
                                       .arg(w.Tri1[tri_debajo])
                                       .arg(w.Tri2[tri_debajo])
                                       .arg(w.Tri3[tri_debajo]);
            Info.LabI[7].Top = f.top + 60;
            Info.LabI[7].Visible = true;
            f.mide(7);
            f.cuenta += 1.5;
        }
        f.cuenta += 0.5;
        tamano(f);
    });
}

void Curva_Informa(int32_t k) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Curva Informa - Error nº "); }, [&] {
        const auto& cd = W.Curvado_Datos;
        if (k < 1) return;
        // Zero or less means no curve and returns quietly, while a number past the list raises
        // error 9, subscript out of range, for the guard to handle.
        if (k > cd.Curvas.Limite_Superior()) throw ErrorVB(9, Error_Descripcion(9));
        const auto& c = cd.Curvas[k];
        const bool maestra = c.Maestra == -1;
        empieza(maestra ? QStringLiteral("Curva Maestra") : QStringLiteral("Curva Fina"));
        Filas f;
        double area = 0, largo = 0;
        QString listado;
        // Both figures come back through the arguments; the area row is written only when the area
        // is greater than 0.
        Curva_superficie_perimetro(k, area, largo, listado, 0);
        if (ver(18))
            f.pon(1, QStringLiteral("Nº ") + QString::number(k) + blancos(9 - int(QString::number(k).size())) +
                         QStringLiteral("Vértices ") + QString::number(c.NVertices));
        // The first vertex is enough, since a contour line has the same height all along.
        f.pon(2, QStringLiteral("Cota        ") + f3(c.Vertices[1].Z));
        if (ver(19)) f.pon(3, QStringLiteral("Longitud    ") + f3(largo) + QStringLiteral(" m"));
        if (ver(20) && area > 0) f.pon(4, QStringLiteral("Superficie  ") + f3(area) + QStringLiteral(" m2"));
        if (ver(22)) {
            fila_capa(f, QStringLiteral("Genérica"), maestra ? cd.Ajustes.Color_Maestras : cd.Ajustes.Color_Finas);
            f.cuenta += 1;
        }
        f.cuenta += 1;
        // The width is fixed at 220 pixels, so no row is measured here.
        tamano(f, 220);
    });
}

void Texto_Informa(int32_t t) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Texto Informa - Error nº "); }, [&] {
        const Trabajo& w = W;
        if (t < 1 || t > w.NTex || t > w.Texto_Datos.Limite_Superior()) return;
        const qlm::Texto_Datos& d = w.Texto_Datos[t];
        empieza(QStringLiteral("Texto"));
        Filas f;
        if (ver(10)) f.pon(1, QStringLiteral("Nº ") + QString::number(t));
        if (ver(11)) {
            f.pon(2, QStringLiteral("Nombre    ") + d.Texto);
            f.ancho = Info.LabI[2].Left + Info.LabI[2].Width();
            f.pon(3, QStringLiteral("Altura    ") + Formato_Num(d.Altura, 2));
        }
        f.pon(4, QStringLiteral("Estilo      ") + (d.Fuente.isEmpty() ? QStringLiteral("Arial") : d.Fuente));
        // Layers start at 1 for texts, and one out of range raises error 9 before the layer row
        // and the panel size are set.
        if (d.Capa < 1 || d.Capa > w.NCapas) throw ErrorVB(9, Error_Descripcion(9));
        fila_capa(f, w.Capa_Datos[d.Capa].Nombre, w.Capa_Datos[d.Capa].Color);
        f.mide(5);
        f.mide(6);
        f.cuenta += 1.5;
        Info.Height = f.cuenta * 16;
        // Same sum as in tamano with 50 pixels more, so the size is set here instead of through
        // it.
        Info.Width = f.ancho / 14.7 + 10 + 50;
    });
}

// The marker goes to p, while the panel describes a candidate from the list when cuenta is above
// 0; with cuenta at 0 it describes p itself.
void Punto_Informa(int32_t p, int32_t cuenta) {
    QString paso = QStringLiteral("1");
    guarda(QStringLiteral("Punto Informa en "), paso, [&] {
        const Trabajo& w = W;
        if (p < 1 || p > w.NPuntos) return;
        auto& m = Captura.Marcador;
        // Placed before the test for point input, so the marker follows the points even when the
        // panel is left alone.
        m.X = Pantalla_X(PtoX_Vista()[p]);
        m.Y = Pantalla_Y(PtoY_Vista()[p]);
        m.Visible = true;
        if (Inter.Modo_Entrada_Puntos == -1) return;
        paso = QStringLiteral("2");
        auto& I = Inter;
        int32_t q = p;
        if (cuenta > 0) {
            // An index left from an earlier list may not fit this one, so 0 or anything above the
            // count goes back to the first candidate.
            if (I.Ptos_Candidatos_Indice == 0 || I.Ptos_Candidatos_Indice > cuenta) I.Ptos_Candidatos_Indice = 1;
            paso = QStringLiteral("4-%1").arg(I.Ptos_Candidatos_Indice);
            q = I.Ptos_Candidatos_Lista[I.Ptos_Candidatos_Indice];
            if (q < 1 || q > w.NPuntos) throw ErrorVB(9, Error_Descripcion(9));
        }
        paso = QStringLiteral("6");
        QString titulo = cuenta > 1 ? QStringLiteral("Punto%1/%2").arg(I.Ptos_Candidatos_Indice).arg(cuenta)
                                    : QStringLiteral("Punto");
        if (w.PtoCod[q].startsWith(QStringLiteral("**"))) titulo += QStringLiteral("         Ref. a Bloque");
        empieza(titulo);
        Filas f;
        paso = QStringLiteral("8");
        if (ver(0)) {
            const QString n = QString::number(q);
            QString t = QStringLiteral("Nº ") + n;
            const QString& nombre = w.PtoNum[q];
            const QString& codigo = w.PtoCod[q];
            // Pads the number to eight characters so that the next field starts in the same
            // column: 123 gets five blanks. The code takes that column itself when there is no
            // name.
            if (!nombre.isEmpty()) t += blancos(8 - int(n.size())) + QStringLiteral("Nombre: ") + nombre;
            if (!codigo.isEmpty())
                t += nombre.isEmpty() ? blancos(8 - int(n.size())) + QStringLiteral("Código: ") + codigo
                                      : QStringLiteral("  Código: ") + codigo;
            f.pon(1, t);
            f.ancho = Info.LabI[1].Width();
        }
        auto real = [&](const Arreglo<double>& actual) { return actual[q]; };
        paso = QStringLiteral("9");
        const QString k = tipo_dibujo();
        const bool plano = k == tipos::Planta || k == tipos::Bloque;
        if (ver(1)) {
            // In a plan or a block, X and Y share this row and the next one gives the height Z. In
            // other drawings X stands alone here and Y takes the next row.
            if (!plano) {
                f.pon(2, QStringLiteral("X") + Formato_Num(real(w.PtoX), 3, 13));
            } else {
                f.pon(2, QStringLiteral("X , Y") + Formato_Num(real(w.PtoX), 3, 9) + QStringLiteral(" , ") +
                             Formato_Num(real(w.PtoY), 3));
                f.mide(2);
            }
        }
        paso = QStringLiteral("10");
        if (ver(2)) {
            if (!plano) f.pon(3, QStringLiteral("Y   ") + Formato_Num(real(w.PtoY), 3, 10));
            else f.pon(3, QStringLiteral("Cota") + Formato_Num(real(w.PtoZ), 3, 10));
        }
        paso = QStringLiteral("13");
        const int16_t capa = w.PtoCapa[q];
        // Layer 0 is accepted for points, unlike for texts.
        if (capa < 0 || capa > w.NCapas) throw ErrorVB(9, Error_Descripcion(9));
        fila_capa(f, w.Capa_Datos[capa].Nombre, w.Capa_Datos[capa].Color);
        f.top += 240;
        f.cuenta += 2;
        f.mide(5);
        paso = QStringLiteral("15");
        if (cuenta >= 2) {
            f.top += 120;
            Info.LinInf_Y = f.top;
            Info.LinInf_Visible = true;
            Info.LabI[7].Top = f.top + 160;
            Info.LabI[7].Caption = QStringLiteral("Pulsa <F5> o <F6> para siguiente ");
            Info.LabI[7].Visible = true;
            f.cuenta += 1.8;
        }
        f.ancho = std::max(f.ancho, 3800.0);
        tamano(f);
    });
}

namespace {

// The height of the terrain plane of triangle t at (x, y), and its steepest slope in percent.
void plano_triangulo(int32_t t, double x, double y, double& z, double& pendiente) {
    // The normal (nx, ny, nz) is the cross product of the sides from the first corner. For
    // (0,0,0), (10,0,1) and (0,10,0) it is (-10, 0, 100): at (5, 0) the height is 0 + 50 / 100 =
    // 0.5 and the slope 10 / 100 * 100 = 10 percent.
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    const double x1 = w.PtoX[a], y1 = w.PtoY[a], z1 = w.PtoZ[a];
    const double ux = w.PtoX[b] - x1, uy = w.PtoY[b] - y1, uz = w.PtoZ[b] - z1;
    const double vx = w.PtoX[c] - x1, vy = w.PtoY[c] - y1, vz = w.PtoZ[c] - z1;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // A triangle with no area in plan has no single height at a point; the first corner's height
    // and slope 0 stand in and avoid a division by zero.
    if (nz == 0) {
        z = z1;
        pendiente = 0;
        return;
    }
    z = z1 - (nx * (x - x1) + ny * (y - y1)) / nz;
    pendiente = std::hypot(nx, ny) / std::abs(nz) * 100.0;
}

// No polyline under the cursor: the side dimension the polyline highlight left goes.
void marcas_polilinea_oculta() {
    // The marks are refreshed only if the dimension was showing, so moves over empty ground cost
    // no repaint.
    if (!Captura.Cota_Visible) return;
    Captura.Cota_Visible = false;
    Sel_Marcas_Refresca();
}

// Outlines triangle t on the picture with the three guide lines from `primera` on: from its first
// corner to the second, on to the third and back. Nothing for a triangle outside the model.
void contorno_hover(int32_t t, size_t primera) {
    const Trabajo& w = W;
    if (t < 0 || t > w.NTri || t > std::min({w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()}))
        return;
    const auto& X = PtoX_Vista();
    const auto& Y = PtoY_Vista();
    const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
    double px[3], py[3];
    for (int i = 0; i < 3; ++i) {
        // All three corners are checked before a line is set, so a bad corner leaves no partial
        // outline.
        if (v[i] < 1 || v[i] > w.NPuntos || v[i] > X.Limite_Superior() || v[i] > Y.Limite_Superior()) return;
        px[i] = Pantalla_X(X[v[i]]);
        py[i] = Pantalla_Y(Y[v[i]]);
    }
    // The remainder closes the figure: the third side runs from corner 2 back to corner 0. Three
    // entries from `primera` on are overwritten.
    for (int i = 0; i < 3; ++i)
        Inter.Lineas_Guia[primera + size_t(i)] = {true, px[i], py[i], px[(i + 1) % 3], py[(i + 1) % 3]};
}

// The status labels of the cursor: the coordinates of the point under it, or of the cursor with
// the terrain height; the slope of the triangle under it while a zoom window or point input is
// pending. The triangle is kept for the right-button menu. In the 3D view the cursor lies in the
// turned picture: (x, y) is then the true place of the ground under it when `suelo`, and without
// ground nothing is shown.
void etiquetas_hover(double x, double y, int32_t pto, double zc, double pendiente, bool suelo) {
    auto& I = Inter;
    const Trabajo& w = W;
    IVentana& v = Ventana();
    const bool puntos = (Captura.Modo_Cercano == -1 && w.NPuntos > 0 && w.Ver_Flags.Puntos_Ver() == 1) ||
                        Seleccion.NSelPol > 0;
    if (puntos) {
        // A point already held under the cursor is kept; the one from this move is taken only when
        // there is none.
        if (I.Pto_Bajo_Cursor < 1) I.Pto_Bajo_Cursor = pto;
    } else {
        v.Etiqueta_XYZ_Pon(1, QString());
        // Set by refresca just before this call, so the labels must be written before it is
        // cleared there.
        const int32_t t = Info.Tri_Hallado;
        if (t > -1) {
            QLocale regional = QLocale::system();
            regional.setNumberOptions(QLocale::OmitGroupSeparator);
            v.Etiqueta_XYZ_Pon(2, QStringLiteral("Pte=") + regional.toString(pendiente, 'f', 4));
            // The colour zones' layer of the triangle: read only, their painter keeps the table.
            const auto& tc = Tri_Color.Tri_Color_Capa;
            const int32_t capa = t <= tc.Limite_Superior() ? tc[t] : 0;
            I.Tri_Bajo_Cursor = t > w.NTri || capa < 0 ? -1 : t;
        }
        // The slope written above stays only while a zoom window or point input is on; otherwise
        // the label is emptied again.
        if (Puntero.Modo_Zoom_Ventana != -1 && I.Modo_Entrada_Puntos != -1) v.Etiqueta_XYZ_Pon(2, QString());
    }
    const int32_t p = I.Pto_Bajo_Cursor;
    QString texto;
    if (p > 0 && p <= w.NPuntos && p <= std::min({w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoZ.Limite_Superior()}))
        texto = f3(w.PtoX[p]) + QStringLiteral(", ") + f3(w.PtoY[p]) + QStringLiteral(", ") + f3(w.PtoZ[p]);
    else if (En3D_Estado.Activa != -1 || suelo)
        texto = f3(x) + QStringLiteral(", ") + f3(y) + QStringLiteral(", ") + f3(zc);
    v.Etiqueta_XYZ_Pon(0, texto);
}

// The hover refresh; `al_dia` describes again what lies where the shown panel was filled, whatever
// picking mode ended since.
void refresca(double x, double y, int32_t pto, bool al_dia) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Propiedades_Rapidas en  - Error nº "); }, [&] {
        auto& I = Inter;
        const Trabajo& w = W;
        // Cleared at the start so that a pass that ends early leaves no triangle from the previous
        // one.
        Info.Tri_Hallado = -1;
        const double px = Pantalla_X(x), py = Pantalla_Y(y);
        Info.Info_Activa = 0;
        // The place is kept both in world units and in pixels: if the same world point later falls
        // on other pixels, Info_Al_Dia knows that the view has moved.
        Info.Lugar_X = x, Info.Lugar_Y = y;
        Info.Lugar_Px = px, Info.Lugar_Py = py;
        Info.Lugar_Pto = pto;
        if (pto >= 1 && pto <= w.NPuntos) {
            // The coordinates are kept with the number, because after an edit the same number may
            // belong to another point.
            Info.Lugar_Pto_X = std::as_const(w.PtoX)[pto];
            Info.Lugar_Pto_Y = std::as_const(w.PtoY)[pto];
        }
        bool hallado = false, solo_terreno = false;
        if (!al_dia && Info.Curva_Resaltada >= 1) {
            // Draws the curve highlighted by an earlier move once more and forgets it. This pass
            // then skips polylines, points and texts and goes straight to the terrain.
            if (Picture* pic = Ventana().Dibujo_Picture()) Dibuja_1_Curva(*pic, Info.Curva_Resaltada);
            Info.Curva_Resaltada = 0;
            solo_terreno = true;
        }
        // A point under the pointer goes before any polyline, so this step runs only without one.
        if (!solo_terreno && pto < 1) {
            if (!al_dia && !Captura.Marca_Pol_Visible && Captura.Cercano_Activo == 0) return;
            if (w.Ver_Flags.Polilineas_Ver == 0 || w.NPol < 1) {
                marcas_polilinea_oculta();
            } else {
                int32_t seg = 0;
                if (I.Orden_Actual != u"CrearTrian" && I.Busqueda_En_Curso != -1) {
                    // The stop mark of an earlier search is cleared first, as it would otherwise
                    // still stand when this search begins.
                    I.Busqueda_Parar = 0;
                    Polilinea_cercana(x, y, I.Pol_Menu, seg);
                    // Stopped by a newer move: the move that follows describes its own place.
                    if (Busqueda_Cortada()) return;
                }
                if (I.Pol_Menu < 1 || I.Pol_Menu > w.NPol) {
                    marcas_polilinea_oculta();
                } else {
                    const auto& pol = w.Poli_Datos[I.Pol_Menu];
                    Info.Tramo_Longitud = Info.Tramo_Pendiente = 0;
                    // Side seg joins vertices seg and seg + 1, so the last valid one is NVertices
                    // - 1. A side with dx 4 and dy 3 gives length 5 and slope 0.75; a vertical
                    // side gets slope 0 instead of a division by zero. The values must be set
                    // before Informa_Poli, which prints them.
                    if (seg >= 1 && seg < pol.NVertices) {
                        const int32_t a = pol.Vertices[seg], b = pol.Vertices[seg + 1];
                        const double dx = w.PtoX[b] - w.PtoX[a], dy = w.PtoY[b] - w.PtoY[a];
                        Info.Tramo_Longitud = std::hypot(dx, dy);
                        Info.Tramo_Pendiente = dx != 0 ? dy / dx : 0;
                    }
                    Captura.Marcador.Visible = false;
                    // A polyline described as the pointer moves drops the F5 choice: F7 hands over
                    // only a polyline chosen where the pointer rests.
                    Info.Pol_Candidata = 0;
                    if (!al_dia) Captura.Pol_Permutada = 0;
                    Informa_Poli(I.Pol_Menu);
                    hallado = true;
                    I.Pol_Cercana_Ultima = I.Pol_Menu;
                    I.Pto_Bajo_Cursor = -1;
                }
            }
        }
        if (!solo_terreno && !hallado && !Captura.Marca_Pol_Visible &&
            (w.Ver_Flags.Puntos_Ver() == 1 || Seleccion.NSelPol > 0 || w.Ver_Flags.Polilineas_Ver != 0)) {
            if (!al_dia && (I.Pto_Bajo_Cursor != I.Hover_Pto_Previo || (I.Pto_Bajo_Cursor < 1 && I.Hover_Pto_Previo < 1))) {
                I.Pto_Bajo_Cursor = pto;
                Captura.Marcador.Ancho_Borde = 3;
            }
            if (pto < 1) {
                if (!al_dia) Captura.Marcador.Visible = false;
            } else {
                // The point's own marker stands for the cross while it is described.
                if (!al_dia) I.Cruz_H.Visible = I.Cruz_V.Visible = false;
                Punto_Informa(pto, I.Ptos_Candidatos);
                I.Hover_Pto_Previo = pto;
                hallado = true;
            }
        }
        if (!solo_terreno && !hallado && !Captura.Marca_Pol_Visible && w.Ver_Flags.Textos_Ver() != 0 && w.NTex >= 1 &&
            I.Busqueda_En_Curso != -1) {
            int32_t t = 0;
            {
                // The guard covers just the search and ends with this block, before the question
                // whether the search was cut short.
                const Busqueda_Guarda busqueda;
                Texto_cercano(x, y, t);
            }
            if (Busqueda_Cortada()) return;
            if (t > 0) {
                Texto_Informa(t);
                hallado = true;
            }
        }
        const auto& vt = w.Ver_Flags.Terreno;
        double zc = 0, pendiente = 0;
        int32_t tri = -1;
        // The true place of the ground under the pointer, in the 3D view.
        double suelo_x = x, suelo_y = y;
        bool suelo = false;
        // Triangles are numbered from 0, so NTri at 0 still means there is one to look for.
        if (!hallado && w.NTri >= 0 && !Captura.Marca_Pol_Visible && I.Orden_Actual != u"CrearTrian" &&
            I.Busqueda_En_Curso != -1) {
            // The triangle drawn under the pointer, and its height at the true place it shows.
            {
                const Busqueda_Guarda busqueda;
                tri = MDT_tocado_Vista(x, y);
            }
            if (Busqueda_Cortada()) return;
            double tx = x, ty = y;
            // In the 3D view the pointer is on the turned picture, so its place is taken back to
            // the plan on this triangle. If that cannot be done, the triangle counts as not found.
            if (tri >= 0 && En3D_Estado.Activa == -1 && !Tri_Vista_A_Plano(tri, x, y, tx, ty)) tri = -1;
            if (tri >= 0) {
                plano_triangulo(tri, tx, ty, zc, pendiente);
                suelo_x = tx, suelo_y = ty, suelo = En3D_Estado.Activa == -1;
            }
        }
        // A contour line is looked for only over a triangle, because the search takes the terrain
        // height just computed.
        if (!hallado && tri >= 0 && vt.Curvas_Metodo >= 1 && vt.Curvas_Ver != 0 && w.Curvado_Datos.NCurvas >= 1) {
            int32_t k = 0;
            Curva_Cercana_Cota(x, y, k, zc);
            if (k > 0) {
                if (Picture* pic = Ventana().Dibujo_Picture()) Dibuja_1_Curva(*pic, k);
                Info.Curva_Resaltada = k;
                Curva_Informa(k);
                hallado = true;
            }
        }
        Info.Tri_Hallado = tri;
        if (!hallado && tri >= 0 && (vt.MDT_Ver != 0 || vt.Curvas_Ver != 0)) {
            // A second triangle over the same place, searched as the pointer's search: it does not
            // wait for a triangle grid being built aside.
            int32_t debajo = -1;
            if (En3D_Estado.Activa != -1) {
                const Busqueda_Guarda busqueda;
                debajo = MDT_tocado(x, y, tri + 1);
            }
            if (Busqueda_Cortada()) return;
            Informa_MDT(zc, tri, pendiente, debajo);
            // With the triangles drawn by their sides the one described is outlined, and a second
            // one that overlaps it there too; only as the pointer moves (after a command the
            // picture is the drawing's own).
            const bool lados = !al_dia && vt.MDT_Coloreado_Opcion == 1 && vt.MDT_Ver != 0;
            if (lados) contorno_hover(tri, 6);
            hallado = true;
            if (debajo >= 0) {
                // From here on the lower triangle is the one etiquetas_hover keeps for the
                // right-button menu, although the panel describes the first.
                Info.Tri_Hallado = debajo;
                if (lados) contorno_hover(debajo, 3);
            }
        }
        if (hallado) Info.Info_Activa = -1;
        if (I.Modo_Entrada_Puntos == -1) {
            // Point input: the labels follow, the panel stays as it is.
            etiquetas_hover(suelo_x, suelo_y, pto, zc, pendiente, suelo);
            return;
        }
        if (hallado) {
            const double sw = w.Vista_Estado.Ancho_Pantalla, sh = w.Vista_Estado.Alto_Pantalla;
            double X = px, Y = py;
            // Keeps the panel inside the screen. With a screen 1000 wide, a panel of 300 and the
            // pointer at 900, X becomes 680 and Left 695. Near the bottom the panel goes above the
            // pointer: screen 800, height 100 and pointer at 750 give Y 620 and Top 645, ending at
            // 745.
            if (Info.Width + X + 20 > sw) X = sw - Info.Width - 20;
            if (Info.Height + Y + 40 > sh) Y = Y - Info.Height - 30;
            Info.Top = Y + 25;
            Info.Left = X + 15;
            Info.Reloj = true; // restarted: 400 ms from now
        } else {
            Info.Visible = false;
        }
        etiquetas_hover(suelo_x, suelo_y, pto, zc, pendiente, suelo);
        // The triangle has served its purpose once the labels are written.
        Info.Tri_Hallado = -1;
    });
}

} // namespace

void Propiedades_Rapidas(double x, double y, int32_t pto) { refresca(x, y, pto, false); }

// Does nothing while the panel is hidden, so a command does not bring up a panel that the pointer
// had not opened.
void Info_Al_Dia() {
    if (!Info.Visible) return;
    // A view moved under the cursor: what lies there is for the next move to say.
    if (Pantalla_X(Info.Lugar_X) != Info.Lugar_Px || Pantalla_Y(Info.Lugar_Y) != Info.Lugar_Py) {
        FraInf_Oculta();
        Info.Oculta_Por_Vista = true;
        return;
    }
    // The point is described again only while it is still the point that stood there.
    int32_t pto = Info.Lugar_Pto;
    if (pto >= 1 && (pto > W.NPuntos || std::as_const(W.PtoX)[pto] != Info.Lugar_Pto_X ||
                     std::as_const(W.PtoY)[pto] != Info.Lugar_Pto_Y))
        pto = 0;
    // The cursor's snap state is the moves' own.
    const int32_t bajo_cursor = Inter.Pto_Bajo_Cursor;
    const bool marcador = Captura.Marcador.Visible;
    {
        // After an edit on a large model the triangle grid may be out of step: one look scans
        // the model and leaves the grid to be built aside, instead of building it here.
        const Busqueda_Sin_Esperar aparte;
        refresca(Info.Lugar_X, Info.Lugar_Y, pto, true);
    }
    // The pass above may have changed both, so the values saved before it are put back.
    Inter.Pto_Bajo_Cursor = bajo_cursor;
    Captura.Marcador.Visible = marcador;
    // The panel was already open, so it is shown or hidden at once and the clock started by the
    // pass is stopped. A search cut short leaves Info_Activa at 0 and the panel hidden.
    Info.Visible = Info.Info_Activa == -1;
    Info.Reloj = false;
}

void timerInf_Timer() {
    // The flag is tested again because the pointer may have moved off everything since the clock
    // was started.
    if (Info.Info_Activa == -1 && !Info.Visible) Info.Visible = true;
}

void FraInf_Oculta() {
    Info.Visible = false;
    Info.Reloj = false;
}

// Handles key codes 116, 117 and 118, which are F5, F6 and F7. They return true even when there
// was nothing to step through or accept; other keys return false.
bool Info_Teclas(int tecla) {
    auto& I = Inter;
    if (tecla == 116 || tecla == 117) {
        const bool siguiente = tecla == 116;
        if (I.Ptos_Candidatos > 1) {
            I.Ptos_Candidatos_Indice += siguiente ? 1 : -1;
            // The index wraps at both ends: with three candidates F5 goes from 3 to 1 and F6 from
            // 1 to 3.
            if (I.Ptos_Candidatos_Indice > I.Ptos_Candidatos) I.Ptos_Candidatos_Indice = 1;
            if (I.Ptos_Candidatos_Indice < 1) I.Ptos_Candidatos_Indice = I.Ptos_Candidatos;
        }
        if (I.Ptos_Candidatos >= 1 && I.Ptos_Candidatos_Indice >= 1)
            Punto_Informa(I.Ptos_Candidatos_Lista[I.Ptos_Candidatos_Indice], I.Ptos_Candidatos);
        if (siguiente) {
            // The next polyline among those under the cursor takes the highlight.
            Pol_Juntas_Permuta();
            if (Captura.Pol_Permutada > 0) {
                // Remembered so that F7 accepts the polyline now described; refresca clears it
                // when it describes another one.
                Info.Pol_Candidata = Captura.Pol_Permutada;
                Informa_Poli(Info.Pol_Candidata);
            }
        }
        return true;
    }
    if (tecla == 118) {
        // The polyline chosen with F5 goes first, and the permuted one is the fallback.
        const int32_t c = Info.Pol_Candidata > 0 ? Info.Pol_Candidata : Captura.Pol_Permutada;
        if (c > 0) {
            // Acts as a click on the polyline: it is selected and recorded as pressed before the
            // button release is run, so the release already finds that record.
            Raton_Pol_Selecciona(c);
            I.Pol_Pulsada_Hecha = 1;
            I.Pol_Pulsada = c;
            Raton_Sube(1, 0, 0, 0);
        }
        return true;
    }
    return false;
}

void Informa_Coloca(double x, double y) {
    const int n = int(Informa_Mostrado().size());
    // Allows 4.5 pixels for each character. With 20 characters, x at 950 and a screen 1000 wide,
    // the right end would be 1040, so L moves back to 1000 - 90 - 10 = 900, which puts the icon at
    // 929 and the text at 959.
    const double derecha = std::nearbyint(x + 4.5 * n);
    double L = std::nearbyint(x);
    const double sw = W.Vista_Estado.Ancho_Pantalla;
    if (sw < derecha) L = std::nearbyint(sw - 4.5 * n - 10);
    Info.Icono_Left = L + 29;
    Info.Icono_Top = y - 45;
    Info.Tag_Left = L + 35 + 24;
    Info.Tag_Top = y - 40;
    Info.Tag_Visible = true;
    // In selection mode the text appears without its icon.
    Info.Icono_Visible = Ventanas.Modo_Seleccion != -1;
}

} // namespace qlm
