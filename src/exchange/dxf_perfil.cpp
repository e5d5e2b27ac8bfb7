#include "exchange/dxf_perfil.h"

#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "kernels/escritor_dxf.h"
#include "model/capas_nombres.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "road/perfiles_estado.h"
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
    if (r.isEmpty()) return r;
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
    if (escrito && f.commit()) return true;
    f.cancelWriting();
    MsgBox(QStringLiteral("No se ha podido escribir el fichero ") + f.fileName(), msg::Ok | msg::Critico,
           QStringLiteral("Exportar DXF:"));
    return false;
}

void DXF_Exporta_Perfil() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("DXF exporta Perfil -Error nº "); }, [] {
        const Perfil_Datos& p = Perfiles.Perfil_Actual;
        const int32_t n = std::max(0, std::min({p.NPerfil, p.Perfil_D.Limite_Superior(), p.Perfil_Z.Limite_Superior()}));
        if (n == 0) return;
        const QString ruta = Elige_Dxf();
        Comprueba_Nombres_capas();
        if (ruta.isEmpty()) return;
        QSaveFile f(ruta);
        if (!Dxf_Fichero_Abre(f)) return;
        Escritor_DXF e(f);
        const Vista_Estado& v = W.Vista_Estado;
        Dxf_Tablas t;
        t.XMin = v.XMin - 100, t.XMax = v.XMax + 100, t.YMin = v.YMin - 5, t.YMax = v.YMax + 5;
        t.Capas.push_back({QStringLiteral("PERFIL"), 255, 0, true});
        e.Abrir(t);
        e.Entidades();
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        for (int32_t i = 1; i <= n; ++i) x[size_t(i - 1)] = p.Perfil_D[i], y[size_t(i - 1)] = p.Perfil_Z[i];
        e.Polilinea(x.data(), y.data(), y.data(), n, QStringLiteral("0"), Color_DXF(255), false);
        Dxf_Fichero_Cierra(f, e.Cerrar());
    });
}

} // namespace qlm
