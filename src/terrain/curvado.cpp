#include "terrain/curvado.h"

#include "work/sel_indices.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "terrain/curvado_motor.h"
#include "work/mdt_estado.h"
#include "view/mdt_extremos.h"
#include "work/mdt_opciones.h"
#include "view/terreno_vista.h"
#include "view/pinta_curvado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/redibujo_zona_curvas.h"
#include "work/vista.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// The last set computed and what it came from. The copies of the arrays share their storage until
// either side is written, so checking them is cheap; they are let go of before an edit in place
// (Curvado_Cache_Suelta), and the own copies of the model, shared with nothing, then tell what the
// edit changed, so that the set is brought up to date by tracing again only the lines it touched.
struct Curvado_Cache {
    Arreglo<double> X, Y, Z;
    Arreglo<int32_t> T1, T2, T3;
    std::vector<double> PX, PY, PZ;
    std::vector<int32_t> Q1, Q2, Q3;
    int32_t NTri = -2, NPuntos = -1;
    double Finas = 0, Maestras = 0;
    Curvado_Datos Resultado;
    std::vector<Traza_Curvado> Trazas;     // line i + 1 of the set is made of Trazas[i]
    bool Valido = false;
};
Curvado_Cache cache;
const Reinicio_Registrado cache_reinicio{[] { cache = Curvado_Cache{}; }};

// More changed points than this are not worth an update: the set is computed whole.
constexpr size_t Cambios_Tope = 4096;

template <class T>
std::vector<T> propia(const Arreglo<T>& a) {
    const auto d = a.Datos();
    return std::vector<T>(d.begin(), d.end());
}

template <class T>
bool igual(const std::vector<T>& v, const Arreglo<T>& a) {
    const auto d = a.Datos();
    return v.size() == d.size() && std::equal(v.begin(), v.end(), d.begin());
}

bool cache_vale(double ef, double em) {
    Trabajo& w = W;
    return cache.Valido && cache.NTri == w.NTri && cache.NPuntos == w.NPuntos && cache.Finas == ef &&
           cache.Maestras == em && Copia_Vigente(cache.T1, w.Tri1) && Copia_Vigente(cache.T2, w.Tri2) &&
           Copia_Vigente(cache.T3, w.Tri3) && Copia_Vigente(cache.X, w.PtoX) && Copia_Vigente(cache.Y, w.PtoY) &&
           Copia_Vigente(cache.Z, w.PtoZ);
}

// The model's arrays as the set now stands for them.
void cache_modelo() {
    const Trabajo& w = W;
    cache.X = w.PtoX, cache.Y = w.PtoY, cache.Z = w.PtoZ;
    cache.T1 = w.Tri1, cache.T2 = w.Tri2, cache.T3 = w.Tri3;
    cache.NTri = w.NTri, cache.NPuntos = w.NPuntos;
}

void cache_guarda(double ef, double em, const Curvado_Datos& d, std::vector<Traza_Curvado> trazas) {
    const Trabajo& w = W;
    cache_modelo();
    cache.PX = propia(w.PtoX), cache.PY = propia(w.PtoY), cache.PZ = propia(w.PtoZ);
    cache.Q1 = propia(w.Tri1), cache.Q2 = propia(w.Tri2), cache.Q3 = propia(w.Tri3);
    cache.Finas = ef, cache.Maestras = em;
    cache.Resultado = d;
    cache.Trazas = std::move(trazas);
    cache.Valido = true;
}

// The kept set brought up to the model after an edit of a few of its points (moved, edited or
// appended; the triangles as they were): false when the model is not such an edit of the one the
// set came from.
bool cache_actualiza(double ef, double em) {
    const Trabajo& w = W;
    if (!cache.Valido || cache.Finas != ef || cache.Maestras != em || cache.NTri != w.NTri ||
        cache.Trazas.size() != size_t(std::max(cache.Resultado.NCurvas, 0)) || !igual(cache.Q1, w.Tri1) ||
        !igual(cache.Q2, w.Tri2) || !igual(cache.Q3, w.Tri3))
        return false;
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
    const size_t n0 = cache.PX.size();
    if (cache.PY.size() != n0 || cache.PZ.size() != n0 || X.size() < n0 || Y.size() != X.size() || Z.size() != X.size())
        return false;
    if (X.size() - n0 > Cambios_Tope) return false;
    std::vector<int32_t> cambiados;
    // Compared as bits: a height that is not a number is a change only when it was changed.
    auto distinto = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) != 0; };
    for (size_t i = 0; i < n0; ++i)
        if (distinto(cache.PX[i], X[i]) || distinto(cache.PY[i], Y[i]) || distinto(cache.PZ[i], Z[i])) {
            if (cambiados.size() >= Cambios_Tope) return false;
            cambiados.push_back(int32_t(i));
        }
    for (size_t i = n0; i < X.size(); ++i) cambiados.push_back(int32_t(i));
    // The model the set came from (an undo back to it): the set stays the one it is.
    if (cambiados.empty()) {
        cache_modelo();
        return true;
    }
    const Modelo_Curvado m{X, Y, Z, w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos(), w.NTri};
    Curvado_Cambio c;
    if (!Curvado_Actualiza(m, ef, em, cambiados, cache.Trazas, c)) return false;
    const auto viejas = cache.Resultado.Curvas.Datos();
    // Where the lines changed: a line traced again goes through the same vertices as before except
    // in the triangles with a corner among the points changed, so the segments there, of the lines
    // traced and of those they replace, are all that differs.
    Caja_Mundo donde;
    {
        const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
        const auto cambiado = [&](int32_t t) {
            if (t < 0 || size_t(t) >= t1.size() || size_t(t) >= t2.size() || size_t(t) >= t3.size()) return true;
            for (const int32_t v : {t1[size_t(t)], t2[size_t(t)], t3[size_t(t)]})
                if (std::binary_search(cambiados.begin(), cambiados.end(), v)) return true;
            return false;
        };
        const auto segmentos = [&](std::span<const int32_t> tris, std::span<const Vertice_3D> vs) {
            for (size_t s = 0; s < tris.size(); ++s)
                if (cambiado(tris[s])) {
                    if (s + 1 >= vs.size()) return donde.Pon(NAN, NAN);
                    donde.Pon(vs[s].X, vs[s].Y), donde.Pon(vs[s + 1].X, vs[s + 1].Y);
                }
        };
        for (const Linea_Curvado& l : c.Nuevas) segmentos(l.Triangulos, l.Vertices);
        std::vector<char> queda(cache.Trazas.size(), 0);
        for (const int32_t k : c.Orden)
            if (k >= 0 && size_t(k) < queda.size()) queda[size_t(k)] = 1;
        for (size_t k = 0; k < queda.size(); ++k)
            if (!queda[k]) {
                if (k + 1 >= viejas.size()) return false;
                segmentos(cache.Trazas[k].Triangulos, viejas[k + 1].Vertices.Datos());
            }
    }
    // Lines kept share their vertices with the set before; the others are made anew.
    Curvado_Datos d;
    d.Ajustes = cache.Resultado.Ajustes;
    d.NCurvas = int32_t(c.Orden.size());
    d.Curvas.Redim(d.NCurvas);
    std::vector<Traza_Curvado> trazas(c.Orden.size());
    {
        auto o = d.Curvas.Datos_Escritura();
        for (size_t i = 0; i < c.Orden.size(); ++i) {
            const int32_t k = c.Orden[i];
            if (k >= 0) {
                if (size_t(k) + 1 >= viejas.size()) return false;
                o[i + 1] = viejas[size_t(k) + 1];
                trazas[i] = std::move(cache.Trazas[size_t(k)]);
            } else {
                Linea_Curvado& l = c.Nuevas[size_t(-1 - k)];
                Curvado_Linea_A_Curva(l, o[i + 1]);
                trazas[i] = {l.Nivel, std::move(l.Triangulos)};
            }
        }
    }
    cache_modelo();
    for (const int32_t i : cambiados) {
        if (size_t(i) < n0) cache.PX[size_t(i)] = X[size_t(i)], cache.PY[size_t(i)] = Y[size_t(i)], cache.PZ[size_t(i)] = Z[size_t(i)];
    }
    for (size_t i = n0; i < X.size(); ++i) cache.PX.push_back(X[i]), cache.PY.push_back(Y[i]), cache.PZ.push_back(Z[i]);
    const Curvado_Datos antes = std::exchange(cache.Resultado, d);
    cache.Trazas = std::move(trazas);
    Zona_Curvas_Cambia(antes.Curvas, antes.NCurvas, d.Curvas, d.NCurvas, donde);
    return true;
}

// The set of the model for these intervals: the one kept when nothing changed, the kept one
// brought up to date after a small edit, else computed (and kept). False when the run was aborted.
bool conjunto(double ef, double em, Curvado_Datos& r, const std::function<bool()>& abortar = {},
              const std::function<void(int)>& avance = {}) {
    const Trabajo& w = W;
    if (cache_vale(ef, em) || cache_actualiza(ef, em)) {
        r = cache.Resultado;
        return true;
    }
    const Modelo_Curvado m{w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), w.Tri1.Datos(), w.Tri2.Datos(),
                           w.Tri3.Datos(), w.NTri};
    bool abortado = false;
    auto lineas = Curvado_Calcula(m, ef, em, abortar, &abortado, avance);
    if (abortado) return false;
    Curvado_A_Datos(lineas, r);
    r.Ajustes = w.Curvado_Datos.Ajustes;
    std::vector<Traza_Curvado> trazas(lineas.size());
    for (size_t i = 0; i < lineas.size(); ++i) trazas[i] = {lineas[i].Nivel, std::move(lineas[i].Triangulos)};
    cache_guarda(ef, em, r, std::move(trazas));
    return true;
}

// The engine's parameters: the intervals and colours to use, asked for in a dialog when `pregunta` is set.
// False when the user cancelled the dialog.
bool parametros(bool pregunta, double& ef, double& em, int32_t& cf, int32_t& cm) {
    if (!pregunta) {
        // Without asking, an interval never set is the one the traced contours are drawn with
        // and the dialog proposes, so a drawing showing contours can always store them.
        if (ef == 0) ef = 1.0;
        if (em == 0) em = 5.0;
        return true;
    }
    const auto& v = W.Vista_Estado;
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Curvado:"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Cota máxima"), Formato_Num(v.ZMax, 3));
    d.Anade_Campo(campo::Valor, QStringLiteral("Cota mínima"), Formato_Num(v.ZMin, 3));
    const int f1 = d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia finas"), Formato_Num(ef == 0 ? 1.0 : ef, 3));
    const int f2 = d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia maestras"), Formato_Num(em == 0 ? 5.0 : em, 3));
    const int f3 = d.Anade_Campo(campo::Color, QStringLiteral("Color finas"), QString::number(cf == 0 ? 48383 : cf));
    const int f4 = d.Anade_Campo(campo::Color, QStringLiteral("Color maestras"), QString::number(cm == 0 ? 12631232 : cm));
    d.Mostrar();
    if (d.Cancelado()) return false;
    ef = Val_Punto(d.Lee(f1));
    em = Val_Punto(d.Lee(f2));
    cf = int32_t(Val_Punto(d.Lee(f3)));
    cm = int32_t(Val_Punto(d.Lee(f4)));
    return true;
}

} // namespace

void Curvado_Cache_Vacia() { cache = Curvado_Cache{}; }

void Curvado_Cache_Suelta() {
    cache.X = {}, cache.Y = {}, cache.Z = {};
    cache.T1 = {}, cache.T2 = {}, cache.T3 = {};
}

void Calcula_Curvado(int16_t bandera) {
    Trabajo& w = W;
    if (bandera == 0 && !Hay_Triangulos(w)) return;
    if (Hay_MDT(QStringLiteral("Curvado:")) == 0 || !Hay_Triangulos(w)) return;
    auto& t = w.Ver_Flags.Terreno;
    int32_t& estado = MDT_Estado.Proceso_Calculo;
    bool abierto = false;
    // What the picture shows now: the same set shown the same way needs no redraw (an export
    // that only counts the contours, a second run with the same intervals).
    const Curvado_Datos mostrado = w.Curvado_Datos;
    const Bloque_Terreno terreno = t;
    const bool ok = Guarda_Procedimiento_Literal([] { return QStringLiteral("Calcula curvado en - Error nº "); }, [&] {
        estado = calculo::Curvado;
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = 2;
        MaxMin_MDT();
        double ef = t.Equidistancia_Finas, em = t.Equidistancia_Maestras;
        int32_t cf = t.Color_Finas, cm = t.Color_Maestras;
        // Given up or refused, the command leaves the display as it found it.
        if (!parametros(bandera == -1, ef, em, cf, cm)) {
            t = terreno;
            estado = 0;
            return;
        }
        if (!(ef > 0) || !(em > 0)) {
            MsgBox(QStringLiteral("La equidistancia debe ser mayor de 0.000"), msg::Critico, QStringLiteral("Curvado"));
            t = terreno;
            estado = 0;
            return;
        }
        t.Equidistancia_Finas = ef, t.Equidistancia_Maestras = em, t.Color_Finas = cf, t.Color_Maestras = cm;
        // Unasked (a work being opened), an interval that would cut the model into more pieces
        // than any screen shows is not worked out: the lines stay as they were read. A set kept
        // for the model, as it is or brought up to date, came from a run that was worked out.
        if (bandera != -1 && !cache_vale(ef, em) && !cache_actualiza(ef, em)) {
            const Modelo_Curvado m{w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), w.Tri1.Datos(),
                                   w.Tri2.Datos(), w.Tri3.Datos(), w.NTri};
            if (Curvado_Segmentos(m, ef) > Curvado_Segmentos_Tope(w.NTri)) {
                estado = 0;
                return;
            }
        }
        Borra_Curvado();
        Inicia(QStringLiteral("Calculando curvado..."));
        abierto = true;
        Ventana().Etiqueta_XYZ_Pon(2, QString());
        Cede_Ya();
        const int64_t t0 = Reloj_Ms();
        MDT_Abortar_Pon(QStringLiteral("No"));
        // The bar goes from 0 to 100 as the engine tells its share of the work done.
        Ventana().Progreso_Rango(0, 100);
        Barra_Progreso_Valor(0);
        Curvado_Datos r;
        const bool abortado = !conjunto(
            ef, em, r,
            [] {
                Cede();
                return MDT_Abortar_Pedido();
            },
            [](int hecho) {
                Barra_Progreso_Valor(hecho);
                Cede();
            });
        const double seg = double(Reloj_Ms() - t0) / 1000.0;
        if (!abortado) {
            r.Ajustes = w.Curvado_Datos.Ajustes;
            r.Ajustes.Equidistancia_Finas = ef, r.Ajustes.Equidistancia_Maestras = em;
            r.Ajustes.Color_Finas = cf, r.Ajustes.Color_Maestras = cm;
            w.Curvado_Datos = r;
        }
        estado = 0;
        if (w.Curvado_Datos.NCurvas > 0) {
            if (bandera == -1) t.Curvas_Ver = 1;
            t.Curvas_Metodo = 2;
            const auto& a = w.Curvado_Datos.Ajustes;
            t.Color_Finas = a.Color_Finas, t.Color_Maestras = a.Color_Maestras;
            t.Equidistancia_Finas = a.Equidistancia_Finas, t.Equidistancia_Maestras = a.Equidistancia_Maestras;
            Terreno_Vista.NCurvas_Mostradas = w.Curvado_Datos.NCurvas;
        }
        const int32_t visto = t.Curvas_Ver;
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = 2;
        Ventana().Puntero_Pon(0);
        const bool igual = w.Curvado_Datos == mostrado && t == terreno;
        if (!igual && visto == 1) Dibuja_1(0);
        else if (!igual) Curvado_Dibuja_Lineas(Pic_Dibujo());
        Termina();
        abierto = false;
        Ventana().Etiqueta_XYZ_Pon(2, QStringLiteral("Curvado= ") + Formato_Num(seg, 2) + QStringLiteral(" s"));
    });
    if (!ok) {
        estado = 0;
        if (abierto) Termina();
    }
}

void Curvado_Calcula_Orden() { Calcula_Curvado(-1); }

void Curvado_Elimina() {
    Salta_Fallo([] {
        const int32_t n = W.Curvado_Datos.NCurvas;
        if (n != 0) {
            const int r = MsgBox(QStringLiteral("¿Quieres eliminar  ") + QString::number(n) + QStringLiteral(" curvas existentes?"),
                                 msg::SiNoCancelar | msg::Critico, QStringLiteral("Eliminar curvado:"));
            if (r == msg::RespSi) {
                Borra_Curvado();
                Dibuja(0, 0);
            }
        } else {
            MsgBox(QStringLiteral("No hay curvado creado"), msg::Critico, QStringLiteral("Curvado"));
        }
    });
}

void Curvado_Calcula_y_Dibuja(int32_t) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    Guarda_Procedimiento(QStringLiteral("Calcula curvado y dibuja"), [&] {
        Ventana().Puntero_Pon(11);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Dibujando curvado..."));
        MDT_Estado.Proceso_Calculo = calculo::Curvado;
        Terreno_Vista.Curva_Resaltada = 0;
        const auto& t = w.Ver_Flags.Terreno;
        const double ef = t.Equidistancia_Finas, em = t.Equidistancia_Maestras;
        Curvado_Datos r;
        conjunto(ef, em, r);
        w.Curvado_Datos = r;
    });
    MDT_Estado.Proceso_Calculo = 0;
    Ventana().Puntero_Pon(0);
}

void Mdt_Parametros_Curvado() {
    Guarda_Procedimiento(QStringLiteral("Mdt_Parametros_Curvado"), [] {
        const auto& t = W.Ver_Flags.Terreno;
        double ef = t.Equidistancia_Finas, em = t.Equidistancia_Maestras;
        int32_t cf = t.Color_Finas, cm = t.Color_Maestras;
        parametros(true, ef, em, cf, cm);
    });
}

void Curvado_Repone() {
    Trabajo& w = W;
    if (w.Curvado_Datos.NCurvas > 0 || !Hay_Triangulos(w)) return;
    Salta_Fallo([&] {
        const auto& t = w.Ver_Flags.Terreno;
        double ef = t.Equidistancia_Finas, em = t.Equidistancia_Maestras;
        int32_t cf = 0, cm = 0;
        parametros(false, ef, em, cf, cm);
        if (!(ef > 0) || !(em > 0)) return;
        Curvado_Datos r;
        // The set kept, as it is or brought up to date, costs next to nothing; a whole run only
        // where a screen can show what it gives, as when a work is opened.
        if (!cache_vale(ef, em) && !cache_actualiza(ef, em)) {
            const Modelo_Curvado m = Modelo_De(w);
            if (Curvado_Segmentos(m, ef) > Curvado_Segmentos_Tope(w.NTri)) return;
        }
        if (!conjunto(ef, em, r)) return;
        // The settings as a silent run of the contour command leaves them.
        r.Ajustes = w.Curvado_Datos.Ajustes;
        r.Ajustes.Equidistancia_Finas = ef, r.Ajustes.Equidistancia_Maestras = em;
        r.Ajustes.Color_Finas = t.Color_Finas, r.Ajustes.Color_Maestras = t.Color_Maestras;
        w.Curvado_Datos = r;
    });
}

void Curvado_Al_Cargar(int32_t ncurvas_registro) {
    // What the painters counted belongs to the drawing shown before: a drawing whose contours are
    // not drawn (a model shown without them) would keep another work's count on the panel.
    Curvado_Nada_Mostrado();
    if (ncurvas_registro > 0 || W.Curvado_Datos.NCurvas > 0) Calcula_Curvado(0);
}

} // namespace qlm
