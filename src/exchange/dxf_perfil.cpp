/*
 * Gets the path of a DXF file from the user and opens and closes the QSaveFile it is written
 * through. A chosen path passes back to the caller, who builds the QSaveFile, calls
 * Dxf_Fichero_Abre, writes, and ends with Dxf_Fichero_Cierra. QSaveFile writes to a temporary
 * file, so a file already at that path keeps its contents until the commit succeeds.
 */
#include "exchange/dxf_perfil.h"

#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "kernels/escritor_dxf.h"
#include "model/capas_nombres.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "core/estado.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace qlm {

QString Dxf_Elige(const QString& titulo, const QString& filtro, bool guardar, const QString& nombre) {
    const QString clave = QStringLiteral("Directorio y Nombre");
    const QString carpeta = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("DXF"), clave, Carpeta_Programa());
    Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), clave, carpeta);
    Peticion_Fichero p;
    p.titulo_programa = QStringLiteral("Quiloma");
    p.titulo = titulo;
    p.filtro = filtro;
    p.nombre = nombre;
    p.carpeta = carpeta;
    p.guardar = guardar;
    QString r = Dialogo_Fichero(p);
    // A cancelled dialog leaves before the folder is saved, so the remembered one stays.
    if (r.isEmpty()) return r;
    // Whatever follows the last dot counts as an extension: "plano" becomes "plano.dxf",
    // "plano.v2" stays as typed.
    if (guardar && QFileInfo(r).suffix().isEmpty()) r += QStringLiteral(".dxf");
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("DXF"), clave, S_Extrae_Ruta_de_Nombre(r));
    return r;
}

QString Elige_Dxf() {
    QString nombre;
    Guarda_Procedimiento(QStringLiteral("Elige Dxf"), [&] {
        nombre = Dxf_Elige(QStringLiteral("Guardar DXF:"), QStringLiteral("AutoCad R12(*.Dxf)|*.Dxf"), true, QString());
    });
    return nombre;
}

bool Dxf_Fichero_Abre(QSaveFile& f) {
    if (f.open(QIODevice::WriteOnly)) return true;
    MsgBox(QStringLiteral("No se puede escribir el fichero ") + f.fileName(), msg::Ok | msg::Critico,
           QStringLiteral("Exportar DXF:"));
    return false;
}

bool Dxf_Fichero_Cierra(QSaveFile& f, bool escrito) {
    // With `escrito` false the commit is not tried, and the partial output is dropped.
    if (escrito && f.commit()) return true;
    f.cancelWriting();
    MsgBox(QStringLiteral("No se ha podido escribir el fichero ") + f.fileName(), msg::Ok | msg::Critico,
           QStringLiteral("Exportar DXF:"));
    return false;
}

} // namespace qlm
