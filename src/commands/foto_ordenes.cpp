/*
 * Inserts, loads, places, shows, describes and removes the drawing's raster photo, and paints it.
 * The path is kept under the key Foto, the pixels in Foto_Imagen and the placement in Foto, which
 * is exchanged with a world file beside the image. A load runs from Foto_Raster_Inserta through
 * Foto_Mete and Foto_Georreferencia to Foto_Rota_Imagen; when a work is opened it is only marked
 * as pending, and the next Foto_Dibuja carries it out. X1 and Y1 are the upper left corner of the
 * picture as held, either the plain image or a turned square, so a change between the two has to
 * move them to keep the image in place.
 */
#include "commands/foto_ordenes.h"

#include "commands/iniciar.h"
#include "core/claves.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/fichero_estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "view/foto_estado.h"
#include "exchange/foto_mundo.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/extremos.h"
#include "view/foto_pinta.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

namespace qlm {

namespace {

constexpr int ICONO_FOTO = 80;

// Record 0 of the layers stands for the photo: Activa says whether it is drawn, and a Grosor of 1
// asks for it to be loaded. The record is created when the list is empty, so callers can index it
// at once.
Capa_Datos& capa0() {
    if (W.Capa_Datos.Limite_Superior() < 0) W.Capa_Datos.Redim_Preserve(0);
    return W.Capa_Datos[0];
}

// "X" is what Foto_Raster_Inserta stores for a photo it could not find, so it counts as no photo.
bool hay_ruta(const QString& r) { return !r.isEmpty() && r != u"X"; }

// A full path that names a file.
bool existe_en_ruta(const QString& ruta) {
    const QFileInfo fi(ruta);
    return fi.isAbsolute() && fi.isFile();
}

// A file that is not where the path says is looked for in the work's folder. A path without its
// folder (as the example works keep their photo) belongs to the work's folder too, never to
// whatever folder the program was started from.
QString en_obra(const QString& ruta) {
    if (ruta.isEmpty() || existe_en_ruta(ruta)) return ruta;
    const QDir obra(Sesion.Carpeta_Trabajo);
    // A relative path with folders is tried as it stands under the work's folder, so fotos/a.jpg
    // keeps its subfolder if the file is there.
    if (QFileInfo(ruta).isRelative() && QFileInfo(obra.filePath(ruta)).isFile()) return obra.filePath(ruta);
    // Otherwise only the file name is kept and joined to the work's folder. Slashes are all made
    // backslashes first, so that the name is split the same way on every platform. The result is
    // not checked: the caller must see whether the file exists.
    return obra.filePath(Fichero_Nombre(QDir::toNativeSeparators(ruta).replace(u'/', u'\\')));
}

// The five values follow the order of the members of Mundo_Foto. X2 and Y2 are not among them, as
// they can be worked out from these and the picture's size.
Mundo_Foto mundo_actual() {
    const auto& f = Foto;
    return {f.PixelX, f.Giro, f.PixelY, f.X1, f.Y1};
}

// Replaces the whole file. A file that cannot be opened raises error 75, and it is up to the
// caller to decide what becomes of it.
void escribe(const QString& nombre, const Mundo_Foto& m) {
    QFile f(nombre);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw ErrorVB(75, QStringLiteral("Path/File access error"));
    f.write(Mundo_Texto(m));
}

// The world file a photo's placement is written to: the name its search reads first ("" for a
// photo without an extension to make it from).
QString nombre_escrito(const QString& ruta) {
    const QString propia = Mundo_Extensiones_De(ruta).propia;
    return propia.isEmpty() ? QString() : Mundo_Nombre(ruta, propia);
}

// For a turned photo this is the width of the square that holds it, not of the image, so the
// result changes with Foto.Girada.
double picture_ancho() { return Foto_Picture_Ancho(Foto_Imagen, Foto.Girada == -1); }
double picture_alto() { return Foto_Picture_Alto(Foto_Imagen, Foto.Girada == -1); }

// Works out the corner opposite to X1, Y1. With X1 = 1000, Y1 = 500, pixels of 0.5 and a picture
// of 800 by 600, X2 is 1400 and Y2 is 200. To be called again after any change of corner, pixel
// size or turn.
void esquinas_2() {
    Foto.X2 = Foto.X1 + picture_ancho() * Foto.PixelX;
    Foto.Y2 = Foto.Y1 - picture_alto() * Foto.PixelY;
}

// Image pixels to pixels of the picture as held (the plain image, or the turned square).
QTransform imagen_a_picture() {
    // Takes Giro_Hecho and not Giro, as it must match the turn and pivot the held picture was set
    // up with; Giro may already hold a newer angle.
    const auto& f = Foto;
    return f.Girada == -1 ? Foto_Imagen_a_Cuadro(Foto_Imagen.original.width(), Foto_Imagen.original.height(),
                                                 f.Giro_Hecho, f.Pivote_X, f.Pivote_Y)
                          : QTransform();
}

QPointF imagen_a_mundo(double u, double v) { return Foto_Imagen_a_Mundo(u, v); }

// Moves the corner so that image pixel (0, 0) lies where it lay before the rendering changed.
void conserva_posicion(const QPointF& antes) { Foto_Fija_Pixel(0, 0, antes.x(), antes.y()); }

// Keeps the photo's flag, layer 0, the icon and the side panel in step. Setting one of them alone
// would let the panel say one thing and the drawing another.
void mostrar(bool si) {
    Foto.Foto_Visible = si ? -1 : 0;
    capa0().Activa = si ? -1 : 0;
    Ventana().Icono_Pulsado(ICONO_FOTO, si);
    Ventana().Lateral_Actualiza(QString());
}

} // namespace

// The stored text as it is: empty without a photo, "X" for one that was not found, and possibly a
// bare file name. Use en_obra before opening it.
QString Foto_Ruta() { return Clave_Lee(QStringLiteral("Foto")); }

// First from image to held picture, then to the world, with Y subtracted because rows go down. For
// a plain photo with X1 = 1000, Y1 = 500 and pixels of 0.5, pixel (100, 40) lies at (1050, 480).
QPointF Foto_Imagen_a_Mundo(double u, double v) {
    const auto& f = Foto;
    const QPointF c = imagen_a_picture().map(QPointF(u, v));
    return {f.X1 + c.x() * f.PixelX, f.Y1 - c.y() * f.PixelY};
}

// The way back from Foto_Imagen_a_Mundo. Without a pixel size there is nothing to divide by and
// the result is (0, 0), which cannot be told from the image's first pixel.
QPointF Foto_Mundo_a_Imagen(double x, double y) {
    const auto& f = Foto;
    if (f.PixelX == 0 || f.PixelY == 0) return {};
    return imagen_a_picture().inverted().map(QPointF((x - f.X1) / f.PixelX, (f.Y1 - y) / f.PixelY));
}

// Shifts the corner until image pixel (u, v) lies at (x, y); scale and turn stay as they are. X2
// and Y2 are not updated here.
void Foto_Fija_Pixel(double u, double v, double x, double y) {
    const QPointF ahora = Foto_Imagen_a_Mundo(u, v);
    Foto.X1 += x - ahora.x();
    Foto.Y1 += y - ahora.y();
}

// Passes from the plain image to the square form, still at angle 0. The corner of the square is
// not that of the image, so the place of pixel (0, 0) is read before the flags change and restored
// after. Does nothing if the photo is already turned or no image is loaded.
void Foto_Como_Cuadro() {
    auto& f = Foto;
    if (f.Girada == -1 || Foto_Imagen.original.isNull()) return;
    const QPointF antes = Foto_Imagen_a_Mundo(0, 0);
    f.Girada = -1;
    f.Giro_Hecho = 0;
    f.Pivote_X = f.Pivote_Y = 0;
    conserva_posicion(antes);
}

// ---------------------------------------------------------------- world file

void Foto_Lee(const QString& ruta) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto Lee - Error nº "); }, [&] {
        const QString r = en_obra(ruta);
        QFile f(r);
        if (!f.open(QIODevice::ReadOnly)) throw ErrorVB(53, QStringLiteral("File not found"));
        Mundo_Foto m = mundo_actual();
        // The values are read into a copy and taken over together only on success, so a text that
        // cannot be read leaves the placement as it was.
        if (Mundo_Lee_Texto(f.readAll(), m)) {
            Foto.PixelX = m.PixelX, Foto.Giro = m.Giro, Foto.PixelY = m.PixelY, Foto.X1 = m.X1, Foto.Y1 = m.Y1;
        }
    });
}

// Saves the placement in memory beside the photo. With bandera at -1 it also switches layer 0 on;
// any other value leaves visibility alone. Without a path, or without an extension to make the
// file name from, nothing is written.
void Foto_Graba(const QString& ruta, int16_t bandera) {
    if (ruta.isEmpty()) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Graba : Error nº "); }, [&] {
        const QString r = en_obra(ruta);
        if (bandera == -1) capa0().Activa = -1;
        const QString nombre = nombre_escrito(r);
        if (nombre.isEmpty()) return;
        escribe(nombre, mundo_actual());
    });
}

// The placement in memory written under the world-file name `ff` (the name the photo's own
// rewrites use, so once is enough).
void Foto_Duplica_Datos(const QString& ff) {
    Salta_Fallo([&] { escribe(ff, mundo_actual()); });
}

// On entry ruta is the photo; on return it is the world file's name, so callers pass a copy.
// estado becomes 1 when the placement had to be made here instead of being read.
void Foto_Georreferencia(QString& ruta, int32_t& estado) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto - Error nº "); }, [&] {
        bool existe = false;
        QString ext;
        const QString nombre = Mundo_Busca(ruta, existe, ext);
        ruta = nombre;
        if (!ext.isEmpty()) Foto.Ext_Datos = ext;
        if (!existe) {
            // No world file, but the drawing has a photo and memory holds a usable pixel size:
            // that placement is written out and read back below, instead of being lost to a
            // provisional one.
            if (hay_ruta(Foto_Ruta()) && Foto.PixelX != 0 && !nombre.isEmpty()) {
                Foto_Duplica_Datos(nombre);
                existe = true;
            } else {
                MsgBox(QStringLiteral("No hemos encontrado el fichero de datos de la foto:\r\n") + nombre +
                           QStringLiteral("\r\n\r\nCreamos el fichero de datos georreferenciado provisional"),
                       msg::Informacion, QStringLiteral("Foto georreferenciada"));
            }
        }
        // The image just loaded is plain. Its turn, if any, is applied later by the caller from
        // the angle read.
        Foto.Girada = 0;
        if (!existe) {
            Foto_Graba_Mundo();
            estado = 1;
        } else {
            Foto_Lee(nombre);
            // A pixel size of 0 would give the photo no width, so such a file counts as missing
            // and the placement is made anew.
            if (Foto.PixelX == 0) {
                MsgBox(QStringLiteral("Recalculo posision"), msg::Ok, QStringLiteral("Quiloma"));
                Foto_Graba_Mundo();
                estado = 1;
            }
        }
        esquinas_2();
        Foto_Caja_Actualiza();
    });
}

// Makes the placement good for a photo whose world file is missing or unusable: what memory holds
// is written out if it is complete, otherwise the photo is fitted to the drawing.
void Foto_Graba_Mundo() {
    auto& f = Foto;
    const QString ruta = Foto_Ruta();
    Foto_Mete(en_obra(ruta));
    // One corner value other than 0 is enough, but both pixel sizes are required. Foto_Centra
    // relies on this: it zeroes the corners to be sent to the provisional branch.
    const bool georef = (f.X1 != 0 || f.Y1 != 0 || f.X2 != 0 || f.Y2 != 0) && f.PixelX != 0 && f.PixelY != 0;
    if (georef) {
        const QString nombre = nombre_escrito(en_obra(ruta));
        if (!nombre.isEmpty()) escribe(nombre, mundo_actual());
        // The picture is held plain now: a turned photo is rendered again at its angle.
        if (f.Giro != 0) {
            double g = f.Giro;
            Foto_Rota_Imagen(g, ruta, 0, 0);
            f.Giro = g;
        }
        mostrar(true);
    } else {
        // Provisional placement: as wide as the drawing's extents, centred on them, square pixels.
        f.X1 = f.Y1 = f.X2 = f.Y2 = 0;
        const int16_t visible = f.Foto_Visible;
        // The photo counts as hidden while the extents are measured, and its flag is put back
        // afterwards.
        f.Foto_Visible = 0;
        MaximosyMinimos(0);
        f.Foto_Visible = visible;
        const auto& v = W.Vista_Estado;
        const double wext = v.XMax - v.XMin, hext = v.YMax - v.YMin;
        const double w = picture_ancho(), h = picture_alto();
        if (w > 0 && h > 0) {
            // Example: extents of 200 by 100 and an image of 1000 by 800 give pixels of 0.2 and a
            // photo of 200 by 160. X1 is then XMin, and Y1 is YMax + 30, so that the photo stands
            // out 30 above and 30 below.
            f.PixelX = wext / w;
            f.PixelY = f.PixelX;
            f.X1 = v.XMin - (w * f.PixelX - wext) / 2;
            f.Y1 = v.YMax + (h * f.PixelY - hext) / 2;
        }
        f.Giro = 0;
        f.Girada = 0;
        esquinas_2();
        Foto_Caja_Actualiza();
        mostrar(true);
        Vista_Refresca();
    }
    if (f.PixelX != 0) Foto_Graba(ruta, 0);
}

// ---------------------------------------------------------------- commands

void Foto_Mete(const QString& ruta) {
    // The same image is not read from disk again, but it goes back to its plain form. A caller
    // with an angle other than 0 must therefore call Foto_Rota_Imagen afterwards.
    if (Foto_Imagen.ruta == ruta && !Foto_Imagen.original.isNull()) {
        Foto.Girada = 0;
        return;
    }
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Mete - Error nº "); }, [&] {
        QString error;
        if (!Foto_Imagen_Lee(Foto_Imagen, ruta, &error))
            throw ErrorVB(481, error.isEmpty() ? QStringLiteral("Invalid picture") : error);
        Foto.Girada = 0;
    });
}

// Asks for a file and returns its path, or an empty string if the dialog is cancelled. The key TOP
// opens in the work's folder; other keys open in the folder remembered for them, which is updated
// only when a file is chosen.
QString Foto_Fichero_Elige(const QString& rotulo, const QString& filtro, const QString& clave) {
    QString r;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Fichero_elige   - Error nº "); }, [&] {
        const QString dir = clave == u"TOP" ? Sesion.Carpeta_Trabajo
                                            : Ajuste_Lee(Grupo_Quiloma, clave, QStringLiteral("Directorio y Nombre"),
                                                         Carpeta_Programa());
        Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), dir);
        Peticion_Fichero p;
        p.titulo_programa = QStringLiteral("Quiloma");
        p.titulo = rotulo;
        p.filtro = filtro;
        p.carpeta = dir;
        r = Dialogo_Fichero(p);
        if (!r.isEmpty())
            Ajuste_Guarda(Grupo_Quiloma, clave, QStringLiteral("Directorio y Nombre"), S_Extrae_Ruta_de_Nombre(r));
    });
    return r;
}

// Serves two cases: the pending load of a photo the drawing already names, without asking, and the
// command that lets the user choose one. Both meet at the load below.
void Foto_Raster_Inserta() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Ráster_Inserta - Error nº "); }, [&] {
        auto& c0 = capa0();
        QString ruta;
        if (c0.Grosor == 1 || Foto.Pendiente) {
            // Both requests are cleared before the load is tried. Foto_Dibuja calls this function
            // as long as one is set, so a load that fails would otherwise be repeated on every
            // redraw.
            c0.Grosor = 0;
            Foto.Pendiente = false;
            ruta = Foto_Ruta();
            if (!existe_en_ruta(ruta)) {
                const QString alt = en_obra(ruta);
                if (QFileInfo(alt).isFile()) {
                    // A bare file name always means the work's folder: the key stays as it is.
                    const bool con_carpeta = ruta.contains(u'/') || ruta.contains(u'\\');
                    ruta = alt;
                    if (con_carpeta) Clave_Guarda(QStringLiteral("Foto"), ruta);
                } else {
                    MsgBox(QStringLiteral("No se ha encontrado la foto <") + QFileInfo(ruta).fileName() +
                               QStringLiteral("> en el directorio <") + Sesion.Carpeta_Trabajo + QStringLiteral(">"),
                           msg::Informacion, QStringLiteral("Fotografia Ráster"));
                    Foto.Foto_Visible = 0;
                    c0.Activa = 0;
                    c0.Grosor = 0;
                    // The mark makes hay_ruta false, so a later insertion does not ask whether to
                    // replace a photo that is not there.
                    Clave_Guarda(QStringLiteral("Foto"), QStringLiteral("X"));
                    return;
                }
            }
        } else {
            const QString previa = Foto_Ruta();
            if (hay_ruta(previa)) {
                const int r = MsgBox(QStringLiteral("Ya exite una foto insertada en el dibujo: \r\n") + previa +
                                         QStringLiteral("\r\n\r\n¿Quieres eliminar su referencia para continuar?"),
                                     msg::SiNoCancelar | msg::Informacion, QStringLiteral("Insertar fotografia Ráster"));
                if (r != msg::RespSi) return;
            }
            ruta = Foto_Fichero_Elige(QStringLiteral("Insertar fotografia Ráster:"),
                                      QStringLiteral("Fotografía *.Jpg,*.Bmp,*.Png,*.Tif|*.jpg;*.jpeg;*.Bmp;*.png;*.tif;*.tiff"),
                                      QStringLiteral("TOP"));
            if (ruta.isEmpty()) return;
            Clave_Guarda(QStringLiteral("P_Hch"), QStringLiteral("Si"));
            Clave_Guarda(QStringLiteral("Foto"), ruta);
            capa0().Activa = -1;
            // The load below is the one the pending flag asks for.
            capa0().Grosor = 0;
            Foto.Pendiente = false;
            // A new photo starts from its own world file, not from the last one's placement.
            // The photo slider is the user's and stays where it was.
            if (Foto_Imagen.ruta != ruta) {
                const int32_t deslizador = Foto.Deslizador;
                Foto = Foto_Estado_Datos{};
                Foto.Deslizador = deslizador;
            }
        }
        // The load.
        Foto_Mete(ruta);
        // Tells whether Foto_Mete really left this photo in memory; if it failed, the image there
        // is empty or belongs to another path and must not be placed.
        if (Foto_Imagen.original.isNull() || Foto_Imagen.ruta != ruta) return;
        QString mundo = ruta;
        int32_t estado = 0;
        Foto_Georreferencia(mundo, estado);
        // The angle has come from the world file while the image is still plain, so the turn is
        // set up now.
        double g = Foto.Giro;
        Foto_Rota_Imagen(g, ruta, 0, 0);
        Foto.Giro = g;
        // Worked out again because a turned photo is held as a square, whose width and height
        // differ from the image's.
        esquinas_2();
        Foto_Caja_Actualiza();
        mostrar(true);
        if (W.NPuntos == 0) Vista_Refresca();
        // A load the redraw asked for goes on in that redraw, which paints the photo next: a
        // redraw started inside it would cancel the rest of it, leaving the points unpainted.
        if (Sesion.Redibujando != -1) Dibuja(0, 0);
    });
}

void Foto_Raster_Activa() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Foto_Ráster_activa - Error nº "); }, [&] {
        if (Foto_Ruta().isEmpty()) {
            if (MsgBox(QStringLiteral("No hay ninguna fotografia Ráster insertada\r\n\r\n¿Quieres insertar una?"),
                       msg::SiNoCancelar | msg::Informacion, QStringLiteral("Fotografia Ráster:")) == msg::RespSi)
                Foto_Raster_Inserta();
            return;
        }
        // Turns the state round: a Foto_Visible of 0 becomes shown, anything else hidden.
        // Foto_Escala sets the flag beforehand to reach a fixed state.
        mostrar(Foto.Foto_Visible == 0);
        Dibuja(0, 0);
    });
}

void Foto_Centra() {
    if (MsgBox(QStringLiteral("Se perderán los datos de georreferencia de la foto y se centrará con el dibujo\r\n\r\n"
                              "¿Quieres continuar?"),
               msg::SiNoCancelar | msg::Informacion, QStringLiteral("Fotografia Ráster:")) != msg::RespSi)
        return;
    Orden_Termina(0);
    // With all four at 0, Foto_Graba_Mundo finds no placement and fits the photo to the drawing,
    // also dropping its turn and overwriting the world file.
    Foto.X1 = Foto.Y1 = Foto.X2 = Foto.Y2 = 0;
    Foto_Graba_Mundo();
    Vista_Refresca();
    Dibuja(0, 0);
}

void Foto_Propiedades() {
    const QString ruta = Foto_Ruta();
    const QString titulo = QStringLiteral("Propiedades fotografia Ráster:");
    if (ruta.isEmpty()) {
        MsgBox(QStringLiteral("No hay ninguna fotografia Ráster insertada"), msg::Informacion, titulo);
        return;
    }
    const auto& f = Foto;
    // The folder the photo was found in, also for a path that names the file alone.
    const QFileInfo fi(en_obra(ruta));
    // Measures of the picture as held, so for a turned photo the fields show the size of the
    // square around it.
    const double w = picture_ancho(), h = picture_alto();
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    const auto campo = [&](const char* etiqueta, const QString& valor) {
        // The lambda of the same name does not hide campo::Texto, since a name before :: is looked
        // up only among namespaces and types.
        d.Anade_Campo(campo::Texto, QString::fromUtf8(etiqueta), valor);
    };
    campo("Nombre fotografia", fi.fileName());
    campo("Nombre de los datos", fi.completeBaseName() + u'.' + f.Ext_Datos);
    campo("Ruta", QDir::toNativeSeparators(fi.path()));
    campo("Escala en X ", Formato_Num(f.PixelX, 7));
    campo("Escala en Y ", Formato_Num(f.PixelY, 7));
    campo("Rotación ", Texto_General(f.Giro));
    campo("X1", Formato_Num(f.X1, 3));
    campo("Y1", Formato_Num(f.Y1, 3));
    campo("X2", Formato_Num(f.X2, 3));
    campo("Y2", Formato_Num(f.Y2, 3));
    campo("Ancho en pixel", Texto_General(float(w)));
    campo("Alto  en pixel", Texto_General(float(h)));
    campo("Ancho en metros", Formato_Num(w * f.PixelX, 3));
    campo("Alto  en metros", Formato_Num(h * f.PixelY, 3));
    d.Mostrar();
}

// Removes only the drawing's reference after asking; neither the image nor its world file is
// touched on disk.
void Foto_Elimina() {
    const QString ruta = Foto_Ruta();
    const QString titulo = QStringLiteral("Fotografia Ráster:");
    if (ruta.isEmpty()) {
        MsgBox(QStringLiteral("No hay ninguna fotografia Ráster insertada"), msg::Informacion, titulo);
        return;
    }
    if (MsgBox(QStringLiteral("Se eliminará la referencia a la foto existente\r\n") + ruta, msg::OkCancelar | msg::Informacion,
               titulo) != msg::RespOk)
        return;
    auto& c0 = capa0();
    c0.Grosor = 0;
    c0.Activa = 0;
    // Only the photo's keys go: the drawing's other settings in the store stay.
    Clave_Guarda(QStringLiteral("Foto"), QString());
    Clave_Guarda(QStringLiteral("P_Hch"), QString());
    mostrar(false);
    Dibuja(0, 0);
}

// ---------------------------------------------------------------- rendering and painting

void Foto_Rota_Imagen(double& giro, const QString& ruta, double px, double py) {
    // Makes no new image: it records angle and pivot, and the transform is built from them when
    // mapping or painting. The reduced angle goes back through giro, and storing it in Foto.Giro
    // is left to the caller. A turn other than 0 does not correct the corner, so a caller that
    // needs a point to stay put uses Foto_Fija_Pixel.
    Salta_Fallo([&] {
        auto& f = Foto;
        if (giro == 0) {
            // Back at no turn: the plain image, left where it lay.
            if (f.Girada == -1 && !Foto_Imagen.original.isNull()) {
                // Taken while the picture still counts as turned; once Girada is 0 the same call
                // would give the plain image's place.
                const QPointF antes = imagen_a_mundo(0, 0);
                f.Girada = 0;
                conserva_posicion(antes);
            }
            return;
        }
        // Both spellings of the path are accepted, as stored and as found in the work's folder, so
        // that an image already in memory is not read again.
        if (Foto_Imagen.original.isNull() || (Foto_Imagen.ruta != ruta && Foto_Imagen.ruta != en_obra(ruta)))
            Foto_Mete(en_obra(ruta));
        if (Foto_Imagen.original.isNull()) return;
        giro = Foto_Giro_Reducido(giro);
        f.Girada = -1;
        f.Giro_Hecho = giro;
        f.Pivote_X = px;
        f.Pivote_Y = py;
    });
}

void Foto_Dibuja() {
    // Pending loads are done here, just before painting. Foto_Raster_Inserta sees that a redraw is
    // under way and does not start another.
    if (capa0().Grosor == 1 || Foto.Pendiente) Foto_Raster_Inserta();
    if (Foto_Ruta().isEmpty() || capa0().Activa == 0 || Foto_Imagen.original.isNull()) return;
    const auto& v = W.Vista_Estado;
    QTransform t;
    if (!Foto_Transforma(Foto_Imagen, Pantalla_Xd(Foto.X1), Pantalla_Yd(Foto.Y1), v.Escala, t)) return;
    Foto_Caja_Actualiza();
    Picture& pic = Pic_Dibujo();
    QPainter& p = pic.Pintor();
    Foto_Pinta(p, Foto_Imagen, t);
}

// Loads nothing itself: it only marks the photo as pending, for the next Foto_Dibuja to load. A
// stored text under 8 characters, such as the "X" mark, asks for no load.
void Foto_Desempaqueta() {
    // The flag is the session's: the drawing's own record stays as stored, so opening a work
    // with a photo does not count as a change.
    Foto.Pendiente = W.Capa_Datos.Limite_Superior() >= 0 && Foto_Ruta().size() >= 8;
    Foto.Foto_Visible = Foto.Pendiente ? -1 : 0;
}

} // namespace qlm
