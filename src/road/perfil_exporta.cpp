/*
 * Sends the current quick profile out of the program. The DXF route reads distances and elevations
 * from the shared profile state, asks for a file name, writes one layer and one polyline, and
 * closes the file with the writer's result. The CAD route checks that a profile and points exist,
 * then the layer names, and ends in a not-available message.
 */
#include "road/perfil_exporta.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "exchange/cad_enlace.h"
#include "exchange/dxf_perfil.h"
#include "kernels/escritor_dxf.h"
#include "model/capas_nombres.h"
#include "platform/dialogos.h"
#include "road/perfiles_estado.h"
#include "work/guardas.h"

#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace qlm {

void DXF_Exporta_Perfil() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("DXF exporta Perfil -Error nº "); }, [] {
        const Perfil_Datos& p = Perfiles.Perfil_Actual;
        // The smallest of the stored count and the two array bounds wins, so the copy below stays
        // inside both arrays: 12 points with bounds 10 and 11 give 10.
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
        // The profile arrays count from 1 and the vectors from 0, hence the shift by one.
        for (int32_t i = 1; i <= n; ++i) x[size_t(i - 1)] = p.Perfil_D[i], y[size_t(i - 1)] = p.Perfil_Z[i];
        e.Polilinea(x.data(), y.data(), y.data(), n, QStringLiteral("0"), Color_DXF(255), false);
        Dxf_Fichero_Cierra(f, e.Cerrar());
    });
}

void Cad_Perfil() {
    if (Perfiles.Perfil_Actual.NPerfil < 1) {
        MsgBox(QStringLiteral("No hay perfil"), msg::Ok | msg::Critico, QStringLiteral("Perfil en Autocad"));
        return;
    }
    const QString p = Cad_Producto_Actual();
    if (Hay_Puntos(QStringLiteral("Generar en Autocad ") + p + QStringLiteral(":")) == 0) return;
    Comprueba_Nombres_capas();
    Cad_No_Disponible(QStringLiteral("Exportar Autocad Perfil:"));
}

} // namespace qlm
