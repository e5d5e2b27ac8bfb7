// The drawing as an image: what the drawing area shows, written as a numbered Imagen_n.bmp in a
// folder chosen once and remembered.
#include "commands/bmp_exporta.h"

#include "commands/filas.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "work/vista.h"
#include "core/codigos_orden.h"

#include <QDir>
#include <QFileInfo>

namespace qlm {

namespace {

QString carpeta_bmp() { return Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Control"), QStringLiteral("BMP"), QString()); }

bool es_carpeta(const QString& c) { return !c.isEmpty() && QFileInfo(c).isDir(); }

} // namespace

QString Carpeta_Examinar(const QString& rotulo) {
    Peticion_Fichero p;
    p.titulo_programa = QStringLiteral("Quiloma");
    p.titulo = rotulo;
    p.carpeta_sola = true;
    return Dialogo_Fichero(p);
}

// ok stays 0 until a usable folder is confirmed. The chooser opens just when the stored folder is
// unset or no longer exists.
int16_t BMP_comprueba() {
    int16_t ok = 0;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("BMP_comprueba - Error nº "); }, [&] {
        if (es_carpeta(carpeta_bmp())) {
            ok = -1;
            return;
        }
        const QString c = Carpeta_Examinar(QStringLiteral(" ... Seleccione una carpeta para los BMP:"));
        // A cancelled chooser says nothing: the user gave up.
        if (c.isEmpty()) return;
        // The answer is checked before it is stored, so a path that is not an existing folder does
        // not replace the setting.
        if (!es_carpeta(c)) {
            MsgBox(QStringLiteral("No encuentro ") + c, msg::Informacion, QStringLiteral("Grabar BMP:"));
            return;
        }
        Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Control"), QStringLiteral("BMP"), c);
        ok = -1;
    });
    return ok;
}

// The lowest gap is reused: with Imagen_1.bmp and Imagen_3.bmp present the result is Imagen_2.bmp.
// The file is not created here. When the numbers up to 32767 are taken, error 6 is raised instead
// of returning a name in use.
QString BMP_Nombre_Libre(const QString& carpeta) {
    for (int n = 1; n <= 32767; ++n) {
        const QString f = QDir(carpeta).filePath(QStringLiteral("Imagen_%1.bmp").arg(n));
        if (!QFileInfo::exists(f)) return f;
    }
    throw ErrorVB(6, QStringLiteral("Overflow"));
}

void Copia_Imagen() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Copia_Imagen  - Error nº "); }, [&] {
        if (W.NPuntos == 0) {
            MsgBox(QStringLiteral("El dibujo está vacio "), msg::Exclamacion, QStringLiteral("Crear BMP:"));
            return;
        }
        if (BMP_comprueba() == 0) return;
        // Reads the folder back from the settings, where BMP_comprueba has just confirmed or
        // stored it, so that call must come first.
        const QString f = BMP_Nombre_Libre(carpeta_bmp());
        // Three bytes per pixel, without an alpha channel.
        const QImage img = Pic_Dibujo().Imagen_Compuesta().convertToFormat(QImage::Format_RGB888);
        // save reports a failure through its result; raising an error here keeps the success
        // message from appearing.
        if (!img.save(f, "BMP")) throw ErrorVB(75, QStringLiteral("Path/File access error"));
        MsgBox(QStringLiteral("Se ha creado la imagen ") + QDir::toNativeSeparators(f), msg::Informacion,
               QStringLiteral("Crear BMP:"));
    });
}

void Filas_Imagen(Tabla_Filas& t) {
    t.Codigos({L(Cod::Imagen_BMP_de_la_vista), L(Cod::Copia_imagen)}, [](const QString&) { Copia_Imagen(); });
}

} // namespace qlm
