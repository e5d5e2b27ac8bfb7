/*
 * Keeps the state of the profile window in Perfil_Barra and drives the installed IPerfil_Ventana
 * from it. CargaBarra loads the placement if needed, fits it to the owner and shows the window.
 * Perfil_Mete and Perfil_Mete0 copy a profile in, size the picture, draw it and then ask the
 * widget to refresh. Resizes, mouse moves, buttons and keys come back through the event functions,
 * which change the same state or pass a key or a plan point on to the owner. Perfil_Cierra stores
 * the placement and ends the loaded state.
 */
#include "road/perfil_ventana.h"

#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/posicion.h"
#include "road/perfil_barra.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

IPerfil_Ventana Nula;
// Never null: it starts at the do-nothing window, and Perfil_Ventana_Pon(nullptr) puts it back
// there, so callers use Perfil_Ventana() without a check.
IPerfil_Ventana* Actual = &Nula;

const QString Grupo_Perfil = QStringLiteral("PERFIL");
const QString Sub_Perfil = QStringLiteral("Pos");

// The twip constants of the window at 15 twips a pixel.
constexpr int Margen_Dueno = 333;        // 5000
constexpr int Izquierda_Minima = 67;     // 1000
constexpr int Ancho_Minimo = 233;        // 3500
constexpr int Alto_Bajo_Barra = 100;     // 1500
constexpr int Alto_Repuesto = 167;       // 2500

// The model's placement seen as a window for the placement store.
class Forma_Barra : public Forma_Ventana {
public:
    int Estado() const override { return Perfil_Barra.Estado; }
    void Maximiza() override { Perfil_Barra.Estado = 2; }
    int Top() const override { return Perfil_Barra.Top; }
    int Left() const override { return Perfil_Barra.Left; }
    int Width() const override { return Perfil_Barra.Width; }
    int Height() const override { return Perfil_Barra.Height; }
    void Pon_Top(int v) override { Perfil_Barra.Top = v; }
    void Pon_Left(int v) override { Perfil_Barra.Left = v; }
    void Pon_Width(int v) override { Perfil_Barra.Width = v; }
    void Pon_Height(int v) override { Perfil_Barra.Height = v; }
};

// Loading: placement from the settings, colour mode 3.
void form_load() {
    Guarda_Procedimiento(QStringLiteral("P-Form_Load  "), [] {
        // The adapter has no data of its own: what the placement store sets goes straight into
        // Perfil_Barra, and no widget moves until Muestra.
        Forma_Barra f;
        Form_Posicion_Lee(f, Grupo_Perfil, Sub_Perfil, 133, 67, 533, 267);
        // Never closed before: the window opens over the drawing, clear of the menus and bars.
        if (Ajuste_Lee(Grupo_Perfil, Sub_Perfil, QStringLiteral("Top"), QString()).isEmpty())
            Perfil_Ventana().Lugar_Inicial(Perfil_Barra.Top, Perfil_Barra.Left);
        // Set at each load, so a colour mode picked with the button lasts while the window is
        // hidden but not after it is closed.
        Perfil_Barra.Modo_Color = 3;
        Perfil_Barra.Cargada = true;
    });
}

// The picture under the bar fills the rest of the window.
void resize1() {
    Guarda_Procedimiento(QStringLiteral("P-Resize1"), [] {
        auto& B = Perfil_Barra;
        // With the 74 pixel bar, a height below 174 becomes 74 + 167 = 241. That value passes the
        // test itself, so a second call changes nothing.
        if (B.Height - Alto_Bajo_Barra < B.Alto_Barra) B.Height = B.Alto_Barra + Alto_Repuesto;
        B.Panel.Redimensiona(std::max(1, B.Width), std::max(1, B.Height - B.Alto_Barra));
    });
}

// Takes the profile and its ends; the picture is laid out again.
void toma(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x1, double y1, double x2, double y2,
          int32_t pol) {
    auto& B = Perfil_Barra;
    // The count is cut to the shorter array and never goes negative: n = 10 with d up to 8 and z
    // up to 9 keeps 8 points.
    B.Ct1 = std::max(0, std::min({n, d.Limite_Superior(), z.Limite_Superior()}));
    B.dx1.Redim(B.Ct1);
    B.Ze1.Redim(B.Ct1);
    for (int32_t i = 1; i <= B.Ct1; ++i) {
        B.dx1[i] = d[i];
        B.Ze1[i] = z[i];
    }
    if (B.Ct1 == 0) {
        B.dx1.Erase();
        B.Ze1.Erase();
    }
    B.X1a = x1;
    B.Y1a = y1;
    B.X2A = x2;
    B.Y2A = y2;
    B.Polia = pol;
    // The picture must have its size before the caller draws, because toma itself draws nothing.
    resize1();
}

} // namespace

IPerfil_Ventana& Perfil_Ventana() { return *Actual; }
void Perfil_Ventana_Pon(IPerfil_Ventana* v) { Actual = v ? v : &Nula; }

// The order matters: the upper limits come first and can push a value below zero when the owner is
// small, and the later tests catch that. In an owner 300 wide, left = 100 becomes -33 and then 67.
// In one of 1600 x 1000 the limits are left 1267 and top 667.
void Perfil_Coloca(int ancho, int alto, int& top, int& left) {
    if (top > alto - Margen_Dueno) top = alto - Margen_Dueno;
    if (left > ancho - Margen_Dueno) left = ancho - Margen_Dueno;
    if (alto + top < Margen_Dueno) top = Margen_Dueno;
    if (left < 0) left = Izquierda_Minima;
}

void CargaBarra() {
    Guarda_Procedimiento(QStringLiteral("P-CargaBarra"), [] {
        auto& B = Perfil_Barra;
        // A window that was only hidden is still loaded, so it keeps its present placement instead
        // of reading the stored one again.
        if (!B.Cargada) form_load();
        int ancho = 0, alto = 0;
        Perfil_Ventana().Dueno_Tamano(ancho, alto);
        B.Visible = true;
        Perfil_Coloca(ancho, alto, B.Top, B.Left);
        Perfil_Ventana().Muestra();
    });
}

void Perfil_Barra_Oculta() {
    Perfil_Barra.Visible = false;
    Perfil_Ventana().Oculta();
}

// Perfil_Cierra goes first, while the placement is still held as loaded. It clears Cargada, so a
// further Perfil_Cierra reported by the closing widget does not store the placement twice.
void descargaBarra() {
    if (!Perfil_Barra.Cargada && !Perfil_Barra.Visible) return;
    Perfil_Cierra();
    Perfil_Ventana().Descarga();
}

void Perfil_Cierra() {
    Guarda_Procedimiento(QStringLiteral("P-Form_Unload"), [] {
        auto& B = Perfil_Barra;
        // Without this test, closing a window that was never loaded would store the default
        // placement over the user's own.
        if (B.Cargada) {
            Forma_Barra f;
            Form_Posicion_Guarda(f, Grupo_Perfil, Sub_Perfil);
        }
        B.Cargada = false;
        B.Visible = false;
        B.Lectura.Visible = false;
    });
    BPf_Cierra();
}

Picture& Perfil_Panel() { return Perfil_Barra.Panel; }

// Only stores the band points; nothing is drawn or refreshed until a later call does so.
void Perfil_Anade(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& dis, const Arreglo<double>& cota,
                  const Arreglo<double>& ach) {
    Guarda_Procedimiento(QStringLiteral("P-Añade"), [&] {
        auto& B = Perfil_Barra;
        B.Puntos = n;
        B.nP1 = indices;
        B.Dis = dis;
        B.Cota = cota;
        B.Ach = ach;
    });
}

void Perfil_Mete(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x1, double y1, double x2,
                 double y2, int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("P-Mete"), [&] {
        toma(n, d, z, x1, y1, x2, y2, pol);
        Perfil_Dibuja();
        Perfil_Ventana().Refresca();
    });
}

void Perfil_Mete0(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x1, double y1, double x2,
                  double y2, int32_t pol, Perfil_Datos&) {
    Guarda_Procedimiento(QStringLiteral("P-Mete"), [&] {
        toma(n, d, z, x1, y1, x2, y2, pol);
        Perfil_Dibuja1();
        Perfil_Ventana().Refresca();
    });
}

void Perfil_Form_Resize(int w, int h) {
    Guarda_Procedimiento(QStringLiteral("P-Form_Resize"), [&] {
        auto& B = Perfil_Barra;
        // The width is raised to its minimum first, then the height is tested as in resize1: h =
        // 150 becomes 241, which leaves a picture 167 high under a 74 pixel bar.
        B.Width = std::max(w, Ancho_Minimo);
        B.Height = h;
        if (B.Height - Alto_Bajo_Barra < B.Alto_Barra) B.Height = B.Alto_Barra + Alto_Repuesto;
        B.Panel.Redimensiona(std::max(1, B.Width), std::max(1, B.Height - B.Alto_Barra));
        Perfil_Dibuja();
        Perfil_Ventana().Refresca();
    });
}

// Needs distances that do not decrease, because it searches by halves. Outside the profile it
// gives the first or last elevation, and 0 without points. For d = 0, 10, 20 and z = 100, 102,
// 101, x = 15 finds i = 3 and gives 102 + 5 * (-1) / 10 = 101.5.
double Perfil_Z_en_D(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x) {
    n = std::min({n, d.Limite_Superior(), z.Limite_Superior()});
    if (n < 1) return 0;
    if (n == 1 || x <= d[1]) return z[1];
    if (x >= d[n]) return z[n];
    const auto D = d.Datos();
    // The search skips element 0, which is no vertex. It stops at the first distance greater than
    // x, so where two vertices share a distance the later one counts.
    const int32_t i = int32_t(std::upper_bound(D.begin() + 1, D.begin() + n + 1, x) - D.begin());
    const double d1 = d[i - 1], d2 = d[i];
    if (d2 == d1) return z[i];
    return z[i - 1] + (x - d1) * (z[i] - z[i - 1]) / (d2 - d1);
}

void Perfil_Raton(double x) {
    Guarda_Procedimiento(QStringLiteral("DPerf_MouseMove"), [&] {
        auto& B = Perfil_Barra;
        if (B.dx1.Limite_Superior() < 1 || B.Ct1 < 1) return;
        // A pointer outside the profile reads its nearest end; the test above ensures there is at
        // least one point to clamp to.
        x = std::clamp(x, B.dx1[1], B.dx1[std::min(B.Ct1, B.dx1.Limite_Superior())]);
        // The elevation is taken 0.01 further on than the distance shown; past the last point
        // Perfil_Z_en_D still gives the last elevation.
        const double z = Perfil_Z_en_D(B.Ct1, B.dx1, B.Ze1, x + 0.01);
        auto& L = B.Lectura;
        L.Visible = true;
        L.X = x;
        L.Z = z;
        L.Arriba = B.Marco_Sup;
        L.Abajo = B.Marco_Inf;
        L.Cota = QStringLiteral(" ") + Formato_Num(z, 3) + QStringLiteral(" ");
        L.Dist = QStringLiteral(" ") + Formato_Num(x, 3) + QStringLiteral(" ");
        Perfil_Ventana().Refresca();
        const QString texto = Formato_Num(x, 3) + QStringLiteral(" , ") + Formato_Num(z, 3);
        if (B.Polia != 0) {
            double xo = x, cota = z;
            QString t = texto;
            int32_t pol = B.Polia;
            Bpf_PintaLong(xo, cota, t, pol);
            return;
        }
        double a = 0, dist = 0, xp = 0, yp = 0;
        // For a straight line the plan point lies x along the direction from the first end to the
        // second: from (0, 0) to (30, 40), x = 25 gives (15, 20).
        Azimut_Distancia(B.X1a, B.Y1a, B.X2A, B.Y2A, a, dist);
        Punto_Polar(B.X1a, B.Y1a, a, x, xp, yp);
        QString t = texto;
        Bpf_PintaPerf(xp, yp, t);
    });
}

void Perfil_Boton(int indice) {
    Guarda_Procedimiento(QStringLiteral("IcoN1_Tocado"), [&] {
        static const char* claves[5] = {"DXF", "NPKZ", "Long", "Trans", "Planta"};
        if (indice >= 0 && indice <= 4) {
            QString clave = QString::fromLatin1(claves[indice]);
            BPf_Tool(clave);
            return;
        }
        if (indice == 5) {
            auto& B = Perfil_Barra;
            if (++B.Modo_Color > 5) B.Modo_Color = 1;
            Perfil_Dibuja();
            Perfil_Ventana().Refresca();
        }
    });
}

// Code 27 is Esc; other keys leave both the setting and the running process alone.
void Perfil_Tecla(int ascii) {
    if (ascii != 27) return;
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Control"), QStringLiteral("Abortarlo"), QStringLiteral("Si"));
    Proceso_Esc();
}

} // namespace qlm
