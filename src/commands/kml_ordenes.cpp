/*
 * Turns the active drawing's polylines, terrain faces and contours into KML, reads KML placemarks
 * back into points and polylines, and writes a polyline as a GML parcel. The exports check the
 * drawing, ask for the UTM zone in a dialog and build the whole text in memory before escribe_ko
 * puts it on disk. Polylines reach the KML through linea_ko, which follows a road axis by its
 * computed stations and falls back on the plain polygon. The KML dialogs share one remembered
 * zone, kept as a position in their list. The commands work on the global W and run inside
 * Guarda_Procedimiento.
 */
#include "commands/kml_ordenes.h"

#include "core/colores.h"
#include "platform/disco.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "work/guardas.h"
#include "work/importar_dibujos.h"
#include "core/numeros_texto.h"
#include "core/utm.h"
#include "exchange/gml.h"
#include "exchange/kml.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "model/shell_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "road/clo_pinta.h"
#include "kernels/eje_calculo.h"
#include "view/eje_cache.h"
#include "work/ventana.h"
#include "view/caras3d.h"
#include "view/extremos.h"
#include "view/redibujo_ligero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

namespace qlm {

namespace {

const QString kQ_ko = QStringLiteral("Quiloma");
const QString kDir_ko = QStringLiteral("Directorio y Nombre");

// The 120 zones of the list: 1 N .. 60 N, then 1 S .. 60 S.
void lista_husos_ko(Dialogo_Propiedades& d, int campo_lista) {
    for (int k = 1; k <= 60; ++k) d.Anade_Elemento(campo_lista, QString::number(k) + QStringLiteral(" N"));
    for (int k = 1; k <= 60; ++k) d.Anade_Elemento(campo_lista, QString::number(k) + QStringLiteral(" S"));
}
// The sign carries the hemisphere: list position 30 gives 30 (30 N), and position 75 gives -(75 -
// 60) = -15 (15 S).
int16_t huso_de_elemento_ko(int t) { return int16_t(t <= 60 ? t : -(t - 60)); }
// The setting holds the list position, not the signed zone. The default is 30 N, and text that is
// no number reads as 0 and is raised to 1, so the result can be selected directly.
int elemento_huso_ko() { return std::clamp(Ajuste_Lee(kQ_ko, QStringLiteral("Eart"), QStringLiteral("Huso"), 30).toInt(), 1, 120); }
bool si_ko(const QString& t) { return t == u"1" || t == u"Si"; }

// The save dialog of the KML files, starting in the remembered KML folder.
QString kml_grabar_ko() {
    QString nombre = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
    return Fichero_Leer(nombre, QStringLiteral("Guardar KML:"), QStringLiteral("Kml (*.kml)|*.kml"), QStringLiteral("KML"), -1);
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed write leaves
// an existing file as it was. A short write counts as a failure too. The user has already been
// told when this returns false, so callers just stop.
bool escribe_ko(const QString& ruta, const QByteArray& b, const QString& titulo) {
    QSaveFile f(ruta);
    // Cleared first so that the reason given in the message cannot come from an earlier, unrelated
    // call.
    errno = 0;
    if (f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit()) return true;
    MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta + QStringLiteral(": ") + Motivo_Escritura(f, errno), msg::Exclamacion,
           titulo);
    return false;
}

// Vertex lists count from 1, with the kind of polyline in element 0. The loop is bounded by both
// the stated count and the real size of the array, and an index that names no point is skipped, so
// the result can be shorter than NVertices.
std::vector<Kml_Vertice> vertices_ko(int32_t pol) {
    const Trabajo& w = W;
    std::vector<Kml_Vertice> v;
    const Poli_Datos& p = w.Poli_Datos[pol];
    for (int32_t j = 1; j <= p.NVertices && j <= p.Vertices.Limite_Superior(); ++j) {
        const int32_t i = p.Vertices[j];
        if (i >= 1 && i <= w.NPuntos) v.push_back({w.PtoX[i], w.PtoY[i], w.PtoZ[i]});
    }
    return v;
}

// A road axis as computed: through its stations, along its straights, arcs and clothoids, not
// only its tangent polygon. Heights follow the polygon's vertices by the share of the chainage.
// An axis that does not compute goes as its polygon.
std::vector<Kml_Vertice> eje_ko(int32_t pol) {
    // Taken before the try so that every way out below, the catch included, has the polygon to
    // return.
    std::vector<Kml_Vertice> poligono = vertices_ko(pol);
    try {
        Eje_Entrada e;
        if (!Eje_Entrada_Poli(pol, 0, Eje_Contexto_Vigente(), e)) return poligono;
        const std::shared_ptr<const Eje_Resultado> r = Eje_Cache_Calcula(e).Resultado;
        if (!r || !r->Valido || r->Estaciones.N < 2 || poligono.size() < 2) return poligono;
        // Plan length accumulated up to each vertex, starting at 0 and never decreasing, which the
        // binary search in altura needs.
        std::vector<double> tramo(poligono.size(), 0.0);
        for (size_t i = 1; i < poligono.size(); ++i)
            tramo[i] = tramo[i - 1] + std::hypot(poligono[i].X - poligono[i - 1].X, poligono[i].Y - poligono[i - 1].Y);
        // Height at a share of the polygon's length. With vertices at 0, 100 and 300 m and heights
        // 10, 20 and 40, a share of 0.5 gives s = 150, which falls in the second side: 20 + 20 *
        // 50 / 200 = 25. The polygon and the computed axis differ in length, which is why a share
        // is passed and not a distance.
        const auto altura = [&](double parte) {
            const double s = std::clamp(parte, 0.0, 1.0) * tramo.back();
            // The search finds the first vertex beyond s. At a share of 1 there is none, and the
            // min brings the index back to the last vertex.
            const size_t i = std::min<size_t>(size_t(std::upper_bound(tramo.begin(), tramo.end(), s) - tramo.begin()), tramo.size() - 1);
            if (i == 0) return poligono.front().Z;
            const double l = tramo[i] - tramo[i - 1];
            // Two vertices at the same plan position make a side of length 0; the second one's
            // height is taken instead of dividing by it.
            return l > 0 ? poligono[i - 1].Z + (poligono[i].Z - poligono[i - 1].Z) * (s - tramo[i - 1]) / l : poligono[i].Z;
        };
        std::vector<Kml_Vertice> v;
        const auto f = r->Estaciones.Fila.Datos();
        // Each station's share of the axis, from its start (at whatever chainage it begins).
        const double largo = Eje_Longitud(r->Estaciones, r->PK_Final);
        for (int32_t i = 1; i <= r->Estaciones.N && size_t(i) < f.size(); ++i) {
            const Estacion_Eje& s = f[size_t(i)];
            // Consecutive stations at exactly the same plan position add one vertex, not a side of
            // no length.
            if (!v.empty() && v.back().X == s.X && v.back().Y == s.Y) continue;
            // On an axis that starts at chainage 1000 and is 400 long, the station at 1100 has a
            // share of 100 / 400 = 0.25. With no length the share is 0 and the first vertex's
            // height serves throughout.
            v.push_back({s.X, s.Y, altura(largo > 0 ? (s.PK - f[1].PK) / largo : 0)});
        }
        return v.size() >= 2 ? v : poligono;
    } catch (...) {
        // A failure while computing one axis costs that axis its curves, not the whole export.
        return poligono;
    }
}

// A polyline as both exports write it: closed when its last vertex is its first, a road axis as
// computed, any other polyline through its vertices.
Kml_Linea linea_ko(int32_t pol) {
    const Poli_Datos& p = W.Poli_Datos[pol];
    // Closure is judged by point number, not by coordinates: two different points at the same
    // place leave the polyline open. The count is tested first because the comparison reads the
    // first and last elements.
    const bool cerrada = p.NVertices >= 2 && p.Vertices[1] == p.Vertices[p.NVertices];
    return {pol, cerrada, Es_Eje_Calculable(p.Vertices[0]) ? eje_ko(pol) : vertices_ko(pol)};
}

// The four corners of the visible view.
std::array<Kml_Vertice, 4> esquinas_vista_ko() {
    // Screen size times scale gives the view's size in drawing units. The corners are listed going
    // round the box, so that consecutive ones share a side; recuadro_ko joins them in this order.
    const Vista_Estado& v = W.Vista_Estado;
    const double an = v.Ancho_Pantalla * v.Escala, al = v.Alto_Pantalla * v.Escala;
    return {{{v.X0, v.Y0, 0}, {v.X0 + an, v.Y0, 0}, {v.X0 + an, v.Y0 + al, 0}, {v.X0, v.Y0 + al, 0}}};
}

// The box of the visible view on the layer "Recuadro": four points and a closed polyline.
void recuadro_ko() {
    Trabajo& w = W;
    Capas_crea(QStringLiteral("Recuadro"), -1, 16777215, 0, 0, 0, -1, 0);
    const int32_t capa = Capa_Numero(QStringLiteral("Recuadro"));
    // These calls append four points, so the corners end up as the last four of the work. Creating
    // another point before the vertices are filled in would shift the numbers used below.
    for (const auto& e : esquinas_vista_ko()) Punto_crea(QString(), e.X, e.Y, 0, QString(), capa);
    Poli_crea(5, capa);
    Poli_Datos& p = w.Poli_Datos[w.NPol];
    // With 100 points after the corners are added, the vertices are 97, 98, 99, 100 and 97 again.
    // Repeating the first number is what makes linea_ko treat the box as closed.
    for (int k = 0; k < 5; ++k) p.Vertices[k + 1] = w.NPuntos - 3 + (k % 4);
}

// The zone dialog of one polyline's export; -1 when there is nothing to export or it was cancelled.
int16_t kml_huso_pol_ko(int32_t n) {
    if (W.NPuntos <= 0) {
        MsgBox(QStringLiteral("No hay puntos"), msg::Critico, QStringLiteral("Localizar en Google Earh"));
        return -1;
    }
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Crear KML:"));
    d.Anade_Campo(campo::Texto, QStringLiteral("Polilínea  ") + QString::number(n),
                  u' ' + QString::number(W.Poli_Datos[n].NVertices) + QStringLiteral(" vértices"));
    const int c = d.Anade_Campo(campo::Lista, QStringLiteral("Huso (longitud)"));
    lista_husos_ko(d, c);
    d.Selecciona(c, elemento_huso_ko());
    d.Mostrar();
    if (!d.Aceptado()) return -1;
    const int t = std::clamp(d.Lee(c).toInt(), 1, 120);
    // Saved once the dialog is accepted, as the list position from 1 to 120. Google_Kml_graba
    // reads and writes the same key, so a zone chosen here is proposed there too.
    Ajuste_Guarda(kQ_ko, QStringLiteral("Eart"), QStringLiteral("Huso"), t);
    return huso_de_elemento_ko(t);
}

} // namespace

// The name is fixed, so each locate replaces the file of the one before.
QString Kml_Localiza_Ruta() { return Carpeta_Programa() + QStringLiteral("/Quiloma.Kml"); }

// The file must already be written when this is called: it shows the reminder and then passes the
// path on as a file URL.
void GoogleEart(const QString& ruta) {
    Guarda_Procedimiento(QStringLiteral("GoogleEart"), [&] {
        MsgBox(QStringLiteral("Recuerda que debes tener instalado <Google Earth Pro> y que tenga asociada la extensión KML:\r\n\r\n"
                              "Si tús coordenadas UTM no están en el Datúm <WGS89> te saldrá el dibujo desplazado"),
               msg::Informacion, QStringLiteral("Abrir en Google Earth Pro"));
        Dialogos().Abre_Url(QUrl::fromLocalFile(ruta).toString());
    });
}

void Google_Kml_graba_POL(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Google_Kml_graba_POL"), [&] {
        Trabajo& w = W;
        // A number outside 1..NPol ends the command without a message, before anything is asked.
        if (n < 1 || n > w.NPol) return;
        if (Dibujo_En_Coordenadas(QStringLiteral("Guardar KML:")) == 0) return;
        const int16_t huso = kml_huso_pol_ko(n);
        if (huso == -1) return;
        const QString ruta = kml_grabar_ko();
        if (ruta.isEmpty()) return;
        const int32_t c = w.Poli_Datos[n].Capa;
        // A polyline whose layer number is out of range is still exported, with an empty layer
        // name and colour 0.
        const bool capa_ok = c >= 0 && c <= w.NCapas;
        const QString capa = capa_ok ? w.Capa_Datos[c].Nombre : QString();
        int16_t transparencia = 1;
        const QString color = Kml_Color(capa_ok ? w.Capa_Datos[c].Color : 0, transparencia);
        const Kml_Linea l = linea_ko(n);
        escribe_ko(ruta, Kml_Polilinea_Texto(Fichero_Nombre(ruta), capa, color, n, l.Vertices, l.Cerrada, huso), QStringLiteral("Guardar KML:"));
    });
}

// With modo -1 the visible view is written to a fixed file and opened; other values ask for
// options and a file name and export the drawing's entities.
void Google_Kml_graba(int16_t modo) {
    QString paso = QStringLiteral("1");
    // The title is a function that reads paso, not a ready text, so it gives the step reached at
    // the time it is called. For that paso has to live outside the guarded body.
    Guarda_Procedimiento([&] { return QStringLiteral("Google_Kml_graba en ") + paso; }, [&] {
        Trabajo& w = W;
        const QString nombre = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
        const QString e = QStringLiteral("Eart");
        if (Dibujo_En_Coordenadas(modo == -1 ? QStringLiteral("Localizar en Google Earh") : QStringLiteral("Crear Kml:")) == 0) return;
        if (modo == -1) {
            if (w.NPuntos <= 0) {
                MsgBox(QStringLiteral("No hay puntos"), msg::Critico, QStringLiteral("Localizar en Google Earh"));
                return;
            }
            Dialogo_Propiedades d;
            d.Titulo(QStringLiteral("Localizat zona en Google Earth:"));
            const int c = d.Anade_Campo(campo::Lista, QStringLiteral("Huso (longitud)"));
            lista_husos_ko(d, c);
            d.Selecciona(c, elemento_huso_ko());
            const int cr = d.Anade_Campo(campo::Casilla, QStringLiteral("Crear Recuadro"), QStringLiteral("Si"));
            d.Mostrar();
            if (!d.Aceptado()) return;
            const int t = std::clamp(d.Lee(c).toInt(), 1, 120);
            Ajuste_Guarda(kQ_ko, e, QStringLiteral("Huso"), t);
            // The box goes into the drawing as ordinary points and a polyline. The located file
            // takes its corners from the view, whether or not the box was asked for.
            if (si_ko(d.Lee(cr))) recuadro_ko();
            paso = QStringLiteral("5");
            const QString ruta = Kml_Localiza_Ruta();
            if (!escribe_ko(ruta, Kml_Localiza_Texto(nombre, esquinas_vista_ko(), huso_de_elemento_ko(t)), QStringLiteral("Localizar en Google Earh")))
                return;
            paso = QStringLiteral("6");
            GoogleEart(ruta);
            return;
        }
        paso = QStringLiteral("2");
        // The options, remembered between runs.
        const auto lee = [&](const char* k, const QVariant& def) { return Ajuste_Lee(kQ_ko, e, QString::fromUtf8(k), def); };
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Crear Kml:"));
        const int c_huso = d.Anade_Campo(campo::Lista, QStringLiteral("Huso (longitud)"));
        lista_husos_ko(d, c_huso);
        d.Selecciona(c_huso, elemento_huso_ko());
        const int c_ent = d.Anade_Campo(campo::Lista, QStringLiteral("Selecciona Entidad"));
        for (const char* t : {"Polilíneas", "MDT", "Curvado"}) d.Anade_Elemento(c_ent, QString::fromUtf8(t));
        d.Selecciona(c_ent, std::clamp(lee("Entidades", 1).toInt(), 1, 3));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Opciones "));
        const int c_gr = d.Anade_Campo(campo::Lista, QStringLiteral("Grosor "));
        for (int k = 1; k <= 10; ++k) d.Anade_Elemento(c_gr, QString::number(k));
        // The list holds 1 to 10, so position and width are the same number. A stored 0 counts as
        // 1, 2.6 selects 3 and 25 selects 10.
        double grosor = Val_Punto(lee("Grosor", 3));
        if (grosor == 0) grosor = 1;
        d.Selecciona(c_gr, std::clamp(int(std::lround(grosor)), 1, 10));
        const int c_cot = d.Anade_Campo(campo::Lista, QStringLiteral("Cotas:"));
        d.Anade_Elemento(c_cot, QStringLiteral("Sujetas al suelo"));
        d.Anade_Elemento(c_cot, QStringLiteral("Absolutas"));
        // The default of 0 is raised to 1, so the first run proposes heights clamped to the
        // ground.
        d.Selecciona(c_cot, std::clamp(lee("Estilo", 0).toInt(), 1, 2));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Google Earth"));
        const int c_abre = d.Anade_Campo(campo::Casilla, QStringLiteral("Abrir en Google Earth"), lee("Google ", QStringLiteral("Si")));
        const int c_rec = d.Anade_Campo(campo::Casilla, QStringLiteral("Crear recuadro"), lee("Situa", 3));
        d.Mostrar();
        if (!d.Aceptado()) return;
        const int t = std::clamp(d.Lee(c_huso).toInt(), 1, 120);
        const int entidad = std::clamp(d.Lee(c_ent).toInt(), 1, 3);
        grosor = std::clamp(Val_Punto(d.Lee(c_gr)), 1.0, 10.0);
        const int estilo = std::clamp(d.Lee(c_cot).toInt(), 1, 2);
        if (estilo != 1)
            MsgBox(QStringLiteral("Cotas absolutas: las cotas de los vertices que estén por debajo del terreno en Google no verán"),
                   msg::Informacion, QStringLiteral("Cotas absolutas:"));
        const QString abre = d.Lee(c_abre), caja = d.Lee(c_rec);
        // Saved as soon as the dialog is accepted, so the choices are kept even if the file dialog
        // is cancelled later or there is nothing to export. H, Opacidad and "Estructura " have no
        // field in the dialog and are stored with fixed values.
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"Huso", t}, {"Entidades", entidad}, {"H", 0}, {"Opacidad", 99}, {"Estilo", estilo}, {"Estructura ", 0},
                 {"Google ", abre}, {"Grosor", grosor}, {"Situa", caja}})
            Ajuste_Guarda(kQ_ko, e, QString::fromUtf8(k), v);
        // Done before the entities are gathered: the box's layer and polyline then fall within
        // NCapas and NPol, and a polyline export includes them.
        if (si_ko(caja)) recuadro_ko();
        Kml_Documento doc;
        doc.Titulo = nombre;
        doc.Entidad = entidad;
        doc.Grosor = int(grosor);
        doc.Huso = huso_de_elemento_ko(t);
        doc.Absolutas = estilo == 2;
        int16_t transparencia = 1;   // opacity 99
        if (entidad == 2) {
            // The coloured faces are collected by a redraw: with this flag on, Dibuja_1 leaves
            // them in Caras3D. The redraw has its own guard, so that an error dealt with there
            // does not skip the line that turns the flag off again.
            Caras3D.Recoger_Caras3D = -1;
            Guarda_Procedimiento(QStringLiteral("Dibuja_1"), [] { Dibuja_1(0); });
            Caras3D.Recoger_Caras3D = 0;
            if (Caras3D.NCaras3D <= 0) {
                MsgBox(QStringLiteral("Debes activar el dibujo del curvado en color"), msg::Critico, QStringLiteral("Curvado en color:"));
                return;
            }
            // Faces count from 1, and the loop is held to the vector's size as well as to the
            // stated count.
            for (int32_t i = 1; i <= Caras3D.NCaras3D && size_t(i) < Caras3D.Caras.size(); ++i) {
                const Cara3D& f = Caras3D.Caras[size_t(i)];
                Kml_Grupo g{QStringLiteral("Tr") + QString::number(i) + u'_', Kml_Color(f.Color, transparencia), {}};
                if (f.X2 != 0) {
                    Kml_Linea l{i, true, {{f.X1, f.Y1, f.Z1}, {f.X2, f.Y2, f.Z2}, {f.X3, f.Y3, f.Z3}, {f.X4, f.Y4, f.Z4}}};
                    if (f.X4 != f.X1 && f.Y4 != f.Y1) l.Vertices.push_back({f.X1, f.Y1, f.Z1});
                    g.Lineas.push_back(std::move(l));
                }
                doc.Grupos.push_back(std::move(g));
            }
        } else if (entidad == 3) {
            const Curvado_Datos& cv = w.Curvado_Datos;
            if (cv.NCurvas <= 0) {
                MsgBox(QStringLiteral("No hay curvado suavizado"), msg::Critico, QStringLiteral("Curvado suavizado:"));
                return;
            }
            for (int32_t i = 1; i <= cv.NCurvas && i <= cv.Curvas.Limite_Superior(); ++i) {
                const Curva_Nivel& c = cv.Curvas[i];
                // Vertex 1 must exist because its height gives the whole curve its colour.
                if (c.NVertices <= 0 || c.Vertices.Limite_Superior() < 1) continue;
                Kml_Grupo g{QStringLiteral("Cv") + QString::number(i) + u'_', Kml_Color(Color_Por_Cota(c.Vertices[1].Z), transparencia), {}};
                Kml_Linea l{i, false, {}};
                // Starts at element 0, unlike the polylines' vertex lists, where that element
                // holds the kind. A curve with NVertices 4 can thus give five vertices, 0 to 4.
                for (int32_t j = 0; j <= c.NVertices && j <= c.Vertices.Limite_Superior(); ++j)
                    l.Vertices.push_back({c.Vertices[j].X, c.Vertices[j].Y, c.Vertices[j].Z});
                g.Lineas.push_back(std::move(l));
                doc.Grupos.push_back(std::move(g));
            }
        } else {
            // Every layer gets a group, even if it stays empty, so that layer c sits at index c -
            // 1 and the loop below can file a polyline of layer 3 straight into Grupos[2].
            for (int32_t c = 1; c <= w.NCapas; ++c)
                doc.Grupos.push_back({w.Capa_Datos[c].Nombre, Kml_Color(w.Capa_Datos[c].Color, transparencia), {}});
            for (int32_t p = 1; p <= w.NPol; ++p) {
                const Poli_Datos& pol = w.Poli_Datos[p];
                // Fewer than two vertices make no line, and a layer outside 1..NCapas has no group
                // to index.
                if (pol.NVertices < 2 || pol.Capa < 1 || pol.Capa > w.NCapas) continue;
                doc.Grupos[size_t(pol.Capa - 1)].Lineas.push_back(linea_ko(p));
            }
        }
        paso = QStringLiteral("4");
        // The name is asked once the document is complete, so an export with no faces or contours
        // has already stopped with its message.
        const QString ruta = kml_grabar_ko();
        if (ruta.isEmpty()) return;
        paso = QStringLiteral("5");
        if (!escribe_ko(ruta, Kml_Documento_Texto(doc), QStringLiteral("Guardar KML:"))) return;
        paso = QStringLiteral("6");
        if (si_ko(abre)) GoogleEart(ruta);
    });
}

void Google_Kml_Leer() {
    Guarda_Procedimiento(QStringLiteral("Google_Kml_Leer en "), [&] {
        QString ruta;
        Fichero_Elige(ruta, QStringLiteral("KML"), QStringLiteral("Leer fichero KML:"), QStringLiteral("Google Earth KML (*.kml)|*.kml"));
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            MsgBox(QStringLiteral("No se puede abrir el fichero ") + ruta + QStringLiteral(": ") + f.errorString(), msg::Exclamacion,
                   QStringLiteral("KML"));
            return;
        }
        // The whole file is parsed before the drawing is touched; on an error the work stays as it
        // was.
        const Kml_Lectura l = Kml_Lee(f.readAll());
        if (!l.Error.isEmpty()) {
            MsgBox(QStringLiteral("manda el archivo KML a Quiloma, algo no está bien: ") + l.Error, msg::Critico, QStringLiteral("KML"));
            return;
        }
        Trabajo& w = W;
        Capas_crea(Fichero_Nombre_Base(Fichero_Nombre(ruta)), -1, Color_RGB(255, 255, 0), 0, -1, 0, 0, 0);
        // 0 means that no zone has been chosen. The question comes with the first coordinate read,
        // and a non-zero answer then serves the remaining placemarks, so the import lands in one
        // zone even where the longitudes cross into the next.
        int16_t huso = 0;
        for (const Kml_Marca& m : l.Marcas) {
            // The point count before this placemark: its points will be numbered from primero + 1.
            const int32_t primero = w.NPuntos;
            for (const auto& t : m.Tuplas) {
                // The conversion gets a copy for each tuple, so huso changes only where the
                // question is answered.
                int16_t h = huso;
                if (huso == 0) {
                    // The zone of the first longitude is proposed. The answer is rounded and held
                    // to -60..60 before it is narrowed to 16 bits: 30.4 becomes 30, and 100
                    // becomes 60.
                    const double r = Ext_Pide_Numero(double(Huso_de_Longitud(t[0])), QStringLiteral("Huso a trabajar"));
                    const double z = r == Numero_Cancelado ? 0 : std::round(r);
                    huso = h = int16_t(std::clamp(z, -60.0, 60.0));
                    // The zone box of the main window shows the zone the import works in.
                    Ventana().Control_Texto(QStringLiteral("txtHuso1"), QStringLiteral("Huso ") + QString::number(std::abs(huso)) +
                                                                             (t[1] < 0 ? QStringLiteral(" S") : QStringLiteral(" N")));
                }
                double x = 0, y = 0;
                // Tuples follow KML order: longitude, latitude, height.
                Geo_a_UTM(t[0], t[1], x, y, h);
                Punto_crea(QString(), x, y, t[2], QString(), 0);
            }
            const int32_t n = w.NPuntos - primero;
            // A placemark with a single coordinate stays a point. With 40 points before it, one of
            // three coordinates becomes a polyline through points 41, 42 and 43.
            if (n >= 2) {
                Poli_crea(n, 0);
                Poli_Datos& p = w.Poli_Datos[w.NPol];
                for (int32_t i = 1; i <= n; ++i) p.Vertices[i] = primero + i;
            }
        }
        // Points and polylines are switched on before the zoom, so that the import shows even if
        // the user had them hidden.
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Polilineas_Ver = 1;
        Zoom_Todo();
    });
}

void GML_Crea(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("GML_Crea"), [&] {
        Trabajo& w = W;
        // A parcel needs an area, so fewer than three vertices end the command without a message.
        if (n < 1 || n > w.NPol || w.Poli_Datos[n].NVertices < 3) return;
        if (Dibujo_En_Coordenadas(QStringLiteral("Guardar GML:")) == 0) return;
        // The namespaces the parcel file declares, as the install gives them: without them no
        // parcel reader would take the file for one.
        const QString ns_ruta = Carpeta_Recursos() + QStringLiteral("/Parcela GML.txt");
        const Gml_Espacios ns = Gml_Espacios_Lee(ns_ruta);
        if (ns.parcelas.isEmpty()) {
            MsgBox(QDir::toNativeSeparators(ns_ruta) + QStringLiteral("\nReinstala Quiloma original, faltan ficheros."), msg::Critico,
                   QStringLiteral("Guardar GML:"));
            return;
        }
        const QString g = QStringLiteral("GML");
        // This setting holds the zone number itself, unlike the KML one, which holds a list
        // position.
        QString huso = Ajuste_Lee(kQ_ko, g, QStringLiteral("Huso_1"), 30);
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Crear GML:"));
        const int c = d.Anade_Campo(campo::Lista, QStringLiteral("Huso "));
        for (int k = 27; k <= 31; ++k) d.Anade_Elemento(c, QString::number(k));
        // The list starts at zone 27, so the offset is 26: zone 30 selects entry 4, and entry 4
        // read back gives 30. A stored zone outside 27..31 selects the nearest end.
        d.Selecciona(c, std::clamp(huso.toInt() - 26, 1, 5));
        d.Mostrar();
        if (!d.Aceptado()) return;
        huso = QString::number(std::clamp(d.Lee(c).toInt(), 1, 5) + 26);
        Ajuste_Guarda(kQ_ko, g, QStringLiteral("Huso_1"), huso);
        QString nombre = Doc.Dibujos[Doc.Dibujo_Actual].Nombre + QStringLiteral(".Gml");
        const QString ruta = Gml_Ruta(Fichero_Leer(nombre, QStringLiteral("Guardar GML:"), QStringLiteral("Gml Catastro Espàña (*.Gml)|*.Gml"), g, -1));
        if (ruta.isEmpty()) return;
        std::vector<double> x, y;
        // The parcel is flat: heights are dropped, and x and y grow together so that they stay
        // paired by index.
        for (const auto& v : vertices_ko(n)) x.push_back(v.X), y.push_back(v.Y);
        // The name passed for the parcel is that of the chosen file without its extension, which
        // can differ from the drawing's.
        escribe_ko(ruta, Gml_Parcela_Texto(x, y, Fichero_Nombre_Base(Fichero_Nombre(ruta)), huso, ns), QStringLiteral("Guardar GML:"));
    });
}

} // namespace qlm
