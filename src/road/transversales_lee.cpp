/*
 * Turns terrain text files chosen by the user into new drawings of the work. Each command picks a
 * file, decodes it, has its text parsed into points, builds its drawings in a local list and hands
 * that list to one shared last step, which adds them and opens the last one. The work is touched
 * only in that last step, so a file that cannot be opened fails before a drawing is added.
 */
#include "road/transversales_lee.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "platform/cp1252.h"
#include "platform/dialogo_fichero.h"
#include "platform/picture.h"
#include "road/dibujo_nuevo.h"
#include "road/perfil_crea_dibujo.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>

namespace qlm {

namespace {

// The path chosen in the file dialog, or "" (nothing chosen, or no such file).
QString elige(const QString& titulo, const QString& filtro) {
    Peticion_Fichero p;
    p.titulo_programa = QStringLiteral("Quiloma");
    p.titulo = titulo;
    p.filtro = filtro;
    const QString ruta = Dialogo_Fichero(p);
    return !ruta.isEmpty() && QFileInfo(ruta).isFile() ? ruta : QString();
}

// Reads the whole file and decodes it as Windows-1252, so single bytes above 127 become accented
// letters. A file that cannot be opened raises error 53 instead of giving an empty text.
QString lee_texto(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) throw ErrorVB(53, Error_Descripcion(53));
    return Cp1252_Decodifica(f.readAll());
}

// Points, polylines and texts shown, the view fitted when the drawing is first shown.
Dibujo termina(Dibujo_Nuevo& b) {
    Dibujo d = b.Termina();
    auto& v = d.Visualizacion.Ver_Flags;
    v.Puntos_Ver() = 1;
    v.Textos_Ver() = 1;
    v.Polilineas_Ver = 1;
    d.Visualizacion.Vista_Estado.K = 1;
    return d;
}

// The new drawings join the work; the last one becomes the active drawing, its view fitted.
void anade_y_muestra(const std::vector<Dibujo>& nuevos) {
    if (nuevos.empty()) return;
    // Quiloma_Haz runs while Dibujo_Actual still names the old drawing; Quiloma_Lee1 loads the new
    // one only after the index has moved.
    Quiloma_Haz();
    for (const Dibujo& d : nuevos) M_anade_Fichero(d);
    Doc.Dibujo_Actual = Doc.NDibujos;
    int16_t q = 0;
    Quiloma_Lee1(q);
    W.Ver_Flags.Polilineas_Ver = 1;
    Arbol_de_Trabajo();
    Vista_Refresca();
}

} // namespace

Dibujo Transversal_Dibujo(const std::vector<Tra_Punto>& seccion) {
    Dibujo_Nuevo b(tipos::Perfil, QStringLiteral("PK") + Formato_Num(seccion.empty() ? 0.0 : seccion.front().X, 2));
    const int32_t capa = b.Capa(QStringLiteral("Terreno"), RGB(0, 255, 0), 0);
    // Vertex lists count from 1, so slot 0 is a filler. Two points make a size of 3, the least
    // that passes the test below; a single point stays without a polyline.
    std::vector<int32_t> v{0};
    for (const Tra_Punto& p : seccion) v.push_back(b.Punto(p.X, p.Y, 0, p.Codigo, capa));
    if (v.size() > 2) b.Poli(v, capa);
    return termina(b);
}

Dibujo Longitudinal_Lon_Dibujo(const std::vector<std::pair<double, double>>& pares, const QString& nombre) {
    Dibujo_Nuevo b(tipos::Longitudinal, nombre);
    const int32_t capa = b.Capa(QStringLiteral("Terreno"), RGB(0, 255, 0), 0);
    std::vector<int32_t> v{0};
    for (const auto& [d, z] : pares) v.push_back(b.Punto(d, z, 0, QString(), capa));
    if (v.size() > 2) b.Poli(v, capa);
    return termina(b);
}

void Transversales_Lee() {
    Guarda_Procedimiento(QStringLiteral("Transversales_Lee"), [] {
        const QString ruta = elige(QStringLiteral("Añadir fichero de Transversales (TRA):"),
                                   QStringLiteral("Transversales (*.tra)|*.tra|Todos los Archivos [*.*]|*.*"));
        if (ruta.isEmpty()) return;
        const Tra_Lectura l = Tra_Lee(lee_texto(ruta));
        // A line of two or three values refuses the whole file, before any drawing is made.
        if (l.Linea_Mala > 0)
            throw ErrorVB(9, Error_Descripcion(9) + QStringLiteral(" (línea ") + QString::number(l.Linea_Mala) +
                                 QStringLiteral(" de ") + Fichero_Nombre(ruta) + QStringLiteral(")"));
        std::vector<Dibujo> nuevos;
        nuevos.reserve(l.Secciones.size());
        for (const auto& s : l.Secciones) {
            nuevos.push_back(Transversal_Dibujo(s));
            // The drawings made so far are still local here, so input handled between two sections
            // does not meet a half-read file in the work.
            Cede_si_Entrada();
        }
        anade_y_muestra(nuevos);
    });
}

void Longitudinal_Lee() {
    // The guard gets its name from a lambda, so an error reports the step reached by then. The
    // steps are labels and do not count upwards: 1, 7, 8, 3.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Longitudinal_Lee en ") + paso; }, [&] {
        paso = QStringLiteral("7");
        const QString ruta = elige(QStringLiteral("Añadir fichero de Longitudinal (LON):"),
                                   QStringLiteral("Longitudinales (*.lon)|*.lon|Todos los Archivos [*.*]|*.*"));
        if (ruta.isEmpty()) return;
        paso = QStringLiteral("8");
        const auto pares = Lon_Lee(lee_texto(ruta));
        paso = QStringLiteral("3");
        anade_y_muestra({Longitudinal_Lon_Dibujo(pares, Fichero_Nombre(ruta))});
    });
}

} // namespace qlm
