#include "road/secciones_tipo_biblioteca.h"

#include "work/constructores.h"
#include "platform/picture.h"
#include "view/gdi.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "work/anade_quiloma_sel.h"
#include "model/arbol_trabajo.h"
#include "platform/picture.h"
#include "road/cajeo_estado.h"
#include "model/clo_visor.h"
#include "road/dibujo_nuevo.h"
#include "road/rasante_obra.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <vector>

namespace qlm {

namespace {

struct Seccion_Propia {
    const char* fichero;
    const char* nombre;
    std::vector<std::array<double, 2>> rasante;   // X offset, height above the grade
};

// Lanes with a 2 % crown, shoulders at 4 %, slopes drawn 2/1 down to 2 m below the edge.
const std::array<Seccion_Propia, 3> Propias = {{
    {"Carretera dos carriles.top", "Carretera dos carriles con arcenes",
     {{-9.0, -2.13}, {-5.0, -0.13}, {-3.5, -0.07}, {0, 0}, {3.5, -0.07}, {5.0, -0.13}, {9.0, -2.13}}},
    {"Camino.top", "Camino", {{-6.0, -2.06}, {-2.0, -0.06}, {0, 0}, {2.0, -0.06}, {6.0, -2.06}}},
    {"Autovia dos calzadas.top", "Autovía de dos calzadas",
     {{-16.5, -2.21}, {-12.5, -0.21}, {-10.0, -0.16}, {-3.0, -0.02}, {-2.0, 0}, {0, 0}, {2.0, 0}, {3.0, -0.02},
      {10.0, -0.16}, {12.5, -0.21}, {16.5, -2.21}}},
}};

int32_t ndib_biblioteca() { return std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); }

QString nombre_fichero(const QString& ruta) { return QFileInfo(ruta).fileName(); }

bool fichero_valido(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

// Appends the drawings of the library file (its DATOS1 drawing left out) without asking.
bool anade_biblioteca(const QString& ruta) {
    QString r = ruta;
    Anade_Quiloma_Sel(r, QStringLiteral("T"), -1);
    return r == QLatin1String("Ok");
}

} // namespace

QStringList Secciones_Tipo_Propias() {
    QStringList r;
    for (const Seccion_Propia& s : Propias) r << QString::fromUtf8(s.fichero);
    return r;
}

Dibujo Seccion_Tipo_Propia_Dibujo(const QString& fichero) {
    for (const Seccion_Propia& s : Propias) {
        if (QString::fromUtf8(s.fichero) != fichero) continue;
        Dibujo_Nuevo b(tipos::Seccion, QString::fromUtf8(s.nombre));
        const int32_t rasante = b.Capa(QStringLiteral("Rasante Sec.Tipo"), RGB(255, 255, 0), 0);
        const int32_t textos = b.Capa(QStringLiteral("Textos"), RGB(255, 255, 255), 0);
        std::vector<int32_t> v{0};
        for (const auto& [x, y] : s.rasante) v.push_back(b.Punto(x, y, 0, QString(), rasante));
        b.Poli(v, rasante, Tipo_Seccion_Tipo_Pol);
        // The name stands over the platform, right of the axis and short of the cut slope drawn
        // up from the platform's edge and its label: 2 m up, where it marks the height the sheet
        // keeps for the slopes.
        const double borde = s.rasante[s.rasante.size() - 2][0];
        const QString nombre = QString::fromUtf8(s.nombre);
        const double alto = std::min(0.5, 0.8 * (borde - 0.5) / (0.65 * double(nombre.size())));   // Arial's letters
        b.Texto(nombre, 0.5, 2.0, 0.0, alto, textos);
        Dibujo d = b.Termina();
        auto& w = d.Visualizacion;
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Polilineas_Ver = 1;
        w.Ver_Flags.Textos_Ver() = 1;
        w.Vista_Estado.Escala = -1;
        return d;
    }
    return {};
}

Documento Seccion_Tipo_Propia(const QString& fichero) {
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    d.Dibujos[1] = Seccion_Tipo_Propia_Dibujo(fichero);
    return d;
}

int16_t Clo_Seccion_Tipo() {
    int16_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Clo_Seccion_Tipo"), [&] {
        QString ruta;
        Clo_Visor(Carpeta_Secciones_Tipo, 0, QStringLiteral("Obra Lineal:"), QStringLiteral("Elige tu Sección Tipo"), ruta, 0);
        if (ruta.isEmpty()) return;
        auto& e = Secciones_Tipo_Estado;
        e.Sec_Tipo_Ruta = ruta;
        Quiloma_Haz();
        e.Sec_Tipo_Nombre = nombre_fichero(ruta);
        if (!fichero_valido(ruta)) return;
        if (!anade_biblioteca(ruta)) return;
        int16_t q = 0;
        Quiloma_Lee1(q);
        r = -1;
    });
    return r;
}

void Clo_Secciones_Elimina() {
    Guarda_Procedimiento(QStringLiteral("Clo_Secciones_Elimina"), [] {
        auto& e = Secciones_Tipo_Estado;
        e.Dibujo_Guardado = Doc.Dibujo_Actual;
        Quiloma_Haz();
        Arreglo<Dibujo> tabla;
        tabla.Redim(0);
        int32_t k = 0;
        for (int32_t i = 1; i <= ndib_biblioteca(); ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Tipo == tipos::Seccion) continue;
            tabla.Redim_Preserve(++k);
            tabla[k] = d;
            if (i == Doc.Dibujo_Actual) e.Dibujo_Guardado = k;
        }
        // A shown typical section goes too: the first drawing is shown instead.
        if (Doc.Dibujo_Actual >= 1 && Doc.Dibujo_Actual <= ndib_biblioteca() &&
            std::as_const(Doc.Dibujos)[Doc.Dibujo_Actual].Tipo == tipos::Seccion)
            e.Dibujo_Guardado = std::min(1, k);
        tabla[0] = std::as_const(Doc.Dibujos)[0];
        Doc.Dibujos = tabla;
        Doc.NDibujos = k;
    });
}

int16_t Clo_Elige_Una_Secc() {
    int16_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Clo_Elige_Una_Secc"), [&] {
        QString ruta;
        Clo_Visor(Carpeta_Secciones_Tipo, 0, QStringLiteral("Obra Lineal:"), QStringLiteral("Elige tu Sección Tipo"), ruta, 0);
        if (ruta.isEmpty()) return;
        // The chosen file is read before anything is removed: a file that cannot be read leaves
        // the work's typical sections in place.
        const Top_Lectura l = Top_Fichero_Lee(ruta);
        if (!fichero_valido(ruta) || !l.ok) return;
        Clo_Secciones_Elimina();
        auto& e = Secciones_Tipo_Estado;
        e.Sec_Tipo_Ruta = e.Sec_Tipo_Ruta_Elegida = ruta;
        e.Sec_Tipo_Nombre = nombre_fichero(ruta);
        Doc.Dibujo_Actual = e.Dibujo_Guardado;
        const bool anadido = anade_biblioteca(ruta);
        Doc.Dibujo_Actual = e.Dibujo_Guardado;
        int16_t q = 0;
        if (Doc.Dibujo_Actual >= 1) Quiloma_Lee1(q);
        r = anadido ? -1 : 0;
    });
    return r;
}

void Clo_Crea_Seccion_Tipo() {
    Guarda_Procedimiento(QStringLiteral("Clo_Crea_Seccion_Tipo"), [] {
        auto& e = Secciones_Tipo_Estado;
        e.Sec_Tipo_Nombre = nombre_fichero(e.Sec_Tipo_Ruta);
        if (!fichero_valido(e.Sec_Tipo_Ruta)) return;
        // The working arrays hold the drawing shown: it stays the active one.
        const int32_t activo = Doc.Dibujo_Actual;
        Quiloma_Haz();
        anade_biblioteca(e.Sec_Tipo_Ruta);
        Doc.Dibujo_Actual = activo;
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
