/*
 * Commands that pick, convert, report and label the contours held in W.Curvado_Datos. The click
 * commands get an index from Curva_Cercana, where 0 stands for no line, and then measure or copy
 * that contour. The labelling commands share `ajustes`, which Etiquetado_Propiedades fills from
 * the stored settings and the dialog. `rotula` then goes over the contours, asks a place function
 * for positions and makes one text for each. Rotula_curvado opens the dialog itself, while
 * Rotula_curvado_Alineacion works with the settings as they stand, so the dialog has to come first
 * for the user's choices to count.
 */
#include "terrain/curvas_ordenes.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/polilineas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "terrain/curvado.h"
#include "terrain/curvas_medida.h"
#include "terrain/curvas_rotulos.h"
#include "view/gdi.h"
#include "work/giro_3d.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"
#include "view/interaccion.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// One object for the whole module: Etiquetado_Ajustes returns a reference to it, so a change made
// through that reference affects the next label made.
Etiquetado_Ajustes_Datos ajustes;
const Reinicio_Registrado ajustes_reinicio{[] { ajustes = Etiquetado_Ajustes_Datos{}; }};

const QString tab_listado = QStringLiteral("\t");
const QString fin_linea = QStringLiteral("\r\n");

// The value comes back as text whatever the type of the default, so callers convert numbers with
// Val_Punto.
QString lee(const char* clave, const QVariant& defecto) {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Etiquetado"), QString::fromUtf8(clave), defecto);
}
void guarda(const char* clave, const QVariant& valor) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Etiquetado"), QString::fromUtf8(clave), valor);
}

// The labels layer: the first layer of that name, switched on; otherwise a new one. The current
// layer stays the user's: what is drawn next does not land, grey among the contours, on the
// labels' layer.
int32_t capa_etiquetas() {
    Trabajo& w = W;
    for (int32_t i = 1; i <= w.NCapas; ++i)
        if (w.Capa_Datos[i].Nombre == ajustes.Capa) {
            // A layer that already exists keeps its own colour; ajustes.Color is used just for a
            // new one.
            w.Capa_Datos[i].Activa = -1;
            return i;
        }
    const int32_t actual = w.CapaActual;
    Capa_Anade(ajustes.Capa, -1, ajustes.Color, 0);
    // Puts the user's layer back if it was one of those present before the addition: with 3 layers
    // before and 4 after, 1 to 3 are restored.
    if (actual >= 1 && actual < w.NCapas) w.CapaActual = actual;
    return w.NCapas;
}

// The placement rule: the label starts Altura / 1.6 to the left of the point as it reads.
void etiqueta(const QString& texto, const Lugar_Rotulo& l, int32_t capa) {
    double x = l.X, y = l.Y, o = 0;
    if (!l.Horizontal) {
        // The shift is at a right angle (100 gons) to the reading direction; a height of 0.2 moves
        // the start by 0.125. A reading azimuth of 100 becomes angle 0, the same as a level label.
        Punto_Polar(l.X, l.Y, l.Azimut + 100, ajustes.Altura / 1.6, x, y);
        o = l.Azimut - 100;
    }
    Crea_Texto_Curvado(texto, x, y, o, ajustes.Altura, 1, 0, QStringLiteral("Arial"), 0);
    // The text just made is taken to be the last one, so nothing that adds texts may come between
    // these two lines.
    W.Texto_Datos[W.NTex].Capa = int16_t(capa);
}

bool pasa_maestras(const Curva_Nivel& c) {
    // 0 lets every contour through and 1 just those whose Maestra is -1; another value lets none
    // through.
    return ajustes.Solo_Maestras == 0 || (ajustes.Solo_Maestras == 1 && c.Maestra == -1);
}

// Must measure with the same height and font that `etiqueta` writes with, or the places are worked
// out for a label of another size.
double ancho_de(const QString& texto) { return Texto_Ancho_GDI(texto, ajustes.Altura, QStringLiteral("Arial")); }

// Labels every contour line that passes the masters test at the places `lugares` gives for its
// vertices, its label text and the label's width.
template <class F>
void rotula(F lugares) {
    // Resolved once before the loop, so the layer exists afterwards even if no contour receives a
    // label.
    const int32_t capa = capa_etiquetas();
    const int32_t n = W.Curvado_Datos.NCurvas;
    for (int32_t i = 1; i <= n; ++i) {
        // A copy: the texts made below grow the work's arrays.
        const Curva_Nivel c = W.Curvado_Datos.Curvas[i];
        // The label's height is read from vertex 1, so a contour with just vertex 0 is skipped.
        if (!pasa_maestras(c) || c.NVertices < 1) continue;
        const QString texto = Etiqueta_Texto(c.Vertices[1].Z, ajustes.Decimales);
        for (const Lugar_Rotulo& l : lugares(c, ancho_de(texto))) etiqueta(texto, l, capa);
    }
}

} // namespace

Etiquetado_Ajustes_Datos& Etiquetado_Ajustes() { return ajustes; }

void Curva_Cercana(double x, double y, int32_t& indice) {
    const Trabajo& w = W;
    if (w.Ver_Flags.Terreno.Curvas_Ver == 0) return;
    if (Hay_Curvado_Suavizado(QStringLiteral("Curva cercana")) == 0 || w.Curvado_Datos.NCurvas == 0) return;
    // Escala is drawing units per pixel: at 0.5 the 3 pixels are 1.5 units.
    const double tol = 3 * w.Vista_Estado.Escala;
    indice = 0;
    const auto& cd = w.Curvado_Datos;
    // (x, y) is a place in the picture: each line is tested where it is drawn (turned in 3D).
    const Posicion_En_Vista vista;
    // Bounded by the array as well as by the count, so a count larger than the storage is not
    // followed.
    for (int32_t i = 1; i <= cd.NCurvas && i <= cd.Curvas.Limite_Superior(); ++i) {
        const auto v = cd.Curvas[i].Vertices.Datos();
        const int32_t n = std::min<int32_t>(cd.Curvas[i].NVertices, int32_t(v.size()) - 1);
        for (int32_t j = 1; j <= n; ++j) {
            const Vertice_3D& a = v[size_t(j - 1)];
            const Vertice_3D& b = v[size_t(j)];
            // Repeated vertices form no segment; the neighbouring segments already cover that
            // point.
            if (a.X == b.X && a.Y == b.Y) continue;
            const Punto_Vista pa = vista(a.X, a.Y, a.Z), pb = vista(b.X, b.Y, b.Z);
            if (Punto_en_Segmento(x, y, pa.x, pa.y, pb.x, pb.y, tol) == -1) {
                indice = i;
                return;
            }
        }
    }
}

void Curva_a_Pol(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Curva a pol"), [&] {
        // Must start at 0, because Curva_Cercana can return without writing it, and 0 is what
        // brings up the message.
        int32_t i = 0;
        Curva_Cercana(x, y, i);
        if (i != 0) Curva_a_Polilinea(i);
        else MsgBox(QStringLiteral("No has tocado ninguna curva"), msg::Critico, QStringLiteral("Pasar curva a pol"));
    });
}

void Curva_a_Polilinea(int32_t indice) {
    if (indice == 0) return;
    Guarda_Procedimiento(QStringLiteral("Curva a Polilinea"), [&] {
        double area = 0, largo = 0;
        QString listado;
        Curva_superficie_perimetro(indice, area, largo, listado, 0);
        const Curva_Nivel& c = W.Curvado_Datos.Curvas[indice];
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Convertir curva en Pol:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Número"), QStringLiteral(" ") + QString::number(indice));
        // Vertices run from 0 to NVertices, so NVertices 4 is shown as 5.
        d.Anade_Campo(campo::Valor, QStringLiteral("Nº de vértices"), QStringLiteral(" ") + QString::number(c.NVertices + 1));
        d.Anade_Campo(campo::Valor, QStringLiteral("Cota"), Formato_Num(c.Vertices[0].Z, 3, 20));
        d.Anade_Campo(campo::Valor, QStringLiteral("Superfície"), Formato_Num(area, 2, 24) + QStringLiteral(" m2"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Perímetro"), Formato_Num(largo, 3, 20) + QStringLiteral(" m"));
        d.Mostrar();
        if (d.Aceptado()) Curva_Pol_Copia(indice);
    });
}

void Curva_Pol_Copia(int32_t indice) {
    Trabajo& w = W;
    // A copy: creating points and the polyline may not move what is read.
    const Curva_Nivel c = w.Curvado_Datos.Curvas[indice];
    if (c.NVertices < 1) return;
    Poli_crea(c.NVertices + 1, 0);
    // The new polyline is taken to be the last one, so its number is read right after Poli_crea.
    const int32_t p = w.NPol;
    for (int32_t i = 0; i <= c.NVertices; ++i) {
        const Vertice_3D& v = c.Vertices[i];
        Ptos_crea_uno_NXYZC(QString(), v.X, v.Y, v.Z, QStringLiteral("Curva"), 0);
        // Each polyline slot stores the number of the point just created. Contour vertices count
        // from 0 and slots from 1: NVertices 3 fills slots 1 to 4.
        w.Poli_Datos[p].Vertices[i + 1] = w.NPuntos;
    }
}

void combierte_curv_a_Pol_por_cota(double z) {
    Guarda_Procedimiento(QStringLiteral("combierte_curv_a_Pol_por_cota"), [&] {
        Ventana().Puntero_Pon(14);
        const int32_t n = W.Curvado_Datos.NCurvas;
        for (int32_t k = 1; k <= n; ++k) {
            const Curva_Nivel& c = W.Curvado_Datos.Curvas[k];
            // Exact comparison, without tolerance: z has to be the very value stored in the
            // contour, so 0.1 + 0.2 does not find a line at 0.3.
            if (c.NVertices >= 1 && c.Vertices[1].Z == z) Curva_Pol_Copia(k);
        }
        Ventana().Puntero_Pon(0);
        // Drawn once after all the copies rather than once per contour.
        Dibuja(0, 0);
    });
}

void Curva_Datos(double x, double y) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Curva Datos  - Error nº "); }, [&] {
        int32_t i = 0;
        Curva_Cercana(x, y, i);
        Ventana().Puntero_Pon(11);
        double area = 0, largo = 0;
        QString listado;
        // Harmless with i = 0: the index is out of range, so the results are zeros and the listing
        // stays empty. The test below then ends the command without a message.
        Curva_superficie_perimetro(i, area, largo, listado, -1);
        if (i == 0 || W.Curvado_Datos.Curvas[i].NVertices < 2) {
            Ventana().Puntero_Pon(0);
            return;
        }
        const Curva_Nivel& c = W.Curvado_Datos.Curvas[i];
        QString t = QStringLiteral("              Curva nº:") + tab_listado + Formato_Num(i, 0, 6) + fin_linea + fin_linea;
        t += QStringLiteral("        Nº de vertices:") + tab_listado + Formato_Num(c.NVertices + 1, 0, 6) + fin_linea + fin_linea;
        t += QStringLiteral("   Longitud horizontal:") + tab_listado + Formato_Num(largo, 3, 10) + QStringLiteral(" m.") + fin_linea;
        t += (c.Maestra == -1 ? QStringLiteral("          Cota Maestra:") : QStringLiteral("             Cota Fina:")) + tab_listado +
             Formato_Num(c.Vertices[0].Z, 3, 10) + fin_linea + fin_linea;
        t += QStringLiteral("            Superficie:") + tab_listado;
        // Curva_Mide gives 0 for an open line, which is reported here as having no area.
        if (area != 0) t += Formato_Num(area, 2, 11) + QStringLiteral(" m2") + fin_linea + fin_linea;
        else t += QStringLiteral("       no tiene") + fin_linea + fin_linea;
        t += fin_linea + listado;
        Ventana().Puntero_Pon(0);
        Ext_Mensaje(t, QStringLiteral("Datos de una curva"));
    });
}

QString Etiqueta_Texto(double z, int decimales) {
    if (decimales < 0 || decimales > 5) decimales = 2;
    QLocale l = QLocale::system();
    // Without group separators 1234.5 with 2 decimals reads 1234,50 in a comma locale, not
    // 1.234,50.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(z, 'f', decimales);
}

void Etiquetado_Propiedades(int16_t& bandera) {
    if (Inter.Orden_Actual == QLatin1String("Etiquetado")) return;
    if (!Hay_Triangulos(W)) {
        MsgBox(QStringLiteral("No hay MDT creado"), msg::Critico, QStringLiteral("Etiquetar curvado:"));
        return;
    }
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Rotular curva Propiedades  - Error nº "); }, [&] {
        // Read before `bandera` is reused for the outcome; from here on the mode is known by
        // `automatico`.
        const bool automatico = bandera != 0;
        ajustes.Capa = lee("Capa", QStringLiteral("Etiquetas"));
        ajustes.Color = int32_t(Val_Punto(lee("Color 1", 11578544)));
        // Until the user gives a height of their own, the height proposed is the one that reads at
        // the scale the drawing is seen at, and the spacing leaves room for it.
        const QString altura_guardada = lee("altur", QString());
        const double altura_propuesta = Rotulo_Altura_Propuesta(W.Vista_Estado.Escala);
        ajustes.Altura = altura_guardada.isEmpty() ? altura_propuesta : Val_Punto(altura_guardada);
        // The key's spelling must match the one used when saving below, or the stored value is no
        // longer found. The same holds for "altur".
        ajustes.Decimales = int16_t(Val_Punto(lee("Deciamles", 2)));
        ajustes.Solo_Maestras = lee("Maestras", QStringLiteral("True")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        const QString equidistancia_guardada = lee("Equidistancia", QString());
        // Height 1 proposes 50, since 20 falls under the minimum; height 5 proposes 100.
        const double equidistancia_propuesta = std::max(50.0, 20 * ajustes.Altura);
        if (automatico) {
            ajustes.Equidistancia = equidistancia_guardada.isEmpty() ? equidistancia_propuesta : Val_Punto(equidistancia_guardada);
            // A stored 0 can come from the along-a-line dialog, which saves the spacing without
            // loading or asking for it; the proposal then takes its place.
            if (ajustes.Equidistancia <= 0) ajustes.Equidistancia = equidistancia_propuesta;
        }
        Dialogo_Propiedades d;
        d.Titulo(automatico ? QStringLiteral("Etiquetar automáticamente:") : QStringLiteral("Etiquetar por alineación:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Capa"), ajustes.Capa);
        d.Anade_Campo(campo::Color, QStringLiteral("Color"), QString::number(ajustes.Color));
        d.Anade_Campo(campo::Texto, QStringLiteral("Altura"), Formato_Num(ajustes.Altura, 3));
        d.Anade_Campo(campo::Texto, QStringLiteral("Decimales"), QString::number(ajustes.Decimales));
        // The fifth field depends on the mode, and so does the meaning of d.Lee(5) below: fields
        // are read by their order of addition, from 1.
        if (automatico) d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia"), Formato_Num(ajustes.Equidistancia, 3));
        else d.Anade_Campo(campo::Casilla, QStringLiteral("Solo maestras"), ajustes.Solo_Maestras == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Mostrar();
        if (d.Cancelado()) {
            bandera = -1;
            return;
        }
        ajustes.Capa = d.Lee(1);
        ajustes.Color = int32_t(Val_Punto(d.Lee(2)));
        ajustes.Altura = Val_Punto(d.Lee(3));
        ajustes.Decimales = int16_t(Val_Punto(d.Lee(4)));
        if (automatico) {
            ajustes.Equidistancia = Val_Punto(d.Lee(5));
            // With height 2 a spacing of 6 is accepted and 5.9 refused. The refusal comes before
            // the first `guarda`, so the stored settings stay as they were.
            if (ajustes.Equidistancia == 0 || ajustes.Equidistancia < 3 * ajustes.Altura) {
                MsgBox(QStringLiteral("La esquidistacia es nula o muy pequeña, aumentala"), msg::Critico,
                       QStringLiteral("Etiquetado automatico:"));
                bandera = -1;
                return;
            }
            // Automatic labels go on master contours alone. This is also saved, so the
            // along-a-line dialog opens with its box ticked next time.
            ajustes.Solo_Maestras = 1;
        } else {
            ajustes.Solo_Maestras = int16_t(d.Lee(5).toInt());
        }
        bandera = 0;
        guarda("Capa", ajustes.Capa);
        guarda("Color 1", ajustes.Color);
        // A proposal accepted as it stood is not stored: the next drawing proposes its own.
        auto propia = [](const QString& guardada, double valor, double propuesta) {
            // Once a value has been stored it goes on being stored. Otherwise it must differ from
            // the proposal: with 0.25 proposed, 0.25 stores nothing and 0.3 is kept. The tolerance
            // is relative above 1 and 1e-9 below.
            return !guardada.isEmpty() || std::abs(valor - propuesta) > 1e-9 * std::max(1.0, propuesta);
        };
        if (propia(altura_guardada, ajustes.Altura, altura_propuesta)) guarda("altur", Formato_Num(ajustes.Altura, 6));
        guarda("Deciamles", ajustes.Decimales);
        guarda("Maestras", ajustes.Solo_Maestras == 1 ? QStringLiteral("True") : QStringLiteral("False"));
        // Compared with the spacing proposed for the height the dialog opened with, not for the
        // height typed in it.
        if (propia(equidistancia_guardada, ajustes.Equidistancia, equidistancia_propuesta))
            guarda("Equidistancia", Formato_Num(ajustes.Equidistancia, 6));
    });
    // The labels go on contours: computed now when there are none, not before the dialog, so
    // that a cancel leaves the drawing as it was.
    if (bandera == 0 && W.Curvado_Datos.NCurvas < 1) Calcula_Curvado(0);
}

void Rotula_curvado() {
    if (!Hay_Triangulos(W)) {
        MsgBox(QStringLiteral("No hay MDT creado"), msg::Critico, QStringLiteral("Etiquetar curvado:"));
        return;
    }
    // -1 asks for the automatic dialog and also means refused, so an early return from
    // Etiquetado_Propiedades, which leaves it untouched, stops the command here.
    int16_t bandera = -1;
    Etiquetado_Propiedades(bandera);
    if (bandera != 0) return;
    const bool ok = Guarda_Procedimiento_Literal([] { return QStringLiteral("Rotula_curvado - Error nº "); }, [] {
        rotula([](const Curva_Nivel& c, double w) {
            return Rotulos_Automaticos(c.Vertices.Datos(), c.NVertices, w, ajustes.Altura, ajustes.Equidistancia);
        });
    });
    // If the labelling did not complete, the text visibility flag and the picture are left alone.
    if (!ok) return;
    W.Ver_Flags.Textos_Ver() = 1;
    Dibuja_Textos(Pic_Dibujo());
    Dibuja_1(0);
}

void Rotula_curvado_elimina() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Rotula_curvado_elimina - Error nº "); }, [] {
        Trabajo& w = W;
        int32_t j = 0;
        for (int32_t i = 1; i <= w.NTex; ++i) {
            // Labels are told by their Curvado mark, not by their layer: an unmarked text on the
            // labels' layer stays, and a marked one goes wherever it is.
            if (w.Texto_Datos[i].Curvado == 1) continue;
            ++j;
            // Closes the gaps in place, keeping the order. With 5 texts where 2 and 4 are labels,
            // 3 moves to 2, 5 moves to 3 and NTex becomes 3. Since j never exceeds i, no text is
            // overwritten before it has been read.
            if (j != i) w.Texto_Datos[j] = w.Texto_Datos[i];
        }
        if (j == w.NTex) return;
        w.NTex = j;
        Dibuja_1(0);
    });
}

void Rotula_curvado_Alineacion(double x1, double y1, double x2, double y2) {
    if (W.Curvado_Datos.NCurvas == 0) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Rotula_curvado - Error nº "); }, [&] {
        rotula([&](const Curva_Nivel& c, double w) {
            // Half the width, because these labels are centred on the crossing and the search goes
            // that far to either side.
            return Rotulos_Alineacion(c.Vertices.Datos(), c.NVertices, x1, y1, x2, y2, w / 2);
        });
    });
    W.Ver_Flags.Textos_Ver() = 1;
    Dibuja_Textos(Pic_Dibujo());
}

} // namespace qlm
