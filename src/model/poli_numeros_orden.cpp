/*
 * Connects the typed notation with the polylines stored in W. Creation and editing follow the same
 * path: the text is split into fields, Poli_Lista_Numeros turns them into vertices or a message,
 * and the drawing is written only after that succeeds. The editor starts from the compact text of
 * Poli_Reduce and hands a changed answer to Poli_crea_por_numero2. Polylines made here run through
 * existing points; no point is created.
 */
#include "model/poli_numeros_orden.h"

#include "core/error_vb.h"
#include "work/guardas.h"
#include "model/poli_numeros.h"
#include "model/puntos_campos.h"
#include "platform/dialogos.h"
#include "view/redibujo_ligero.h"

namespace qlm {

namespace {

const QString kTitulo = QStringLiteral("Crear Polilínea por números:");
const QString kGuarda = QStringLiteral("Polilínea crea por número");

} // namespace

void Poli_crea_por_numero(int16_t capa) {
    Guarda_Procedimiento(kGuarda, [&] {
        auto& e = Poli_Numeros_Estado;
        // Stored before any check, so a refused list is offered again for correction. An empty
        // answer also replaces the remembered text.
        e.Poli_Numeros_Texto = Ext_Pide_Texto(e.Poli_Numeros_Texto,
                                              QStringLiteral("Crear Polilínea por números. Ejemplo <1 - 100 1>"));
        const QString texto = e.Poli_Numeros_Texto;
        if (texto.isEmpty()) return;
        int32_t n = 0;
        QStringList campos;
        Texto_a_Campos(texto, n, campos);
        if (!texto.contains(QLatin1Char(' ')) || n < 2) {
            MsgBox(QStringLiteral("Los numeros y comandos deben estar separados por espacios, ejm: <1 - 100 1> "),
                   msg::Informacion, kTitulo + texto);
            return;
        }
        // Element 0 is kept in the slice because the reader starts at element 1; fields 1 to n are
        // the typed ones.
        const Lista_Numeros r = Poli_Lista_Numeros(campos.mid(0, n + 1), W.NPuntos, true);
        if (!r.error.isEmpty()) {
            MsgBox(r.error, msg::Critico, kTitulo + texto);
            return;
        }
        auto& w = W;
        const int32_t m = int32_t(r.vertices.size());
        // NPol and the array grow together, and only once the list is accepted, so a refusal
        // leaves both unchanged.
        w.NPol += 1;
        w.Poli_Datos.Redim_Preserve(w.NPol);
        Poli_Datos p;
        p.NVertices = m;
        p.Vertices.Redim(m);
        for (int32_t i = 0; i < m; ++i) p.Vertices[i + 1] = r.vertices[size_t(i)];
        p.Capa = capa;
        w.Poli_Datos[w.NPol] = p;
        w.Ver_Flags.Polilineas_Ver = 1;
        Dibuja_Polilinea();
    });
}

void Poli_crea_por_numero2(int32_t k, const QString& texto) {
    Guarda_Procedimiento(kGuarda, [&] {
        if (texto.isEmpty()) return;
        int32_t n = 0;
        QStringList campos;
        Texto_a_Campos(texto, n, campos);
        if (n < 1) return;
        const Lista_Numeros r = Poli_Lista_Numeros(campos.mid(0, n + 1), W.NPuntos, false);
        if (!r.error.isEmpty()) {
            MsgBox(r.error, msg::Critico, kTitulo);
            return;
        }
        // A text without a single point number leaves the polyline as it was.
        if (r.vertices.empty()) return;
        auto& p = W.Poli_Datos[k];
        // Element 0 holds a value of the polyline itself, not a vertex. It is read before Redim
        // and written back after it; an array without that element gives 0.
        const int32_t tipo = std::as_const(p).Vertices.Limite_Superior() >= 0 ? std::as_const(p).Vertices[0] : 0;
        const int32_t m = int32_t(r.vertices.size());
        p.NVertices = m;
        p.Vertices.Redim(m);
        p.Vertices[0] = tipo;
        for (int32_t i = 0; i < m; ++i) p.Vertices[i + 1] = r.vertices[size_t(i)];
        // A layer that exists is kept; only 0 or a number beyond NCapas is replaced by the current
        // layer.
        if (p.Capa == 0 || p.Capa > W.NCapas) p.Capa = W.CapaActual;
    });
}

QString Poli_Reduce(int32_t k) {
    QString r;
    Guarda_Procedimiento(QStringLiteral("Poli_Reduce"), [&] {
        if (k > W.NPol) return;
        const auto& p = std::as_const(W).Poli_Datos[k];
        // The guard ends the procedure here, and r, declared outside it, is returned still empty.
        if (p.NVertices < 2) throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
        std::vector<int32_t> v;
        for (int32_t i = 1; i <= p.NVertices; ++i) v.push_back(p.Vertices[i]);
        r = Poli_Reduce_Lista(v);
    });
    return r;
}

void Poli_Editor_Vertices(int32_t k) {
    const QString actual = Poli_Reduce(k);
    const QString respuesta = Ext_Pide_Texto3(
        actual, QStringLiteral("Editor de Vértices de Polilínea:"),
        {QStringLiteral("Puedes poner los vertices consecutivos separados por un <->"), QStringLiteral("Ejemplo: <1 - 4 1>"),
         QStringLiteral("Une el punto 1 hasta el 4 y cierra en el 1 = <1 2 3 4 1>")});
    // An unchanged text is not parsed again, so looking at the list without editing it does not
    // rewrite the polyline.
    if (respuesta != actual) Poli_crea_por_numero2(k, respuesta);
}

void Poli_crea_por_numero_Orden() {
    Poli_crea_por_numero(W.CapaActual);
    // Tests the total in the drawing, not whether a polyline was just added, so it can also redraw
    // after a refused list.
    if (W.NPol >= 2) {
        W.Ver_Flags.Polilineas_Ver = 1;
        Dibuja_1(0);
    }
}

} // namespace qlm
