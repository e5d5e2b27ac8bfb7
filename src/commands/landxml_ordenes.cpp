#include "commands/landxml_ordenes.h"

#include "core/constructores.h"
#include "core/dibujos_obra.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/geometria.h"
#include "core/importar_dibujos.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "core/limpieza.h"
#include "core/proceso.h"
#include "exchange/landxml.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/figuras.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "road/eje_estado.h"
#include "view/extremos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qlm {

namespace {

const QString kTitulo_lo = QStringLiteral("Importar XML");

// The alignments as survey points with their codes, construction polylines on "Ptos_Especiales"
// and one axis polyline (kind -3200) per alignment on "Alineacion", whose vertex codes "R=" and
// "L=" let the axis be computed again. A curve with transition spirals comes as entry spiral,
// curve and exit spiral: its vertex is where the incoming tangent meets the curve's bisector.
void alineaciones_lo(const std::vector<LandXML_Alineacion>& ejes) {
    if (ejes.empty()) return;
    Trabajo& w = W;
    const int32_t capa_eje = Capa_Propiedad_Pon(QStringLiteral("Alineacion"), RGB(0, 255, 0), 0, -1, 0);
    const int32_t capa_esp = Capa_Propiedad_Pon(QStringLiteral("Ptos_Especiales"), RGB(255, 0, 0), 0, 0, 0);
    const auto punto = [&](double x, double y, const QString& codigo, int32_t capa) {
        Punto_crea(QString(), x, y, 0, codigo, capa);
        return w.NPuntos;
    };
    const auto linea = [&](std::initializer_list<int32_t> v) {
        Arreglo<int32_t> a;
        a.Redim(int32_t(v.size()));
        int32_t k = 0;
        for (int32_t i : v) a[++k] = i;
        Pol_crea_de_Ptos(int32_t(v.size()), a, capa_esp);
    };
    int32_t c = 0, A = 0, B = 0;
    double R = 0, L = 0;
    for (const LandXML_Alineacion& eje : ejes) {
        std::vector<int32_t> vertices;
        for (const LandXML_Elemento& e : eje.Elementos) {
            if (e.Tipo == 'L') {
                c = 0;
                const int32_t i = punto(e.X_Ini, e.Y_Ini, QStringLiteral("L-I"), capa_esp);
                const int32_t f = punto(e.X_Fin, e.Y_Fin, QStringLiteral("L-F"), capa_esp);
                linea({i, f});
                if (vertices.empty()) vertices.push_back(i);
            } else if (e.Tipo == 'S') {
                ++c;
                L = e.Longitud;
                const int32_t antes = w.NPuntos;
                punto(e.X_Ini, e.Y_Ini, QStringLiteral(".    CL-I"), capa_esp);
                punto(e.X_Fin, e.Y_Fin, QStringLiteral(".    CL-F"), capa_esp);
                const int32_t pi = e.Hay_PI ? punto(e.X_PI, e.Y_PI, QStringLiteral("CL-V"), capa_esp) : w.NPuntos;
                if (c == 1) {
                    A = antes, B = pi;
                } else if (c == 2 && A >= 1 && B >= 1 && antes >= 2) {
                    // Incoming tangent A -> the entry spiral's PI; the curve's bisector C-M -> centre.
                    const int32_t cm = antes, centro = antes - 1;
                    double x = w.PtoX[B], y = w.PtoY[B];
                    int16_t paralelas = 0;
                    Interseccion_Rectas_Coef(w.PtoX[A], w.PtoY[A], w.PtoX[B], w.PtoY[B], w.PtoX[cm], w.PtoY[cm], w.PtoX[centro],
                                             w.PtoY[centro], x, y, paralelas);
                    if (std::fabs(x) > 9999999 || std::fabs(y) > 9999999) x = w.PtoX[B], y = w.PtoY[B];
                    const int32_t v = punto(x, y, QStringLiteral("R=") + Formato_Num(R, 3) + QStringLiteral("L=") + Formato_Num(L, 3),
                                            w.CapaActual);
                    linea({A, v, antes + 2});
                    vertices.push_back(v);
                }
            } else if (e.Tipo == 'C') {
                const int32_t ci = punto(e.X_Ini, e.Y_Ini, QStringLiteral("C-I"), capa_esp);
                const int32_t cf = punto(e.X_Fin, e.Y_Fin, QStringLiteral("C-F"), capa_esp);
                const int32_t cv = punto(e.X_PI, e.Y_PI, QStringLiteral("C-V"), capa_esp);
                R = Distancia_Puntos(e.X_Centro, e.Y_Centro, e.X_Fin, e.Y_Fin);
                punto(e.X_Centro, e.Y_Centro, QStringLiteral("R=") + Formato_Num(R, 3), capa_esp);
                double mx = 0, my = 0;
                Punto_Prolonga(e.X_Centro, e.Y_Centro, e.X_PI, e.Y_PI, R, mx, my);
                const int32_t cm = punto(mx, my, QStringLiteral("C-M"), capa_esp);
                Crea_Circulo_3P_Numero(cf, cm, ci, int16_t(capa_esp));
                if (c != 0) continue;
                linea({ci, cv, cf});
                w.PtoCod[cv] = QStringLiteral("R=") + Formato_Num(R, 0);
                vertices.push_back(cv);
            }
        }
        if (vertices.empty()) continue;
        vertices.push_back(w.NPuntos);
        Arreglo<int32_t> a;
        a.Redim(int32_t(vertices.size()));
        a[0] = -3200;
        for (size_t k = 0; k < vertices.size(); ++k) a[int32_t(k) + 1] = vertices[k];
        Pol_crea_de_Ptos(int32_t(vertices.size()), a, capa_eje);
        w.PtoCapa[vertices.front()] = int16_t(capa_eje);
        w.PtoCapa[vertices.back()] = int16_t(capa_eje);
        w.Capa_Datos[capa_esp].Activa = 0;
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
        {
            Proceso_En_Curso proceso(QStringLiteral("Importando Puntos del XML"));
            const QByteArray bytes = f.readAll();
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
        const bool hay_ejes = std::any_of(l.Alineaciones.begin(), l.Alineaciones.end(), [](const auto& a) { return !a.Elementos.empty(); });
        if (l.Puntos.empty() && !hay_ejes) {
            MsgBox(QStringLiteral("No encuentro puntos"), msg::Exclamacion, kTitulo_lo);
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
        const int32_t n = int32_t(l.Puntos.size());
        w.NPuntos = n;
        w.PtoNum.Redim(n), w.PtoX.Redim(n), w.PtoY.Redim(n), w.PtoZ.Redim(n), w.PtoCod.Redim(n), w.PtoTxt.Redim(n), w.PtoCapa.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            LandXML_Punto& p = l.Puntos[size_t(i - 1)];
            w.PtoNum[i] = std::move(p.Nombre);
            w.PtoX[i] = p.X, w.PtoY[i] = p.Y, w.PtoZ[i] = p.Z;
            w.PtoCod[i] = std::move(p.Codigo);
            w.PtoCapa[i] = w.CapaActual;
        }
        const int32_t t = int32_t(l.Caras.size());
        w.NTri = t - 1;
        w.Tri1.Redim(std::max(t - 1, 0)), w.Tri2.Redim(std::max(t - 1, 0)), w.Tri3.Redim(std::max(t - 1, 0));
        for (int32_t k = 0; k < t; ++k) {
            const auto& c = l.Caras[size_t(k)];
            w.Tri1[k] = c[0] + 1, w.Tri2[k] = c[1] + 1, w.Tri3[k] = c[2] + 1;
        }
        alineaciones_lo(l.Alineaciones);
        w.Ver_Flags.Polilineas_Ver = 1;
        if (w.NTri > 0) {
            w.Ver_Flags.Terreno.MDT_Ver = 1;
            w.Ver_Flags.Puntos_Ver() = 0;
        } else {
            w.Ver_Flags.Puntos_Ver() = 1;
        }
        Zoom_Todo();
    });
}

void Graba_XML() {
    Guarda_Procedimiento(QStringLiteral("Graba_XML"), [&] {
        QString nombre = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
        const QString ruta = Fichero_Leer(nombre, QStringLiteral("Grabar LandXML:"), QStringLiteral(" LandXML de intercambio (*.XML)|*.xml"),
                                          QStringLiteral("XML"), -1);
        if (ruta.isEmpty()) return;
        Trabajo& w = W;
        std::vector<Tabla_Elementos_Datos> ejes;
        for (int32_t i = 1; i <= w.NPol; ++i) {
            const Poli_Datos& p = w.Poli_Datos[i];
            if (p.Capa < 0 || p.Capa > w.NCapas || w.Capa_Datos[p.Capa].Activa != -1) continue;
            const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
            if (Clo_Pol_Es_Eje(i) != -1 && tipo != -3200) continue;
            Clo_Pinta(i, 0);
            ejes.push_back(Eje_Estado.Tabla_Elementos);
        }
        QSaveFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(LandXML_Escribe(w, Doc.Dibujos[Doc.Dibujo_Actual].Nombre, ejes)) < 0 || !f.commit())
            MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta + QStringLiteral(": ") + f.errorString(), msg::Exclamacion,
                   QStringLiteral("Grabar LandXML:"));
    });
}

} // namespace qlm
