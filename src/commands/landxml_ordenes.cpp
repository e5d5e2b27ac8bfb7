#include "commands/landxml_ordenes.h"

#include "commands/landxml_avisos.h"

#include "platform/disco.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "work/importar_dibujos.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "core/texto_corto.h"
#include "work/limpieza.h"
#include "work/proceso.h"
#include "exchange/landxml.h"
#include "kernels/eje_calculo.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/figuras.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "road/eje_alineacion.h"
#include "view/extremos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace qlm {

namespace {

const QString kTitulo_lo = QStringLiteral("Importar XML");

// Lengths for the import's message: millimetres below a metre.
QString desviacion_lo(double d) {
    if (!std::isfinite(d)) return QStringLiteral("sin eje");
    return d < 1 ? Formato_Num(d * 1000, 1) + QStringLiteral(" mm") : Alineacion_Metros(d) + QStringLiteral(" m");
}

// A chainage as the message writes it; past 15 digits, "PK " and its general form.
QString pk_lo(double pk) {
    const QString t = PK_Texto(pk);
    return Numero_Mensaje(t, pk) == t ? t : QStringLiteral("PK ") + Texto_General(pk);
}
// A radius as the axis codes write it.
QString radio_lo(double R) { return Numero_Mensaje(Alineacion_Codigo(R, 0).mid(2), R); }

// The alignments' names as the message writes them, each apart from the others ("Eje 3" for one
// the file leaves unnamed).
QStringList nombres_lo(const std::vector<LandXML_Alineacion>& ejes) {
    QStringList n;
    for (size_t k = 0; k < ejes.size(); ++k) n << (ejes[k].Nombre.isEmpty() ? QStringLiteral("Eje ") + QString::number(k + 1) : ejes[k].Nombre);
    return Nombres_Cortos(n);
}

// An element by its number in the file, its kind and its chainage.
QString elemento_lo(const LandXML_Alineacion& eje, const std::vector<double>& pk, int32_t k) {
    const char t = eje.Elementos[size_t(k)].Tipo;
    return QStringLiteral("elemento ") + QString::number(k + 1) + QStringLiteral(" (") +
           (t == 'L' ? QStringLiteral("recta") : t == 'C' ? QStringLiteral("curva") : QStringLiteral("clotoide")) +
           QStringLiteral(", ") + pk_lo(pk[size_t(k)]) + u')';
}

// A line of the message that names alignment n of the file ("Eje \"A\": " and the text).
LandXML_Aviso de_eje_lo(LandXML_Peso peso, size_t n, const QString& nombre, const QString& texto) {
    return {peso, int32_t(n), nombre, QStringLiteral("Eje \"") + nombre + QStringLiteral("\": ") + texto};
}

// The elements of an alignment left out of its axis, each with why.
void danados_lo(std::vector<LandXML_Aviso>& avisos, const LandXML_Alineacion& eje, size_t n, const QString& nombre,
                const std::vector<Alineacion_Danado>& danados) {
    if (danados.empty()) return;
    const std::vector<double> pk = Alineacion_PK(eje);
    for (const Alineacion_Danado& x : danados)
        avisos.push_back(de_eje_lo(LandXML_Peso::Perdido, n, nombre,
                                   elemento_lo(eje, pk, x.Elemento) + QStringLiteral(" dañado (") + x.Motivo + QStringLiteral("), fuera del eje")));
}

// The kinds of element an alignment left out, with how many of each: "1 IrregularLine no leído"
// for one kind; for several, the total first and a few kinds named ("30 elementos no leídos: 1 A,
// 1 B, 1 C, 1 D, 1 E y 25 tipos más").
QString omitidos_lo(const std::vector<std::pair<QString, int32_t>>& omitidos) {
    QStringList tipos;
    int64_t todos = 0;
    for (const auto& [tipo, cuantos] : omitidos) tipos << tipo, todos += cuantos;
    tipos = Nombres_Cortos(tipos);
    QStringList partes;
    for (qsizetype k = 0; k < tipos.size(); ++k) partes << QString::number(omitidos[size_t(k)].second) + u' ' + tipos[k];
    const QString no_leidos = todos == 1 ? QStringLiteral(" no leído") : QStringLiteral(" no leídos");
    if (partes.size() == 1) return partes.front() + no_leidos;
    return Mensaje_Lista(LandXML_Cuenta(todos, QStringLiteral("elemento"), QStringLiteral("elementos")) + no_leidos + QStringLiteral(": "), partes,
                       -1, QString(), {QStringLiteral("tipo más"), QStringLiteral("tipos más")});
}

// What the reader refused before any alignment: an alignment whose start chainage no survey holds.
LandXML_Aviso sin_leer_lo(size_t n, const QString& nombre, const LandXML_Alineacion& eje) {
    return de_eje_lo(LandXML_Peso::Sin_Eje, n, nombre, QStringLiteral("sin leer (") + eje.Rechazo + u')');
}

// The points refused for their coordinates: how many, and the first.
LandXML_Aviso puntos_rechazados_lo(const LandXML_Lectura& l) {
    return {LandXML_Peso::Perdido, -1, QString(),
            QString::number(l.Puntos_Rechazados) +
                (l.Puntos_Rechazados == 1 ? QStringLiteral(" punto sin leer: ") : QStringLiteral(" puntos sin leer; el primero, ")) +
                l.Primer_Punto_Rechazado};
}

// The alignments, each on its own: its elements as survey points with their codes and
// construction polylines on "Ptos_Especiales", and one axis polyline (kind -3200) on
// "Alineacion" whose vertex codes "R=" and "L=" let the axis be computed again. The first vertex
// carries the alignment's name and, in its code, its start chainage ("PK="). The axes take
// stations while `estaciones` lasts, in the file's order; an alignment whose axis would take more
// than is left is not read, and a line names those. Returns the lines of the message: what each
// alignment lost, and each one the axis does not follow within a millimetre, or holds only
// approximately.
std::vector<LandXML_Aviso> alineaciones_lo(const std::vector<LandXML_Alineacion>& ejes, int64_t estaciones) {
    std::vector<LandXML_Aviso> avisos;
    if (ejes.empty()) return avisos;
    Trabajo& w = W;
    const int32_t capa_eje = Capa_Propiedad_Pon(QStringLiteral("Alineacion"), RGB(0, 255, 0), 0, -1, 0);
    const int32_t capa_esp = Capa_Propiedad_Pon(QStringLiteral("Ptos_Especiales"), RGB(255, 0, 0), 0, 0, 0);
    // No point where a damaged element has a coordinate that is no finite number (0 instead), and
    // no line through such a point.
    const auto punto = [&](double x, double y, const QString& codigo, int32_t capa) {
        if (!std::isfinite(x) || !std::isfinite(y)) return int32_t(0);
        Punto_crea(QString(), x, y, 0, codigo, capa);
        return w.NPuntos;
    };
    const auto linea = [&](std::initializer_list<int32_t> v) {
        if (std::find(v.begin(), v.end(), 0) != v.end()) return;
        Arreglo<int32_t> a;
        a.Redim(int32_t(v.size()));
        int32_t k = 0;
        for (int32_t i : v) a[++k] = i;
        Pol_crea_de_Ptos(int32_t(v.size()), a, capa_esp);
    };
    QStringList fuera;
    const QStringList nombres = nombres_lo(ejes);
    for (size_t n = 0; n < ejes.size(); ++n) {
        const LandXML_Alineacion& eje = ejes[n];
        const QString& nombre = nombres[qsizetype(n)];
        if (!eje.Rechazo.isEmpty()) {
            avisos.push_back(sin_leer_lo(n, nombre, eje));
            continue;
        }
        const auto aviso = [&](LandXML_Peso peso, const QString& texto) { avisos.push_back(de_eje_lo(peso, n, nombre, texto)); };
        // Whether its axis fits is known before its vertices are weighed against the file, and
        // again once they are.
        if (Alineacion_Estaciones(eje) > estaciones) {
            fuera << nombre;
            continue;
        }
        const Alineacion_Vertices av = Alineacion_a_Vertices(eje);
        const Eje_Entrada entrada = Alineacion_Entrada(av, eje.PK_Inicio);
        const int64_t previstas = av.Vertices.size() >= 2 ? Eje_Estaciones_Previstas(entrada) : 0;
        if (previstas > estaciones) {
            fuera << nombre;
            continue;
        }
        estaciones -= previstas;
        // The file's own points of each element: its start and its end.
        std::vector<int32_t> ini(eje.Elementos.size(), 0), fin(eje.Elementos.size(), 0);
        for (size_t k = 0; k < eje.Elementos.size(); ++k) {
            const LandXML_Elemento& e = eje.Elementos[k];
            if (!e.Rechazo.isEmpty()) continue;   // a value no survey holds: no point of it
            if (e.Tipo == 'L') {
                ini[k] = punto(e.X_Ini, e.Y_Ini, QStringLiteral("L-I"), capa_esp);
                fin[k] = punto(e.X_Fin, e.Y_Fin, QStringLiteral("L-F"), capa_esp);
                linea({ini[k], fin[k]});
            } else if (e.Tipo == 'S') {
                ini[k] = punto(e.X_Ini, e.Y_Ini, QStringLiteral(".    CL-I"), capa_esp);
                fin[k] = punto(e.X_Fin, e.Y_Fin, QStringLiteral(".    CL-F"), capa_esp);
                if (e.Hay_PI) punto(e.X_PI, e.Y_PI, QStringLiteral("CL-V"), capa_esp);
            } else {
                ini[k] = punto(e.X_Ini, e.Y_Ini, QStringLiteral("C-I"), capa_esp);
                fin[k] = punto(e.X_Fin, e.Y_Fin, QStringLiteral("C-F"), capa_esp);
                if (e.Hay_PI) punto(e.X_PI, e.Y_PI, QStringLiteral("C-V"), capa_esp);
                const double R = Distancia_Puntos(e.X_Centro, e.Y_Centro, e.X_Fin, e.Y_Fin);
                punto(e.X_Centro, e.Y_Centro, QStringLiteral("R=") + Formato_Num(R, 3), capa_esp);
                // The middle of the arc: towards its PI, or (a half or a whole circle) halfway round.
                double mx = 0, my = 0;
                if (e.Hay_PI) {
                    Punto_Prolonga(e.X_Centro, e.Y_Centro, e.X_PI, e.Y_PI, R, mx, my);
                } else {
                    const double a = std::atan2(e.Y_Ini - e.Y_Centro, e.X_Ini - e.X_Centro) + Alineacion_Giro_Curva(e) / 2;
                    mx = e.X_Centro + R * std::cos(a), my = e.Y_Centro + R * std::sin(a);
                }
                const int32_t cm = punto(mx, my, QStringLiteral("C-M"), capa_esp);
                if (ini[k] > 0 && fin[k] > 0 && cm > 0) Crea_Circulo_3P_Numero(fin[k], cm, ini[k], int16_t(capa_esp));
            }
        }
        if (!eje.Omitidos.empty()) aviso(LandXML_Peso::Perdido, omitidos_lo(eje.Omitidos));
        const std::vector<double> pk = Alineacion_PK(eje);
        const auto elemento = [&](int32_t k) { return elemento_lo(eje, pk, k); };
        const std::vector<Alineacion_Danado> fuera_eje = Alineacion_Danados(eje);
        if (av.Vertices.size() < 2) {
            aviso(LandXML_Peso::Sin_Eje, QStringLiteral("sin elementos que leer"));
            danados_lo(avisos, eje, n, nombre, fuera_eje);
            continue;
        }
        std::vector<int32_t> vertices;
        const size_t nv = av.Vertices.size();
        for (size_t k = 0; k < nv; ++k) {
            const Alineacion_Vertice& v = av.Vertices[k];
            int32_t p = 0;
            // The ends are the file's own points, unless a curve that begins or ends the
            // alignment moved them along its tangent to where the axis's curve does.
            const auto extremo = [&](int32_t q) {
                return std::hypot(w.PtoX[q] - v.X, w.PtoY[q] - v.Y) <= 1e-9 ? q : punto(v.X, v.Y, QString(), capa_eje);
            };
            if (k == 0) {
                p = extremo(ini[size_t(v.Desde)]);
            } else if (k + 1 == nv) {
                p = extremo(fin[size_t(v.Hasta)]);
            } else if (v.R <= 0 && !v.Aproximado) {
                p = extremo(fin[size_t(v.Desde)]);  // a corner between two straights, or across a hole
            } else {
                p = punto(v.X, v.Y, v.R > 0 ? Alineacion_Codigo(v.R, v.L) : QString(), capa_eje);
                if (!v.Aproximado) linea({ini[size_t(v.Desde)], p, fin[size_t(v.Hasta)]});
            }
            w.PtoCapa[p] = int16_t(capa_eje);
            vertices.push_back(p);
        }
        // The name and the start chainage go with the first vertex; a start at 0 too, so that a
        // linear work made from the axis starts where the file does whatever origin the settings hold.
        const int32_t primero = vertices.front();
        w.PtoNum[primero] = eje.Nombre;
        w.PtoCod[primero] += QStringLiteral(" PK=") + Formato_Num(std::fabs(eje.PK_Inicio) >= 5e-7 ? eje.PK_Inicio : 0.0, 6);
        Arreglo<int32_t> a;
        a.Redim(int32_t(vertices.size()));
        a[0] = -3200;
        for (size_t k = 0; k < vertices.size(); ++k) a[int32_t(k) + 1] = vertices[k];
        Pol_crea_de_Ptos(int32_t(vertices.size()), a, capa_eje);

        // How far the axis the program computes lies from the file's elements.
        const Eje_Resultado r = Eje_Calcula(entrada);
        const Alineacion_Medida m = Alineacion_Mide(eje, r, &av);
        const double d = m.Maxima;
        // An axis longer than its stations allow stops where they run out: where, and that the
        // deviation is measured up to there.
        if (r.Cortado)
            aviso(LandXML_Peso::Perdido, QStringLiteral("cortado en el ") + pk_lo(r.PK_Corte) +
                                             (m.Corte >= 0 ? QStringLiteral(", en el ") + elemento(m.Corte) : QString()) +
                                             QStringLiteral(", al llegar al límite de ") + QString::number(Eje_Max_Estaciones) +
                                             QStringLiteral(" estaciones de un eje; desviación medida hasta allí"));
        if (av.Clotoides_Aproximadas > 0 || !(d <= 0.001) || !r.Avisos.empty()) {
            QString t = QStringLiteral("desviación máxima ") + desviacion_lo(d);
            if (!(d <= 0.001) && !m.Por_Elemento.empty()) {
                const auto peor = std::max_element(m.Por_Elemento.begin(), m.Por_Elemento.end());
                // Farther from the file than any of its elements lies from the axis: where the axis
                // crosses the hole an element left out leaves.
                if (!fuera_eje.empty() && d > *peor + 0.001)
                    t += fuera_eje.size() == 1 ? QStringLiteral(" en el hueco del ") + elemento(fuera_eje.front().Elemento) + QStringLiteral(", fuera del eje")
                                               : QStringLiteral(" en el hueco de los elementos fuera del eje");
                else if (*peor > 0.001)
                    t += QStringLiteral(" en el ") + elemento(int32_t(peor - m.Por_Elemento.begin()));
            }
            if (av.Clotoides_Aproximadas > 0)
                t += QStringLiteral(" (") +
                     LandXML_Cuenta(av.Clotoides_Aproximadas, QStringLiteral("clotoide que el eje no admite, seguida con arcos)"),
                                    QStringLiteral("clotoides que el eje no admite, seguidas con arcos)"));
            aviso(LandXML_Peso_Desviacion(d), t);
        }
        if (av.Quiebros > 0)
            aviso(LandXML_Peso::Nota, LandXML_Cuenta(av.Quiebros, QStringLiteral("vértice sin curva"), QStringLiteral("vértices sin curva")) +
                                          QStringLiteral(" donde los elementos del fichero se quiebran al encontrarse"));
        danados_lo(avisos, eje, n, nombre, fuera_eje);
        // Each curve of the file the axis holds with another radius, or cannot hold: where it is
        // and how far the axis then lies from it, once for each element of the file (with how
        // many of its vertices or arcs).
        struct Sin_Sitio {
            int32_t sin_curva = 0, arcos = 0, cambiados = 0;
            double R_Fichero = 0, r_min = std::numeric_limits<double>::infinity(), r_max = 0, d = 0;
        };
        std::map<int32_t, Sin_Sitio> sin_sitio;
        for (size_t k = 1; k + 1 < nv; ++k) {
            const Alineacion_Vertice& v = av.Vertices[k];
            if (!(v.R > 0) || v.Desde < 0) continue;
            double dv = 0;
            for (int32_t e = v.Desde; e <= v.Hasta && size_t(e) < m.Por_Elemento.size(); ++e) dv = std::max(dv, m.Por_Elemento[size_t(e)]);
            const bool sin_curva = std::any_of(r.Avisos.begin(), r.Avisos.end(),
                                               [&](const Eje_Vertice& a) { return std::hypot(a.X - v.X, a.Y - v.Y) <= 1e-6; });
            const bool cambiado = v.R_Fichero > 0 && Alineacion_Codigo(v.R, 0) != Alineacion_Codigo(v.R_Fichero, 0);
            if (!sin_curva && !cambiado) continue;
            Sin_Sitio& s = sin_sitio[v.Desde];
            s.d = std::max(s.d, dv);
            s.R_Fichero = v.R_Fichero;
            if (sin_curva && v.R_Fichero > 0) {
                ++s.sin_curva;
            } else if (sin_curva) {
                ++s.arcos;
            } else {
                ++s.cambiados;
                s.r_min = std::min(s.r_min, v.R), s.r_max = std::max(s.r_max, v.R);
            }
        }
        for (const auto& [e, s] : sin_sitio) {
            QStringList partes;
            if (s.sin_curva > 0)
                partes << QStringLiteral("la curva de radio ") + radio_lo(s.R_Fichero) + QStringLiteral(" no cabe en el eje, que deja ") +
                              (s.sin_curva == 1 ? QStringLiteral("un vértice") : QString::number(s.sin_curva) + QStringLiteral(" vértices")) +
                              QStringLiteral(" sin curva");
            if (s.arcos > 0)
                partes << (s.arcos == 1 ? QStringLiteral("un arco de la clotoide no cabe en el eje")
                                        : QString::number(s.arcos) + QStringLiteral(" arcos de la clotoide no caben en el eje"));
            if (s.cambiados > 0) {
                const QString r_min = Formato_Num_Mensaje(s.r_min, 3), r_max = Formato_Num_Mensaje(s.r_max, 3);
                partes << (r_min == r_max ? QStringLiteral("radio ") + r_min + QStringLiteral(" en lugar de ") + radio_lo(s.R_Fichero) +
                                                QStringLiteral(" para que quepa en el eje")
                                          : QStringLiteral("radios de ") + r_min + QStringLiteral(" a ") + r_max + QStringLiteral(" en lugar de ") +
                                                radio_lo(s.R_Fichero) + QStringLiteral(" para que quepan en el eje"));
            }
            aviso(LandXML_Peso_Desviacion(s.d),
                  elemento(e) + QStringLiteral(": ") + partes.join(QStringLiteral("; ")) + QStringLiteral(" (desviación ") + desviacion_lo(s.d) + u')');
        }
    }
    w.Capa_Datos[capa_esp].Activa = 0;
    if (!fuera.isEmpty())
        avisos.insert(avisos.begin(), LandXML_Aviso{LandXML_Peso::Sin_Eje, -1, QString(),
                                                    Mensaje_Lista(LandXML_Cuenta(fuera.size(), QStringLiteral("eje sin leer"), QStringLiteral("ejes sin leer")) +
                                                                    QStringLiteral(", pasado el límite de estaciones de la lectura: "),
                                                                LandXML_Entre_Comillas(fuera))});
    return avisos;
}

// Fills the active drawing, cleared, with the points and faces of a surface.
void superficie_lo(std::vector<LandXML_Punto>& puntos, const std::vector<std::array<int32_t, 3>>& caras) {
    Trabajo& w = W;
    const int32_t n = int32_t(puntos.size());
    w.NPuntos = n;
    w.PtoNum.Redim(n), w.PtoX.Redim(n), w.PtoY.Redim(n), w.PtoZ.Redim(n), w.PtoCod.Redim(n), w.PtoTxt.Redim(n), w.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        LandXML_Punto& p = puntos[size_t(i - 1)];
        w.PtoNum[i] = std::move(p.Nombre);
        w.PtoX[i] = p.X, w.PtoY[i] = p.Y, w.PtoZ[i] = p.Z;
        w.PtoCod[i] = std::move(p.Codigo);
        w.PtoCapa[i] = w.CapaActual;
    }
    const int32_t t = int32_t(caras.size());
    w.NTri = t - 1;
    w.Tri1.Redim(std::max(t - 1, 0)), w.Tri2.Redim(std::max(t - 1, 0)), w.Tri3.Redim(std::max(t - 1, 0));
    for (int32_t k = 0; k < t; ++k) {
        const auto& c = caras[size_t(k)];
        w.Tri1[k] = c[0] + 1, w.Tri2[k] = c[1] + 1, w.Tri3[k] = c[2] + 1;
    }
}

void vista_lo() {
    Trabajo& w = W;
    w.Ver_Flags.Polilineas_Ver = 1;
    if (Hay_Triangulos(w)) {
        w.Ver_Flags.Terreno.MDT_Ver = 1;
        w.Ver_Flags.Puntos_Ver() = 0;
    } else {
        w.Ver_Flags.Puntos_Ver() = 1;
    }
}

} // namespace

void Leer_XML() {
    Guarda_Procedimiento(QStringLiteral("Leer XML 0"), [&] {
        QString ruta;
        Fichero_Elige(ruta, QStringLiteral("XML"), QStringLiteral("Leer fichero XML:"), QStringLiteral(" LandXML (*.XML)|*.xml"));
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return;
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            MsgBox(QStringLiteral("No se puede abrir el fichero ") + ruta + QStringLiteral(": ") + f.errorString(), msg::Exclamacion, kTitulo_lo);
            return;
        }
        LandXML_Lectura l;
        int64_t bytes_fichero = 0;
        {
            Proceso_En_Curso proceso(QStringLiteral("Importando Puntos del XML"));
            const QByteArray bytes = f.readAll();
            bytes_fichero = bytes.size();
            // The bar moves in tens for the points and in hundreds for the faces; Esc asks
            // whether to abort, and an aborted read leaves the work as it was.
            int fase = 0;
            int32_t paso = 1;
            bool primera = true;
            l = LandXML_Lee(bytes, [&](int f, int32_t i, int32_t n) {
                if (primera || f != fase) {
                    if (f == 1) Inicia(QStringLiteral("Importando 3DCara del XML"));
                    primera = false;
                    fase = f;
                    int16_t partes = f == 0 ? 10 : 100;
                    paso = Progreso_Paso(n, partes, 0);
                }
                if (i % paso != 0) return true;
                Barra_Progreso_Valor(i / paso);
                Cede_si_Entrada();
                return Proceso_Pausa(QStringLiteral("Importando XML"), i, n, -1) != -1;
            });
        }
        if (l.Abortada) return;
        // A damaged file is refused before the work changes.
        if (!l.Error.isEmpty()) {
            MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ") + l.Error, msg::Exclamacion, kTitulo_lo);
            return;
        }
        // Where nothing is left to read (no point, and no alignment with an element sound), the
        // work stays as it was; the message names what was refused.
        const auto sana = [](const LandXML_Alineacion& a) {
            return a.Rechazo.isEmpty() && Alineacion_Danados(a).size() < a.Elementos.size();
        };
        if (l.Puntos.empty() && std::none_of(l.Alineaciones.begin(), l.Alineaciones.end(), sana)) {
            std::vector<LandXML_Aviso> rechazos{{LandXML_Peso::Nada, -1, QString(), QStringLiteral("No encuentro puntos")}};
            const QStringList nombres = nombres_lo(l.Alineaciones);
            for (size_t n = 0; n < l.Alineaciones.size(); ++n) {
                const LandXML_Alineacion& a = l.Alineaciones[n];
                if (!a.Rechazo.isEmpty()) rechazos.push_back(sin_leer_lo(n, nombres[qsizetype(n)], a));
                else danados_lo(rechazos, a, n, nombres[qsizetype(n)], Alineacion_Danados(a));
            }
            if (l.Puntos_Rechazados > 0) rechazos.push_back(puntos_rechazados_lo(l));
            MsgBox(LandXML_Aviso_Texto(std::move(rechazos)), msg::Exclamacion, kTitulo_lo);
            return;
        }
        Trabajo& w = W;
        const QString nombre = QFileInfo(ruta).fileName();
        if (w.NPuntos > 0 || w.NPol > 0 || w.NTex > 0) {
            M_Anade_planta(nombre, 0);
            Doc.Dibujos[Doc.Dibujo_Actual].Nombre = nombre;
            Arbol_de_Trabajo();
        }
        Borra_Todo();
        Capa_Propiedad_Pon(QStringLiteral("Puntos"), RGB(0, 255, 0), 0, -1, 0);
        superficie_lo(l.Puntos, l.Caras);
        std::vector<LandXML_Aviso> avisos = alineaciones_lo(l.Alineaciones, LandXML_Estaciones(bytes_fichero));
        if (l.Puntos_Rechazados > 0) avisos.push_back(puntos_rechazados_lo(l));
        const auto nota = [&](const QString& texto) { avisos.push_back({LandXML_Peso::Nota, -1, QString(), texto}); };
        vista_lo();
        // Every further surface in a plan drawing of its own, named after it; the file's first
        // drawing stays the active one.
        const int32_t principal = Doc.Dibujo_Actual;
        bool otras = false;
        QStringList superficies;
        for (size_t k = 0; k < l.Otras_Superficies.size(); ++k) {
            const QString& n = l.Otras_Superficies[k].Nombre;
            superficies << (n.isEmpty() ? nombre + QStringLiteral(" ") + QString::number(k + 2) : n);
        }
        const QStringList cortas = Nombres_Cortos(superficies);
        for (size_t k = 0; k < l.Otras_Superficies.size(); ++k) {
            LandXML_Superficie& s = l.Otras_Superficies[k];
            const QString& n = superficies[qsizetype(k)];
            const QString corta = u'"' + cortas[qsizetype(k)] + u'"';
            if (s.Puntos.empty()) {
                nota(QStringLiteral("Superficie ") + corta + QStringLiteral(": sin puntos, no se lee"));
                continue;
            }
            M_Anade_planta(n, 0);
            Doc.Dibujos[Doc.Dibujo_Actual].Nombre = n;
            Capa_Propiedad_Pon(QStringLiteral("Puntos"), RGB(0, 255, 0), 0, -1, 0);
            superficie_lo(s.Puntos, s.Caras);
            vista_lo();
            Zoom_Todo();
            otras = true;
            nota(QStringLiteral("Superficie ") + corta + QStringLiteral(": en el dibujo ") + corta);
        }
        if (otras) {
            Quiloma_Haz1();
            Dibujo_Recarga(principal);
            Arbol_de_Trabajo();
        }
        Zoom_Todo();
        if (!avisos.empty()) MsgBox(LandXML_Aviso_Texto(std::move(avisos)), msg::Informacion, kTitulo_lo);
    });
}

void Graba_XML() {
    Guarda_Procedimiento(QStringLiteral("Graba_XML"), [&] {
        if (Dibujo_En_Coordenadas(QStringLiteral("Grabar LandXML:")) == 0) return;
        QString nombre = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
        const QString ruta = Fichero_Leer(nombre, QStringLiteral("Grabar LandXML:"), QStringLiteral(" LandXML de intercambio (*.XML)|*.xml"),
                                          QStringLiteral("XML"), -1);
        if (ruta.isEmpty()) return;
        Trabajo& w = W;
        std::vector<LandXML_Eje> ejes;
        for (int32_t i = 1; i <= w.NPol; ++i) {
            const Poli_Datos& p = w.Poli_Datos[i];
            if (p.Capa < 0 || p.Capa > w.NCapas || w.Capa_Datos[p.Capa].Activa != -1) continue;
            const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
            if (Clo_Pol_Es_Eje(i) != -1 && tipo != -3200) continue;
            // Computed aside: the export leaves the axis the work computed last (the one the
            // sections, the superelevation and the listings read) as it was.
            const std::shared_ptr<const Eje_Resultado> r = Eje_Calcula_Aparte(i);
            if (!r) continue;
            LandXML_Eje e;
            e.Elementos = r->Elementos;
            // The name an imported alignment brought, kept with its first vertex.
            if (tipo == -3200 && p.NVertices >= 1 && p.Vertices.Limite_Superior() >= 1 && p.Vertices[1] >= 1 && p.Vertices[1] <= w.NPuntos)
                e.Nombre = w.PtoNum[p.Vertices[1]];
            e.PK_Inicio = r->Estaciones.N >= 1 ? r->Estaciones.Fila[1].PK : 0;
            e.Longitud = r->PK_Final - e.PK_Inicio;
            ejes.push_back(std::move(e));
        }
        QSaveFile f(ruta);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly) || f.write(LandXML_Escribe(w, Doc.Dibujos[Doc.Dibujo_Actual].Nombre, ejes)) < 0 || !f.commit())
            MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta + QStringLiteral(": ") + Motivo_Escritura(f, errno), msg::Exclamacion,
                   QStringLiteral("Grabar LandXML:"));
    });
}

} // namespace qlm
