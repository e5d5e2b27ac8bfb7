/*
 * Turns the drawings table into a grouped tree model and applies the tick rules to it.
 * Arbol_de_Trabajo starts a rebuild: it moves the active drawing off a hidden one, has
 * Arbol_Construye repair the table and build the nodes, stores the result in Arbol_Estado and asks
 * the window to fill its tree from it. Ticks come back through TreeView1_NodeCheck, which changes
 * the stored model, and Arbol_Marcados reads them out as drawing indices. Node keys tie the parts
 * together: "X" plus the table index for a drawing, a short group code otherwise.
 */
#include "model/arbol_trabajo.h"
#include "work/arbol_servicios.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/nuevo_trabajo.h"
#include "work/ventana.h"

#include <algorithm>
#include <functional>

namespace qlm {

// Linear search that returns the first node with the key, or null. The pointer leads into Nodos,
// so it is valid only until nodes are added or the model is replaced.
Arbol_Nodo* Arbol_Modelo::Busca(const QString& clave) {
    for (Arbol_Nodo& n : Nodos)
        if (n.Clave == clave) return &n;
    return nullptr;
}

const Arbol_Nodo* Arbol_Modelo::Busca(const QString& clave) const {
    // The cast is sound because the other overload only reads the nodes; the result goes out as
    // const again.
    return const_cast<Arbol_Modelo*>(this)->Busca(clave);
}

// Group nodes have an empty Padre themselves, so without the test for an empty `grupo` an empty
// key would return the groups as if they were children.
std::vector<Arbol_Nodo*> Arbol_Modelo::Hijos(const QString& grupo) {
    std::vector<Arbol_Nodo*> r;
    for (Arbol_Nodo& n : Nodos)
        if (n.Padre == grupo && !grupo.isEmpty()) r.push_back(&n);
    return r;
}

namespace {

// Colours carry red in the low byte, so 255 is full red.
constexpr int32_t Rojo = 255;
constexpr int32_t Negro = 0;

bool es_formato(const Dibujo& d) { return d.Nombre.startsWith(u'*'); }

// A polyline of kind `codigo` among the first n of a list. `salta` passes over a polyline that
// cannot be read; otherwise such a polyline ends the search with "no".
int16_t tiene_polilinea(const Arreglo<Poli_Datos>& p, int32_t n, int32_t codigo, bool salta) {
    // The lists count from 1, and n may exceed what the array holds, hence the bound test before
    // each access. Entry 0 of a polyline's vertices holds its kind, not a vertex.
    for (int32_t k = 1; k <= n; ++k) {
        if (k > p.Limite_Superior() || p.Datos()[size_t(k)].Vertices.Limite_Superior() < 0) {
            if (salta) continue;
            return 0;
        }
        if (p.Datos()[size_t(k)].Vertices.Datos()[0] == codigo) return -1;
    }
    return 0;
}

int16_t rasante_de(int16_t i, int32_t codigo, bool salta) {
    // The active drawing is looked up in the working arrays W, the others in their stored copy in
    // the table.
    if (i == Doc.Dibujo_Actual) return tiene_polilinea(W.Poli_Datos, W.NPol, codigo, salta);
    if (i < 1 || i > Arbol_Hasta(Doc)) return 0;
    const Conjunto_Polilineas& p = Doc.Dibujos.Datos()[size_t(i)].Polilineas;
    return tiene_polilinea(p.Poli_Datos, p.NPol, codigo, salta);
}

int16_t rasante_activa(int16_t i, int32_t codigo) {
    return codigo == -400 ? Dibujo_Tiene_Perfil_Rasante(i) : Dibujo_Tiene_Rasante(i);
}

} // namespace

QString Tipo_Antiguo_Nuevo(const QString& tipo, bool con_bloques) {
    static const struct {
        const char* viejo;
        const QString* nuevo;
    } codigos[] = {{"PLAN", &tipos::Planta}, {"LONG", &tipos::Longitudinal}, {"SECC", &tipos::Seccion},
                   {"PERF", &tipos::Perfil}, {"PLNO", &tipos::Planos},       {"OTRO", &tipos::Otros},
                   {"BLQU", &tipos::Bloque}};
    for (const auto& c : codigos)
        if (tipo == QLatin1String(c.viejo) && (con_bloques || c.nuevo != &tipos::Bloque)) return *c.nuevo;
    return tipo;
}

// The two searches differ on an unreadable polyline. If polyline 1 has no vertices and polyline 2
// is of the wanted kind, this one gives -1, while the -400 search stops at polyline 1 and gives 0.
int16_t Dibujo_Tiene_Rasante(int16_t i) { return rasante_de(i, -500, true); }
int16_t Dibujo_Tiene_Perfil_Rasante(int16_t i) { return rasante_de(i, -400, false); }

QString Arbol_Posicion_Texto(const Documento& doc, int32_t activo) {
    // The hidden data drawings are neither counted nor given a place.
    int32_t ocultos = 0, antes = 0;
    // With five drawings, the first one hidden and the third active, `antes` and `ocultos` are
    // both 1 and the text is "2 / 4".
    for (int32_t i = 1; i <= Arbol_Hasta(doc); ++i)
        if (doc.Dibujos[i].Tipo == tipos::Datos1) {
            ++ocultos;
            if (i < activo) ++antes;
        }
    return QString::number(activo - antes) + QStringLiteral(" / ") + QString::number(doc.NDibujos - ocultos);
}

QString Arbol_Clase_Texto(const QString& nombre, int32_t indice) {
    // A name of 10 characters gets 30 blanks, which puts the parenthesis in the same column for
    // names under 40 characters; from 40 on, one blank still separates the two.
    const int blancos = std::max<int>(1, 40 - int(nombre.size()));
    return nombre + QString(blancos, u' ') + u'(' + QString::number(indice) + u')';
}

Arbol_Modelo Arbol_Construye(Documento& doc, int32_t activo, int16_t (*rasante)(int16_t, int32_t)) {
    Arbol_Modelo m;
    const int32_t n = Arbol_Hasta(doc);

    // First pass: the repairs. The per-axis groups come in the order of their first drawing.
    std::vector<int32_t> ejes;
    // The repairs must come before the grouping, since the group tests compare the new kind names
    // and the repaired axis numbers.
    for (int32_t i = 1; i <= n; ++i) {
        Dibujo& d = doc.Dibujos[i];
        if (d.Nombre.isEmpty()) d.Nombre = QStringLiteral("Dibujo_1");
        d.Tipo = Tipo_Antiguo_Nuevo(d.Tipo, false);
        if (d.Tipo == tipos::Perfil) {
            if (d.Perfil_Bloque.Eje == 0) d.Perfil_Bloque.Eje = 1;
            // Keeps each axis once, in order of appearance: profiles on axes 3, 1, 3 give the
            // groups PER3 and PER1. A profile with axis 0 has just become axis 1 and joins PER1.
            if (std::find(ejes.begin(), ejes.end(), d.Perfil_Bloque.Eje) == ejes.end())
                ejes.push_back(d.Perfil_Bloque.Eje);
        }
    }
    // Read after the repairs, so that it can be compared with the repaired kinds below. It stays
    // empty when `activo` is out of range.
    const QString tipo_activo = activo >= 1 && activo <= n ? doc.Dibujos[activo].Tipo : QString();

    // Recipe for one group: key, caption, default picture, and the test that decides which
    // drawings belong to it.
    struct Grupo {
        QString clave;
        QString titulo;
        int imagen;
        std::function<bool(const Dibujo&)> contiene;
    };
    std::vector<Grupo> grupos;
    // The groups' captions are the side column's texts of their codes.
    auto titulo_lateral = [](const char* codigo) { return Arbol_Servicios().Lateral_Titulo(codigo); };
    // Captures the kind by value, because the returned test outlives this call.
    auto de_tipo = [](const QString& t) { return [t](const Dibujo& d) { return d.Tipo == t; }; };
    // Drawings without a kind are listed with the plans. A drawing that passes no group's test
    // gets no node at all, which is how the hidden data drawings stay out of the tree.
    grupos.push_back({QStringLiteral("PTL"), titulo_lateral("10121"), arbol_img::Planta,
                      [](const Dibujo& d) { return d.Tipo == tipos::Planta || d.Tipo.isEmpty(); }});
    grupos.push_back({QStringLiteral("LON"), titulo_lateral("10122"), arbol_img::Longitudinal,
                      de_tipo(tipos::Longitudinal)});
    grupos.push_back({QStringLiteral("SEC"), titulo_lateral("10123"), arbol_img::Seccion, de_tipo(tipos::Seccion)});
    for (int32_t eje : ejes)
        grupos.push_back({QStringLiteral("PER") + QString::number(eje),
                          titulo_lateral("10124") + Formato_Num(eje, 0, 2) + QStringLiteral(" ("),
                          arbol_img::Perfil,
                          [eje](const Dibujo& d) { return d.Tipo == tipos::Perfil && d.Perfil_Bloque.Eje == eje; }});
    // The two block groups: the one whose first drawing comes first is built first.
    Grupo formatos{QStringLiteral("BLF"), titulo_lateral("10125"), arbol_img::Bloque,
                   [](const Dibujo& d) { return d.Tipo == tipos::Bloque && es_formato(d); }};
    Grupo bloques{QStringLiteral("BLQ"), titulo_lateral("10126"), arbol_img::Bloque,
                  [](const Dibujo& d) { return d.Tipo == tipos::Bloque && !es_formato(d); }};
    // Only the first block drawing decides the order. Without blocks the order has no effect, as
    // empty groups add no node.
    bool formatos_antes = false;
    for (int32_t i = 1; i <= n; ++i)
        if (doc.Dibujos[i].Tipo == tipos::Bloque) {
            formatos_antes = es_formato(doc.Dibujos[i]);
            break;
        }
    grupos.push_back(formatos_antes ? formatos : bloques);
    grupos.push_back(formatos_antes ? bloques : formatos);
    grupos.push_back({QStringLiteral("PLN"), titulo_lateral("10127"), arbol_img::Plano, de_tipo(tipos::Planos)});
    grupos.push_back({QStringLiteral("OTR"), titulo_lateral("10128"), arbol_img::Documento, de_tipo(tipos::Otros)});

    for (const Grupo& g : grupos) {
        size_t nodo_grupo = 0;
        int cuenta = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const Dibujo& d = doc.Dibujos[i];
            if (!g.contiene(d)) continue;
            // The group node is added on meeting its first drawing, so a group without drawings
            // never appears and each group stands directly before its children.
            if (cuenta++ == 0) {
                // An index is kept rather than a pointer, because the later push_back calls can
                // move the nodes in memory.
                nodo_grupo = m.Nodos.size();
                m.Nodos.push_back({g.clave, QString(), QString(), arbol_img::Grupo, arbol_img::Grupo_Sel});
                if (d.Tipo == tipo_activo) m.Expandir = g.clave;
            }
            int imagen = g.imagen;
            if (d.Tipo == tipos::Longitudinal && rasante(int16_t(i), -400) != 0)
                imagen = arbol_img::Longitudinal_Rasante;
            else if (d.Tipo == tipos::Seccion && rasante(int16_t(i), -500) != 0)
                imagen = arbol_img::Seccion_Elegida;
            m.Nodos.push_back({QStringLiteral("X") + QString::number(i), g.clave, d.Nombre, imagen, 0});
        }
        // The caption needs the final count, so it is written once all the group's drawings have
        // been added.
        if (cuenta > 0) m.Nodos[nodo_grupo].Texto = g.titulo + QString::number(cuenta) + u')';
    }
    if (!m.Expandir.isEmpty()) m.Seleccion = QStringLiteral("X") + QString::number(activo);

    if (activo >= 1 && activo <= n) {
        const Dibujo& d = doc.Dibujos[activo];
        m.labArbol = d.Tipo + QStringLiteral(" - ");
        m.labClase = Arbol_Clase_Texto(d.Nombre, activo);
    }
    m.labD = Arbol_Posicion_Texto(doc, activo);
    return m;
}

void Arbol_de_Trabajo() {
    // No autosave while the table is repaired and the tree rebuilt. The flag comes down even when
    // the rebuild fails: a raised flag would keep the autosave off for the rest of the run.
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    const bool ok = Guarda_Procedimiento(QStringLiteral("Arbol_de_Trabajo"), [] {
        if (Doc.NDibujos == 0) Dibujos_Inicia();
        // The hidden data drawing is never the active one.
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= Arbol_Hasta(Doc) &&
            Doc.Dibujos[Doc.Dibujo_Actual].Tipo == tipos::Datos1) {
            Quiloma_Haz();
            // If the hidden drawing is the first, the last drawing becomes active; otherwise the
            // first does. Hidden 1 of 5 leads to 5, hidden 3 of 5 leads to 1.
            Doc.Dibujo_Actual = Doc.Dibujo_Actual == 1 ? Doc.NDibujos : 1;
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        Limpia_Dibujos();
        // The stored model is replaced only after the build has returned, so a build that fails
        // leaves the former nodes in place, with Oculto set below.
        Arbol_Estado.Modelo = Arbol_Construye(Doc, Doc.Dibujo_Actual, rasante_activa);
        Arbol_Estado.Oculto = false;
    });
    if (!ok) {
        Arbol_Estado.Oculto = true;
        Ventana().Arbol_Rellena();
        return;
    }
    Ventana().Arbol_Rellena();
    m_Numeros_de_Dibujos();
}

std::vector<int32_t> Arbol_Dibujos_En_Orden() {
    // Built from the table as it is now (a copy: the repairs stay out of the work).
    Documento copia = Doc;
    // The order does not depend on the pictures, so the polyline question is answered with a plain
    // 0 and no polyline is read.
    const Arbol_Modelo m = Arbol_Construye(copia, copia.Dibujo_Actual, [](int16_t, int32_t) { return int16_t(0); });
    std::vector<int32_t> r;
    for (const Arbol_Nodo& n : m.Nodos)
        if (!n.Padre.isEmpty()) r.push_back(Arbol_Indice_De(n.Clave));
    return r;
}

int16_t Arbol_Indice_De(const QString& clave) {
    // The number after the key's first character: "X7" gives 7, a group key ("PER3") gives 0.
    const double v = Val_Texto(QStringView(clave).mid(std::min<qsizetype>(1, clave.size())));
    return v >= 1 && v <= 32767 ? int16_t(v) : int16_t(0);
}

// A click on a group copies its tick to all its drawings. A click on a drawing in a ticked group
// leaves the tick of the group alone and only recolours it: red if every drawing is ticked, black
// once one is not. An unknown key changes nothing.
void TreeView1_NodeCheck(const QString& clave, bool marcado) {
    Arbol_Modelo& m = Arbol_Estado.Modelo;
    Arbol_Nodo* nodo = m.Busca(clave);
    if (!nodo) return;
    nodo->Marcado = marcado;
    if (!nodo->Padre.isEmpty()) {
        Arbol_Nodo* grupo = m.Busca(nodo->Padre);
        if (!grupo) return;
        // A drawing ticked in an unticked group ticks the group only.
        if (!grupo->Marcado) {
            grupo->Marcado = true;
            return;
        }
        bool todos = true;
        for (const Arbol_Nodo* h : m.Hijos(grupo->Clave)) todos = todos && h->Marcado;
        grupo->Color = todos ? Rojo : Negro;
        return;
    }
    for (Arbol_Nodo* h : m.Hijos(clave)) h->Marcado = marcado;
    nodo->Color = marcado ? Rojo : Negro;
}

// Ticks and colours are reset in both directions, so the boxes also start out empty when they are
// shown.
void Arbol_Casillas_Pon(bool activas) {
    Arbol_Estado.Casillas = activas ? -1 : 0;
    for (Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos) {
        n.Marcado = false;
        n.Color = Negro;
    }
    Ventana().Arbol_Rellena();
}

// Ticked groups are left out by the "X" test; only the drawings' own ticks count.
std::vector<int32_t> Arbol_Marcados() {
    std::vector<int32_t> r;
    for (const Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos)
        if (n.Marcado && n.Clave.startsWith(u'X')) r.push_back(Arbol_Indice_De(n.Clave));
    return r;
}

} // namespace qlm
