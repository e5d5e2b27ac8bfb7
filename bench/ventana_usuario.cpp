// A million-point survey as the user runs it: the real main window, offscreen, driven through the
// dispatcher and the event loop, from the command to the settled screen (every paint done), and
// beside it the same work without the window (the kernel path: no window, the redraw into a
// picture of the same size).
//
// Figures, each in seconds: ventana_s the median of the warm runs in the window, fresca_s its
// first (fresh) run, nucleo_s the median of the kernel path, razon the window over the kernel.
// pinturas counts the paints of the drawing area in one window run. The edits of one point give
// besides cpu_s, the median of the processor time the window's thread spent handling the events of
// a warm run (a figure that a busy machine inflates far less than the time to the settled screen;
// helper threads not counted); BM_Borra_Punto gives it for its undo and redo too.
//
// BM_Importar_Nube and BM_Importar_Puntos start from a new work and read a generated file of the
// same points through the menu's command: a LAS cloud of scan-like colours (every point coloured,
// tens of thousands of colours) and a text list "N,X,Y,Z,code". Their kernel figure is the reader
// alone on the same file (mapped or read whole, as the command reads it); orden_s is the command
// run with no window, razon_orden that over the reader, and colores the distinct colours of the
// cloud.
//
// QLM_BENCH_PUNTOS sets the number of points (default 1,000,000), QLM_BENCH_VECES the runs of each
// step (default 3; the first is the fresh one), QLM_BENCH_CADA which points BM_Deshacer moves (every
// 1,000th by default). With QLM_BENCH_TRAZA set, every event that takes
// more than 20 ms (or the number of milliseconds it gives, which may be a fraction) is named on the
// error output with its time and when it ended, counted from the input being handed in. QLM_BENCH_FOTOS names a folder where
// the window is saved after each step of the zoom and the pan (to look at what the user sees); a
// QT_QPA_PLATFORM set outside (xcb under Xvfb) is kept. For the zoom and the pan, QLM_BENCH_CURVAS=1
// shows the contour lines over the bands (the fast method), =2 and =3 the stored sets below, and
// QLM_BENCH_SOMBRA=1 the shaded model;
// for the edits of one point (BM_Mueve_Punto, BM_Anade_Punto, BM_Borra_Punto) QLM_BENCH_CURVAS=1
// shows the traced contours, =2 the stored set of a rolling ground over the same points and =3 that
// set with its lines coloured by height;
// QLM_BENCH_ACERCA=n takes them n wheel steps in from the whole extent (a part of the model in view).
// BM_Seleccion_Ventana selects a tenth of the extent by a window, drops it with Esc (escape_s), then
// selects it again, deletes and undoes it.
// BM_Anade_Polilinea draws a polyline of two clicks with "Polilínea", finishes it and undoes it.
// BM_Ver_Todo runs "Ver todo" from three wheel steps in and from a pan at the whole extent;
// BM_Capa_Puntos switches the survey's layer off (answering the question about the current layer)
// and on again from the layer list;
// BM_Guarda_Abre saves the work with "Guardar" and opens it again with "Abrir" (guardar_s and
// abrir_s the medians of each, abrir_fresca_s the first open of the run; the kernel path is the
// writer and the reader alone on the same file; nucleo_redibujo_s one full redraw of the opened
// work's view with no window, and razon_abrir the open over the reader and that redraw together);
// BM_Autoguardado writes the autosave of the work.
// BM_Vista3D_Giro gives besides, as abrir_s, the opening of the 3D view to the settled screen.
// QLM_BENCH_RUIDO=m puts a survey's scatter of up to m metres either way on the rolling ground's
// heights (at 1M points, 1 cuts the contours at every metre into about 120,000 lines, most of them
// small rings, as a raw survey's are); BM_Calcular_Curvado gives the count of lines as lineas.
// QLM_BENCH_CURVAS_UN_HILO draws the stored contour lines of a whole redraw on one thread.
// QLM_BENCH_ROTULOS shows point labels in every step, a letter for each kind: N the number, M the
// name, C the code (the points are given a few codes), Z the height, X and Y the coordinates on the
// number's label. BM_Rotulos switches "Cota del punto" on at the whole extent (those others on
// besides) and off again; the runs that switch it on are timed, and the kernel path is the redraw
// with the labels on (nucleo_cpu_s the processor time all its threads spent).
// QLM_BENCH_ROTULOS_EN_ORDEN paints the labels point after point on one thread (as before they
// were painted by strips), to compare the two in the same minutes.
// QLM_BENCH_POLILINEAS=n puts n polylines into the survey, each through the points of one small
// cell of the extent (about ten of them) from west to east, as breaklines run.
// QLM_BENCH_PERF_CTL names the control fifo of a `perf record -D -1 --control=fifo:...`: the
// recording is on only while the clicks of BM_Mueve_Punto and BM_Borra_Punto are handled (the
// warm ones of the delete), and while the window opens and redraws the 3D view in BM_Vista3D_Giro
// (its opening, its first redraw and the angle steps),
// over the first two steps of BM_Zoom_Rueda (the first ones after the model is made) and over the
// opens of BM_Guarda_Abre and the runs of "Calcular curvado" in the window (BM_Calcular_Curvado), each
// time until the window has done no work for 30 ms. The zoom and the pan give besides, as
// segunda_s, their second step in the window.
#include "nubes.h"
#include "view/indices_edicion.h"

#include "commands/despachador.h"
#include "commands/raton.h"
#include "commands/nubes_orden.h"
#include "core/fichero_top.h"
#include "model/capas_ordenes.h"
#include "commands/puntos_texto_importa.h"
#include "exchange/nube_las.h"
#include "exchange/puntos_ascii.h"
#include "platform/mapeo.h"
#include "platform/memoria.h"
#include "work/nuevo_trabajo.h"
#include "view/sel_estado.h"
#include "view/interaccion.h"
#include "commands/ordenes_servicios.h"
#include "commands/sel_ventana.h"
#include "commands/seleccion_ops.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "work/autoguardado.h"
#include "work/autoguardado_reloj.h"
#include "work/deshacer.h"
#include "work/sel_indices.h"
#include "commands/iniciar.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "model/puntos_clic.h"
#include "model/puntos_insertar.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "work/ventana.h"
#include "terrain/calcula_mdt.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/terreno_vista.h"
#include "view/capa_terreno.h"
#include "view/vista_3d_ordenes.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/pinta_curvado_capas.h"
#include "view/pinta_puntos.h"
#include "view/redibujo_zona.h"
#include "view/transformaciones.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "terrain/curvado.h"
#include "terrain/curvado_motor.h"

#include <QApplication>
#include <ctime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <unordered_set>

namespace {

double ahora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The application, timing every event it hands out: the screen is settled once no event took
// real work (or painted) for a while.
class Aplicacion : public QApplication {
public:
    using QApplication::QApplication;
    double ultima_obra = 0;                // when the last event that did work ended
    int pinturas = 0;                      // paints of the drawing area
    QWidget* area = nullptr;
    const bool traza = qEnvironmentVariableIsSet("QLM_BENCH_TRAZA");
    const double umbral = [] {
        const double ms = qEnvironmentVariable("QLM_BENCH_TRAZA").toDouble();
        return ms > 0 ? ms / 1000 : 0.02;
    }();
    double entrada = 0;                    // when the input being timed was handed in
    double cpu = 0;                        // processor time of this thread in events since reset
    double pausa = 0;                      // the longest event handled since reset (the window stopped)
    int profundidad = 0;
    static double cpu_ahora() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    bool notify(QObject* o, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        const double t0 = ahora();
        const double c0 = profundidad++ == 0 ? cpu_ahora() : 0;
        const bool r = QApplication::notify(o, e);
        if (--profundidad == 0) cpu += cpu_ahora() - c0;
        const double t1 = ahora();
        if (profundidad == 0) pausa = std::max(pausa, t1 - t0);
        const bool pinta = tipo == QEvent::Paint || tipo == QEvent::UpdateRequest;
        if (pinta && o == area && tipo == QEvent::Paint) ++pinturas;
        if (pinta || t1 - t0 > 0.0005) ultima_obra = std::max(ultima_obra, t1);
        if (traza && t1 - t0 > umbral)
            std::fprintf(stderr, "event %d to %s %s: %.2f ms, ended at %.2f ms\n", int(tipo), o->metaObject()->className(),
                         qPrintable(o->objectName()), (t1 - t0) * 1000, (t1 - entrada) * 1000);
        return r;
    }
};

Aplicacion* App = nullptr;
qlm::F_qlm* Ven = nullptr;
std::vector<nubes::Punto> Puntos;

// Whether perf_ctl passes its orders on (only around the steps being profiled), and whether the
// recording is on.
bool Perfila = false;
bool Grabando = false;
void perf_ctl(const char* orden) {
    static FILE* f = [] {
        const QByteArray r = qgetenv("QLM_BENCH_PERF_CTL");
        return r.isEmpty() ? nullptr : std::fopen(r.constData(), "w");
    }();
    if (!f || !Perfila) return;
    std::fputs(orden, f);
    std::fflush(f);
    Grabando = orden[0] == 'e';
}

// Runs the events until none did work for a quarter of a second; gives when the last one ended.
// A recording is stopped once nothing did work for 30 ms: the wait for the quarter of a second
// does no work of the window's and would fill the profile.
double asienta(double desde) {
    App->ultima_obra = desde;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        const double quieto = ahora() - App->ultima_obra;
        if (Grabando && quieto > 0.03) perf_ctl("disable\n");
        if (quieto > 0.25) return App->ultima_obra;
    }
}

// What the window does from an input handed to it through the event loop to the settled screen;
// Cpu_Ultima the processor time its thread spent on the events meanwhile.
double Cpu_Ultima = 0;
double en_ventana(const std::function<void()>& entrada) {
    asienta(ahora());
    App->pinturas = 0;
    const double t0 = ahora();
    App->entrada = t0;
    App->cpu = 0;
    App->pausa = 0;
    perf_ctl("enable\n");
    QMetaObject::invokeMethod(App, entrada, Qt::QueuedConnection);
    const double r = asienta(t0) - t0;
    Cpu_Ultima = App->cpu;
    if (Grabando) perf_ctl("disable\n");
    return r;
}

// The same work with no window: painted into a picture of the drawing area's size.
double sin_ventana(const std::function<void()>& obra) {
    qlm::Ventana_Pon(nullptr);
    qlm::Picture& p = qlm::Pic_Dibujo();
    p.Redimensiona(Ven->draw->width(), Ven->draw->height());
    const double t0 = ahora();
    obra();
    const double t = ahora() - t0;
    qlm::Ventana_Pon(Ven);
    return t;
}

int veces() { return std::max(2, qEnvironmentVariableIntValue("QLM_BENCH_VECES") > 0 ? qEnvironmentVariableIntValue("QLM_BENCH_VECES") : 3); }

void cifras(benchmark::State& st, const std::vector<double>& ventana, const std::vector<double>& nucleo, int pinturas) {
    const double templada = mediana(std::vector<double>(ventana.begin() + 1, ventana.end()));
    const double k = mediana(nucleo);
    st.counters["ventana_s"] = templada;
    st.counters["fresca_s"] = ventana.front();
    st.counters["nucleo_s"] = k;
    st.counters["razon"] = k > 0 ? templada / k : 0;
    st.counters["pinturas"] = pinturas;
}

// The polylines QLM_BENCH_POLILINEAS asks for, through the points of `w`.
void polilineas(qlm::Trabajo& w) {
    w.NPol = 0;
    w.Poli_Datos.Redim(0);
    const int m = qEnvironmentVariableIntValue("QLM_BENCH_POLILINEAS");
    const int32_t n = w.NPuntos;
    if (m <= 0 || n < 2) return;
    const auto x = w.PtoX.Datos(), y = w.PtoY.Datos();
    const auto [x0, x1] = std::minmax_element(x.begin() + 1, x.end());
    const auto [y0, y1] = std::minmax_element(y.begin() + 1, y.end());
    const int lado = std::max(1, int(std::sqrt(n / 10.0)));
    const double ax = (*x1 - *x0) / lado * 1.000001, ay = (*y1 - *y0) / lado * 1.000001;
    std::vector<std::vector<int32_t>> celdas(size_t(lado) * size_t(lado));
    for (int32_t i = 1; i <= n; ++i) {
        const int cx = std::min(lado - 1, int((x[size_t(i)] - *x0) / ax)), cy = std::min(lado - 1, int((y[size_t(i)] - *y0) / ay));
        celdas[size_t(cy) * size_t(lado) + size_t(cx)].push_back(i);
    }
    const size_t cada = std::max<size_t>(1, celdas.size() / size_t(m));
    for (size_t c = 0; c < celdas.size() && w.NPol < m; c += cada) {
        auto& v = celdas[c];
        if (v.size() < 2) continue;
        std::sort(v.begin(), v.end(), [&](int32_t a, int32_t b) { return x[size_t(a)] < x[size_t(b)]; });
        qlm::Poli_Datos p;
        p.NVertices = int32_t(v.size());
        p.Vertices.Redim(p.NVertices);
        for (size_t j = 0; j < v.size(); ++j) p.Vertices[int32_t(j + 1)] = v[j];
        p.Capa = 1;
        w.Poli_Datos.Anade(p);
        ++w.NPol;
    }
}

// The labels QLM_BENCH_ROTULOS asks for, on the points of `w`.
void rotulos_pon() {
    using namespace qlm;
    const QString r = qEnvironmentVariable("QLM_BENCH_ROTULOS").toUpper();
    auto& e = W.Ver_Flags.Entidades;
    e[13] = !r.isEmpty();
    e[5] = r.contains(QLatin1Char('N')), e[6] = r.contains(QLatin1Char('M'));
    e[7] = r.contains(QLatin1Char('Z')), e[10] = r.contains(QLatin1Char('C'));
    Pintores.Rotulo_X = r.contains(QLatin1Char('X')), Pintores.Rotulo_Y = r.contains(QLatin1Char('Y'));
    if (e[10] == 1 && std::as_const(W).PtoCod[1].isEmpty()) {
        static const QString codigos[] = {QStringLiteral("ARB"), QStringLiteral("BORDE"), QStringLiteral("EJE"), QStringLiteral("MURO3")};
        for (int32_t i = 1; i <= W.NPuntos; ++i) W.PtoCod[i] = codigos[i % 4];
    }
}

// The survey as imported: every point on one layer that is on, points shown, no model, the whole
// extent in view.
void obra_sin_modelo() {
    using namespace qlm;
    auto& w = W;
    if (w.NPuntos != int32_t(Puntos.size())) {
        if (w.NCapas < 1) Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
        const int32_t n = int32_t(Puntos.size());
        Ptos_Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            const auto& p = Puntos[size_t(i - 1)];
            w.PtoX[i] = p.x, w.PtoY[i] = p.y, w.PtoZ[i] = p.z;
            w.PtoCapa[i] = 1;
            w.PtoNum[i] = QString::number(i);
        }
        polilineas(w);
    }
    rotulos_pon();
    Borra_MDT();
    Borra_Curvado();
    w.Ver_Flags.Terreno.MDT_Ver = 0;
    w.Ver_Flags.Terreno.MDT_Coloreado = 0;
    w.Ver_Flags.Puntos_Ver() = 1;
    w.Ver_Flags.Polilineas_Ver = 1;
    Zoom_Todo();
}

// A click of the left button at p on the drawing, the pointer moved there first.
void clic(QPointF p) {
    auto ev = [&](QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, p, Ven->draw->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(Ven->draw, &e);
    };
    ev(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    ev(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    ev(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void con_modelo() {
    if (qlm::W.NTri > 0) return;
    obra_sin_modelo();
    en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Calcular_MDT)); });
}

// "Calcular MDT" on the survey, OK to the model on screen.
void BM_Calcular_MDT(benchmark::State& st) {
    std::vector<double> v, k;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            obra_sin_modelo();
            v.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Calcular_MDT)); }));
            if (i == 0) pinturas = App->pinturas;
            obra_sin_modelo();
            k.push_back(sin_ventana([] { qlm::MDT_Calcular(0, 0); }));
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
}

qlm::Arreglo<double> lomas();

// QLM_BENCH_CURVAS=1, 2 or 3 for the edits of one point (2 and 3 for the zoom and the pan too): the
// contours shown while the step runs, traced (1) or drawn from the stored set (2; 3 its lines
// coloured by height) of the rolling ground's heights; the work as it was after it.
struct Curvas_En_Edicion {
    int curvas = qEnvironmentVariableIntValue("QLM_BENCH_CURVAS");
    int16_t ver = 0, metodo = 0, coloreado = 0;
    qlm::Arreglo<double> cotas;
    Curvas_En_Edicion() {
        auto& t = qlm::W.Ver_Flags.Terreno;
        ver = t.Curvas_Ver, metodo = t.Curvas_Metodo, coloreado = t.MDT_Coloreado;
        if (curvas <= 0) return;
        // 3: the stored set, its lines coloured by height over the model not coloured.
        if (curvas == 3) curvas = 2, t.MDT_Coloreado = 0;
        if (curvas == 2) {
            cotas = lomas();
            qlm::Borra_Curvado();
            qlm::Curvado_Cache_Vacia();
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Calcular_curvado)); });
        }
        t.Curvas_Ver = 1, t.Curvas_Metodo = int16_t(curvas);
    }
    ~Curvas_En_Edicion() {
        auto& t = qlm::W.Ver_Flags.Terreno;
        if (curvas == 2) {
            qlm::Borra_Curvado();
            qlm::Curvado_Cache_Vacia();
            // The heights the survey had, for the points it had (the step may leave one more).
            auto& w = qlm::W;
            const auto z = cotas.Datos();
            for (int32_t i = 1; i <= w.NPuntos && size_t(i) < z.size(); ++i) w.PtoZ[i] = z[size_t(i)];
        }
        t.Curvas_Ver = ver, t.Curvas_Metodo = metodo, t.MDT_Coloreado = coloreado;
        if (curvas > 0) en_ventana([] { qlm::Dibuja(0, 0); });
    }
};

// A step there and back (the odd runs undo the even ones), 2 × veces() times in the window through
// `ventana`, then as often without it through `nucleo`; each is given the run's number.
void ida_y_vuelta(benchmark::State& st, const char* nombre, const std::function<void(int)>& ventana,
                  const std::function<void(int)>& nucleo, int perfilados = 0) {
    con_modelo();
    auto& t = qlm::W.Ver_Flags.Terreno;
    const int curvas = qEnvironmentVariableIntValue("QLM_BENCH_CURVAS"), curvas_antes = t.Curvas_Metodo;
    const int16_t sombra_antes = qlm::Terreno_Vista.Sombreado_MDT;
    // The stored set shown (2, 3) is worked out first.
    std::optional<Curvas_En_Edicion> almacenadas;
    if (curvas >= 2) almacenadas.emplace();
    else if (curvas > 0) t.Curvas_Metodo = curvas;
    if (qEnvironmentVariableIntValue("QLM_BENCH_SOMBRA") > 0) qlm::Terreno_Vista.Sombreado_MDT = -1;
    for (int i = qEnvironmentVariableIntValue("QLM_BENCH_ACERCA"); i > 0; --i)
        qlm::Zoom_por(Ven->draw->width() / 2.0, Ven->draw->height() / 2.0, 1);
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k;
    int pinturas = 0;
    const QString fotos = qEnvironmentVariable("QLM_BENCH_FOTOS");
    for (auto _ : st) {
        for (int i = 0; i < 2 * veces(); ++i) {
            Perfila = i < perfilados;
            v.push_back(en_ventana([&ventana, i] { ventana(i); }));
            Perfila = false;
            if (i == 0) pinturas = App->pinturas;
            if (!fotos.isEmpty())
                Ven->grab().save(QStringLiteral("%1/%2_%3.png").arg(fotos, QLatin1String(nombre)).arg(i));
        }
        for (int i = 0; i < 2 * veces(); ++i) k.push_back(sin_ventana([&nucleo, i] { nucleo(i); }));
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    // The second step too: it may still find what the first left under way (a grid built aside).
    st.counters["segunda_s"] = v.size() > 1 ? v[1] : 0;
    t.Curvas_Metodo = curvas_antes;
    qlm::Terreno_Vista.Sombreado_MDT = sombra_antes;
}

QPointF centro() { return QPointF(Ven->draw->width() / 2.0, Ven->draw->height() / 2.0); }

// One wheel step in (and the next one out) at the middle of the drawing, model on screen.
void BM_Zoom_Rueda(benchmark::State& st) {
    ida_y_vuelta(
        st, "zoom",
        [](int i) {
            const QPointF c = centro();
            QMouseEvent m(QEvent::MouseMove, c, Ven->draw->mapToGlobal(c), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(Ven->draw, &m);
            QWheelEvent e(c, Ven->draw->mapToGlobal(c), QPoint(), QPoint(0, i % 2 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Ven->draw, &e);
        },
        [](int i) { qlm::Zoom_por(centro().x(), centro().y(), i % 2 ? 2 : 1); }, 2);
}

// A drag with the middle button by 200 pixels (back on odd steps).
void paneo_ventana(int i) {
    const QPointF c = centro();
    const double d = i % 2 ? -200 : 200;
    auto ev = [](QEvent::Type t, double x, double y, Qt::MouseButton b, Qt::MouseButtons bs) {
        const QPointF p(x, y);
        QMouseEvent e(t, p, Ven->draw->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(Ven->draw, &e);
    };
    ev(QEvent::MouseButtonPress, c.x(), c.y(), Qt::MiddleButton, Qt::MiddleButton);
    ev(QEvent::MouseMove, c.x() + d, c.y(), Qt::NoButton, Qt::MiddleButton);
    ev(QEvent::MouseButtonRelease, c.x() + d, c.y(), Qt::MiddleButton, Qt::NoButton);
}

// A drag with the middle button by 200 pixels (and back on the next step).
void BM_Paneo(benchmark::State& st) {
    ida_y_vuelta(
        st, "paneo",
        paneo_ventana,
        [](int i) {
            auto& p = qlm::Puntero;
            p.Arrastre_Inicio_X = 500, p.Arrastre_Inicio_Y = 400;
            p.Cursor_X = 500 + (i % 2 ? -200 : 200), p.Cursor_Y = 400;
            p.Arrastrando = -1;
            qlm::DRAW_DESPLAZA();
        });
}

// Every thousandth point moved by a metre through the program's own move of a point (the one the
// drag of "Mover punto" runs), after the record a command starts with; then "Deshacer".
void mueve_puntos() {
    auto& w = qlm::W;
    qlm::Deshacer(0);
    const qlm::Trabajo& cw = w;
    const int32_t cada = qEnvironmentVariableIntValue("QLM_BENCH_CADA") > 0 ? qEnvironmentVariableIntValue("QLM_BENCH_CADA") : 1000;
    for (int32_t i = 1; i <= w.NPuntos; i += cada) qlm::Punto_Coloca(i, cw.PtoX[i] + 1, cw.PtoY[i]);
}

// Beside the figures: zona, the runs whose redraw repainted areas alone, areas the most areas of
// one run, and motivo, why one did not (Redibujo_Zona_Motivo).
struct Zonas {
    int zonas = 0, areas = 0, motivo = 0;
    void anota() {
        zonas += qlm::Redibujo_Zona_Ultima();
        areas = std::max(areas, qlm::Redibujo_Zona_Areas());
        motivo = std::max(motivo, qlm::Redibujo_Zona_Motivo());
    }
    void pon(benchmark::State& st) const {
        st.counters["zona"] = zonas;
        st.counters["areas"] = areas;
        st.counters["motivo"] = motivo;
    }
};

void BM_Deshacer(benchmark::State& st) {
    con_modelo();
    std::vector<double> v, k;
    int pinturas = 0;
    Zonas z;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            mueve_puntos();
            en_ventana([] { qlm::Dibuja(0, 0); });
            v.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); }));
            if (i == 0) pinturas = App->pinturas;
            z.anota();
            mueve_puntos();
            k.push_back(sin_ventana([] { qlm::Orden_Deshacer(1); }));
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    z.pon(st);
}

// "Mover punto": a click on a point and a click three pixels away, the model and the points on
// screen. The kernel path is the record a command starts with, the move and the redraw the drop
// makes; movimiento_s is the move alone.
void BM_Mueve_Punto(benchmark::State& st) {
    con_modelo();
    const Curvas_En_Edicion curvas;
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, solo, cpu;
    int pinturas = 0;
    Zonas z;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            const int32_t j = qlm::W.NPuntos / 2 + i;
            const qlm::Trabajo& w = qlm::W;
            // The click takes whichever point is nearest to it (several share a pixel).
            const std::vector<double> xs(w.PtoX.Datos().begin(), w.PtoX.Datos().end());
            const double px = qlm::Pantalla_X(w.PtoX[j]), py = qlm::Pantalla_Y(w.PtoY[j]);
            qlm::Captura.Cercano_Activo = -1;
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Mover_punto)); });
            int32_t movido = 0;
            Perfila = true;
            v.push_back(en_ventana([px, py, &movido] {
                auto ev = [](QEvent::Type t, double x, double y, Qt::MouseButton b, Qt::MouseButtons bs) {
                    const QPointF p(x, y);
                    QMouseEvent e(t, p, Ven->draw->mapToGlobal(p), b, bs, Qt::NoModifier);
                    QApplication::sendEvent(Ven->draw, &e);
                };
                ev(QEvent::MouseMove, px, py, Qt::NoButton, Qt::NoButton);
                ev(QEvent::MouseButtonPress, px, py, Qt::LeftButton, Qt::LeftButton);
                ev(QEvent::MouseButtonRelease, px, py, Qt::LeftButton, Qt::NoButton);
                movido = qlm::Inter.Pto_Movido;
                ev(QEvent::MouseMove, px + 3, py, Qt::NoButton, Qt::NoButton);
                ev(QEvent::MouseButtonPress, px + 3, py, Qt::LeftButton, Qt::LeftButton);
                ev(QEvent::MouseButtonRelease, px + 3, py, Qt::LeftButton, Qt::NoButton);
            }));
            Perfila = false;
            cpu.push_back(Cpu_Ultima);
            if (i == 0) pinturas = App->pinturas;
            z.anota();
            if (movido < 1 || movido > w.NPuntos || size_t(movido) >= xs.size() || w.PtoX[movido] == xs[size_t(movido)])
                return st.SkipWithError("the clicks moved no point");
            en_ventana([] { qlm::Orden_Termina(0); });
            k.push_back(sin_ventana([j, &solo] {
                const qlm::Trabajo& c = qlm::W;
                qlm::Deshacer(0);
                const double t0 = ahora();
                qlm::Punto_Coloca(j, c.PtoX[j] + 1, c.PtoY[j]);
                solo.push_back(ahora() - t0);
                qlm::Dibuja(0, 0);
            }));
            // The window's picture painted whole again, as the user's window stands before the
            // next click.
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["movimiento_s"] = mediana(solo);
    st.counters["cpu_s"] = mediana(std::vector<double>(cpu.begin() + 1, cpu.end()));
    z.pon(st);
}

// "Punto por coordenadas": one point typed in near the middle of the work, the model and the
// points on screen. The kernel path is the record a command starts with and the same insert with
// its repaint.
void BM_Anade_Punto(benchmark::State& st) {
    con_modelo();
    const Curvas_En_Edicion curvas;
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, cpu;
    int pinturas = 0;
    Zonas z;
    auto& guion = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            const qlm::Trabajo& w = qlm::W;
            const int32_t j = w.NPuntos / 2 + i;
            const QString linea = QStringLiteral("%1 %2 %3").arg(w.PtoX[j] + 0.25, 0, 'f', 3).arg(w.PtoY[j] + 0.25, 0, 'f', 3).arg(w.PtoZ[j]);
            const int32_t antes = w.NPuntos;
            guion.entradas = {linea};
            v.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Punto_por_coordenadas)); }));
            cpu.push_back(Cpu_Ultima);
            if (i == 0) pinturas = App->pinturas;
            z.anota();
            if (w.NPuntos != antes + 1) return st.SkipWithError("the command added no point");
            k.push_back(sin_ventana([&] {
                qlm::Deshacer(0);
                guion.entradas = {linea};
                QString pregunta;
                qlm::Puntos_Insertar(pregunta);
            }));
            // Both points taken out again ("Deshacer" twice), so that the steps after find the
            // survey as it was.
            for (int vez = 0; vez < 2; ++vez) en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); });
            if (w.NPuntos != antes) return st.SkipWithError("the undo left the added points");
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["cpu_s"] = mediana(std::vector<double>(cpu.begin() + 1, cpu.end()));
    z.pon(st);
}

// "Polilínea": a click on a point near the middle of the work, a click on another a few pixels
// away and the right button to finish, the model and the points on screen; then "Deshacer". The
// figures are the finishing click (ventana_s), the two clicks (clics_s) and the undo (deshacer_s);
// the kernel path is the same gestures handed to the mouse engine with no window.
void BM_Anade_Polilinea(benchmark::State& st) {
    con_modelo();
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    qlm::W.Ver_Flags.Polilineas_Ver = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, cl, de, cpu;
    int pinturas = 0;
    Zonas z;
    const auto boton = [](QPointF p, Qt::MouseButton b) {
        auto ev = [&](QEvent::Type t, Qt::MouseButton bt, Qt::MouseButtons bs) {
            QMouseEvent e(t, p, Ven->draw->mapToGlobal(p), bt, bs, Qt::NoModifier);
            QApplication::sendEvent(Ven->draw, &e);
        };
        ev(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        ev(QEvent::MouseButtonPress, b, b);
        ev(QEvent::MouseButtonRelease, b, Qt::NoButton);
    };
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            const qlm::Trabajo& w = qlm::W;
            const int32_t j = w.NPuntos / 2 + 7 * i;
            const QPointF a(qlm::Pantalla_X(w.PtoX[j]), qlm::Pantalla_Y(w.PtoY[j])), b = a + QPointF(9, 5);
            const int32_t antes = w.NPol;
            qlm::Captura.Cercano_Activo = -1;
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Polilinea)); });
            cl.push_back(en_ventana([&] { boton(a, Qt::LeftButton), boton(b, Qt::LeftButton); }));
            v.push_back(en_ventana([&] { boton(b, Qt::RightButton); }));
            cpu.push_back(Cpu_Ultima);
            if (i == 0) pinturas = App->pinturas;
            z.anota();
            if (w.NPol != antes + 1) return st.SkipWithError("the clicks made no polyline");
            de.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); }));
            k.push_back(sin_ventana([&] {
                qlm::Ejecuta_Orden(QString(qlm::Cod::Polilinea));
                for (const QPointF& p : {a, b}) {
                    qlm::Raton_Mueve(0, 0, p.x(), p.y());
                    qlm::Raton_Baja(1, 0, p.x(), p.y());
                    qlm::Raton_Sube(1, 0, p.x(), p.y());
                }
                qlm::Raton_Baja(2, 0, b.x(), b.y());
                qlm::Raton_Sube(2, 0, b.x(), b.y());
            }));
            sin_ventana([] { qlm::Orden_Deshacer(1); });
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["clics_s"] = mediana(cl);
    st.counters["deshacer_s"] = mediana(de);
    st.counters["cpu_s"] = mediana(std::vector<double>(cpu.begin() + 1, cpu.end()));
    z.pon(st);
}

// "Borrar puntos" and a click on a point, the model and the points on screen; then "Deshacer" and
// "Rehacer" of that delete, and a pan right after it. Beside the figures of the click: deshacer_s,
// rehacer_s and paneo_s (window, median of every run), deshacer_nucleo_s (the undo without the
// window), zona, the runs whose click repainted an area alone, and motivo, why one did not
// (Redibujo_Zona_Motivo).
void BM_Borra_Punto(benchmark::State& st) {
    con_modelo();
    const Curvas_En_Edicion curvas;
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, d, r, kd, pan, cpu, cpu_d, cpu_r;
    int pinturas = 0, zonas = 0, motivo = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            const int32_t j = qlm::W.NPuntos / 2;
            // Read through const access: a writable read copies the arrays from the caches sharing them.
            const qlm::Trabajo& w = qlm::W;
            const double px = qlm::Pantalla_X(w.PtoX[j]), py = qlm::Pantalla_Y(w.PtoY[j]);
            // The click takes the point nearest to it (the snap to points is on).
            qlm::Captura.Cercano_Activo = -1;
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Borrar_puntos)); });
            const int32_t antes = qlm::W.NPuntos;
            int32_t movido = 0;
            // The fresh click (the figures' first scans) is left out of a recording.
            Perfila = i > 0;
            v.push_back(en_ventana([px, py, &movido] { clic(QPointF(px, py)); }));
            Perfila = false;
            cpu.push_back(Cpu_Ultima);
            if (i == 0) pinturas = App->pinturas;
            zonas += qlm::Redibujo_Zona_Ultima();
            motivo = std::max(motivo, qlm::Redibujo_Zona_Motivo());
            if (qlm::W.NPuntos != antes - 1) {
                const auto& g = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
                const QString visto = g.mostrados.empty() ? QString() : g.mostrados.back().texto;
                return st.SkipWithError(("the click deleted no point; last message: " + visto.toStdString()).c_str());
            }
            d.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); }));
            cpu_d.push_back(Cpu_Ultima);
            r.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Rehacer)); }));
            cpu_r.push_back(Cpu_Ultima);
            pan.push_back(en_ventana([] { paneo_ventana(0); }));
            en_ventana([] { paneo_ventana(1); });
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); });
            k.push_back(sin_ventana([j] { qlm::Pto_Elimina(j); }));
            kd.push_back(sin_ventana([] { qlm::Orden_Deshacer(1); }));
            // The kernel path painted a picture of its own: the window's is painted whole again, as
            // the user's window stands before the next click.
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["deshacer_s"] = mediana(d);
    st.counters["rehacer_s"] = mediana(r);
    st.counters["paneo_s"] = mediana(pan);
    st.counters["deshacer_nucleo_s"] = mediana(kd);
    st.counters["cpu_s"] = mediana(std::vector<double>(cpu.begin() + 1, cpu.end()));
    st.counters["deshacer_cpu_s"] = mediana(cpu_d);
    st.counters["rehacer_cpu_s"] = mediana(cpu_r);
    st.counters["zona"] = zonas;
    st.counters["motivo"] = motivo;
}

// "Cota del punto" switched on at the whole extent, the model and the points on screen, to the
// settled screen; then off again (not timed). The kernel path is the redraw with the labels on.
void BM_Rotulos(benchmark::State& st) {
    con_modelo();
    auto& e = qlm::W.Ver_Flags.Entidades;
    qlm::Zoom_Todo();
    e[7] = 0;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, kc;
    // Processor time of every thread of the process: the threads' share of a redraw, which a busy
    // machine inflates far less than the time it takes.
    const auto cpu_proceso = [] {
        timespec t;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            v.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Cota_del_punto)); }));
            if (i == 0) pinturas = App->pinturas;
            if (e[7] != 1 || e[13] != 1) return st.SkipWithError("the command did not switch the height labels on");
            en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Cota_del_punto)); });
            e[7] = 1;
            const double c0 = cpu_proceso();
            k.push_back(sin_ventana([] { qlm::Dibuja(0, 0); }));
            kc.push_back(cpu_proceso() - c0);
            e[7] = 0;
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["nucleo_cpu_s"] = mediana(kc);
    rotulos_pon();
}

// A window selection over a tenth of the extent (about 100,000 points and their triangles at 1M),
// two presses on the drawing to the settled screen with its marks and the properties panel; then
// Esc, which drops it (escape_s); then the same window again, "Borrar selección" of what it took
// (borrar_s) and its undo (deshacer_s). The kernel path is the
// same selection and marking with no window.
void BM_Seleccion_Ventana(benchmark::State& st) {
    con_modelo();
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    const qlm::Trabajo& w = qlm::W;
    const auto x = w.PtoX.Datos(), y = w.PtoY.Datos();
    const auto [x0, x1] = std::minmax_element(x.begin() + 1, x.end());
    const auto [y0, y1] = std::minmax_element(y.begin() + 1, y.end());
    const double cx = (*x0 + *x1) / 2, cy = (*y0 + *y1) / 2, m = 0.158 * std::min(*x1 - *x0, *y1 - *y0);
    const QPointF a(qlm::Pantalla_X(cx - m), qlm::Pantalla_Y(cy + m)), b(qlm::Pantalla_X(cx + m), qlm::Pantalla_Y(cy - m));
    std::vector<double> v, k, bo, de, es;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            en_ventana([&] { clic(a); });
            Perfila = true;
            v.push_back(en_ventana([&] { clic(b); }));
            Perfila = false;
            if (i == 0) pinturas = App->pinturas;
            if (qlm::Seleccion.NSelPto == 0) return st.SkipWithError("the window selected no point");
            // Esc drops the selection; then the same window again for the delete.
            es.push_back(en_ventana([] {
                // The key goes where a user's key goes: to the widget with the focus.
                QWidget* foco = QApplication::focusWidget();
                QWidget* a = foco ? foco : static_cast<QWidget*>(Ven->draw);
                QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(a, &e);
                QKeyEvent r(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(a, &r);
            }));
            if (qlm::Seleccion.NSelPto != 0) return st.SkipWithError("Esc kept the selection");
            en_ventana([&] { clic(a); });
            en_ventana([&] { clic(b); });
            bo.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Borrar_seleccion)); }));
            de.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); }));
            k.push_back(sin_ventana([&] {
                auto& in = qlm::Inter;
                in.Ventana_Sel_X1 = cx - m, in.Ventana_Sel_Y1 = cy + m, in.Ventana_Sel_X2 = cx + m, in.Ventana_Sel_Y2 = cy - m;
                qlm::Sel_Ventana(QString());
                qlm::Seleccion_Marca();
            }));
            qlm::Sel_Anula();
            en_ventana([] { qlm::Dibuja(0, 0); });
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["escape_s"] = mediana(es);
    st.counters["borrar_s"] = mediana(bo);
    st.counters["deshacer_s"] = mediana(de);
}

// One angle step of the 3D view (the command of the turn about Z, and back on the next step) with
// the model of 2 × n triangles in view and the points off: range 0 the triangles drawn, 1 the
// shaded terrain. The kernel path is the same step with no window.
void BM_Vista3D_Giro(benchmark::State& st) {
    con_modelo();
    auto& f = qlm::W.Ver_Flags;
    f.Puntos_Ver() = 0;
    f.Terreno.MDT_Ver = 1;
    // The model as "Calcular MDT" leaves it is shaded: the plain triangles first.
    f.Terreno.MDT_Coloreado = 0;
    f.Terreno.Curvas_Ver = 0;
    qlm::Terreno_Vista.Sombreado_MDT = 0;
    if (st.range(0) == 1) en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Renderizado_color)); });
    // Opening the view works out the shades of every triangle once, when the model is shaded.
    Perfila = true;
    const double abrir = en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Abrir_3D)); });
    if (qlm::En3D_Estado.Activa != -1) return st.SkipWithError("the 3D view did not open");
    ida_y_vuelta(
        st, "giro3d", [](int i) { qlm::Ejecuta_Orden(i % 2 ? QString(qlm::Cod::Desplazar_4) : QString(qlm::Cod::Desplazar_3)); },
        [](int i) { qlm::Dibuja3D(i % 2 ? QStringLiteral("Z-") : QStringLiteral("Z+")); });
    Perfila = false;
    st.counters["abrir_s"] = abrir;
    st.SetLabel(st.range(0) == 0 ? "triangulos" : "sombreado");
    // The plan view again, as the other steps expect it.
    en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Cerrar_3D)); });
    qlm::Terreno_Vista.Sombreado_MDT = 0;
    f.Terreno.MDT_Coloreado = 0;
    f.Terreno.Curvas_Ver = 0;
    f.Puntos_Ver() = 1;
    f.Polilineas_Ver = 1;
}

// Heights of rolling ground over the survey's points (about 90 m of relief) in place of its noise
// heights, which a contour at every metre would cut into tens of millions of pieces; gives the
// heights replaced.
qlm::Arreglo<double> lomas() {
    auto& w = qlm::W;
    const qlm::Arreglo<double> cotas = w.PtoZ;
    // A survey's scatter: every height off by up to this much either way.
    const double ruido = qEnvironmentVariable("QLM_BENCH_RUIDO").toDouble();
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-ruido, ruido);
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const qlm::Trabajo& c = w;
        const double x = c.PtoX[i], y = c.PtoY[i];
        w.PtoZ[i] = 120 + 30 * std::sin(x / 900) * std::cos(y / 1300) + 15 * std::sin((x + y) / 2100) + (ruido > 0 ? u(rng) : 0);
    }
    return cotas;
}

// The contour engine's whole run on the model at the intervals shown, the lines and their records.
double motor_entero() {
    const qlm::Trabajo& w = qlm::W;
    const auto& t = w.Ver_Flags.Terreno;
    const double t0 = ahora();
    qlm::Curvado_Datos d;
    qlm::Curvado_A_Datos(qlm::Curvado_Calcula(qlm::Modelo_De(w), t.Equidistancia_Finas, t.Equidistancia_Maestras), d);
    return ahora() - t0;
}

// "Calcular curvado" on the model as "Calcular MDT" leaves it (bands, the points over them), its
// dialog accepted as shown (1 m and 5 m), to the contours on screen; the kernel path is the same
// procedure with no window. calculo_s is the contour engine alone (the lines and their records);
// each run starts with no set kept, so every one computes it. The survey's heights are noise, which
// a contour at every metre would cut into tens of millions of pieces: for this step they are
// those of rolling ground over the same points (about 90 m of relief), and come back after it.
void BM_Calcular_Curvado(benchmark::State& st) {
    con_modelo();
    auto& w = qlm::W;
    const qlm::Arreglo<double> cotas = lomas();
    // The terrain shown as the model left it (its bands, when it shows them), without contours.
    const int32_t ver = w.Ver_Flags.Terreno.Curvas_Ver;
    const auto sin_curvas = [&w, ver] {
        qlm::Borra_Curvado();
        qlm::Curvado_Cache_Vacia();
        w.Ver_Flags.Terreno.Curvas_Ver = ver;
        w.Ver_Flags.Terreno.Curvas_Metodo = 0;
    };
    std::vector<double> v, k, motor;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            sin_curvas();
            en_ventana([] { qlm::Dibuja(0, 0); });
            Perfila = true;
            v.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Calcular_curvado)); }));
            Perfila = false;
            if (i == 0) pinturas = App->pinturas;
            if (w.Curvado_Datos.NCurvas < 1) return st.SkipWithError("no contour was computed");
            sin_curvas();
            sin_ventana([] { qlm::Dibuja(0, 0); });
            k.push_back(sin_ventana([] { qlm::Calcula_Curvado(0); }));
            motor.push_back(motor_entero());
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["calculo_s"] = mediana(motor);
    st.counters["lineas"] = w.Curvado_Datos.NCurvas;
    // The picture the other steps expect: no contours, the survey's own heights.
    sin_curvas();
    w.Ver_Flags.Terreno.Curvas_Ver = 0;
    w.PtoZ = cotas;
    en_ventana([] { qlm::Dibuja(0, 0); });
}

// The stored contours of the rolling ground through the edit of one point: a point moved (the
// program's own move, after the record a command starts with), then the set asked for again with
// no dialog, as the panel's switch to the stored lines asks for it (ventana_s, to the settled
// screen; nucleo_s is the engine's whole run on the same model), and the undo and the redo of the
// move to the settled screen (deshacer_s, rehacer_s). sin_curvas counts the undos and redos that
// left the drawing without its contour lines.
void BM_Curvado_Edicion(benchmark::State& st) {
    con_modelo();
    auto& w = qlm::W;
    const qlm::Arreglo<double> cotas = lomas();
    qlm::Borra_Curvado();
    qlm::Curvado_Cache_Vacia();
    en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Calcular_curvado)); });
    if (w.Curvado_Datos.NCurvas < 1) return st.SkipWithError("no contour was computed");
    std::vector<double> v, k, d, r;
    int pinturas = 0, sin_curvas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            const int32_t j = w.NPuntos / 2 + i * 101;
            en_ventana([j] {
                const qlm::Trabajo& c = qlm::W;
                qlm::Deshacer(0);
                qlm::Punto_Coloca(j, c.PtoX[j] + 2, c.PtoY[j] - 1, c.PtoZ[j] + 3);
                qlm::Dibuja(0, 0);
            });
            v.push_back(en_ventana([] { qlm::Calcula_Curvado(0); }));
            if (i == 0) pinturas = App->pinturas;
            d.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Deshacer)); }));
            sin_curvas += w.Curvado_Datos.NCurvas < 1;
            r.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Rehacer)); }));
            sin_curvas += w.Curvado_Datos.NCurvas < 1;
            k.push_back(motor_entero());
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["deshacer_s"] = mediana(d);
    st.counters["rehacer_s"] = mediana(r);
    st.counters["sin_curvas"] = sin_curvas;
    // The picture the other steps expect: no contours, the survey's own heights.
    qlm::Borra_Curvado();
    qlm::Curvado_Cache_Vacia();
    w.Ver_Flags.Terreno.Curvas_Ver = 0;
    w.Ver_Flags.Terreno.Curvas_Metodo = 0;
    w.PtoZ = cotas;
    en_ventana([] { qlm::Dibuja(0, 0); });
}

// The survey's points as a LAS 1.2 cloud of point format 3 (scale 1 mm, colours of 16 bits as
// scanners write them): ground, vegetation and buildings, each point's colour a tone of its class
// that drifts across the site, with the sensor's noise on every channel.
QByteArray nube_escaneo(std::size_t& colores) {
    const int n = int(Puntos.size()), largo = 34, cab = 227;
    QByteArray b(cab + qsizetype(n) * largo, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = 2;
    qToLittleEndian<uint16_t>(uint16_t(cab), d + 94);
    qToLittleEndian<uint32_t>(uint32_t(cab), d + 96);
    d[104] = 3;
    qToLittleEndian<uint16_t>(uint16_t(largo), d + 105);
    qToLittleEndian<uint32_t>(uint32_t(n), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.001, d + 131 + 8 * k);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> ruido(-12, 12), clase(0, 9);
    std::unordered_set<int32_t> vistos;
    for (int i = 0; i < n; ++i) {
        const auto& p = Puntos[size_t(i)];
        uchar* q = d + cab + qsizetype(i) * largo;
        qToLittleEndian<int32_t>(int32_t(std::lround(p.x * 1000)), q);
        qToLittleEndian<int32_t>(int32_t(std::lround(p.y * 1000)), q + 4);
        qToLittleEndian<int32_t>(int32_t(std::lround(p.z * 1000)), q + 8);
        const int c = clase(rng);
        const uint8_t cls = c < 6 ? 2 : c < 8 ? 3 + c - 6 : c == 8 ? 5 : 6;
        q[15] = cls;
        // The class's tone, drifting with the place.
        const double t = 0.5 + 0.25 * std::sin(p.x / 700) + 0.25 * std::cos(p.y / 900);
        const int base[4][3] = {{150, 120, 90}, {90, 140, 60}, {40, 100, 40}, {170, 160, 150}};
        const int* tono = base[cls == 2 ? 0 : cls == 6 ? 3 : cls == 5 ? 2 : 1];
        int rgb[3];
        for (int k = 0; k < 3; ++k) rgb[k] = std::clamp(int(tono[k] * (0.7 + 0.6 * t)) + ruido(rng), 0, 255);
        for (int k = 0; k < 3; ++k) qToLittleEndian<uint16_t>(uint16_t(rgb[k] * 257), q + 28 + 2 * k);
        vistos.insert(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
    }
    colores = vistos.size();
    return b;
}

// The survey's points as a text list, one "N,X,Y,Z,code" a line with three decimals.
QByteArray lista_texto() {
    QByteArray b;
    b.reserve(qsizetype(Puntos.size()) * 48);
    for (size_t i = 0; i < Puntos.size(); ++i) {
        const auto& p = Puntos[i];
        b += QByteArray::number(qulonglong(i + 1)) + ',' + QByteArray::number(p.x + 400000, 'f', 3) + ',' +
             QByteArray::number(p.y + 4400000, 'f', 3) + ',' + QByteArray::number(p.z, 'f', 3) + (i % 3 ? ",TN\r\n" : ",BORDE\r\n");
    }
    return b;
}

// A file's import through the menu's command `codigo`, from a new work, to the settled screen;
// beside it the reader alone (`lector`) and the command without the window, in turns.
void importa(benchmark::State& st, const char* codigo, const QString& ruta, const std::function<bool()>& lector) {
    auto& guion = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    std::vector<double> v, k, orden;
    int pinturas = 0;
    auto nueva = [] { en_ventana([] { qlm::Nuevo_FF(); }); };
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            nueva();
            guion.ficheros.push_back(ruta);
            v.push_back(en_ventana([codigo] { qlm::Ejecuta_Orden(QString::fromLatin1(codigo)); }));
            if (i == 0) pinturas = App->pinturas;
            if (qlm::W.NPuntos != int32_t(Puntos.size()))
                return st.SkipWithError(("the import gave " + std::to_string(qlm::W.NPuntos) + " points").c_str());
            const double t0 = ahora();
            if (!lector()) return st.SkipWithError("the reader failed");
            k.push_back(ahora() - t0);
            nueva();
            guion.ficheros.push_back(ruta);
            orden.push_back(sin_ventana([codigo] { qlm::Ejecuta_Orden(QString::fromLatin1(codigo)); }));
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["orden_s"] = mediana(orden);
    st.counters["razon_orden"] = mediana(k) > 0 ? mediana(orden) / mediana(k) : 0;
    // The survey again for the steps that follow.
    nueva();
}

void BM_Importar_Nube(benchmark::State& st) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("nube.las"));
    std::size_t colores = 0;
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(nube_escaneo(colores)) <= 0) return st.SkipWithError("cannot write the cloud");
    }
    importa(st, qlm::Cod::Importar_nube_LAS, ruta, [&ruta] {
        const qlm::Fichero_Mapeado m(ruta);
        const qlm::Nube_Lectura l = qlm::Las_Lee(m.Datos(), m.Tamano());
        return l.Error.isEmpty() && l.size() == Puntos.size();
    });
    st.counters["colores"] = double(colores);
}

void BM_Importar_Puntos(benchmark::State& st) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("puntos.txt"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(lista_texto()) <= 0) return st.SkipWithError("cannot write the list");
    }
    importa(st, qlm::Cod::Importar_puntos_ASCII, ruta, [&ruta] {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const qlm::Lectura_Puntos l = qlm::Puntos_Texto_Lee(f.readAll(), qlm::Formato_Puntos_Texto{});
        return l.Puntos.size() == Puntos.size();
    });
}

// "Ver todo" with the model on screen, from three wheel steps in (taken before, untimed); and,
// as tras_paneo_s, from the whole extent panned by 200 pixels (the same scale).
void BM_Ver_Todo(benchmark::State& st) {
    con_modelo();
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    const auto acerca = [] {
        for (int j = 0; j < 3; ++j) qlm::Zoom_por(centro().x(), centro().y(), 1);
    };
    const auto ver_todo = [] { qlm::Ejecuta_Orden(QString(qlm::Cod::Ver_todo)); };
    std::vector<double> v, k, paneo, k_paneo;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            en_ventana(acerca);
            v.push_back(en_ventana(ver_todo));
            if (i == 0) pinturas = App->pinturas;
            en_ventana([] { paneo_ventana(0); });
            paneo.push_back(en_ventana(ver_todo));
            sin_ventana(acerca);
            k.push_back(sin_ventana([] { qlm::Vista_Refresca(); }));
            en_ventana([] { paneo_ventana(0); });
            k_paneo.push_back(sin_ventana([] { qlm::Vista_Refresca(); }));
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["tras_paneo_s"] = mediana(std::vector<double>(paneo.begin() + 1, paneo.end()));
    st.counters["nucleo_tras_paneo_s"] = mediana(k_paneo);
    en_ventana([] { qlm::Dibuja(0, 0); });
}

// The survey's layer (all the points, the current layer) off from the layer list, the question
// about the current layer answered "Sí", then on again: apagar_s and encender_s the medians of the
// warm runs of each (the other figures over both), and their kernel partners.
void BM_Capa_Puntos(benchmark::State& st) {
    auto& guion = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    const auto cambia = [&guion](int i) {
        guion.respuestas.clear();
        if (i % 2 == 0) guion.respuestas.push_back(qlm::msg::RespSi);
        qlm::Capa_activa_descativa(1);
        guion.respuestas.clear();
    };
    con_modelo();
    qlm::W.Ver_Flags.Puntos_Ver() = 1;
    en_ventana([] { qlm::Dibuja(0, 0); });
    std::vector<double> v, k, apaga, enciende, k_apaga, k_enciende;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < 2 * veces(); ++i) {
            v.push_back(en_ventana([&cambia, i] { cambia(i); }));
            if (i == 0) pinturas = App->pinturas;
            if (i >= 2) (i % 2 ? enciende : apaga).push_back(v.back());
        }
        for (int i = 0; i < 2 * veces(); ++i) {
            k.push_back(sin_ventana([&cambia, i] { cambia(i); }));
            (i % 2 ? k_enciende : k_apaga).push_back(k.back());
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["apagar_s"] = mediana(apaga);
    st.counters["encender_s"] = mediana(enciende);
    st.counters["nucleo_apagar_s"] = mediana(k_apaga);
    st.counters["nucleo_encender_s"] = mediana(k_enciende);
    if (qlm::W.Capa_Datos[1].Activa != -1) st.SkipWithError("the layer was left off");
}

// "Guardar" of the work (the model on it) into a file, then "Abrir" of that file, each to the
// settled screen.
void BM_Guarda_Abre(benchmark::State& st) {
    auto& guion = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    con_modelo();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("obra.top"));
    std::vector<double> guarda, abre, k_guarda, k_abre, k_redibujo;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            guion.ficheros.clear();
            guion.ficheros.push_back(ruta);
            guarda.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Guardar)); }));
            if (!QFileInfo::exists(ruta)) return st.SkipWithError("the work was not saved");
            guion.ficheros.clear();
            guion.ficheros.push_back(ruta);
            Perfila = true;
            abre.push_back(en_ventana([] { qlm::Ejecuta_Orden(QString(qlm::Cod::Abrir)); }));
            Perfila = false;
            if (i == 0) pinturas = App->pinturas;
            if (qlm::W.NTri <= 0 || qlm::W.NPuntos != int32_t(Puntos.size())) return st.SkipWithError("the work did not open");
            // One full redraw of the same view with no window, the model painted afresh (not taken
            // from the picture the open's redraw kept).
            k_redibujo.push_back(sin_ventana([] {
                qlm::Capa_Terreno_Olvida();
                qlm::Vista_Refresca();
            }));
            const QString copia = dir.filePath(QStringLiteral("copia.top"));
            QString error;
            const qlm::Documento doc = qlm::Doc;
            double t0 = ahora();
            if (!qlm::Top_Fichero_Guarda(copia, doc, error)) return st.SkipWithError("the writer failed");
            k_guarda.push_back(ahora() - t0);
            t0 = ahora();
            const qlm::Top_Lectura r = qlm::Top_Fichero_Lee(copia);
            k_abre.push_back(ahora() - t0);
            if (!r.ok) return st.SkipWithError("the reader failed");
        }
        st.SetIterationTime(mediana(guarda) + mediana(abre));
    }
    cifras(st, abre, k_abre, pinturas);
    st.counters["abrir_fresca_s"] = abre.front();
    st.counters["abrir_s"] = mediana(abre);
    st.counters["guardar_s"] = mediana(guarda);
    st.counters["guardar_fresca_s"] = guarda.front();
    st.counters["nucleo_guardar_s"] = mediana(k_guarda);
    st.counters["nucleo_redibujo_s"] = mediana(k_redibujo);
    const double lector_y_redibujo = mediana(k_abre) + mediana(k_redibujo);
    st.counters["razon_abrir"] = lector_y_redibujo > 0 ? mediana(abre) / lector_y_redibujo : 0;
    guion.ficheros.clear();
}

// The autosave of the 1M work with its model ("Bak.top"), as the minute's tick writes it when the
// work has changed (a point moved before each run) and the user is idle, to the settled screen (the copy is written on a worker
// thread: pausa_s is the longest the window stood still, the median of the warm runs, and
// pausa_mayor_s the longest of all); the kernel path is the writer alone on a copy of the same work.
void BM_Autoguardado(benchmark::State& st) {
    con_modelo();
    QTemporaryDir dir;
    std::vector<double> v, k, pausas;
    int pinturas = 0;
    for (auto _ : st) {
        for (int i = 0; i < veces(); ++i) {
            // The work changed since the last copy: a point moved a centimetre (and back the next
            // time), as the user's edit the minute's copy follows.
            en_ventana([i] {
                const qlm::Trabajo& c = qlm::W;
                const int32_t j = c.NPuntos / 2;
                qlm::Deshacer(0);
                qlm::Punto_Coloca(j, c.PtoX[j] + (i % 2 ? -0.01 : 0.01), c.PtoY[j], c.PtoZ[j]);
                qlm::Dibuja(0, 0);
            });
            qlm::Reloj_Autoguardado.Activo = true;
            qlm::Reloj_Autoguardado.Pendiente = -1;
            v.push_back(en_ventana([] { qlm::Guardadolo(); }));
            pausas.push_back(App->pausa);
            if (i == 0) pinturas = App->pinturas;
            qlm::Autoguardado_Espera();
            if (!QFileInfo::exists(qlm::Fichero_Bak()) || !qlm::Autoguardado_Estado.Ultimo_Error.isEmpty())
                return st.SkipWithError("no autosave was written");
            QString error;
            const qlm::Documento doc = qlm::Doc;
            const double t0 = ahora();
            if (!qlm::Top_Fichero_Guarda(dir.filePath(QStringLiteral("copia.top")), doc, error))
                return st.SkipWithError("the writer failed");
            k.push_back(ahora() - t0);
        }
        st.SetIterationTime(mediana(v));
    }
    cifras(st, v, k, pinturas);
    st.counters["pausa_s"] = mediana(std::vector<double>(pausas.begin() + 1, pausas.end()));
    st.counters["pausa_mayor_s"] = *std::max_element(pausas.begin(), pausas.end());
    QFile::remove(qlm::Fichero_Bak());
}

BENCHMARK(BM_Calcular_MDT)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Zoom_Rueda)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paneo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deshacer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mueve_Punto)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anade_Punto)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anade_Polilinea)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Borra_Punto)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotulos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seleccion_Ventana)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ver_Todo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Capa_Puntos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guarda_Abre)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Autoguardado)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista3D_Giro)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calcular_Curvado)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curvado_Edicion)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Importar_Nube)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Importar_Puntos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The allocator as the program sets it at start-up.
    qlm::Memoria_Inicia();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    qlm::Ajustes_Reabre();
    // The stored contour lines of a whole redraw drawn on one thread, as before they were shared
    // among threads (to compare the two in the same minutes).
    if (qEnvironmentVariableIsSet("QLM_BENCH_CURVAS_UN_HILO")) qlm::mdt::Curvas_Hilos_Desde = INT64_MAX;
    if (qEnvironmentVariableIsSet("QLM_BENCH_ROTULOS_EN_ORDEN")) qlm::pinta::Rotulos_Franjas_Desde = SIZE_MAX;
    Aplicacion app(argc, argv);
    App = &app;
    qlm::Dialogos_Guion_Instala();
    auto ventana = std::make_unique<qlm::F_qlm>();
    Ven = ventana.get();
    if (!Ven->Form_Load()) return 1;
    Ven->resize(1600, 1000);
    Ven->show();
    App->area = Ven->draw;
    asienta(ahora());
    const int n = qEnvironmentVariableIntValue("QLM_BENCH_PUNTOS") > 0 ? qEnvironmentVariableIntValue("QLM_BENCH_PUNTOS") : 1000000;
    Puntos = nubes::Genera(nubes::Disposicion::Uniforme, n);
    obra_sin_modelo();
    en_ventana([] { qlm::Dibuja(0, 0); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The window goes before the settings folder and the application.
    ventana.reset();
    qlm::Estado_Reiniciar();
    return 0;
}
