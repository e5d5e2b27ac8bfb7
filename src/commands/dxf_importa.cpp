/*
 * Reads a DXF file chosen by the user and appends its drawings to the work. The file is parsed
 * into a separate Documento, and Doc receives its drawings after the result has been checked, so a
 * failed or empty read adds nothing. Each new drawing is then made current, zoomed and stored in
 * turn, and the first of them is left open with its view settings changed. Questions and notices
 * to the user come last, when the drawings are already in place.
 */
#include "commands/dxf_importa.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "work/proceso.h"
#include "core/redondeo.h"
#include "exchange/dxf_perfil.h"
#include "commands/ventana_servicios.h"
#include "exchange/lector_dxf.h"
#include "model/arbol_trabajo.h"
#include "model/capas_actualiza.h"
#include "model/poli_colores.h"
#include "model/puntos_repetidos.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>

namespace qlm {

// The result starts as nombre, so that is what comes back if the dialog fails before giving a
// path. With the default argument this is an empty string, which Leer_DXF treats as a cancel.
QString DXF_lee(const QString& nombre) {
    QString r = nombre;
    Guarda_Procedimiento(QStringLiteral("DXF_lee"), [&] {
        r = Dxf_Elige(QStringLiteral("Leer fichero DXF AutoCad R12 / LT2:"), QStringLiteral("DXF Autocad R12/LT2 (*.dxf)|*.Dxf"),
                      false, nombre);
    });
    return r;
}

namespace {

// What an empty or cancelled read leaves: the help on reading DWG drawings, once, when asked for.
void lectura_vacia() {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Bajado"), k = QStringLiteral("Pdf");
    // A setting that does not exist reads as 1 and opens nothing. A stored 0 opens the help, and
    // the 1 saved below keeps it from opening next time.
    if (Ajuste_Lee(g, s, k, 1).toInt() == 0) Ventana_Ordenes_Servicios().Ayuda_Abre(Ayuda::Dwg);
    Ajuste_Guarda(g, s, k, 1);
}

} // namespace

void Leer_DXF() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Leer DXF en ") + paso + QStringLiteral(" Error nº "); }, [&] {
        // Stores the current drawing first, since W is overwritten when the new drawings are read
        // into it.
        Quiloma_Haz1();
        paso = QStringLiteral("2 ");
        const QString ruta = DXF_lee();
        paso = QStringLiteral("3");
        if (ruta.isEmpty()) {
            lectura_vacia();
            return;
        }
        paso = QStringLiteral("4");
        // Lives until the block is left, so the early returns below end the process as well.
        Proceso_En_Curso proceso(QStringLiteral("Leyendo lineas del fichero DXF"));
        paso = QStringLiteral("5");
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            MsgBox(QStringLiteral("No se puede abrir el fichero ") + ruta, msg::Ok | msg::Critico, QStringLiteral("Leer DXF"));
            return;
        }
        const QByteArray datos = f.readAll();
        f.close();
        Dxf_Lectura lectura;
        QString error;
        Ventana().Progreso_Rango(0, 100);
        Barra_Progreso_Valor(0);
        // The reader reports its progress as a fraction, shown as a whole percentage cut down, not
        // rounded: 0.256 gives 25.
        const bool bien = Dxf_Lee(datos, lectura, error, [](double parte) {
            Barra_Progreso_Valor(int(parte * 100));
            Ventana().Etiqueta_XYZ_Pon(1, QString::number(int(parte * 100)) + QStringLiteral(" %"));
            return true;
        });
        Ventana().Etiqueta_XYZ_Pon(1, QString());
        paso = QStringLiteral("6");
        if (!bien) {
            // A failed read with no error text shows no message, but still goes through
            // lectura_vacia.
            if (!error.isEmpty())
                MsgBox(error + QStringLiteral("\r\n\r\n") + ruta, msg::Ok | msg::Critico, QStringLiteral("Leer DXF"));
            lectura_vacia();
            return;
        }
        const QString nombre = QFileInfo(ruta).fileName();
        paso = QStringLiteral("6a");
        Documento& r = lectura.Resultado;
        // The file was read but gave no drawing. The message lists the kinds of entity left out,
        // if there are some, so the user can see why.
        if (r.NDibujos < 1 || r.Dibujos.Limite_Superior() < 1) {
            const QString omitidas = Dxf_Omitidas_Texto(lectura);
            MsgBox(QStringLiteral("El fichero no contiene entidades que se puedan leer\r\n\r\n") +
                       (omitidas.isEmpty() ? QString() : omitidas + QStringLiteral("\r\n\r\n")) + ruta,
                   msg::Ok | msg::Exclamacion, QStringLiteral("Leer DXF"));
            lectura_vacia();
            return;
        }
        paso = QStringLiteral("6b");
        // Named before the copy below, so the drawing in Doc carries the file name.
        r.Dibujos[1].Nombre = nombre;

        paso = QStringLiteral("8 ");
        // The new drawings go after the existing ones: with n = 3 and k = 2 they take places 4 and
        // 5, and the count becomes 5.
        const int32_t n = Doc.NDibujos, k = r.NDibujos;
        Doc.Dibujos.Redim_Preserve(n + k);
        for (int32_t i = 1; i <= k; ++i) Doc.Dibujos[n + i] = r.Dibujos[i];
        Doc.NDibujos = n + k;
        // W holds one drawing, so each is read, zoomed and stored before moving to the next;
        // without the storing call the new zoom would be lost.
        for (int32_t i = n + 1; i <= n + k; ++i) {
            Doc.Dibujo_Actual = i;
            int16_t q = -1;
            Quiloma_Lee1(q);
            Zoom_dibuja(2, -1);
            Quiloma_Haz1();
        }
        // The loop ends on the last drawing, so the first one imported is made current again.
        Doc.Dibujo_Actual = n + 1;
        int16_t q = 0;
        Quiloma_Lee1(q);
        Zoom_dibuja(2, -1);
        Quiloma_Haz1();
        Arbol_de_Trabajo();
        if (Doc.NDibujos > 1) W.Ver_Bloques = 1;
        Visibles_Activa();
        CAPAS_ACTUALIZA(0);
        MaximosyMinimos(0);
        W.Ver_Flags.Puntos_Color_Modo() = 4;
        W.Ver_Flags.Puntos_Ver() = 1;
        W.Ver_Flags.Rotulo_Unidad() = 1;
        // Heights are kept in thousandths: 2.5 is stored as 2500. A height of 0 means the file
        // gave none to use, and the pixel size is set to 0 instead.
        if (lectura.Altura_Rotulos == 0) W.Ver_Flags.Rotulo_Pixeles() = 0;
        else W.Ver_Flags.Rotulo_Metros() = int32_t(Redondeo_Par(lectura.Altura_Rotulos * 1000));
        Pol_Colores_Por_Capa_Orden();
        Zoom_dibuja(2, 0);
        // What the drawing holds that did not come in, named by kind.
        if (const QString omitidas = Dxf_Omitidas_Texto(lectura); !omitidas.isEmpty())
            MsgBox(omitidas + QStringLiteral("\r\n\r\n") + ruta, msg::Informacion, QStringLiteral("Leer DXF"));

        // Points that repeat others in plan, offered for removal.
        paso = QStringLiteral("9");
        if (W.NPuntos > 3) {
            double precision = 0.0001;
            int16_t en3d = 0;
            // Starts at -1, so no question is asked unless the search sets a count.
            int32_t cuenta = -1;
            Puntos_sin_Repetir_3(precision, en3d, cuenta);
            // The question appears for a count from 1 to NPuntos - 1. With 100 points, 5 repeated
            // ones are offered for removal, while 0 or 100 pass in silence.
            if (cuenta > 0 && cuenta < W.NPuntos &&
                MsgBox(QStringLiteral("El dibujo contiene ") + QString::number(cuenta) +
                           QStringLiteral(" puntos repetidos o muy cercanos en las capas activas\r\n\r\n"
                                          "¿Quieres eliminarlos para optimizar y evitar errores?"),
                       msg::SiNo | msg::Informacion, QStringLiteral("Puntos repetidos")) == msg::RespSi) {
                Limpiar_3D(-1, -1, 0);
                Dibuja(0, 0);
            }
        }
    });
}

} // namespace qlm
