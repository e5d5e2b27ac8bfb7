/*
 * Exports the active drawing as a work file holding that drawing alone. Dib_Exportar packs the
 * working arrays, asks for a name, and then takes one of two routes: a typical section marked for
 * the gallery goes to the user's gallery folder, while the other accepted types go where the file
 * dialog says. Both routes end in escribe, which throws on failure, and the variable paso records
 * the step reached for the error report.
 */
#include "work/exportar_dibujo.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"

#include <QDir>

namespace qlm {

namespace {

// Stands in for the section type when the gallery is declined. It only steers Dib_Exportar and
// appears in the dialog title; the exported record keeps its own Tipo.
const QString Tipo_Seccion_Fichero = QStringLiteral("SECCION1");

// Wraps the drawing in a temporary document as its number 1, the active one, so the ordinary
// work-file writer can be used and Doc stays untouched. A failure of either the encoding or the
// file write is thrown as error 75 with its text.
void escribe(const Dibujo& dibujo, const QString& ruta) {
    Documento uno;
    uno.NDibujos = 1;
    uno.Dibujo_Actual = 1;
    uno.Dibujos.Redim(1);
    uno.Dibujos[1] = dibujo;
    QByteArray bytes;
    QString error;
    if (!Top_Escribe(uno, bytes, error) || !Top_Fichero_Escribe(ruta, bytes, error))
        throw ErrorVB(75, error);
}

} // namespace

// Two dots in a row are refused anywhere, so "a..b" fails while "perfil.1" passes.
bool Nombre_Fichero_Valido(const QString& nombre) {
    if (nombre.trimmed().isEmpty() || nombre.contains(QLatin1String(".."))) return false;
    for (QChar c : nombre)
        if (c == u'/' || c == u'\\' || c.unicode() < 32) return false;
    return true;
}

QString Con_Extension_Top(const QString& nombre) {
    return nombre.endsWith(QLatin1String(".top"), Qt::CaseInsensitive) ? nombre : nombre + QStringLiteral(".top");
}

QString Galeria_Secciones_Usuario() { return Carpeta_Usuario(QStringLiteral("Secciones Tipo")); }

void Propiedades_Exportat_Quiloma(QString& nombre, int32_t& galeria) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Exportat_Quiloma"), [&] {
        const Dibujo& d = Doc.Dibujos[Doc.Dibujo_Actual];
        const bool seccion = d.Tipo == tipos::Seccion;
        Dialogo_Propiedades p;
        p.Titulo(QStringLiteral("Exportar Dibujo de ") + d.Tipo + QStringLiteral(" (*.TOP):"));
        p.Anade_Campo(campo::Texto, QStringLiteral("Nombre del fichero"),
                      seccion ? d.Nombre + QStringLiteral(" de usuario") : d.Nombre);
        if (seccion) {
            p.Titulo(QStringLiteral("Exportar Dibujo de Sección Tipo (*.TOP) :"));
            p.Anade_Campo(campo::Casilla, QStringLiteral("Guardar en la Galería"), QStringLiteral("1"));
        }
        p.Seccion(-1);
        p.Mostrar();
        // Leaving before any assignment is what keeps the caller's values; Dib_Exportar starts
        // with an empty name and takes one still empty as a cancel.
        if (p.Cancelado()) return;
        nombre = p.Lee(1);
        // Field 2 exists only for a section, where the tick box was added, so it is read only
        // then.
        if (seccion) galeria = int32_t(Val_Punto(p.Lee(2)));
    });
}

void Dib_Exportar() {
    QString paso;
    // The name is built by a lambda so that it can include the value paso has when it is called,
    // not the one at the start.
    Guarda_Procedimiento([&] { return QStringLiteral("Dib_Exportar en ") + paso; }, [&] {
        paso = QStringLiteral("1");
        // Packing must come first: the record written below is stale until the working arrays are
        // in it.
        Quiloma_Haz1();
        paso = QStringLiteral("2");
        QString nombre;
        int32_t galeria = 0;
        Propiedades_Exportat_Quiloma(nombre, galeria);
        paso = QStringLiteral("3");
        if (nombre.isEmpty()) return;

        const Dibujo& activo = Doc.Dibujos[Doc.Dibujo_Actual];
        QString tipo = activo.Tipo;
        // Changing the type here makes a section with the box unticked skip the gallery branch and
        // reach the file dialog.
        if (tipo == tipos::Seccion && galeria == 0) tipo = Tipo_Seccion_Fichero;

        if (tipo == tipos::Seccion) {
            // The gallery file name comes from a typed name: it must not lead out of the gallery.
            if (!Nombre_Fichero_Valido(nombre)) {
                MsgBox(QStringLiteral("Nombre no válido para la galería: ") + nombre +
                           QStringLiteral("\r\nEl nombre no puede llevar \"/\", \"\\\" ni \"..\"."),
                       msg::Ok | msg::Exclamacion, QStringLiteral("Exportar dibujo a la galería"));
                return;
            }
            const QString carpeta = Galeria_Secciones_Usuario();
            paso = QStringLiteral("4 - ") + carpeta;
            QDir().mkpath(carpeta);
            // The folder already ends in a separator, so the underscore starts the file name: "T1"
            // is saved as "_T1.top". The existence check below uses this full path.
            const QString ruta = carpeta + u'_' + Con_Extension_Top(nombre);
            if (Fichero_Existe(ruta)) {
                const int r = MsgBox(QStringLiteral("El nombre elegido ya exite en la galería y se perderán sus datos.\r\n"
                                                    "¿Quieres continuar?"),
                                     msg::SiNoCancelar | msg::Informacion, QStringLiteral("Exportar dibujo a la galería"));
                // Both No and Cancel end the export with the existing file untouched.
                if (r != msg::RespSi) return;
            }
            paso = QStringLiteral("5 - ") + ruta;
            paso = QStringLiteral("6 - ") + ruta;
            escribe(activo, ruta);
            MsgBox(QStringLiteral("Sección Tipo guardada en la galería"), msg::Ok | msg::Informacion,
                   QStringLiteral("Exportar Sección Tipo"));
            return;
        }

        // Any other drawing type ends here without a message, before the dialog opens.
        if (tipo != tipos::Planta && tipo != tipos::Longitudinal && tipo != tipos::Perfil && tipo != tipos::Bloque &&
            tipo != Tipo_Seccion_Fichero)
            return;
        Peticion_Fichero p;
        p.titulo_programa = QStringLiteral("Quiloma");
        p.titulo = QStringLiteral("Exportar ") + tipo;
        p.filtro = QStringLiteral("Quiloma TOP|*.top");
        p.nombre = nombre;
        p.carpeta = Ajuste_Lee_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"),
                                       Carpeta_Inicial());
        p.guardar = true;
        const QString elegido = Dialogo_Fichero(p);
        if (elegido.isEmpty()) return;
        // The extension is completed after the dialog, since the chosen path may lack it;
        // "plano.TOP" stays as it is.
        const QString ruta = Con_Extension_Top(elegido);
        paso = QStringLiteral("6 - ") + ruta;
        escribe(activo, ruta);
    });
}

} // namespace qlm
