// What a work's stored values cost the screen: a small survey (points with labels, a model with
// its contours, polylines, texts, the grid on) is saved with one display value pushed to an
// extreme (a huge, tiny, negative or non-finite interval, height, size, scale or switch), opened
// as the program opens works, and redrawn in full into a 1600 × 900 picture. Each row gives the
// open and the redraw against the unchanged work, medians of a few runs; rows over a quarter of
// a second are marked.
//
//   valores_extremos [--todo] [--fila TEXTO] [--veces N]
//     --todo    every row is printed, else the marked ones only
//     --fila    only the rows whose value name holds TEXTO
//     --veces   runs of each case (3)
#include "nubes.h"

#include "core/estado.h"
#include "core/fichero_top.h"
#include "terrain/calcula_mdt.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "terrain/curvado.h"
#include "view/redibujo.h"
#include "view/extremos.h"
#include "view/zoom.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_obra.h"
#include "work/limpieza.h"
#include "work/vista.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

double ahora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Builds the reference work in the global state (W and Doc) and returns a copy of Doc, which later
// resets do not touch. Estado_Reiniciar goes first so nothing earlier leaks in, and Quiloma_Haz
// runs after the last change to W, just before Doc is copied.
qlm::Documento base() {
    using namespace qlm;
    Estado_Reiniciar();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Levantamiento");
    Doc.Dibujo_Actual = 1;
    auto& w = W;
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    const int n = 20000;
    const auto p = nubes::Genera(nubes::Disposicion::Uniforme, n);
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        // A gentle slope, so the contours are long lines and not noise.
        const auto& q = p[size_t(i - 1)];
        // The work's arrays count from 1 and the generated points from 0, hence the i - 1 above.
        // The slope adds 1 m of height every 200 units of x, so x = 1000 gives 105 before the
        // small share of q.z.
        w.PtoX[i] = q.x, w.PtoY[i] = q.y, w.PtoZ[i] = 100 + q.x / 200 + q.z / 40;
        w.PtoCapa[i] = 1;
        w.PtoNum[i] = QString::number(i);
        w.PtoCod[i] = QStringLiteral("TERRENO");
    }
    // The order matters: points, then the model over them, then the intervals, then the contours
    // drawn from that model.
    MDT_Calcular(0, 0);
    w.Ver_Flags.Terreno.Equidistancia_Finas = 1;
    w.Ver_Flags.Terreno.Equidistancia_Maestras = 5;
    Calcula_Curvado(0);
    // Joins points 1-2, 51-52 and so on up to 9951-9952, so n must stay at 9952 or more.
    for (int k = 0; k < 200; ++k) Pol_crea_2_Vertices(1 + k * 50, 2 + k * 50, 1);
    for (int k = 0; k < 200; ++k)
        Crea_Texto(QStringLiteral("Texto %1").arg(k), p[size_t(k)].x, p[size_t(k)].y, 0, 2.0, QString(), 0, 0);
    auto& f = w.Ver_Flags;
    f.Puntos_Ver() = 1;
    f.Textos_Ver() = 1;
    f.Polilineas_Ver = 1;
    f.Terreno.MDT_Ver = 1;
    f.Terreno.Curvas_Ver = 1;
    f.Cuadricula.Cuadricula_Ver() = 1;
    // The picture takes the size that corre redraws into before the view is fitted to the whole
    // extent.
    Pic_Dibujo().Redimensiona(1600, 900);
    Zoom_Todo();
    Quiloma_Haz();
    return Doc;
}

// One stored value to push: campo is the printed name, which --fila searches, and pon writes the
// number into a drawing, converting it to the field's own type.
struct Fila {
    std::string campo;
    std::function<void(qlm::Dibujo&, double)> pon;
};

std::vector<Fila> filas() {
    using D = qlm::Dibujo;
    std::vector<Fila> f;
    // The explicit reference return type is needed: a plain auto return would hand back a copy and
    // the writes would be lost. The rows capture this lambda by value, so they stay valid after
    // filas returns.
    auto vf = [](D& d) -> qlm::Ver_Flags& { return d.Visualizacion.Ver_Flags; };
    // In whole-number fields the fractions 1e-9, 1e-3 and 0.01 all become 0, so those three cases
    // test the same work.
    for (int k = 0; k < 18; ++k)
        f.push_back({"Ver_Flags.Entidades[" + std::to_string(k) + "]",
                     [vf, k](D& d, double v) { vf(d).Entidades[size_t(k)] = int32_t(v); }});
    f.push_back({"Terreno.Equidistancia_Finas", [vf](D& d, double v) { vf(d).Terreno.Equidistancia_Finas = v; }});
    f.push_back({"Terreno.Equidistancia_Maestras", [vf](D& d, double v) { vf(d).Terreno.Equidistancia_Maestras = v; }});
    // Sets both intervals together with Usar_Ajustes, so this row changes three fields at once.
    f.push_back({"Curvado.Ajustes.Equidistancias", [](D& d, double v) {
                     d.Curvado_Datos.Ajustes.Usar_Ajustes = -1;
                     d.Curvado_Datos.Ajustes.Equidistancia_Finas = v;
                     d.Curvado_Datos.Ajustes.Equidistancia_Maestras = v;
                 }});
    // The same interval as the plain Equidistancia_Finas row, but with Curvas_Metodo at 1, the
    // traced contours, instead of the method the work was saved with.
    f.push_back({"Terreno.Equidistancia_Finas trazada", [vf](D& d, double v) {
                     vf(d).Terreno.Curvas_Metodo = 1;
                     vf(d).Terreno.Equidistancia_Finas = v;
                 }});
    f.push_back({"Terreno.MDT_Lineas", [vf](D& d, double v) { vf(d).Terreno.MDT_Lineas = int32_t(v); }});
    f.push_back({"Terreno.MDT_Metodo", [vf](D& d, double v) { vf(d).Terreno.MDT_Metodo = int16_t(v); }});
    f.push_back({"Terreno.Mapa_Pendientes", [vf](D& d, double v) { vf(d).Terreno.Mapa_Pendientes = int32_t(v); }});
    f.push_back({"Terreno.MDT_Coloreado", [vf](D& d, double v) { vf(d).Terreno.MDT_Coloreado = int32_t(v); }});
    f.push_back({"Terreno.MDT_Coloreado_Opcion", [vf](D& d, double v) { vf(d).Terreno.MDT_Coloreado_Opcion = int32_t(v); }});
    f.push_back({"Terreno.Curvas_Metodo", [vf](D& d, double v) { vf(d).Terreno.Curvas_Metodo = int32_t(v); }});
    f.push_back({"Cuadricula.Paso_X", [vf](D& d, double v) { vf(d).Cuadricula.Cuadricula_Paso_X = v; }});
    f.push_back({"Cuadricula.Paso_Y", [vf](D& d, double v) { vf(d).Cuadricula.Cuadricula_Paso_Y = v; }});
    // Both steps at once; the two rows before it leave the other axis as it was.
    f.push_back({"Cuadricula.Pasos", [vf](D& d, double v) {
                     vf(d).Cuadricula.Cuadricula_Paso_X = v;
                     vf(d).Cuadricula.Cuadricula_Paso_Y = v;
                 }});
    for (int k = 0; k < 5; ++k) {
        if (k == 3) continue;
        f.push_back({"Cuadricula.Largos1[" + std::to_string(k) + "]",
                     [vf, k](D& d, double v) { vf(d).Cuadricula.Largos1[size_t(k)] = int32_t(v); }});
        f.push_back({"Cuadricula.Largos2[" + std::to_string(k) + "]",
                     [vf, k](D& d, double v) { vf(d).Cuadricula.Largos2[size_t(k)] = int32_t(v); }});
    }
    f.push_back({"Cuadricula.Entero", [vf](D& d, double v) { vf(d).Cuadricula.Entero = int16_t(v); }});
    auto ve = [](D& d) -> qlm::Vista_Estado& { return d.Visualizacion.Vista_Estado; };
    f.push_back({"Vista.Escala", [ve](D& d, double v) { ve(d).Escala = v; }});
    f.push_back({"Vista.K", [ve](D& d, double v) { ve(d).K = v; }});
    f.push_back({"Vista.X0", [ve](D& d, double v) { ve(d).X0 = v; }});
    f.push_back({"Vista.Factor_Zoom", [ve](D& d, double v) { ve(d).Factor_Zoom = v; }});
    // Layer 1 holds every point of the work, so its width and line type reach the whole survey.
    f.push_back({"Capa.Grosor", [](D& d, double v) { d.Capas.Capa_Datos[1].Grosor = float(v); }});
    f.push_back({"Capa.Tipo", [](D& d, double v) { d.Capas.Capa_Datos[1].Tipo = int16_t(v); }});
    f.push_back({"Textos.Altura", [](D& d, double v) {
                     for (int32_t i = 1; i <= d.Textos.NTex; ++i) d.Textos.Texto_Datos[i].Altura = v;
                 }});
    // The style is stored as text, so the number is cut to a whole one and written in digits: 100
    // gives "100" and 0.01 gives "0".
    f.push_back({"Textos.Estilo", [](D& d, double v) {
                     for (int32_t i = 1; i <= d.Textos.NTex; ++i)
                         d.Textos.Texto_Datos[i].Estilo = QString::number(int64_t(v));
                 }});
    // Acts for 1e6 alone, which must therefore stay in the list of values in main; for the others
    // the work is left unchanged. With 200 texts of 100,000 letters, the drawing then holds 20
    // million characters.
    f.push_back({"Textos.Fuente_larga", [](D& d, double v) {
                     if (v != 1e6) return;
                     for (int32_t i = 1; i <= d.Textos.NTex; ++i) d.Textos.Texto_Datos[i].Texto = QString(100000, u'W');
                 }});
    return f;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this has to come before it; a
    // platform set outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data go to a temporary folder, which keeps the user's own out of the runs.
    // Declared before the application, it is removed after it.
    QTemporaryDir config;
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    qlm::Dialogos_Guion_Instala();
    bool todo = false;
    std::string solo;
    int veces = 3;
    // Unknown arguments are skipped, as are --fila and --veces with nothing after them. A count
    // that is zero, negative or not a number becomes 1, so the medians have at least one run.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--todo") == 0) todo = true;
        else if (std::strcmp(argv[i], "--fila") == 0 && i + 1 < argc) solo = argv[++i];
        else if (std::strcmp(argv[i], "--veces") == 0 && i + 1 < argc) veces = std::max(1, std::atoi(argv[++i]));
    }
    QTemporaryDir dir;
    const QString ruta = QDir(dir.path()).filePath(QStringLiteral("obra.top"));
    const qlm::Documento doc = base();

    // Opens `d` as the program opens a work and redraws it: seconds of each, medians of the runs.
    auto corre = [&](const qlm::Documento& d, double& abre, double& dibuja) {
        QString error;
        // Written once per case and outside the timing; each case overwrites the same file.
        qlm::Top_Fichero_Guarda(ruta, d, error);
        std::vector<double> a, r;
        for (int k = 0; k < veces; ++k) {
            // Each run starts from an empty state and a fresh picture size, both set before the
            // clock starts.
            qlm::Estado_Reiniciar();
            qlm::Pic_Dibujo().Redimensiona(1600, 900);
            double t0 = ahora();
            qlm::Fichero_Carga(ruta, -1);
            a.push_back(ahora() - t0);
            t0 = ahora();
            qlm::Dibuja(0, 0);
            r.push_back(ahora() - t0);
        }
        // Partly reorders the vector it is given. With an even count it takes the upper of the two
        // middle values: 4 runs give the third smallest.
        const auto mediana = [](std::vector<double>& v) {
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        abre = mediana(a);
        dibuja = mediana(r);
    };
    double a0 = 0, d0 = 0;
    corre(doc, a0, d0);
    std::printf("%-36s %14s %10s %10s\n", "value", "set to", "open s", "redraw s");
    std::printf("%-36s %14s %10.3f %10.3f\n", "(unchanged)", "", a0, d0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 2147483647 is the largest int32_t and a double holds it exactly, so whole-number fields get
    // their top value.
    const double valores[] = {-1e9, -1, 1e-9, 1e-3, 0.01, 100, 1e4, 1e6, 1e9, 2147483647, nan};
    for (const Fila& f : filas()) {
        if (!solo.empty() && f.campo.find(solo) == std::string::npos) continue;
        for (double v : valores) {
            // A new copy for each value, so no change carries over into the next case.
            qlm::Documento d = doc;
            f.pon(d.Dibujos[1], v);
            double a = 0, r = 0;
            corre(d, a, r);
            // The limit is absolute, not relative to the unchanged work: 0.20 s to open and 0.30 s
            // to redraw is marked for the redraw alone.
            const bool mal = a > 0.25 || r > 0.25;
            if (todo || mal)
                std::printf("%-36s %14g %10.3f %10.3f%s\n", f.campo.c_str(), v, a, r, mal ? "  <--" : "");
            // Flushed after every case, so finished rows are visible while a slow one runs.
            std::fflush(stdout);
        }
    }
    // The global state is emptied while the application still exists; app is destroyed only when
    // main returns.
    qlm::Estado_Reiniciar();
    return 0;
}
