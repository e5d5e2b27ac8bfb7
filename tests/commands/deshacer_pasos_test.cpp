// Undo steps kept in place of whole copies: random deletes (one point or a few), moves (a drag, a
// typed edit, a height, or a write that copies the arrays), points put in (typed, by clicks, into
// the model), undos and redos on a small triangulated work give back, after every step, exactly
// the work a history of whole copies holds (order of the points, their texts and layers, triangle
// slots and corners, polylines), the picks of points and triangles agree with plain scans, and a
// saved file holds the same.
#include "arnes.h"
#include "view/indices_edicion.h"
#include "model/captura_punto.h"
#include "commands/ordenes_servicios.h"
#include "view/sel_elimina.h"
#include "core/fichero_top.h"
#include "model/poli_barra.h"
#include "model/punto_editar.h"
#include "model/puntos_clic.h"
#include "model/puntos_insertar.h"
#include "view/puntos_en_paso.h"
#include "work/limpieza.h"
#include "prueba_util.h"
#include "view/mdt_tocado.h"
#include "terrain/mdt_triangulo.h"
#include "work/sel_indices.h"
#include "sel_fixture.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Everything a step may touch, copied out of the arrays (no storage shared with them).
struct Foto_Pasos {
    int32_t n = 0, ntri = 0;
    std::vector<QString> num, cod, txt;
    std::vector<bool> nulos;
    std::vector<double> x, y, z;
    std::vector<int16_t> capa;
    std::vector<int32_t> t1, t2, t3;
    std::vector<std::vector<int32_t>> pols;
    bool operator==(const Foto_Pasos&) const = default;
};

Foto_Pasos foto_de(int32_t n, const Arreglo<QString>& num, const Arreglo<double>& x, const Arreglo<double>& y,
          const Arreglo<double>& z, const Arreglo<QString>& cod, const Arreglo<QString>& txt,
          const Arreglo<int16_t>& capa, int32_t ntri, const Arreglo<int32_t>& t1, const Arreglo<int32_t>& t2,
          const Arreglo<int32_t>& t3, int32_t npol, const Arreglo<qlm::Poli_Datos>& pol) {
    Foto_Pasos f;
    f.n = n, f.ntri = ntri;
    for (int32_t i = 0; i < num.Tamano(); ++i) f.num.push_back(num[i]);
    for (int32_t i = 0; i < cod.Tamano(); ++i) f.cod.push_back(cod[i]), f.nulos.push_back(cod.Es_Nulo(i));
    for (int32_t i = 0; i < txt.Tamano(); ++i) f.txt.push_back(txt[i]);
    const auto d = [](const auto& a) { return std::vector(a.Datos().begin(), a.Datos().end()); };
    f.x = d(x), f.y = d(y), f.z = d(z), f.capa = d(capa), f.t1 = d(t1), f.t2 = d(t2), f.t3 = d(t3);
    for (int32_t p = 1; p <= npol; ++p) {
        const auto& v = pol[p].Vertices.Datos();
        f.pols.emplace_back(v.begin(), v.begin() + std::min<size_t>(v.size(), size_t(pol[p].NVertices) + 1));
    }
    return f;
}

// The first thing two pictures differ in, for the failure's message.
std::string diferencia(const Foto_Pasos& a, const Foto_Pasos& b) {
    const auto cual = [](const char* que, const auto& x, const auto& y) -> std::string {
        if (x == y) return {};
        if (x.size() != y.size()) return std::string(que) + " sizes " + std::to_string(x.size()) + " " + std::to_string(y.size());
        for (size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i])) return std::string(que) + " at " + std::to_string(i);
        return que;
    };
    if (a.n != b.n || a.ntri != b.ntri) return "counts " + std::to_string(a.n) + "/" + std::to_string(b.n) + " " +
                                               std::to_string(a.ntri) + "/" + std::to_string(b.ntri);
    for (const std::string& r : {cual("num", a.num, b.num), cual("cod", a.cod, b.cod), cual("null codes", a.nulos, b.nulos),
                                 cual("txt", a.txt, b.txt), cual("x", a.x, b.x), cual("y", a.y, b.y), cual("z", a.z, b.z),
                                 cual("layer", a.capa, b.capa), cual("t1", a.t1, b.t1), cual("t2", a.t2, b.t2),
                                 cual("t3", a.t3, b.t3), cual("polylines", a.pols, b.pols)})
        if (!r.empty()) return r;
    return {};
}

Foto_Pasos foto_obra() {
    const Trabajo& w = W;
    return foto_de(w.NPuntos, w.PtoNum, w.PtoX, w.PtoY, w.PtoZ, w.PtoCod, w.PtoTxt, w.PtoCapa, w.NTri, w.Tri1, w.Tri2,
                w.Tri3, w.NPol, w.Poli_Datos);
}

Foto_Pasos foto_dibujo(const Dibujo& d) {
    const auto& p = d.Puntos;
    const auto& t = d.Triangulos;
    return foto_de(p.NPuntos, p.PtoNum, p.PtoX, p.PtoY, p.PtoZ, p.PtoCod, p.PtoTxt, p.PtoCapa, t.NTri, t.Tri1, t.Tri2,
                t.Tri3, d.Polilineas.NPol, d.Polilineas.Poli_Datos);
}

// 160 x 128 points 6 apart with some jitter (enough for the pickers to work through their grids),
// numbers and texts of every kind (plain numbers, names, null and empty codes), two layers, two
// triangles per cell and a few polylines.
void obra_pasos(std::mt19937& g) {
    Estado_Reiniciar();
    Dibujo_Base(2);
    Obra_Un_Dibujo();
    std::uniform_real_distribution<double> j(-1, 1);
    const int32_t lado = 160, filas = 128;
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < lado; ++c) {
            const int32_t i = Punto(20 + c * 6 + j(g), 20 + f * 6 + j(g), 1 + (c + f) % 2);
            W.PtoZ[i] = 100 + j(g);
            if (i % 7 == 0) W.PtoNum[i] = QStringLiteral("P%1").arg(i);
            W.PtoCod[i] = i % 3 == 0 ? QStringLiteral("ARB") : i % 3 == 1 ? QString() : QStringLiteral("");
            if (i % 5 == 0) W.PtoTxt[i] = QStringLiteral("nota %1").arg(i);
        }
    Triangulos_Malla(lado, lado - 1, filas - 1);
    Polilinea({1, 2, 3, 23});
    Polilinea({100, 140});
    Polilinea({300, 301, 302, 303, 304});
    Deshacer(-1);
}

int32_t toma_punto(double x, double y) {
    QString l;
    return Pto_Cercano(x, y, l, 0);
}

int32_t punto_por_recorrido(double x, double y) {
    const double t = Caja_Captura_Px;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (x - t < W.PtoX[i] && W.PtoX[i] < x + t && y - t < W.PtoY[i] && W.PtoY[i] < y + t) return i;
    return -1;
}

} // namespace

TEST(Deshacer_Pasos, LoDeshechoEsLoQueGuardabaUnaCopiaEntera) {
    int huecos = 0;
    std::map<std::string, int> deshechos;  // undos of the work each kind of edit made
    for (unsigned semilla : {1u, 2u, 3u, 4u}) {
        std::mt19937 g(semilla);
        obra_pasos(g);
        std::vector<Foto_Pasos> h{foto_obra()};
        std::vector<std::string> ultimo{""};    // the edit that made each entry of h
        size_t cur = 0;
        std::uniform_int_distribution<int> que(0, 99);
        std::uniform_real_distribution<double> ux(10, 990), uy(10, 800);
        Foto_Pasos antes = h[0];
        for (int paso = 0; paso < 160; ++paso) {
            const int q = que(g);
            const auto punto = [&] { return std::uniform_int_distribution<int32_t>(1, W.NPuntos)(g); };
            std::string hecho;
            const auto coord = [&] { return QString::number(ux(g), 'f', 3) + ' ' + QString::number(uy(g), 'f', 3); };
            // Each edit starts with a record of the work unless the ring stands at it already.
            if (q < 14) {
                hecho = "borra uno";
                Pto_Elimina(punto());
            } else if (q < 18) {
                // A name through its command, or the station mark switched: a step of one text.
                hecho = q < 16 ? "renombra" : "estacion";
                Deshacer_Si_Cambia();
                const int32_t k = punto();
                const Trabajo& w = W;
                Guion().entradas = {QStringLiteral("R%1").arg(paso)};
                if (hecho == std::string("renombra")) Pto_Nombre_Editar(w.PtoX[k], w.PtoY[k]);
                else Pto_Permuta_Estacion(w.PtoX[k], w.PtoY[k]);
            } else if (q < 28) {
                hecho = "borra varios";
                Deshacer_Si_Cambia();
                Seleccion.SelPto.Redim(4);
                Seleccion.NSelPto = 4;
                for (int k = 1; k <= 4; ++k) Seleccion.SelPto[k] = punto();
                Sel_elimina(1, 0, 0, 0);
            } else if (q < 36) {
                // A drag: the point follows the cursor through a few places, one undo for all.
                hecho = "arrastra";
                Deshacer_Si_Cambia();
                const int32_t k = punto();
                for (int v = 0, n = 1 + que(g) % 3; v < n; ++v) Punto_Coloca(k, ux(g), uy(g));
                if (que(g) < 30) Punto_Coloca(k, W.PtoX[k], W.PtoY[k], W.PtoZ[k] + 2);
            } else if (q < 40) {
                hecho = "edita";
                Deshacer_Si_Cambia();
                Guion().entradas = {coord() + QStringLiteral(" 7.5 E%1 COD").arg(paso)};
                Punto_Editar(punto());
            } else if (q < 43) {
                hecho = "cota";
                Deshacer_Si_Cambia();
                Guion().entradas = {QStringLiteral("%1").arg(50 + paso)};
                const int32_t k = punto();
                Pto_cercano_COTA(std::as_const(W).PtoX[k], std::as_const(W).PtoY[k]);
            } else if (q < 47) {
                // Written straight into the arrays: the ring copies them whole.
                hecho = "mueve";
                Deshacer_Si_Cambia();
                const int32_t k = punto();
                W.PtoX[k] += 1.5;
            } else if (q < 51) {
                hecho = "inserta";
                Deshacer_Si_Cambia();
                Guion().entradas = {coord() + QStringLiteral(" 3 N%1").arg(paso)};
                QString pregunta;
                Puntos_Insertar(pregunta);
            } else if (q < 55) {
                // Points clicked, and at times the last taken back by the polyline bar's undo.
                hecho = "clics";
                Deshacer_Si_Cambia();
                Inter.Cota_Modo = 0;
                const bool quita = que(g) < 40;
                for (int v = 0, n = 1 + que(g) % 3 + quita; v < n; ++v) Puntos_Crear(ux(g), uy(g), -1);
                if (quita) hecho = "clics y quita", Puntos_Quita_Ultimo();
            } else if (q < 62) {
                // Into the model: a new point, or one of the work, splitting the triangles around it.
                hecho = "en el modelo";
                Deshacer_Si_Cambia();
                int32_t k = que(g) < 50 ? 0 : W.NPuntos;
                MDT_pto_inserta(k, ux(g), uy(g));
            } else if (q < 82) {
                if (cur == 0 || h.size() - 1 - cur >= 8) continue;
                hecho = "deshace";
                ++deshechos[ultimo[cur]];
                Orden_Deshacer(1);
                --cur;
            } else {
                if (cur + 1 >= h.size()) continue;
                hecho = "rehace";
                Orden_Deshacer(2);
                ++cur;
            }
            Foto_Pasos ahora = foto_obra();
            if (hecho != "deshace" && hecho != "rehace") {
                if (diferencia(ahora, h[cur]).empty()) continue;  // nothing changed, no undo level
                h.resize(cur + 1), ultimo.resize(cur + 2);
                h.push_back(ahora);
                ultimo[cur + 1] = hecho;
                ++cur;
                // Kept as a step: the ring stands at the record the step made, the one below hollow.
                if (hecho == "renombra" || hecho == "estacion" || hecho == "clics y quita")
                    EXPECT_TRUE(Deshacer_Estado.Tras_Paso && Deshacer_Estado.Hueco[size_t(Deshacer_Estado.Pos - 1)]) << hecho;
            }
            for (int32_t p = 1; p <= Deshacer_Estado_Datos::kNiveles; ++p) huecos += Deshacer_Estado.Hueco[size_t(p)];
            ASSERT_EQ(diferencia(ahora, h[cur]), "") << "seed " << semilla << " step " << paso << ' ' << hecho;
            // Picks where the step changed something (the places a point left and took, the
            // middles of triangles rewritten), and at random.
            std::vector<std::pair<double, double>> sitios;
            const auto anade_puntos = [&](const Foto_Pasos& a, const Foto_Pasos& b) {
                for (size_t i = 1; i < a.x.size() && sitios.size() < 8; ++i)
                    if (i >= b.x.size() || a.x[i] != b.x[i] || a.y[i] != b.y[i]) sitios.emplace_back(a.x[i], a.y[i]);
            };
            const auto anade_triangulos = [&](const Foto_Pasos& a, const Foto_Pasos& b) {
                for (size_t t = 0; t < a.t1.size() && sitios.size() < 16; ++t) {
                    if (t < b.t1.size() && a.t1[t] == b.t1[t] && a.t2[t] == b.t2[t] && a.t3[t] == b.t3[t]) continue;
                    const size_t v[3] = {size_t(a.t1[t]), size_t(a.t2[t]), size_t(a.t3[t])};
                    if (v[0] < a.x.size() && v[1] < a.x.size() && v[2] < a.x.size())
                        sitios.emplace_back((a.x[v[0]] + a.x[v[1]] + a.x[v[2]]) / 3, (a.y[v[0]] + a.y[v[1]] + a.y[v[2]]) / 3);
                }
            };
            anade_puntos(antes, ahora), anade_puntos(ahora, antes);
            anade_triangulos(ahora, antes);
            for (int k = 0; k < 4; ++k) sitios.emplace_back(ux(g), uy(g));
            for (const auto& [x, y] : sitios) {
                ASSERT_EQ(toma_punto(x, y), punto_por_recorrido(x, y)) << "seed " << semilla << " step " << paso << ' ' << hecho;
                ASSERT_EQ(MDT_tocado(x, y, 0), triangulo_por_recorrido(x, y)) << "seed " << semilla << " step " << paso << ' ' << hecho;
            }
            antes = std::move(ahora);
        }
        // The picks went through the pickers' grids.
        EXPECT_GT(Indices.Puntos.construcciones, 0);
        EXPECT_GT(Indices.Triangulos.construcciones, 0);
        // What a saved file holds is the work as it stands.
        Quiloma_Haz1();
        QByteArray b;
        QString error;
        ASSERT_TRUE(Top_Escribe(Doc, b, error)) << error.toStdString();
        const Top_Lectura l = Top_Lee(b.constData(), b.size());
        ASSERT_TRUE(l.ok);
        // The file keeps an empty code for a null one.
        Foto_Pasos leida = foto_dibujo(l.documento.Dibujos[1]), esperada = h[cur];
        leida.nulos.clear(), esperada.nulos.clear();
        EXPECT_EQ(diferencia(leida, esperada), "") << "seed " << semilla;
    }
    // The steps were kept in place of copies (slots left hollow along the way), and every kind of
    // step was taken and undone.
    EXPECT_GT(huecos, 0);
    for (const char* k : {"arrastra", "edita", "cota", "inserta", "clics", "en el modelo", "renombra", "estacion", "clics y quita"})
        EXPECT_GT(deshechos[k], 0) << k;
}

// The checks a command starts with take a step's edit as sound once what the step rewrote is: a
// triangle or a layer spoilt within a step is still found and repaired.
TEST(Deshacer_Pasos, LasComprobacionesDeUnaOrdenLeenLoQueElPasoToco) {
    std::mt19937 g(7);
    obra_pasos(g);
    Limpieza_Antes_De_Orden();
    const Trabajo& w = W;
    Deshacer_Si_Cambia();
    Punto_Coloca(5, w.PtoX[5] + 1, w.PtoY[5]);
    EXPECT_TRUE(Limpieza_Sana().triangulos);
    EXPECT_TRUE(Limpieza_Sana().capas);
    const int32_t nt = w.NTri;
    {
        Deshacer_Si_Cambia();
        Edicion_En_Paso paso;
        paso.Triangulo(7);
        W.Tri3.Datos_Escritura()[7] = w.Tri1[7];
    }
    EXPECT_FALSE(Limpieza_Sana().triangulos);
    {
        Deshacer_Si_Cambia();
        Edicion_En_Paso paso;
        paso.Punto(9);
        W.PtoCapa.Datos_Escritura()[9] = 99;
    }
    EXPECT_FALSE(Limpieza_Sana().capas);
    Limpieza_Antes_De_Orden();
    EXPECT_EQ(w.NTri, nt - 1);
    EXPECT_EQ(w.PtoCapa[9], w.NCapas);
}

// A point deleted keeps sound triangles and layers sound, and so do its undo and its redo: the
// checks the next command starts with need not read them all. What an undo puts back is read
// all the same: a layer spoilt before the delete comes back with the point and is repaired.
TEST(Deshacer_Pasos, LasComprobacionesSiguenAUnBorradoYASuDeshacer) {
    std::mt19937 g(5);
    obra_pasos(g);
    const Trabajo& w = W;
    Limpieza_Antes_De_Orden();
    const auto sana = [] { return Limpieza_Sana().triangulos && Limpieza_Sana().capas; };
    ASSERT_TRUE(sana());
    const Foto_Pasos antes = foto_obra();
    Pto_Elimina(w.NPuntos / 2);
    EXPECT_TRUE(sana()) << "delete";
    const Foto_Pasos borrado = foto_obra();
    ASSERT_NE(borrado.ntri, antes.ntri);
    Orden_Deshacer(1);
    EXPECT_TRUE(sana()) << "undo";
    EXPECT_EQ(diferencia(foto_obra(), antes), "");
    Orden_Deshacer(2);
    EXPECT_TRUE(sana()) << "redo";
    EXPECT_EQ(diferencia(foto_obra(), borrado), "");
    // The checks then leave the work as it is.
    Limpieza_Antes_De_Orden();
    EXPECT_EQ(diferencia(foto_obra(), borrado), "");

    const int32_t k = 777;
    W.PtoCapa.Datos_Escritura()[k] = 99;
    Pto_Elimina(k);
    Limpieza_Antes_De_Orden();
    ASSERT_TRUE(sana());
    Orden_Deshacer(1);
    EXPECT_EQ(w.PtoCapa[k], 99);
    EXPECT_FALSE(Limpieza_Sana().capas);
    Limpieza_Antes_De_Orden();
    EXPECT_EQ(w.PtoCapa[k], w.NCapas);
}

// A delete closed up in runs on threads gives, forward, the arrays an element-by-element close-up
// gives (texts, null codes, layers, triangle slots and renumbered corners) and, back, the work as
// it was: with runs so short that deleted points and triangles fall on their edges, and in one run.
TEST(Deshacer_Pasos, UnBorradoEnTramosDaLoMismoQueUnoAUno) {
    struct Vuelve {
        size_t desde = Paso_Hilos_Desde, tramo = Paso_Tramo_Fijo;
        ~Vuelve() { Paso_Hilos_Desde = desde, Paso_Tramo_Fijo = tramo; }
    } vuelve;
    std::mt19937 g(11);
    obra_pasos(g);
    const int32_t n = W.NPuntos;
    std::vector<int32_t> muchos;
    for (int32_t i = 3; i <= n; i += 497) muchos.push_back(i);
    const std::vector<std::vector<int32_t>> casos{{1}, {2}, {n / 2}, {n / 2, n / 2 + 1}, {160, 161, 321},
                                                  {n}, {n - 2, n - 1, n}, muchos};
    // The same delete done by hand on copies of the arrays.
    const auto a_mano = [](Foto_Pasos f, const std::vector<int32_t>& borra) {
        const auto fuera = [&](int32_t v) { return std::binary_search(borra.begin(), borra.end(), v); };
        const auto cierra = [&](auto& v) {
            size_t o = 0;
            for (size_t i = 0; i < v.size(); ++i)
                if (!fuera(int32_t(i))) v[o++] = v[i];
            v.resize(o);
        };
        cierra(f.num), cierra(f.cod), cierra(f.nulos), cierra(f.txt), cierra(f.x), cierra(f.y), cierra(f.z), cierra(f.capa);
        std::vector<int32_t> t1, t2, t3;
        const auto nuevo = [&](int32_t v) { return v - int32_t(std::lower_bound(borra.begin(), borra.end(), v) - borra.begin()); };
        for (size_t t = 0; t < f.t1.size(); ++t) {
            if (fuera(f.t1[t]) || fuera(f.t2[t]) || fuera(f.t3[t])) continue;
            t1.push_back(nuevo(f.t1[t])), t2.push_back(nuevo(f.t2[t])), t3.push_back(nuevo(f.t3[t]));
        }
        f.ntri -= int32_t(f.t1.size() - t1.size());
        f.t1 = t1, f.t2 = t2, f.t3 = t3;
        f.n -= int32_t(borra.size());
        return f;
    };
    for (const auto& [desde, tramo] : std::vector<std::pair<size_t, size_t>>{{0, 7}, {0, 64}, {SIZE_MAX, 0}}) {
        Paso_Hilos_Desde = desde, Paso_Tramo_Fijo = tramo;
        for (const auto& borra : casos) {
            const std::string que = "runs " + std::to_string(tramo) + ", first " + std::to_string(borra.front()) +
                                    ", " + std::to_string(borra.size()) + " points";
            const Foto_Pasos antes = foto_obra();
            Paso_Puntos p;
            ASSERT_TRUE(Paso_De_Borrado(W, borra, p)) << que;
            Paso_Aplica(p, W, true);
            const Foto_Pasos esperado = a_mano(antes, borra);
            EXPECT_EQ(foto_obra(), esperado) << que << ": " << diferencia(foto_obra(), esperado);
            Paso_Aplica(p, W, false);
            EXPECT_EQ(foto_obra(), antes) << que << " back: " << diferencia(foto_obra(), antes);
        }
    }
}
