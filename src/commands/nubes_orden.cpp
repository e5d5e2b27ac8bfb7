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
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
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

// Each coloured point's code "C" and its colour number (none for colour 0). A colour met a moment
// ago shares that point's characters, so a scan of a few thousand colours keeps few texts.
void codigos_color_nb(const Nube_Lectura& l, Arreglo<QString>& cod) {
    struct Visto {
        int32_t color = 0, punto = 0;
    };
    auto cifras_de = [](uint32_t c) {
        int k = 1;
        while (c >= 10) c /= 10, ++k;
        return k;
    };
    auto ranura = [](int32_t c) { return size_t((uint32_t(c) * 2654435761u) >> 20); };
    // First the characters the texts will take (a header, "C" and the digits of each colour not
    // met a moment ago), so that their buffer is sized once.
    std::vector<Visto> vistos(4096);
    qsizetype caracteres = 0;
    for (size_t j = 0; j < l.size(); ++j) {
        const int32_t c = l.Color[j];
        if (c <= 0) continue;
        Visto& v = vistos[ranura(c)];
        if (v.color == c) continue;
        caracteres += 2 + cifras_de(uint32_t(c));
        v.color = c;
    }
    cod.Reserva_Caracteres(caracteres);
    std::fill(vistos.begin(), vistos.end(), Visto{});
    char16_t b[12];
    b[0] = u'C';
    for (int32_t i = 1; i <= int32_t(l.size()); ++i) {
        const int32_t c = l.Color[size_t(i - 1)];
        if (c <= 0) continue;
        Visto& v = vistos[ranura(c)];
        if (v.color == c) {
            cod.Copia_De(i, cod, v.punto);
            continue;
        }
        char16_t cifras[10];
        int k = 10;
        for (uint32_t r = uint32_t(c); r; r /= 10) cifras[--k] = char16_t(u'0' + r % 10);
        std::copy(cifras + k, cifras + 10, b + 1);
        cod.Pon_Vista(i, QStringView(b, 1 + 10 - k));
        v = {c, i};
    }
}

// The cloud read into a new plan drawing named after the file: a layer per classification, the
// points ordered by height, the display of a dense cloud and the view fitted.
void nube_a_dibujo_nb(const Nube_Lectura& l, const QString& ruta) {
    Trabajo& w = W;
    Quiloma_Haz();
    const QString nombre = QFileInfo(ruta).completeBaseName();
    M_Anade_planta(nombre, 0);
    const int32_t n = int32_t(l.size());
    // One layer per classification present, in class order.
    std::map<int, int16_t> capa_de;
    for (const uint8_t c : l.Clase) capa_de[c] = 0;
    w.NCapas = int32_t(capa_de.size());
    w.Capa_Datos.Redim(w.NCapas);
    int16_t k = 0;
    for (auto& [c, i] : capa_de) {
        i = ++k;
        w.Capa_Datos[k].Nombre = Nube_Clase_Nombre(c);
        w.Capa_Datos[k].Activa = -1;
        w.Capa_Datos[k].Color = color_clase_nb(c);
    }
    w.CapaActual = 1;
    w.NPuntos = n;
    w.PtoNum.Redim(n), w.PtoX.Redim(n), w.PtoY.Redim(n), w.PtoZ.Redim(n), w.PtoCod.Redim(n), w.PtoTxt.Redim(n), w.PtoCapa.Redim(n);
    std::array<int16_t, 256> capa{};
    for (const auto& [c, i] : capa_de) capa[size_t(c)] = i;
    for (int32_t i = 1; i <= n; ++i) {
        const size_t j = size_t(i - 1);
        w.PtoX[i] = l.X[j], w.PtoY[i] = l.Y[j], w.PtoZ[i] = l.Z[j];
        w.PtoCapa[i] = capa[l.Clase[j]];
    }
    if (!l.Color.empty()) codigos_color_nb(l, w.PtoCod);
    if (n > 1) {
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QFileInfo(ruta).fileName();
        Ordenar_puntos(QStringLiteral("Z"), 0, -1);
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
