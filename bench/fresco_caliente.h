// Fresh and warm timings side by side, with a peer where there is one.
//
// A program's first run of a job pays for memory the process has never touched (page faults and
// the zero-filling of fresh pages); later runs reuse the heap left by the first. Each case here
// runs in a new child process of this program: the child builds the case's inputs (untimed), runs
// the job once ("fresh") and then again `veces - 1` times ("warm"), printing each time. The parent
// starts `repeticiones` children per case and prints the medians, the peer's beside them.
//
//   program --fresco [--repeticiones=N] [--veces=K]   the table only
//   program                                           the table, then the Google Benchmark cases
//   program --benchmark_filter=...                    the Google Benchmark cases only
//   program --caso=NAME [--veces=K]                   one child: the case's inputs, then K runs;
//                                                     with K = 0 the inputs alone, so that the
//                                                     instructions of a run (callgrind, every
//                                                     thread) are the process's less those
//
// The children set the allocator as the program does at start-up (qlm::Memoria_Inicia); with
// QLM_ASIGNADOR=sistema in the environment they keep the system's defaults, for comparison.
//
// Files shared by the cases (a work, a grid) are written once by the parent into a temporary
// folder whose path the children read from QLM_FRESCO_DIR.
#pragma once

#include "platform/memoria.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fresco {

struct Caso {
    std::string nombre;
    std::string par;                      // the peer's case name, or empty
    std::function<void()> prepara;        // builds the inputs, untimed
    std::function<double()> corre;        // the job; returns the bytes it handled (0: no rate)
    std::function<void()> suelta = {};    // after each run, untimed: drops what the run left
};

// The allocator as the program sets it at start-up (qlm::Memoria_Inicia), unless
// QLM_ASIGNADOR=sistema in the environment asks for the system's defaults.
inline void Asignador() {
    const char* asignador = std::getenv("QLM_ASIGNADOR");
    if (!asignador || std::strcmp(asignador, "sistema") != 0) qlm::Memoria_Inicia();
}

inline std::string Carpeta() {
    const char* d = std::getenv("QLM_FRESCO_DIR");
    return d ? std::string(d) : std::string(".");
}

namespace detalle {

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

inline const char* valor(int argc, char** argv, const char* clave) {
    const size_t n = std::strlen(clave);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], clave, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
    return nullptr;
}

inline bool hay(int argc, char** argv, const char* clave) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], clave) == 0) return true;
    return false;
}

struct Medidas {
    std::vector<double> fresco, caliente;   // seconds
    std::vector<double> caliente_proceso;   // the median of each process's warm runs
    double bytes = 0;
};

// One more fresh process of the case, its figures added to `m`.
inline void mide(const Caso& c, int veces, Medidas& m) {
    const std::string orden =
        "/proc/" + std::to_string(::getpid()) + "/exe --caso=" + c.nombre + " --veces=" + std::to_string(veces);
    FILE* p = popen(orden.c_str(), "r");
    if (!p) return;
    double s = 0, b = 0;
    std::vector<double> caliente;
    int k = 0;
    for (; std::fscanf(p, "%lf %lf", &s, &b) == 2; ++k) {
        (k == 0 ? m.fresco : caliente).push_back(s);
        m.bytes = b;
    }
    pclose(p);
    m.caliente.insert(m.caliente.end(), caliente.begin(), caliente.end());
    if (k > 0) m.caliente_proceso.push_back(mediana(caliente));
}

inline void linea(const char* nombre, const Medidas& m) {
    const double f = mediana(m.fresco), c = mediana(m.caliente);
    std::printf("%-34s %10.1f %10.1f %8.2f", nombre, f * 1e3, c * 1e3, c > 0 ? f / c : 0.0);
    if (m.bytes > 0 && f > 0 && c > 0) std::printf(" %9.0f %9.0f", m.bytes / f / 1e6, m.bytes / c / 1e6);
    std::printf("\n");
}

} // namespace detalle

// Child mode (--caso=NAME): runs the case and returns true with the exit code in `rc`. Table mode:
// prints the table and returns true when only the table was asked for. Otherwise false: the
// caller goes on to the Google Benchmark cases.
inline bool Main(int argc, char** argv, const std::vector<Caso>& casos, const std::function<void()>& comun,
                 int& rc) {
    rc = 0;
    if (const char* nombre = detalle::valor(argc, argv, "--caso")) {
        const char* v = detalle::valor(argc, argv, "--veces");
        const int veces = std::max(0, v ? std::atoi(v) : 3);
        Asignador();
        for (const Caso& c : casos) {
            if (c.nombre != nombre) continue;
            if (c.prepara) c.prepara();
            for (int k = 0; k < veces; ++k) {
                const auto t0 = std::chrono::steady_clock::now();
                const double bytes = c.corre();
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                std::printf("%.6f %.0f\n", s, bytes);
                std::fflush(stdout);
                if (c.suelta && k + 1 < veces) c.suelta();
            }
            return true;
        }
        rc = 2;
        return true;
    }
    const bool solo_tabla = detalle::hay(argc, argv, "--fresco");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_", 12) == 0) return false;
    const char* r = detalle::valor(argc, argv, "--repeticiones");
    const char* v = detalle::valor(argc, argv, "--veces");
    const int repeticiones = std::max(1, r ? std::atoi(r) : 5), veces = std::max(2, v ? std::atoi(v) : 3);
    QTemporaryDir dir;
    qputenv("QLM_FRESCO_DIR", dir.path().toLocal8Bit());
    if (comun) comun();
    std::printf("Medians over %d fresh processes (fresh: each process's first run; warm: its next %d)\n",
                repeticiones, veces - 1);
    std::printf("%-34s %10s %10s %8s %9s %9s\n", "case", "fresh ms", "warm ms", "f/w", "MB/s f", "MB/s w");
    std::vector<std::pair<std::string, detalle::Medidas>> hechas;
    auto busca = [&](const std::string& n) -> const detalle::Medidas* {
        for (const auto& [k, m] : hechas)
            if (k == n) return &m;
        return nullptr;
    };
    for (const Caso& c : casos) {
        if (busca(c.nombre)) continue;   // measured already as a peer
        // A case and its peer (when not measured yet) take turns, process by process: a fresh
        // process is served the pages the last one gave back, so a case run right after itself
        // and one run right after the other would not meet the same memory.
        const Caso* par = nullptr;
        if (!c.par.empty() && !busca(c.par))
            for (const Caso& q : casos)
                if (q.nombre == c.par) par = &q;
        // Which goes first changes from round to round.
        detalle::Medidas mc, mp;
        for (int r = 0; r < repeticiones; ++r) {
            if (par && r % 2) detalle::mide(*par, veces, mp);
            detalle::mide(c, veces, mc);
            if (par && r % 2 == 0) detalle::mide(*par, veces, mp);
        }
        hechas.emplace_back(c.nombre, mc);
        detalle::linea(c.nombre.c_str(), mc);
        if (c.par.empty()) continue;
        const detalle::Medidas* p = busca(c.par);
        if (!p) {
            hechas.emplace_back(c.par, mp);
            p = &hechas.back().second;
            detalle::linea(("  peer: " + c.par).c_str(), *p);
        }
        const auto& m = *busca(c.nombre);
        const double pf = detalle::mediana(p->fresco), pc = detalle::mediana(p->caliente);
        std::printf("  %-32s %10.2f %10.2f\n", "ratio to peer (x)", pf > 0 ? detalle::mediana(m.fresco) / pf : 0.0,
                    pc > 0 ? detalle::mediana(m.caliente) / pc : 0.0);
        // Measured in turns, each process beside its peer's of the same round: the median of
        // those ratios is steadier than the ratio of the medians when the load changes.
        if (par) {
            std::vector<double> f, w;
            for (size_t i = 0; i < m.fresco.size() && i < p->fresco.size(); ++i)
                if (p->fresco[i] > 0 && p->caliente_proceso[i] > 0)
                    f.push_back(m.fresco[i] / p->fresco[i]), w.push_back(m.caliente_proceso[i] / p->caliente_proceso[i]);
            if (!f.empty())
                std::printf("  %-32s %10.2f %10.2f   (fresh %.2f-%.2f, warm %.2f-%.2f)\n", "ratio round by round, median",
                            detalle::mediana(f), detalle::mediana(w), *std::min_element(f.begin(), f.end()),
                            *std::max_element(f.begin(), f.end()), *std::min_element(w.begin(), w.end()),
                            *std::max_element(w.begin(), w.end()));
        }
    }
    std::fflush(stdout);
    return solo_tabla;
}

} // namespace fresco
