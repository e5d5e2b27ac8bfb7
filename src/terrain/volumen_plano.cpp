/*
 * Measures the ground inside a closed polyline against a horizontal plane. The command entry wraps
 * an interactive step that checks the polyline and model, selects triangles, draws them, asks for
 * the plane height and turns the summed prisms into a text listing. Selection and sums work on the
 * model passed to them and touch no screen or global state, while the step reads the drawing's
 * data and keeps the chosen plane in Volumenes for the next run. An empty listing is how the step
 * tells the command that there is nothing to show.
 */
#include "terrain/volumen_plano.h"
#include "work/orden_servicios.h"

#include "view/sel_senala.h"
#include "kernels/sel_impacto.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "core/ordenar.h"
#include "work/proceso.h"
#include "model/poli_medidas.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "terrain/volumen_mdt.h"
#include "terrain/volumenes_estado.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The triangle's corners when all three are points of the model.
bool esquinas(const Modelo_Tri& m, int32_t t, size_t& a, size_t& b, size_t& c) {
    // Points count from 1, so the last usable index is the size of the shortest coordinate array
    // minus 1. Only the corners are checked here; t itself must already be a valid index into T1,
    // T2 and T3.
    const int64_t ub = int64_t(std::min({m.X.size(), m.Y.size(), m.Z.size()})) - 1;
    const int64_t i = m.T1[size_t(t)], j = m.T2[size_t(t)], k = m.T3[size_t(t)];
    if (i < 1 || j < 1 || k < 1 || i > ub || j > ub || k > ub) return false;
    a = size_t(i), b = size_t(j), c = size_t(k);
    return true;
}

// The last triangle index that can be read: NTri, lowered if one of the three corner arrays is
// shorter. With empty arrays it is -1 and a loop up to it does not run.
int32_t ultimo(const Modelo_Tri& m) {
    return int32_t(std::min<int64_t>({int64_t(m.NTri), int64_t(m.T1.size()) - 1, int64_t(m.T2.size()) - 1,
                                      int64_t(m.T3.size()) - 1}));
}

// nearbyint follows the current rounding mode, by default halves to even: 0.125 m gives 12 and
// 0.375 m gives 38.
int64_t centimetros(double v) { return int64_t(std::nearbyint(v * 100)); }

} // namespace

std::vector<int32_t> Triangulos_En_Poligono(const Modelo_Tri& m, std::span<const double> PX, std::span<const double> PY,
                                            int32_t n) {
    std::vector<int32_t> r;
    // n includes the closing vertex, so a triangle needs n = 4; smaller counts end here or at the
    // size check below.
    if (n < 2) return r;
    double x0 = PX[1], y0 = PY[1];
    for (int32_t i = 1; i <= n; ++i) x0 = std::min(x0, PX[size_t(i)]), y0 = std::min(y0, PY[size_t(i)]);
    // The region of the first n - 1 vertices: the last one repeats the first.
    std::vector<int64_t> xs, ys;
    for (int32_t i = 1; i < n; ++i) {
        xs.push_back(centimetros(PX[size_t(i)] - x0));
        ys.push_back(centimetros(PY[size_t(i)] - y0));
    }
    if (xs.size() < 3) return r;
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    const int32_t nt = ultimo(m);
    // The loop starts at entry 0 and includes nt; an entry whose corners are not points of the
    // model, such as 0, is skipped by esquinas.
    for (int32_t t = 0; t <= nt; ++t) {
        size_t a, b, c;
        if (!esquinas(m, t, a, b, c)) continue;
        // The test point weighs the first corner by 1/2 and the others by 1/4, so it depends on
        // corner order and is not the centroid: (0,0), (4,0), (0,4) gives (1,1). It must use the
        // same origin and rounding as the polygon.
        const int64_t qx = centimetros((m.X[a] + (m.X[b] + m.X[c]) / 2) / 2 - x0);
        const int64_t qy = centimetros((m.Y[a] + (m.Y[b] + m.Y[c]) / 2) / 2 - y0);
        // Discards points outside the polygon's bounding box before the costlier region test;
        // points on the box's edge go on to it.
        if (qx < *xmin || qx > *xmax || qy < *ymin || qy > *ymax) continue;
        if (Region_Contiene(xs, ys, qx, qy)) r.push_back(t);
    }
    return r;
}

double Volumen_Triangulo(const Modelo_Tri& m, int32_t t, double plano, double& area) {
    size_t a, b, c;
    // Cleared first so that a triangle with invalid corners adds neither volume nor area to the
    // caller's sums.
    area = 0;
    if (!esquinas(m, t, a, b, c)) return 0;
    const double zm = (m.Z[a] + m.Z[b] + m.Z[c]) / 3;
    area = Area_Plana(m.X[a], m.Y[a], m.X[b], m.Y[b], m.X[c], m.Y[c]);
    return (zm - plano) * area;
}

Volumen_Plano_Sumas Volumen_Contra_Plano(const Modelo_Tri& m, std::span<const int32_t> triangulos, double plano) {
    Volumen_Plano_Sumas s;
    for (int32_t t : triangulos) {
        double area = 0;
        const double v = Volumen_Triangulo(m, t, plano, area);
        s.Neto += v;
        // Each triangle goes whole to one side by its mean height: corners at 8, 10 and 12 over a
        // plane at 9 count as cut only, though one lies below. Volumes of 16 and -6 give Neto 10,
        // Desmonte 16 and Terraplen -6.
        if (v > 0) s.Desmonte += v;
        else s.Terraplen += v;
        s.Area_Triangulos += area;
    }
    return s;
}

QString Volumen_Plano_Listado(int32_t pol, double area_pol, double plano, const Volumen_Plano_Sumas& s) {
    const QString t = QStringLiteral("\t"), crlf = QStringLiteral("\r\n");
    // Volumes are printed without sign, so a net of -10 reads the same as 10; the cut and fill
    // lines show which side prevails.
    return QStringLiteral("Polilínea nº  ") + QString::number(pol).leftJustified(6) + crlf +
           QStringLiteral("Superficie real            =") + t + Formato_Num(area_pol, 2, 15) + t + QStringLiteral(" m2") + crlf +
           QStringLiteral("Superficie por triangulos  =") + t + Formato_Num(s.Area_Triangulos, 2, 15) + t + QStringLiteral(" m2") + crlf +
           QStringLiteral("Error de superficie        =") + t + Formato_Num(std::abs(s.Area_Triangulos - area_pol), 2, 15) + t +
           QStringLiteral(" m2") + crlf +
           QStringLiteral("Plano de comparación       =") + t + Formato_Num(plano, 2, 15) + t + QStringLiteral(" m") + crlf + crlf +
           QStringLiteral("VOLUMEN TOTAL              =") + t + Formato_Num(std::abs(s.Neto), 3, 14) + t + QStringLiteral(" m3") + crlf +
           QStringLiteral("VOLUMEN EN DESMONTE        =") + t + Formato_Num(std::abs(s.Desmonte), 3, 14) + t + QStringLiteral(" m3") + crlf +
           QStringLiteral("VOLUMEN EN TERRAPLEN       =") + t + Formato_Num(std::abs(s.Terraplen), 3, 14) + t + QStringLiteral(" m3");
}

void Volumen_Polilinea_Plano(int32_t p, QString& listado) {
    Picture& pic = Pic_Dibujo();
    Guarda_Procedimiento(QStringLiteral("Volumen de una Polilinea en "), [&] {
        const QString titulo = QStringLiteral("Volumen Polilínea:");
        double area = 0, largo = 0, largo3d = 0;
        QString nada;
        Polili_Superfic_y_long1(p, area, largo, largo3d, nada, 0);
        if (Hay_MDT(titulo) == 0) return;
        const Trabajo& w = W;
        // Checked before p is used as an index; polylines count from 1.
        if (p < 1 || p > w.NPol) return;
        const qlm::Poli_Datos& pd = w.Poli_Datos[p];
        // Closure matters because the search drops the last vertex as a repeat of the first; in an
        // open polyline that would lose a real corner.
        if (pd.NVertices < 2 ||
            !Poli_Cierre_Area(w.PtoX.Datos(), w.PtoY.Datos(), pd.Vertices[1], pd.Vertices[pd.NVertices])) {
            MsgBox(QStringLiteral("La polilinea nº") + QString::number(p) + QStringLiteral(" no está cerrada "), msg::Critico,
                   titulo);
            return;
        }
        int32_t pol = p, n = 0;
        Arreglo<double> PX, PY;
        Poli_Vertices_Lista(pol, n, PX, PY);
        const Modelo_Tri m = Modelo_De(w);
        const std::vector<int32_t> dentro = Triangulos_En_Poligono(m, PX.Datos(), PY.Datos(), n);
        // The triangles found, outlined dashed with their test points.
        pic.DrawStyle = 1;
        for (int32_t t : dentro) {
            const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
            Marca_Segmento2(a, b, 255);
            Marca_Segmento2(b, c, 255);
            Marca_Segmento2(c, a, 255);
            // Same formula as the search, so the circle marks the point that decided the
            // selection.
            Pto_Circulo_Dibuja((w.PtoX[a] + (w.PtoX[b] + w.PtoX[c]) / 2) / 2, (w.PtoY[a] + (w.PtoY[b] + w.PtoY[c]) / 2) / 2,
                               255, 2);
        }
        pic.DrawStyle = 0;
        if (dentro.empty()) return;
        bool cancelado = false;
        const QString r = InputBox(QStringLiteral("Cota del plano de comparación"),
                                   QStringLiteral("Volumen: Plano de Comparación"),
                                   Formato_Num(Volumenes.Plano_Comparacion, 2), &cancelado);
        if (cancelado || r.trimmed().isEmpty()) return;
        // Stored before the sums, so the next prompt offers this height; cancelling or leaving the
        // box blank keeps the earlier one.
        Volumenes.Plano_Comparacion = Val_Punto(r);
        listado = Volumen_Plano_Listado(p, area, Volumenes.Plano_Comparacion,
                                        Volumen_Contra_Plano(m, dentro, Volumenes.Plano_Comparacion));
    });
    // Repeated outside the guarded step, in case that step ended between setting the dashed style
    // and its own reset.
    pic.DrawStyle = 0;
}

void Volumen_Polilinea_Orden(int32_t p) {
    Menu_Desactiva(0);
    Inicia_Barra_Progreso(-1);
    Polilinea_Senala(p, 0, 0);
    QString listado;
    Volumen_Polilinea_Plano(p, listado);
    Inicia_Barra_Progreso(0);
    Menu_Desactiva(-1);
    // Shown only after the progress bar and menu calls have been paired off; the command is then
    // ended whether or not there was a listing.
    if (!listado.isEmpty()) Ext_Mensaje(listado, QStringLiteral("Volumen Polilínea:"));
    Orden_Servicios().Orden_Termina(0);
}

} // namespace qlm
