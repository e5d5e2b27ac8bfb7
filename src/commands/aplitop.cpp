/*
 * Imports the axis, grade line and cross sections of a road program from its text files, as
 * points, polylines and layers of the work W. Each reader follows the same path: lee_ap fetches
 * the bytes, filas_ap splits them into rows and refuses bad ones by throwing, and only then are
 * drawings, layers and points made. A file that cannot be read ends the reader silently. Point
 * numbers tie the steps together, as polylines are built from the value of w.NPuntos around each
 * Punto_crea. Aplitop_Leer_TRA can lay its sections along an axis, for which it takes the last
 * polyline present on entry.
 */
#include "commands/aplitop.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "kernels/aplitop_filas.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "platform/dialogos.h"
#include "road/clo_pinta.h"
#include "view/eje_estado.h"
#include "view/extremos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The bytes of an existing file; false when it is missing or cannot be read.
bool lee_ap(const QString& ruta, QByteArray& b) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    b = f.readAll();
    return true;
}

// Pieces count from 0, and a piece the row does not have reads as 0, so short rows need no test of
// their own.
double valor_ap(const QStringList& f, int k) { return k < f.size() ? Val_Punto(f[k]) : 0; }

// The data rows of one of the road program's files, which hold at most 2000; a longer file is
// refused with an error that says so before anything of it is made.
constexpr size_t Aplitop_Filas_Max = 2000;
// Largest size of a measure, either sign; the limit itself is still accepted.
constexpr double Aplitop_Valor_Max = 1e12;
std::vector<QStringList> filas_ap(const QByteArray& b, int piezas_minimas, int valores, int medidas) {
    // One row more than the limit is asked for, so that 2000 rows pass and a result of 2001 shows
    // that the file is too long without reading the rest.
    auto r = Aplitop_Filas(b, piezas_minimas, valores, Aplitop_Filas_Max + 1);
    if (r.size() > Aplitop_Filas_Max)
        throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice) + QStringLiteral(": el fichero tiene más de ") +
                                              QString::number(Aplitop_Filas_Max) + QStringLiteral(" filas de datos"));
    // The first `medidas` pieces of a row are measures; one that is not a number a drawing can
    // hold (an infinity, or beyond a million million metres, whose differences overflow) refuses
    // the whole file before anything of it is made.
    for (size_t i = 0; i < r.size(); ++i)
        for (int k = 0; k < std::min(medidas, int(r[i].size())); ++k) {
            // Only the leading measures are tested: the sections ask for 3, which leaves their
            // fourth piece, a text code, alone. The row number in the message counts data rows
            // from 1, not lines of the file.
            const QString& pieza = r[i][k];
            const double v = Val_Punto(pieza);
            if (std::isfinite(v) && std::fabs(v) <= Aplitop_Valor_Max) continue;
            throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento) + QStringLiteral(": la fila ") +
                                                       QString::number(i + 1) + QStringLiteral(" de datos tiene un número desmedido: ") +
                                                       pieza);
        }
    return r;
}

void sin_puntos_ap(const QString& titulo) {
    MsgBox(QStringLiteral("No encuentro puntos"), msg::Exclamacion, titulo);
}

} // namespace

// ruta and curva also carry answers back: ruta is emptied when no point came out, and curva
// becomes "Clo" if a clothoid was labelled, or "Cir" if only arcs were and it came in empty.
void Aplitop_Leer_Eje(QString& ruta, QString& curva) {
    Guarda_Procedimiento(QStringLiteral("Aplitop_Leer_Eje"), [&] {
        QByteArray b;
        if (!lee_ap(ruta, b)) return;
        Trabajo& w = W;
        const auto filas = filas_ap(b, 8, 6, 6);
        const QString nombre = Fichero_Nombre(QDir::toNativeSeparators(ruta));
        const bool activo = Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Doc.NDibujos;
        // An empty plan drawing is reused; otherwise a new one is added. activo is tested first so
        // that Doc.Dibujos is not indexed with a number out of range, and with no current drawing
        // vacio is false, which adds one before the name is set.
        const bool vacio = activo && Doc.Dibujos[Doc.Dibujo_Actual].Tipo == tipos::Planta && w.NPuntos == 0 && w.NPol == 0 && w.NTex == 0;
        if (!vacio) M_Anade_planta(QFileInfo(ruta).fileName(), 0);
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QFileInfo(ruta).fileName();
        Arbol_de_Trabajo();
        Borra_Todo();
        Capa_Propiedad_Pon(QStringLiteral("Eje"), 65280, 0, -1, 0);
        std::vector<double> X, Y, A, R;
        for (const QStringList& f : filas) {
            X.push_back(valor_ap(f, 1)), Y.push_back(valor_ap(f, 2));
            // Signs are dropped: what follows only asks whether A and R are zero and uses their
            // sizes in the labels.
            A.push_back(std::fabs(valor_ap(f, 4))), R.push_back(std::fabs(valor_ap(f, 5)));
        }
        const int32_t capa_eje = Capa_Propiedad_Pon(QStringLiteral("Alineacion"), 65280, 0, -1, 0);
        const int32_t capa_esp = Capa_Propiedad_Pon(QStringLiteral("Ptos_Especiales"), 255, 0, 0, 0);
        const auto punto = [&](size_t i, const QString& n, const QString& c) {
            Punto_crea(n, X[i], Y[i], 0, c, capa_esp);
            return w.NPuntos;
        };
        std::vector<int32_t> vertices;
        // Row where the latest straight begins; SIZE_MAX means that none has been met yet.
        size_t abierta = SIZE_MAX;
        bool curvas = false;
        // Row i describes the stretch from its point to that of row i + 1, so the last row serves
        // only as an end point. A and R both 0 make a straight, A above 0 a clothoid, and the
        // remaining case an arc.
        for (size_t i = 0; i + 1 < X.size(); ++i) {
            if (A[i] == 0 && R[i] == 0) {
                if (abierta == SIZE_MAX) {
                    vertices.push_back(punto(i, QString(), QStringLiteral("L-I")));
                } else if (curvas) {
                    const size_t s = abierta;
                    double x = 0, y = 0;
                    int16_t paralelas = 0;
                    // After a curve, the previous straight and this one are prolonged until they
                    // meet, which gives the vertex of the axis between them.
                    Interseccion_Rectas_Coef(X[s], Y[s], X[s + 1], Y[s + 1], X[i], Y[i], X[i + 1], Y[i + 1], x, y, paralelas);
                    if (paralelas != -1 && std::isfinite(x) && std::isfinite(y)) {
                        Punto_crea(QStringLiteral("Vértice"), x, y, 0, QString(), capa_esp);
                    }
                    // Read after the attempt: this is the new vertex or, with parallel straights
                    // or no finite crossing, the last point of the stretch before.
                    const int32_t v = w.NPuntos;
                    vertices.push_back(v);
                    // The row before this straight is the exit clothoid and the one before that
                    // the arc, which supplies R. With A = 100 and R = 200 the label gets L = 100 *
                    // 100 / 200 = 50.
                    if (i >= 2 && A[i - 1] > 0) {
                        // A clothoid of length A² / R; a radius of 0 leaves the length out.
                        QString c = QStringLiteral("R=") + Formato_Num(R[i - 2], 3);
                        if (R[i - 2] > 0) c += QStringLiteral(" L=") + Formato_Num(A[i - 1] * A[i - 1] / R[i - 2], 3);
                        w.PtoCod[v] = c;
                        curva = QStringLiteral("Clo");
                    } else if (i >= 1 && R[i - 1] > 0) {
                        // An arc joined straight to this line holds its radius in the row just
                        // before. "Cir" is set only when curva is empty, so an earlier "Clo"
                        // stays.
                        w.PtoCod[v] = QStringLiteral("R=") + Formato_Num(R[i - 1], 3);
                        if (curva.isEmpty()) curva = QStringLiteral("Cir");
                    }
                }
                abierta = i;
                // Taken before the end point is made: the line starts at the last point so far,
                // which is the L-I of the first straight, the vertex just found, or the end of the
                // stretch before.
                const int32_t antes = w.NPuntos;
                const int32_t f = punto(i + 1, QString(), QStringLiteral("L-F"));
                int32_t capa = capa_esp;
                Poli_crea_LINEA(antes, f, capa, 0);
            } else if (A[i] > 0) {
                punto(i, QString(), QStringLiteral(".    CL-I"));
                punto(i + 1, QString(), QStringLiteral("CL-V"));
                curvas = true;
            } else {
                punto(i, QStringLiteral("C-I"), QString());
                punto(i + 1, QStringLiteral("C-f"), QString());
                curvas = true;
            }
        }
        // With two vertices or more, the separate lines are dropped by resetting the count, and a
        // single polyline replaces them, closed off with the last point made. Straight, arc,
        // straight gives points 1 and 2, then 3 and 4, then vertex 5 and end 6, and so an axis
        // through 1, 5 and 6. With a single straight its line stays as it is.
        if (vertices.size() >= 2) {
            w.NPol = 0;
            vertices.push_back(w.NPuntos);
            Arreglo<int32_t> a;
            a.Redim(int32_t(vertices.size()));
            for (size_t k = 0; k < vertices.size(); ++k) a[int32_t(k) + 1] = vertices[k];
            Crea_Pol_Capa(int32_t(vertices.size()), a);
            w.Poli_Datos[w.NPol].Capa = capa_eje;
            // Places 1 to NVertices hold point numbers; place 0 holds a code apart from them, here
            // the same one Aplitop_Leer_TRA gives to its own axis.
            w.Poli_Datos[w.NPol].Vertices[0] = -3200;
            w.Capa_Datos[capa_esp].Activa = 0;
        }
        // Every point goes to the special layer first, and then those used by the last polyline
        // move to the axis layer; the other order would undo the second step.
        for (int32_t i = 1; i <= w.NPuntos; ++i) w.PtoCapa[i] = int16_t(capa_esp);
        if (w.NPol > 0) {
            const Poli_Datos& p = w.Poli_Datos[w.NPol];
            for (int32_t j = 1; j <= p.NVertices; ++j)
                if (p.Vertices[j] >= 1 && p.Vertices[j] <= w.NPuntos) w.PtoCapa[p.Vertices[j]] = int16_t(capa_eje);
        }
        // This happens with fewer than two data rows, since the loop above then makes nothing.
        if (w.NPuntos == 0) {
            ruta.clear();
            sin_puntos_ap(QStringLiteral("Importar XML"));
            return;
        }
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Polilineas_Ver = 1;
        Zoom_Todo();
    });
}

void Aplitop_Leer_Ras(const QString& ruta, int32_t destino) {
    Guarda_Procedimiento(QStringLiteral("Aplitop_Leer_Ras"), [&] {
        QByteArray b;
        if (!lee_ap(ruta, b)) return;
        Trabajo& w = W;
        const auto filas = filas_ap(b, 8, 5, 5);
        // Only destino 0 opens a new drawing, added as a plan and then turned into a longitudinal
        // profile; any other value adds the grade line to the current drawing.
        if (destino == 0) {
            M_Anade_planta(QFileInfo(ruta).fileName(), 0);
            Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QStringLiteral("Rasante Eje 1");
            Doc.Dibujos[Doc.Dibujo_Actual].Tipo = tipos::Longitudinal;
            Borra_Todo();
        }
        Capa_Propiedad_Pon(QStringLiteral("Puntos"), 65280, 0, -1, 0);
        if (filas.empty()) {
            sin_puntos_ap(QStringLiteral("Importar RAS"));
            return;
        }
        const int32_t capa = Capa_Propiedad_Pon(QStringLiteral("Rasante"), 255, 0, -1, 0);
        // Last point before the import, so row j becomes point primero + j: with 10 points already
        // there, three rows give vertices 11, 12 and 13.
        const int32_t primero = w.NPuntos;
        for (const QStringList& f : filas) {
            const double kv = valor_ap(f, 2);
            Punto_crea(QString(), valor_ap(f, 0), valor_ap(f, 1), 0, kv > 0 ? QStringLiteral("Kv=") + Formato_Num(kv, 2) : QString(), capa);
        }
        // A single vertex stays a point: a polyline needs two.
        const int32_t n = int32_t(filas.size());
        if (n >= 2) {
            Poli_crea(n, capa);
            Poli_Datos& p = w.Poli_Datos[w.NPol];
            for (int32_t j = 1; j <= n; ++j) p.Vertices[j] = primero + j;
            p.Vertices[0] = -2;
        }
        w.Vista_Estado.K = 5;
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Polilineas_Ver = 1;
        Zoom_Todo();
    });
}

// intervalo, izquierda and derecha are read as well as written: the extremes start from the values
// the caller passes in. eje asks with -1 for the sections to be laid along the axis.
void Aplitop_Leer_TRA(const QString& ruta, int16_t eje, double& intervalo, double& izquierda, double& derecha) {
    Guarda_Procedimiento(QStringLiteral("Aplitop_Leer_TRA"), [&] {
        QByteArray b;
        if (!lee_ap(ruta, b)) return;
        Trabajo& w = W;
        const auto filas = filas_ap(b, 6, 4, 3);
        if (filas.empty()) {
            sin_puntos_ap(QStringLiteral("Importar TRA"));
            return;
        }
        // Kept now, because each section drawn below moves w.NPol on.
        const int32_t eje_pol = w.NPol;
        const int32_t capa = Capa_Propiedad_Pon(QStringLiteral("Perfiles Transv."), 16777215, 0, -1, 0);
        const int32_t primero = w.NPuntos + 1;
        std::vector<std::pair<int32_t, int32_t>> secciones;   // first and last point of each section
        std::vector<double> pks;
        double pk_previo = 0;
        // Draws the section recorded last, from its first to its last point, and does nothing
        // before there is one. It runs when another section starts and once more after the loop,
        // for the final one.
        const auto cierra = [&] {
            if (secciones.empty()) return;
            const auto [a, z] = secciones.back();
            Arreglo<int32_t> v;
            v.Redim(z - a + 1);
            for (int32_t k = a; k <= z; ++k) v[k - a + 1] = k;
            Pol_crea_de_Ptos(z - a + 1, v, capa);
        };
        for (size_t k = 0; k < filas.size(); ++k) {
            const QStringList& f = filas[k];
            const double pk = valor_ap(f, 0), d = valor_ap(f, 1), z = valor_ap(f, 2);
            // Points first get a schematic place, with the station as X and the offset as Y; the
            // steps below read them back from there.
            Punto_crea(QStringLiteral("PK=") + Formato_PK(pk), pk, d, z, f.value(3), capa);
            // A section is a run of consecutive rows with exactly the same station; a station that
            // comes back later starts another section. cierra goes before the new pair is added,
            // because it draws the one at the back.
            if (k == 0 || pk != pk_previo) {
                cierra();
                secciones.push_back({w.NPuntos, w.NPuntos});
                pks.push_back(pk);
            } else {
                secciones.back().second = w.NPuntos;
            }
            pk_previo = pk;
        }
        cierra();
        w.PtoNum[primero] = Formato_PK(pks.front());
        w.PtoNum[w.NPuntos] = Formato_PK(pks.back());
        const int32_t perimetro = Capa_Propiedad_Pon(QStringLiteral("Perimetro"), 65280, 0, -1, 0);
        Arreglo<int32_t> v;
        const int32_t m = int32_t(secciones.size());
        // The outline goes along the first points, returns along the last ones and ends where it
        // began. Sections of points 1 to 3 and 4 to 6 give 1, 4, 6, 3, 1, which is 2 * 2 + 1
        // vertices.
        v.Redim(2 * m + 1);
        v[0] = -200;
        for (int32_t k = 0; k < m; ++k) v[k + 1] = secciones[size_t(k)].first;
        for (int32_t k = 0; k < m; ++k) v[m + k + 1] = secciones[size_t(m - 1 - k)].second;
        v[2 * m + 1] = secciones.front().first;
        Pol_crea_de_Ptos(2 * m + 1, v, perimetro);
        double menor = derecha;
        // This must run before the points are moved onto the axis, while X is still the station
        // and Y the offset. Offsets from -12 to 8, with both limits coming in as 0, give izquierda
        // 8 and derecha 12; intervalo keeps the largest jump in station between neighbouring
        // points.
        for (int32_t i = primero; i <= w.NPuntos; ++i) {
            izquierda = std::max(izquierda, w.PtoY[i]);
            menor = std::min(menor, w.PtoY[i]);
            if (i > primero) intervalo = std::max(intervalo, std::fabs(w.PtoX[i] - w.PtoX[i - 1]));
        }
        derecha = std::fabs(menor);
        if (eje == -1 && eje_pol >= 1) {
            Clo_Pinta(eje_pol, 0);
            const Tabla_Estaciones_Datos& t = Eje_Estado.Tabla_Estaciones;
            for (int32_t i = primero; i <= w.NPuntos; ++i) {
                const double pk = w.PtoX[i], d = w.PtoY[i];
                // Looks for the first pair of stations that encloses pk, both ends included; a
                // point outside the table keeps its schematic place.
                for (int32_t K = 2; K <= t.N && K <= t.Fila.Limite_Superior(); ++K) {
                    const Estacion_Eje &e0 = t.Fila[K - 1], &e1 = t.Fila[K];
                    if (!(e0.PK <= pk && pk <= e1.PK)) continue;
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;
                    // The offset is set out from both stations, and the point is then placed along
                    // the line joining the two results. With stations at 20 and 40, pk 26 lies 6
                    // from the first.
                    Punto_Polar(e0.X, e0.Y, e0.Azimut + 100, d, x1, y1);
                    Punto_Polar(e1.X, e1.Y, e1.Azimut + 100, d, x2, y2);
                    Punto_Prolonga(x1, y1, x2, y2, pk - e0.PK, x, y);
                    // An axis out at the limit of the numbers can put it past them: the point
                    // keeps its schematic place rather than become a point that is not one.
                    if (std::isfinite(x) && std::isfinite(y)) w.PtoX[i] = x, w.PtoY[i] = y;
                    break;
                }
            }
        } else {
            // With no axis to follow, a straight one is drawn at offset 0 from station 0 to the
            // last. Its two points are made after the extremes were measured, so they do not count
            // in them.
            const int32_t capa_eje = Capa_Propiedad_Pon(QStringLiteral("Eje"), 255, 0, -1, 0);
            Punto_crea(QString(), 0, 0, 0, QString(), capa_eje);
            Punto_crea(QString(), pks.back(), 0, 0, QString(), capa_eje);
            Arreglo<int32_t> e;
            e.Redim(2);
            e[0] = -3200, e[1] = w.NPuntos - 1, e[2] = w.NPuntos;
            Pol_crea_de_Ptos(2, e, capa_eje);
        }
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Polilineas_Ver = 1;
        Zoom_Todo();
    });
}

} // namespace qlm
