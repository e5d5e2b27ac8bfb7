/*
 * Replaces the terrain model with triangles closed by two-vertex polylines. MDT_saca_de_Pol
 * collects the lines, thins them with Lineas_Cribadas, passes them to Triangulos_De_Lineas and
 * writes the result into W. The polyline list is rewritten before the search starts, so a copy is
 * kept and restored if the search fails or is stopped. The triangle arrays are touched only after
 * it succeeds.
 */
#include "terrain/mdt_de_polilineas.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/redibujo.h"

#include <unordered_map>

namespace qlm {

std::vector<size_t> Lineas_Cribadas(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                    const std::vector<double>& X, const std::vector<double>& Y) {
    std::unordered_map<int64_t, size_t> ultima;
    for (size_t w = 0; w < a.size(); ++w) ultima[detalle_lineas::par(a[w], b[w])] = w;
    std::vector<size_t> r;
    for (size_t w = 0; w < a.size(); ++w) {
        const double l = std::hypot(X[size_t(b[w])] - X[size_t(a[w])], Y[size_t(b[w])] - Y[size_t(a[w])]);
        // The negated test also drops a line whose length is NaN.
        if (!(l >= 0.003)) continue;
        if (ultima[detalle_lineas::par(a[w], b[w])] != w) continue;
        r.push_back(w);
    }
    return r;
}

void MDT_saca_de_Pol() {
    const QString titulo = QStringLiteral("Obtener MDT de las Polilíneas:");
    if (W.NPol == 0) {
        MsgBox(QStringLiteral("No hay polilíneas"), msg::Informacion, titulo);
        return;
    }
    // Comes first because the marks and the copy below go by polyline number, which must be the
    // numbering this call leaves.
    Limpia_Polis();
    Trabajo& w = W;
    // The candidate lines: two-vertex polylines on layers that are on.
    std::vector<char> candidata(size_t(std::max(w.NPol, 0)) + 1, 0);
    std::vector<int32_t> a, b;
    // Keeps every accepted end inside both coordinate arrays; Lineas_Cribadas indexes them without
    // checks.
    const int32_t np = std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior());
    auto capa_encendida = [&](int32_t c) { return c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1; };
    for (int32_t n = 1; n <= w.NPol; ++n) {
        const Poli_Datos& p = std::as_const(w.Poli_Datos)[n];
        if (p.NVertices != 2 || !capa_encendida(p.Capa) || p.Vertices.Limite_Superior() < 2) continue;
        const int32_t u = p.Vertices[1], v = p.Vertices[2];
        if (u < 1 || v < 1 || u > np || v > np) continue;
        candidata[size_t(n)] = 1;
        // Smaller point first, so that 7-3 and 3-7 count as the same line.
        a.push_back(std::min(u, v));
        b.push_back(std::max(u, v));
    }
    if (a.empty()) {
        MsgBox(QStringLiteral("No hay polilíneas en la capa actual"), msg::Informacion, titulo);
        return;
    }
    if (MsgBox(QStringLiteral("Se buscaran Triángulos con los ") + QString::number(a.size()) +
                   QStringLiteral(" lados de las polilineas activas"),
               msg::OkCancelar | msg::Informacion, titulo) != msg::RespOk)
        return;
    // Copied from entry 0, so that point numbers still index them directly.
    const std::vector<double> X(w.PtoX.Datos().begin(), w.PtoX.Datos().begin() + np + 1);
    const std::vector<double> Y(w.PtoY.Datos().begin(), w.PtoY.Datos().begin() + np + 1);
    std::vector<int32_t> ca, cb;
    for (size_t k : Lineas_Cribadas(a, b, X, Y)) ca.push_back(a[k]), cb.push_back(b[k]);
    const int32_t n = int32_t(ca.size());
    // Fewer than three lines cannot close a triangle. Nothing has been replaced yet, so there is
    // nothing to restore.
    if (n < 3) return;

    // What the run replaces, put back if it is aborted.
    const Arreglo<Poli_Datos> polis = w.Poli_Datos;
    const int32_t npol = w.NPol;
    // The polylines that are not sides go, but those on layers that are off are kept.
    {
        int32_t m = 0;
        for (int32_t k = 1; k <= npol; ++k) {
            const Poli_Datos& p = std::as_const(polis)[k];
            // Reads from the copy while compacting into the live list. The marks date from before
            // the sieve, so short and repeated lines stay as polylines although they take no part
            // in the search.
            if (candidata[size_t(k)] || !capa_encendida(p.Capa)) w.Poli_Datos[++m] = p;
        }
        w.NPol = m;
        w.Poli_Datos.Redim_Preserve(m);
    }

    const QString pausa = QStringLiteral("Calculando Triángulos de polilineas  ");
    std::vector<Triangulo_Lineas> t;
    bool parado = false;
    const bool hecho = Guarda_Procedimiento(QStringLiteral("MDT_saca_de_Pol"), [&] {
        Proceso_En_Curso p(titulo);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Triángulos de polilineas ") + QString::number(n) +
                                          QStringLiteral("..."));
        int16_t partes = 100;
        // At least 1, since the callback divides by it when there are fewer lines than progress
        // steps.
        const int32_t s = std::max(Progreso_Paso(n, partes, 0), 1);
        t = Triangulos_De_Lineas(ca, cb, X, Y, [&](int32_t i) {
            if (i % s != 0) return false;
            Barra_Progreso_Valor(i / s);
            Ventana().Etiqueta_XYZ_Pon(1, QString::number(i) + QStringLiteral(" / ") + QString::number(n));
            Cede_si_Entrada();
            // True asks the search to stop, and only every s-th line gets this far.
            return Proceso_Pausa(pausa, i, n, -1) == -1;
        }, parado);
    });
    // An error caught by the guard and a stop by the user are undone alike. The return also keeps
    // a partial result out of the model.
    if (!hecho || parado) {
        w.Poli_Datos = polis;
        w.NPol = npol;
        return;
    }
    const int32_t nt = int32_t(t.size());
    // NTri is the index of the last triangle: four triangles give 3 and none gives -1, while the
    // arrays keep at least entry 0.
    w.NTri = nt - 1;
    w.Tri1.Redim(std::max(nt - 1, 0)), w.Tri2.Redim(std::max(nt - 1, 0)), w.Tri3.Redim(std::max(nt - 1, 0));
    for (int32_t k = 0; k < nt; ++k) {
        w.Tri1[k] = t[size_t(k)].A;
        w.Tri2[k] = t[size_t(k)].B;
        w.Tri3[k] = t[size_t(k)].C;
    }
    auto& f = w.Ver_Flags;
    // The display flags are set before Dibuja so that the redraw already uses them.
    f.Polilineas_Ver = 0;
    f.Terreno.MDT_Ver = 1;
    f.Terreno.MDT_Metodo = 4;
    Dibuja(0, 0);
    MsgBox(QStringLiteral("Se han creado") + Numero_Con_Blanco(nt) + QStringLiteral(" triángulos con") + Numero_Con_Blanco(n) +
               QStringLiteral(" líneas"),
           msg::Informacion, QStringLiteral("Obtener el MDT de las polilíneas:"));
}

} // namespace qlm
