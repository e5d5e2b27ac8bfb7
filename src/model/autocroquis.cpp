/*
 * Joins the survey points into polylines by the words of their codes and puts each line name on a
 * layer of its own. Componente_Autocroquis computes the whole sketch from copies and touches no
 * shared state; Autocroquis asks for confirmation, runs it, and then writes polylines, point
 * layers and the layer table into W before updating the layers and redrawing.
 */
#include "model/autocroquis.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/capas_actualiza.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

#include <QHash>

namespace qlm {

namespace {

// Colours of the new layers, in turn (RGB with red in the low byte).
constexpr int32_t Croquis_Colores[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x0080FF, 0xFF8000,
                                       0x80FF00, 0x8000FF};

} // namespace

Croquis Componente_Autocroquis(qlm::Textos_Vista codigos, int32_t n, std::span<const qlm::Capa_Datos> capas) {
    Croquis c;
    c.capas.assign(capas.begin(), capas.end());
    QHash<QString, int32_t> capa_de;           // line name -> layer index (1-based)
    // When two layers share a name, the first one is used.
    for (size_t i = 0; i < c.capas.size(); ++i)
        if (!capa_de.contains(c.capas[i].Nombre)) capa_de.insert(c.capas[i].Nombre, int32_t(i) + 1);
    QHash<QString, std::vector<int32_t>> abierta;  // line name -> its open line's points
    int nuevas = 0;
    const auto cierra = [&](const QString& nombre, bool cerrar) {
        auto it = abierta.find(nombre);
        if (it == abierta.end()) return;
        // The points are moved out before the entry is erased, which frees the name for a new
        // line.
        std::vector<int32_t> v = std::move(*it);
        abierta.erase(it);
        if (v.size() < 2) return;
        // Closing repeats the first point as last vertex, so 4, 7, 9 becomes 4, 7, 9, 4. Two
        // points are left open, since closing them would only retrace the segment.
        if (cerrar && v.size() >= 3) v.push_back(v.front());
        // The layer is made only here, after the length test, so a name with nothing but single
        // points adds no layer.
        if (!capa_de.contains(nombre)) {
            qlm::Capa_Datos d;
            d.Nombre = nombre;
            d.Activa = -1;
            // The remainder wraps round the list: with ten colours the eleventh new layer takes
            // the first one again.
            d.Color = Croquis_Colores[nuevas++ % int(std::size(Croquis_Colores))];
            c.capas.push_back(d);
            capa_de.insert(nombre, int32_t(c.capas.size()));
        }
        qlm::Poli_Datos p;
        p.NVertices = int32_t(v.size());
        p.Vertices.Redim(p.NVertices);
        for (int32_t i = 1; i <= p.NVertices; ++i) p.Vertices[i] = v[size_t(i - 1)];
        p.Capa = capa_de.value(nombre);
        c.polilineas.push_back(p);
    };
    // A QHash has no dependable iteration order; this list makes the lines still open at the end
    // come out in the same order on every run.
    QStringList orden;                         // names in the order their first point came
    for (int32_t i = 1; i <= n && size_t(i) < codigos.size(); ++i) {
        const QStringList palabras = codigos[size_t(i)].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (palabras.isEmpty()) continue;
        const QString nombre = palabras[0];
        const QChar c0 = nombre[0];
        if (c0 == u'*' || c0 == u'#' || c0 == u'/') continue;
        const QString marca = palabras.size() > 1 ? palabras[1].toUpper() : QString();
        // The earlier line must be closed before this point is added, or the point would end the
        // old line instead of starting the new one.
        if (marca == u"I") cierra(nombre, false);
        if (!abierta.contains(nombre) && !orden.contains(nombre)) orden.push_back(nombre);
        abierta[nombre].push_back(i);
        if (marca == u"F" || marca == u"C") cierra(nombre, marca == u"C");
    }
    for (const QString& nombre : orden) cierra(nombre, false);
    return c;
}

void Autocroquis() {
    Guarda_Procedimiento(QStringLiteral("Autocroquis"), [&] {
        const QString titulo = QStringLiteral("Autocroquis:");
        if (Hay_Puntos(titulo) == 0) return;
        Dialogo_Propiedades d;
        d.Titulo(titulo);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Une los puntos del mismo código en el orden del levantamiento;"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("I empieza una línea, F la termina, C la termina y la cierra."));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Sustituir las polilíneas del dibujo"), QStringLiteral("1"));
        d.Mostrar();
        // Fields count from 1 and the two captions count too, so the check box is field 3.
        // Unticking it cancels the command.
        if (!d.Aceptado() || d.Lee(3) != u"1") return;
        const Trabajo& w = W;
        std::vector<qlm::Capa_Datos> capas;
        for (int32_t j = 1; j <= w.NCapas; ++j) capas.push_back(w.Capa_Datos[j]);
        const Croquis c = Componente_Autocroquis(w.PtoCod.Datos(), w.NPuntos, capas);
        W.NPol = int32_t(c.polilineas.size());
        W.Poli_Datos.Redim(W.NPol);
        for (int32_t i = 1; i <= W.NPol; ++i) W.Poli_Datos[i] = c.polilineas[size_t(i - 1)];
        for (const auto& p : c.polilineas)
            for (int32_t k = 1; k <= p.NVertices; ++k) W.PtoCapa[p.Vertices[k]] = int16_t(p.Capa);
        W.NCapas = int32_t(c.capas.size());
        // The preserving resize keeps the other fields of the existing layers, since the loop
        // below sets only name, state, colour and type.
        W.Capa_Datos.Redim_Preserve(W.NCapas);
        for (int32_t j = 1; j <= W.NCapas; ++j) {
            const auto& n = c.capas[size_t(j - 1)];
            auto& e = W.Capa_Datos[j];
            e.Nombre = n.Nombre;
            e.Activa = -1;
            e.Color = n.Color;
            e.Tipo = n.Tipo;
        }
        CAPAS_ACTUALIZA(0);
        if (W.NPol > 0) W.Ver_Flags.Polilineas_Ver = 1;
        Dibuja();
    });
}

} // namespace qlm
