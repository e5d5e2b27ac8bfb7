// Starting the program on a work named on its command line, each start a new process: from the
// launch to the settled first screen (the window shown, the work drawn, no event doing work or
// painting for a quarter of a second), on a small survey and on a million-point one.
//
// The works, written once into a temporary folder: "pequena" 1,000 points, "grande" 1,000,000
// points (uniform in a 10 km square), each on one layer with its terrain model (2 × n triangles)
// computed by the fast method and shown, points shown, the whole extent in view.
//
// Each row gives the medians over the starts: "arranque" launch to the settled screen, "mover" a
// pointer move to the middle of the drawing once the screen has settled, to the screen settled
// again (the first hover over the work: it finds the triangle under the pointer), "carga"
// the start of main to the end of the window's load (which opens the work), "abrir" and "dibujo"
// the load's steps that open the work and make its first fit-and-draw, "lectura" the work read
// alone by the file reader in a fresh process (the kernel-only partner of the open). The first
// start of each work is also given apart ("fresco"). Then the load's steps whose medians differ
// between the works. The two works start in turns, so that both
// meet the same load; "x small" compares the medians of each work's start with the small work's,
// "x pares" is the median of the ratios of the starts taken side by side. Then, for each work, the
// medians of what a start cost the system: its page faults (minor ones: pages first touched, each
// cleared by the kernel), and its processor seconds in the program and in the kernel, all threads.
//
//   arranque_obra [--repeticiones=N]      (default 5)
//   arranque_obra --escribe=DIR           only writes pequena.top and grande.top into DIR
//   arranque_obra --obras=DIR             starts on the works already written into DIR
#include "nubes.h"

#include "core/estado.h"
#include "core/fichero_top.h"
#include "terrain/calcula_mdt.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/cede.h"
#include "platform/memoria.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/arranque.h"
#include "shell/componentes.h"
#include "shell/f_qlm.h"
#include "model/shell_estado.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/limpieza.h"
#include "work/vista.h"
#include "view/extremos.h"
#include "view/zoom.h"
#include "app/servicios.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

double ahora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

const char* valor(int argc, char** argv, const char* clave) {
    const size_t n = std::strlen(clave);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], clave, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
    return nullptr;
}

// The application timing every event it hands out, as the window benchmark does.
class Aplicacion : public QApplication {
public:
    using QApplication::QApplication;
    double ultima_obra = 0;
    bool notify(QObject* o, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        const double t0 = ahora();
        const bool r = QApplication::notify(o, e);
        const double t1 = ahora();
        if (tipo == QEvent::Paint || tipo == QEvent::UpdateRequest || t1 - t0 > 0.0005)
            ultima_obra = std::max(ultima_obra, t1);
        return r;
    }
};

// A survey of n points with its model, saved as a work at `ruta`.
bool escribe_obra(const QString& ruta, int n) {
    using namespace qlm;
    Estado_Reiniciar();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Levantamiento");
    Doc.Dibujo_Actual = 1;
    auto& w = W;
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    const std::vector<nubes::Punto> p = nubes::Genera(nubes::Disposicion::Uniforme, n);
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        w.PtoX[i] = p[size_t(i - 1)].x, w.PtoY[i] = p[size_t(i - 1)].y, w.PtoZ[i] = p[size_t(i - 1)].z;
        w.PtoCapa[i] = 1;
        w.PtoNum[i] = QString::number(i);
    }
    MDT_Calcular(0, 0);
    w.Ver_Flags.Puntos_Ver() = 1;
    w.Ver_Flags.Terreno.MDT_Ver = 1;
    Pic_Dibujo().Redimensiona(1600, 900);
    Zoom_Todo();
    if (Quiloma_Haz() != -1) return false;
    QString error;
    if (!Top_Fichero_Guarda(ruta, Doc, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

// The program's own start-up on `ruta` (as main does), then the events until the screen settles.
// Prints the moment of the settled screen and the seconds from main to the end of the load.
int arranca(int argc, char** argv, const char* ruta) {
    const double inicio = ahora();
    qlm::Memoria_Inicia();
    Aplicacion app(argc, argv);
    qlm::Dialogos_Guion_Instala();
    qlm::Shell.Linea_Ordenes = QString::fromLocal8Bit(ruta);
    qlm::Obra_Adelantada_Empieza(qlm::Shell.Linea_Ordenes);
    qlm::Acerca_De_Form splash;
    std::unique_ptr<qlm::F_qlm> ventana;
    bool cargado = false;
    qlm::Guarda_Procedimiento(QStringLiteral("Main "), [&] {
        splash.Abre(qlm::Version_Numeros());
        qlm::Shell.Presentacion_Fin = [&splash] { splash.Fin(); };
        ventana = std::make_unique<qlm::F_qlm>();
        cargado = ventana->Form_Load();
        while (qlm::Shell.Formulario_Cargado != -1 && qlm::Shell.Terminar != -1 && cargado) qlm::Cede_Ya();
        splash.Fin();
        splash.Cierra();
        qlm::Shell.Presentacion_Fin = nullptr;
    });
    if (!ventana || !cargado) return 1;
    double mover = 0;
    const double cargada = ahora();
    app.ultima_obra = cargada;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        if (ahora() - app.ultima_obra > 0.25) break;
    }
    // The user's first pointer move over the work, a quarter of a second after the settled screen.
    const double asentada = app.ultima_obra;
    {
        const QPointF c(ventana->draw->width() / 2.0, ventana->draw->height() / 2.0);
        const double t0 = ahora();
        app.ultima_obra = t0;
        QMouseEvent m(QEvent::MouseMove, c, ventana->draw->mapToGlobal(c), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ventana->draw, &m);
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents();
            if (ahora() - app.ultima_obra > 0.25) break;
        }
        mover = app.ultima_obra - t0;
    }
    const auto& g = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    for (const auto& m : g.mostrados) std::fprintf(stderr, "message: %s\n", qPrintable(m.texto));
    auto paso = [&](const char* nombre) {
        const qsizetype i = ventana->Arranque_Registro.indexOf(QLatin1String(nombre));
        return i >= 0 && size_t(i) < ventana->Arranque_Segundos.size() ? ventana->Arranque_Segundos[size_t(i)] : 0.0;
    };
    std::printf("%.6f %.6f %d %.6f %.6f %.6f\n", asentada, cargada - inicio, qlm::W.NPuntos, paso("Load_10"),
                paso("Zoom"), mover);
    // Then every step of the load, one "name seconds" a line, ended by a lone ".".
    for (qsizetype i = 0; i < ventana->Arranque_Registro.size() && size_t(i) < ventana->Arranque_Segundos.size(); ++i)
        std::printf("%s %.6f\n", qPrintable(ventana->Arranque_Registro[i]), ventana->Arranque_Segundos[size_t(i)]);
    std::printf(".\n");
    std::fflush(stdout);
    // The window goes before the application; the process ends without the long tidy-up.
    std::_Exit(0);
}

// The file reader alone on `ruta`, in a fresh process: prints its seconds.
int lee(const char* ruta) {
    qlm::Memoria_Inicia();
    const double t0 = ahora();
    const qlm::Top_Lectura r = qlm::Top_Fichero_Lee(QString::fromLocal8Bit(ruta));
    std::printf("%.6f\n", ahora() - t0);
    std::fflush(stdout);
    std::_Exit(r.ok ? 0 : 1);
}

struct Cifras {
    std::vector<double> arranque, mover, carga, abrir, dibujo, lectura;
    std::vector<double> fallos, usuario, sistema;   // each start's page faults and processor seconds
    std::vector<std::pair<std::string, std::vector<double>>> pasos; // each load step's seconds, in order
    int puntos = 0;
};

// One start of the program on `ruta` and one read of it alone, each in a new process.
void mide(const std::string& ruta, Cifras& c) {
    const std::string exe = "/proc/" + std::to_string(::getpid()) + "/exe";
    // Each start with settings and an autosave folder of its own, as on a first run.
    QTemporaryDir propia;
    qputenv("QUILOMA_CONFIG_DIR", propia.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", propia.path().toUtf8());
    // What the children reaped so far have cost: the start's share is the difference once it is reaped.
    rusage antes{};
    getrusage(RUSAGE_CHILDREN, &antes);
    const double t0 = ahora();
    FILE* p = popen((exe + " --arranca=" + ruta).c_str(), "r");
    double fin = 0, carga = 0, abrir = 0, dibujo = 0, mover = 0;
    int n = 0;
    if (p && std::fscanf(p, "%lf %lf %d %lf %lf %lf", &fin, &carga, &n, &abrir, &dibujo, &mover) == 6) {
        c.arranque.push_back(fin - t0);
        c.mover.push_back(mover);
        c.carga.push_back(carga);
        c.abrir.push_back(abrir);
        c.dibujo.push_back(dibujo);
        c.puntos = n;
        char nombre[128];
        double s = 0;
        for (size_t k = 0; std::fscanf(p, "%127s", nombre) == 1 && std::strcmp(nombre, ".") != 0; ++k) {
            if (std::fscanf(p, "%lf", &s) != 1) break;
            if (k == c.pasos.size()) c.pasos.push_back({nombre, {}});
            if (c.pasos[k].first == nombre) c.pasos[k].second.push_back(s);
        }
    }
    if (p) {
        pclose(p);
        rusage despues{};
        getrusage(RUSAGE_CHILDREN, &despues);
        auto segundos = [](const timeval& a, const timeval& b) { return double(b.tv_sec - a.tv_sec) + (b.tv_usec - a.tv_usec) / 1e6; };
        c.fallos.push_back(double(despues.ru_minflt - antes.ru_minflt));
        c.usuario.push_back(segundos(antes.ru_utime, despues.ru_utime));
        c.sistema.push_back(segundos(antes.ru_stime, despues.ru_stime));
    }
    p = popen((exe + " --lee=" + ruta).c_str(), "r");
    double s = 0;
    if (p && std::fscanf(p, "%lf", &s) == 1) c.lectura.push_back(s);
    if (p) pclose(p);
}

} // namespace

int main(int argc, char** argv) {
    qlm::Servicios_Conecta();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the autosave in folders of the run's own: no recovery offered, no user's files.
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QUILOMA_CONFIG_DIR")) {
        qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
        qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    }
    if (const char* r = valor(argc, argv, "--arranca")) return arranca(argc, argv, r);
    if (const char* r = valor(argc, argv, "--lee")) return lee(r);

    std::unique_ptr<QCoreApplication> app = std::make_unique<QApplication>(argc, argv);
    QTemporaryDir obras;
    const char* dir = valor(argc, argv, "--escribe");
    const char* escritas = valor(argc, argv, "--obras");
    const QString carpeta = dir ? QString::fromLocal8Bit(dir) : escritas ? QString::fromLocal8Bit(escritas) : obras.path();
    const std::pair<const char*, int> casos[] = {{"pequena", 1000}, {"grande", 1000000}};
    for (const auto& [nombre, n] : casos)
        if (!escritas && !escribe_obra(QDir(carpeta).filePath(QString::fromLatin1(nombre) + QStringLiteral(".top")), n))
            return 1;
    qlm::Estado_Reiniciar();
    if (dir) return 0;

    const char* r = valor(argc, argv, "--repeticiones");
    const int repeticiones = std::max(1, r ? std::atoi(r) : 5);
    std::vector<Cifras> cifras(std::size(casos));
    for (int k = 0; k < repeticiones; ++k)
        for (size_t i = 0; i < std::size(casos); ++i)
            mide(QDir(carpeta).filePath(QString::fromLatin1(casos[i].first) + ".top").toStdString(), cifras[i]);
    std::printf("Medians over %d starts, each a new process, the works in turns (s)\n", repeticiones);
    std::printf("%-10s %9s %10s %9s %9s %9s %9s %9s %9s %8s %8s\n", "work", "points", "arranque", "fresco", "mover", "carga",
                "abrir", "dibujo", "lectura", "x small", "x pares");
    const double pequena = mediana(cifras[0].arranque);
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Cifras& c = cifras[i];
        std::vector<double> pares;
        for (size_t k = 0; k < std::min(c.arranque.size(), cifras[0].arranque.size()); ++k)
            if (cifras[0].arranque[k] > 0) pares.push_back(c.arranque[k] / cifras[0].arranque[k]);
        const double a = mediana(c.arranque);
        std::printf("%-10s %9d %10.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %8.2f %8.2f\n", casos[i].first, c.puntos, a,
                    c.arranque.empty() ? 0.0 : c.arranque.front(), mediana(c.mover), mediana(c.carga), mediana(c.abrir),
                    mediana(c.dibujo), mediana(c.lectura), pequena > 0 ? a / pequena : 0.0, mediana(pares));
    }
    std::printf("\nPer start, medians\n%-10s %12s %10s %10s\n", "work", "page faults", "user s", "kernel s");
    for (size_t i = 0; i < std::size(casos); ++i)
        std::printf("%-10s %12.0f %10.3f %10.3f\n", casos[i].first, mediana(cifras[i].fallos), mediana(cifras[i].usuario),
                    mediana(cifras[i].sistema));
    // The load's steps where the large work's median differs from the small one's by a millisecond or more.
    std::printf("\nLoad steps, medians (s), where the works differ by 1 ms or more\n%-22s %9s %9s\n", "step",
                casos[0].first, casos[1].first);
    for (const auto& [nombre, grande] : cifras[1].pasos) {
        double pequena_paso = 0;
        for (const auto& [n, v] : cifras[0].pasos)
            if (n == nombre) pequena_paso = mediana(v);
        if (std::abs(mediana(grande) - pequena_paso) >= 0.001)
            std::printf("%-22s %9.3f %9.3f\n", nombre.c_str(), pequena_paso, mediana(grande));
    }
    std::fflush(stdout);
    return 0;
}
