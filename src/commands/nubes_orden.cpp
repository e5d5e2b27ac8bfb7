#include "commands/nubes_orden.h"

#include "commands/captura_punto.h"
#include "view/sel_estado.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/proceso.h"
#include "exchange/nube_e57.h"
#include "exchange/nube_las.h"
#include "model/arbol_trabajo.h"
#include "model/puntos_ordenar.h"
#include "platform/dialogos.h"
#include "platform/mapeo.h"
#include "view/tri_region.h"
#include "view/bloques_cuenta.h"
#include "view/puntos_marcas.h"
#include "core/en_paralelo.h"
#include "core/ordenar.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace qlm {

namespace {

// Colours of the classification layers (ground brown, vegetation greens, buildings red...).
int32_t color_clase_nb(int c) {
    static const int32_t colores[] = {0xC0C0C0, 0xFFFFFF, 0x1E69D2, 0x90EE90, 0x32CD32, 0x006400, 0x0000FF, 0x808080,
                                      0x00FFFF, 0xFF0000, 0x404040, 0x808000, 0xFF00FF, 0x00A5FF, 0x00D7FF, 0x800080,
                                      0xCBC0FF, 0x2A2AA5, 0x0000A0};
    return c >= 0 && c < int(std::size(colores)) ? colores[c] : 0xFFFFFF;
}

// A colour's code: "C" and its number.
qsizetype codigo_color_nb(int32_t c, char16_t* b) {
    char16_t cifras[10];
    int k = 10;
    for (uint32_t r = uint32_t(c); r; r /= 10) cifras[--k] = char16_t(u'0' + r % 10);
    b[0] = u'C';
    std::copy(cifras + k, cifras + 10, b + 1);
    return 1 + 10 - k;
}

// The cloud read into a new plan drawing named after the file: a layer per classification, the
// points ordered by height (equal heights in the file's order), each coloured point's code "C"
// and its colour number, the display of a dense cloud and the view fitted.
void nube_a_dibujo_nb(const Nube_Lectura& l, const QString& ruta) {
    Trabajo& w = W;
    Quiloma_Haz();
    const QString nombre = QFileInfo(ruta).completeBaseName();
    M_Anade_planta(nombre, 0);
    const int32_t n = int32_t(l.size());
    // One layer per classification present, in class order.
    std::array<bool, 256> hay{};
    for (const uint8_t c : l.Clase) hay[c] = true;
    std::array<int16_t, 256> capa{};
    int16_t k = 0;
    for (size_t c = 0; c < hay.size(); ++c)
        if (hay[c]) capa[c] = ++k;
    w.NCapas = k;
    w.Capa_Datos.Redim(w.NCapas);
    for (size_t c = 0; c < hay.size(); ++c) {
        if (!hay[c]) continue;
        auto& d = w.Capa_Datos[capa[c]];
        d.Nombre = Nube_Clase_Nombre(int(c));
        d.Activa = -1;
        d.Color = color_clase_nb(int(c));
    }
    w.CapaActual = 1;
    w.NPuntos = n;
    // The order by height, worked out before the points are written, so that they are written
    // once, straight into their places; heights that are not numbers leave it to the sort after.
    const std::vector<int32_t> orden = n > 1 ? Orden_Estable_Numeros(std::span<const double>(l.Z.data(), l.Z.size())) : std::vector<int32_t>{};
    const bool ordenados = n <= 1 || !orden.empty();
    w.PtoNum.Redim(n), w.PtoTxt.Redim(n);
    w.PtoX.Redim_Sin_Valores(n), w.PtoY.Redim_Sin_Valores(n), w.PtoZ.Redim_Sin_Valores(n), w.PtoCapa.Redim_Sin_Valores(n);
    const auto x = w.PtoX.Datos_Escritura(), y = w.PtoY.Datos_Escritura(), z = w.PtoZ.Datos_Escritura();
    const auto capas = w.PtoCapa.Datos_Escritura();
    x[0] = y[0] = z[0] = 0, capas[0] = 0;
    std::vector<int32_t> colores(l.Color.empty() ? 0 : size_t(n));
    const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
    En_Paralelo(partes, [&](size_t h) {
        for (size_t i = h * size_t(n) / partes; i < (h + 1) * size_t(n) / partes; ++i) {
            const size_t j = orden.empty() ? i : size_t(orden[i]);
            x[i + 1] = l.X[j], y[i + 1] = l.Y[j], z[i + 1] = l.Z[j];
            capas[i + 1] = capa[l.Clase[j]];
            if (!colores.empty()) colores[i] = std::max(l.Color[j], 0);
        }
    });
    if (colores.empty()) w.PtoCod.Redim(n);
    else w.PtoCod.Llena_Por_Claves(colores, codigo_color_nb);
    if (n > 1) {
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QFileInfo(ruta).fileName();
        if (!ordenados) Ordenar_puntos(QStringLiteral("Z"), 0, -1);
        else {
            // No code written is a block's, and each gives the colour it was written from.
            Bloques_Cuenta_Pon(w.PtoCod, n, 0);
            if (colores.empty()) colores.assign(size_t(n), 0);
            Puntos_Marcas_Pon(w, std::move(colores));
        }
        w.Ver_Flags.Puntos_Color_Modo() = 3;
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Rotulo_Pixeles() = n <= 300000 ? 2 : 1;
        Visibles_Activa();
        Vista_Refresca();
        if (Captura.Cercano_Activo == -1 && n > 33000) Cercano_Pon();
    }
    Arbol_de_Trabajo();
}

// The bytes of the chosen file, mapped when it can be; refuses with a message. A file that
// another program shortens while it is read is refused as truncated.
bool lee_nube_nb(const QString& ruta, const QString& titulo, Nube_Lectura (*lector)(const uchar*, size_t, const Poligono_Recorte*),
                 const Poligono_Recorte* poligono, Nube_Lectura& l) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No se puede abrir el fichero ") + ruta + QStringLiteral(": ") + f.errorString(), msg::Exclamacion, titulo);
        return false;
    }
    {
        Proceso_En_Curso proceso(QStringLiteral("Leyendo la nube de puntos"));
        const Fichero_Mapeado m(ruta);
        if (m.Datos()) {
            l = lector(m.Datos(), m.Tamano(), poligono);
            if (m.Truncado()) {
                l = Nube_Lectura{};
                l.Error = QStringLiteral("fichero truncado");
            }
        } else {
            const QByteArray b = f.readAll();
            l = lector(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), poligono);
        }
    }
    // A failed read adds nothing: the work stays as it was.
    if (!l.Error.isEmpty()) {
        MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ") + l.Error, msg::Exclamacion, titulo);
        return false;
    }
    if (l.size() > kMax_Puntos_Nube) {
        MsgBox(QStringLiteral("La nube tiene demasiados puntos para un dibujo: recórtela con una polilínea."), msg::Exclamacion, titulo);
        return false;
    }
    return true;
}

} // namespace

void Laz_Pol(const QString& ruta0, int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Laz_Pol"), [&] {
        Trabajo& w = W;
        Poligono_Recorte poligono;
        if (pol != 0) {
            if (pol < 1 || pol > w.NPol || w.Poli_Datos[pol].NVertices < 3) return;
            if (Pol_Cerrada_XYZ(pol) != -1) {
                MsgBox(QStringLiteral("La polilínea debe estar cerrada"), msg::Informacion, QStringLiteral("Laz por polilínea:"));
                return;
            }
            poligono = Poligono_De_Polilinea(w, pol);
        }
        QString ruta = ruta0;
        if (ruta.isEmpty())
            Fichero_Elige(ruta, QStringLiteral("LAZ"), QStringLiteral("Leer nube de puntos:"),
                          QStringLiteral("Nubes de puntos (*.las *.laz)|*.las;*.laz|Todos los Archivos [*.*]|*.*"));
        if (ruta.isEmpty()) return;
        Nube_Lectura l;
        if (!lee_nube_nb(ruta, QStringLiteral("Leer nube de puntos:"), Las_Lee, pol != 0 ? &poligono : nullptr, l)) return;
        nube_a_dibujo_nb(l, ruta);
    });
}

void E57(const QString& ruta0) {
    Guarda_Procedimiento(QStringLiteral("E57"), [&] {
        QString ruta = ruta0;
        if (ruta.isEmpty())
            Fichero_Elige(ruta, QStringLiteral("E57"), QStringLiteral("Leer nube E57:"), QStringLiteral("Nubes E57 (*.e57)|*.e57"));
        if (ruta.isEmpty()) return;
        Nube_Lectura l;
        if (lee_nube_nb(ruta, QStringLiteral("Leer nube E57:"), E57_Lee, nullptr, l)) nube_a_dibujo_nb(l, ruta);
    });
}

} // namespace qlm
