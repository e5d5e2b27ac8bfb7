#include "model/poli_barra.h"
#include "work/orden_servicios.h"
#include "view/puntos_en_paso.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "model/polilinea_anade.h"
#include "model/puntos_campos.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/mdt_tocado.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/redibujo_zona.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

int32_t& pol_en_curso() { return Inter.Pol_Vertice_Nuevo; }

// Every point made for polyline p carries in its second text the mark "<p>P" (12P for polyline
// 12); only such a point may be taken back while that polyline is drawn.
QString barra_marca(int32_t p) { return QString::number(p) + u'P'; }

void barra_marca_pon(int32_t k, int32_t p) { W.PtoTxt[k] = barra_marca(p); }

bool barra_marcado(int32_t k) {
    const Trabajo& w = W;
    return pol_en_curso() != 0 && k >= 1 && k <= w.PtoTxt.Limite_Superior() && w.PtoTxt[k] == barra_marca(pol_en_curso());
}

void barra_capa_actual() {
    if (W.CapaActual == 0 || W.CapaActual > W.NCapas) W.CapaActual = int16_t(W.NCapas);
}

void barra_error_base() {
    MsgBox(QStringLiteral("ERROR:La polilínea tiene que tener un vertice inicial "), msg::Critico,
           QStringLiteral("Polilínea unir secuencialmente:"));
}

IBarra_Poli_Ventana*& bpol_instalada() {
    static IBarra_Poli_Ventana* v = nullptr;
    return v;
}

} // namespace

IBarra_Poli_Ventana& BPol() {
    static IBarra_Poli_Ventana nula;
    IBarra_Poli_Ventana* v = bpol_instalada();
    return v ? *v : nula;
}

void BPol_Pon(IBarra_Poli_Ventana* v) { bpol_instalada() = v; }

void Barra_Poli_Termina() {
    Barra_Poli.Vertice_Secuencial = 0;
}

void Polilinea_Inacabada_Quita() {
    const auto& I = Inter;
    const int32_t p = pol_en_curso();
    if (p < 1 || I.Modo_Entrada_Puntos != -1 || I.Punto_Crea_Modo != -1) return;
    const Trabajo& w = W;
    if (p <= w.NPol && p <= w.Poli_Datos.Limite_Superior() && w.Poli_Datos[p].NVertices >= 2) return;
    if (p == w.NPol && p <= w.Poli_Datos.Limite_Superior()) {
        W.NPol = p - 1;
        W.Poli_Datos.Redim_Preserve(W.NPol);
    }
    // The point its first click made is the last one, with its mark (a click on a point made
    // none). It goes within the step of the clicks that made it, though the record of a command
    // begun since (which ends this one) closed it: undoing that command does not bring it back.
    if (I.Pto1_Indice != W.NPuntos || !barra_marcado(W.NPuntos)) return;
    Deshacer_Paso_Retoma([] { Puntos_Quita_Ultimo(); });
}

void Puntos_Crear(double x, double y, int16_t) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Puntos crear  - Error nº "); }, [&] {
        auto& I = Inter;
        double z = 0;
        if (I.Cota_Modo == 1) {
            z = I.Cota_Puntos_Crear;
        } else if (I.Cota_Modo == 2) {
            z = Ext_Pide_Numero2(I.Cota_Puntos_Crear, QStringLiteral("Cota del punto a crear:"), 3);
            I.Cota_Puntos_Crear = z;
        } else if (I.Cota_Modo == 3) {
            int16_t sin = 0;
            z = MDT_Cota_Punto(x, y, sin);
            if (sin == -1) z = 0;
        }
        if (W.NPuntos == 0) W.Ver_Flags.Puntos_Ver() = 1;
        barra_capa_actual();
        if (W.CapaActual >= 1 && W.Capa_Datos[W.CapaActual].Activa != -1) W.Capa_Datos[W.CapaActual].Activa = -1;
        // The point with its mark is a step of the undo ring (the points of one command as one).
        // The picture as the last redraw left it is kept before the new point is put on it.
        Redibujo_Zona_Guarda();
        Edicion_En_Paso paso;
        Punto_crea(QString(), x, y, z, QString(), W.CapaActual);
        Pic_Dibujo().PSet(Pantalla_X(x), Pantalla_Y(y), 0);
        if (pol_en_curso() == 0) pol_en_curso() = W.NPol + 1;
        barra_marca_pon(W.NPuntos, pol_en_curso());
        paso.Termina();
        // The area around the point repainted when it can be, otherwise the whole picture (the
        // points painted over it would bury the colour scale and the axes' mark).
        Dibuja();
    });
}

void Puntos_Quita_Ultimo() {
    if (W.NPuntos == 0 || W.PtoX.Limite_Superior() < W.NPuntos || W.PtoTxt.Limite_Superior() < W.NPuntos) {
        Limpieza_Marca(limpieza::Puntos);
        return;
    }
    if (!barra_marcado(W.NPuntos)) return;
    // Taken back within the step of the clicks that made it while that is open: the command
    // stays one undo level.
    if (Edicion_Quita_Ultimo()) return;
    Ptos_Redim(W.NPuntos - 1);
}

void Puntos_Quita(int32_t k) {
    if (k < 1 || W.NPuntos < 1 || k > W.NPuntos || W.PtoX.Limite_Superior() < k) {
        Limpieza_Marca(limpieza::Puntos);
        return;
    }
    if (k == W.NPuntos) Puntos_Quita_Ultimo();
}

void Poli_Quita_Vertice() {
    Guarda_Procedimiento(QStringLiteral("Polilín quita vertice "), [&] {
        const int32_t p = pol_en_curso();
        if (W.NPol < p || W.NPol == 0 || p < 1) {
            Puntos_Quita(W.NPuntos);
            Orden_Servicios().Orden_Termina(0);
            Dibuja();
            return;
        }
        const int32_t n = std::as_const(W).Poli_Datos[p].NVertices;
        if (n <= 1) {
            Puntos_Quita_Ultimo();
            Orden_Servicios().Orden_Termina(0);
            Dibuja();
            return;
        }
        auto& pol = W.Poli_Datos[p];
        pol.NVertices = n - 1;
        pol.Vertices.Redim_Preserve(n - 1);
        pol.Capa = W.CapaActual;
        const int32_t ultimo = pol.Vertices[n - 1];
        Inter.Pto1_Indice = Inter.Pto2_Indice = ultimo;
        Inter.Pto1_X = std::as_const(W).PtoX[ultimo];
        Inter.Pto1_Y = std::as_const(W).PtoY[ultimo];
        Puntos_Quita_Ultimo();
        Dibuja();
    });
}

void ePoli_cierra() {
    Guarda_Procedimiento(QStringLiteral("ePoli_cierra"), [&] {
        const int32_t p = pol_en_curso();
        if (p == 0 || p > W.NPol) {
            pol_en_curso() = 0;
            return;
        }
        const auto& pol = std::as_const(W).Poli_Datos[p];
        const int32_t n = pol.NVertices;
        if (n <= 2) {
            MsgBox(QStringLiteral("Se necesitan tener al menos tres puntos"), msg::Critico, QStringLiteral("Cerrar polilínea:"));
            return;
        }
        // Already closed: the same point at both ends, or both ends at exactly the same place.
        const int32_t a = pol.Vertices[1], b = pol.Vertices[n];
        const Trabajo& w = W;
        if (a == b || (w.PtoX[a] == w.PtoX[b] && w.PtoY[a] == w.PtoY[b])) return;
        auto& q = W.Poli_Datos[p];
        q.Vertices.Redim_Preserve(n + 1);
        q.Vertices[n + 1] = a;
        q.NVertices = n + 1;
        q.Capa = W.CapaActual;
        Orden_Servicios().Orden_Termina(0);
        Dibuja();
    });
}

void ePoli_elimina() {
    Guarda_Procedimiento(QStringLiteral("ePoli_elimina"), [&] {
        const int32_t p = pol_en_curso();
        if (p == 0 || p > W.NPol) return;
        const auto v = std::as_const(W).Poli_Datos[p].Vertices;
        for (int32_t i = std::as_const(W).Poli_Datos[p].NVertices; i >= 1; --i) Puntos_Quita(v[i]);
        W.NPol = std::max(W.NPol - 1, 0);
        W.Poli_Datos.Redim_Preserve(W.NPol);
        Orden_Servicios().Orden_Termina(0);
        Dibuja();
    });
}

void Polilinea_Unir_Secuencial() {
    Guarda_Procedimiento(QStringLiteral("Polilin. añade pto relativo"), [&] {
        auto& I = Inter;
        if (pol_en_curso() == 0 && I.Modo_Entrada_Puntos == 0) {
            barra_error_base();
            return;
        }
        I.Pol_Secuencial = -1;
        const int32_t p = pol_en_curso();
        if (p > 0 && p <= W.NPol) {
            const auto& pol = std::as_const(W).Poli_Datos[p];
            Barra_Poli.Vertice_Secuencial = pol.Vertices[pol.NVertices];
            Dibuja();
        }
        I.Puntero = 14;
        Captura.Cercano_Activo = -1;
        I.Orden_Actual = QStringLiteral("Poli_Secuencial");
    });
}

void Poli_Pto_Relativo(int16_t modo) {
    Guarda_Procedimiento(QStringLiteral("Polilin. añade pto relativo"), [&] {
        auto& I = Inter;
        if (pol_en_curso() == 0) {
            // Relative and azimuth entries measure from a vertex: without one they cannot start.
            if (modo == 2 || (modo == 1 && (I.Pto1_Indice < 1 || I.Pto1_Indice > W.NPuntos))) {
                barra_error_base();
                return;
            }
            pol_en_curso() = W.NPol + 1;
            if (W.CapaActual == 0) W.CapaActual = 1;
            W.NPol = pol_en_curso();
            W.Poli_Datos.Redim_Preserve(W.NPol);
            auto& pol = W.Poli_Datos[W.NPol];
            pol = qlm::Poli_Datos{};
            pol.Capa = W.CapaActual;
            pol.Vertices.Redim(modo == 1 ? 1 : 0);
            pol.NVertices = modo == 1 ? 1 : 0;
            if (modo == 1) pol.Vertices[1] = I.Pto1_Indice;
            W.Ver_Flags.Polilineas_Ver = 1;
        }
        Puntos_Teclea(modo);
    });
}

void Puntos_Teclea(int16_t modo) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Puntos insertar -Error nº "); }, [&] {
        static const QString titulos[] = {QStringLiteral("Coordenadas Absolutas: X Y [Z]"), QStringLiteral("Relativas: X Y [Z]"),
                                          QStringLiteral("Azimut y distáncia [Z]:")};
        static const QStringList lineas[] = {
            {QStringLiteral("Indica las coordenadas X e Y separadas por espacios "), QStringLiteral("La Z es opcional"),
             QStringLiteral("Ej. <52100.555  43200.222> o <52100.555  43200.222  500.125>  ")},
            {QStringLiteral("Indica las coordenadas X e Y separadas por espacios "), QStringLiteral("La Z es opcional"),
             QStringLiteral("Ej. <10.51  20.22> o <10  10  20>")},
            {QStringLiteral("Indica azimut y la distancia separados por espacios"), QStringLiteral("La Z es relativa y opcional"),
             QStringLiteral("Ej. <399.1234  100.123> o <399.1234  100.123  20.22>  ")}};
        if (modo < 0 || modo > 2) return;
        auto& I = Inter;
        for (;;) {
            const int32_t p = pol_en_curso();
            if (p < 1 || p > W.NPol) return;
            const QString r = Ext_Pide_Texto3(Barra_Poli.Texto_Teclado, titulos[modo], lineas[modo]);
            Barra_Poli.Texto_Teclado = r;
            int32_t n = 0;
            QStringList c;
            Texto_a_Campos(r, n, c);
            if (n < 2) return;
            // The first three fields; further ones are not read.
            const double a = Val_Punto(c[1]), b = Val_Punto(c[2]), z = n >= 3 ? Val_Punto(c[3]) : 0.0;
            if (a == 0 && b == 0) return;
            const auto& pol = std::as_const(W).Poli_Datos[p];
            const int32_t nv = pol.NVertices;
            double x0 = 0, y0 = 0, z0 = 0;
            if (nv >= 1) {
                const int32_t k = pol.Vertices[nv];
                x0 = std::as_const(W).PtoX[k], y0 = std::as_const(W).PtoY[k], z0 = std::as_const(W).PtoZ[k];
            } else if (modo != 0) {
                barra_error_base();
                return;
            }
            double x = a, y = b, zz = z;
            if (modo == 1) x = x0 + a, y = y0 + b, zz = z0 + z;
            if (modo == 2) Punto_Polar(x0, y0, a, b, x, y), zz = z0 + z;
            barra_capa_actual();
            Punto_crea(QString(), x, y, zz, Barra_Poli.Anula_Puntos ? QStringLiteral("/") : QString(), W.CapaActual);
            const int32_t k = W.NPuntos;
            auto& q = W.Poli_Datos[p];
            q.Vertices.Redim_Preserve(nv + 1);
            q.Vertices[nv + 1] = k;
            q.NVertices = nv + 1;
            I.Pto1_Indice = I.Pto2_Indice = k;
            I.Pto1_X = I.Pto0_X = x;
            I.Pto1_Y = I.Pto0_Y = y;
            I.Pto1_Pendiente = -1;
            barra_marca_pon(k, p);
            // A polyline of one vertex is not drawn yet: the redraw's checks would take it away.
            if (q.NVertices >= 2) Dibuja();
            else Dibuja_Puntos1(Pic_Dibujo(), 0);
        }
    });
}

void BPol_CreaPunto(const QString& modo, double valor_1, double valor_2) {
    Guarda_Procedimiento(QStringLiteral("BPol_CreaPunto"), [&] {
        if (valor_1 == 0 && valor_2 == 0) return;
        auto& I = Inter;
        const Trabajo& w = W;
        // The polyline being drawn is appended when it has no record yet (a first click leaves
        // only its number); a number beyond that starts a new one, never losing records.
        int32_t p = pol_en_curso();
        if (p < 1 || p > w.NPol) p = 0;
        const int32_t n = p ? w.Poli_Datos[p].NVertices : 0;
        double xp = I.Pto1_X, yp = I.Pto1_Y;
        if (n >= 1) {
            const int32_t k = w.Poli_Datos[p].Vertices[n];
            xp = w.PtoX[k], yp = w.PtoY[k];
        }
        double az = 0;
        if (n >= 2) {
            const int32_t a = w.Poli_Datos[p].Vertices[n - 1], b = w.Poli_Datos[p].Vertices[n];
            double d = 0;
            Azimut_Distancia(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], az, d);
        }
        constexpr double K = 2 * 3.141592654 / 400;
        double x = valor_1, y = valor_2;
        if (modo == u"@ Relativas") {
            x = xp + valor_1, y = yp + valor_2;
        } else if (modo == u"< Absolutas") {
            x = xp + valor_1 * std::sin(K * valor_2), y = yp + valor_1 * std::cos(K * valor_2);
        } else if (modo == u"< Relativas") {
            x = xp + valor_1 * std::sin(K * (az + valor_2)), y = yp + valor_1 * std::cos(K * (az + valor_2));
        }
        barra_capa_actual();
        Punto_crea(QString(), x, y, 0, Barra_Poli.Anula_Puntos ? QStringLiteral("/") : QString(), W.CapaActual);
        const int32_t k = W.NPuntos;
        if (p == 0) {
            p = W.NPol + 1;
            W.NPol = p;
            W.Poli_Datos.Redim_Preserve(p);
            W.Poli_Datos[p] = qlm::Poli_Datos{};
            W.Poli_Datos[p].Capa = W.CapaActual;
            // A point already clicked for this polyline is its first vertex: the rubber line
            // starts there, so the typed point closes that side.
            if (I.Pto1_Pendiente == -1 && I.Pto1_Indice >= 1 && I.Pto1_Indice < k) {
                W.Poli_Datos[p].Vertices.Redim(1);
                W.Poli_Datos[p].Vertices[1] = I.Pto1_Indice;
                W.Poli_Datos[p].NVertices = 1;
            }
        }
        pol_en_curso() = p;
        auto& q = W.Poli_Datos[p];
        const int32_t nv = q.NVertices;
        q.Vertices.Redim_Preserve(nv + 1);
        q.Vertices[nv + 1] = k;
        q.NVertices = nv + 1;
        barra_marca_pon(k, p);
        I.Pto1_Indice = I.Pto2_Indice = k;
        I.Pto1_X = I.Pto0_X = x;
        I.Pto1_Y = I.Pto0_Y = y;
        I.Pto1_Pendiente = -1;
        W.Ver_Flags.Polilineas_Ver = 1;
        // A polyline of one vertex is not drawn yet: the redraw's checks would take it away.
        if (q.NVertices >= 2) Dibuja();
        else Dibuja_Puntos1(Pic_Dibujo(), 0);
    });
}

void BPol_Tool(const QString& tecla) {
    auto& I = Inter;
    // The window's edit icons (repeat, "@", "<") only change the order box.
    if (tecla.isEmpty()) return;
    static const QStringList libres{QStringLiteral("AbsXY"), QStringLiteral("RelXY"), QStringLiteral("AngDist"),
                                    QStringLiteral("AnulaPuntos"), QStringLiteral("secuencia"), QStringLiteral("terminaPol")};
    if (pol_en_curso() == 0 && !libres.contains(tecla)) {
        Puntos_Quita_Ultimo();
        Orden_Servicios().Orden_Termina(0);
        Dibuja();
        return;
    }
    I.Pol_Secuencial = 0;
    if (tecla == u"Deshacer") Poli_Quita_Vertice();
    else if (tecla == u"CierraPol") ePoli_cierra();
    else if (tecla == u"Eliminar") ePoli_elimina();
    else if (tecla == u"AbsXY") Poli_Pto_Relativo(0);
    else if (tecla == u"RelXY") Poli_Pto_Relativo(1);
    else if (tecla == u"AngDist") Poli_Pto_Relativo(2);
    else if (tecla == u"AnulaPuntos") Barra_Poli.Anula_Puntos = !Barra_Poli.Anula_Puntos;
    else if (tecla == u"terminar") {
        Orden_Servicios().Orden_Termina(0);
        Dibuja();
    } else if (tecla == u"secuencia") Polilinea_Unir_Secuencial();
    else if (tecla == u"VerAngDist") {
        I.Goma_Forma = I.Goma_Forma != 1 ? 1 : 0;
        Dibuja();
    } else if (tecla == u"terminaPol") {
        Orden_Servicios().mn_Raton1_Cancelar_Click();
    }
}

} // namespace qlm
