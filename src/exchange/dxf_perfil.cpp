#include "exchange/dxf_perfil.h"

#include "core/numeros_texto.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"
#include "road/perfiles_estado.h"

#include <QSaveFile>
#include <algorithm>

namespace qlm {

QString Dxf_Perfil_Texto(int32_t n, const Arreglo<double>& D, const Arreglo<double>& Z) {
    n = std::max(0, std::min({n, D.Limite_Superior(), Z.Limite_Superior()}));
    QString t;
    auto par = [&t](int codigo, const QString& valor) {
        t += QString::number(codigo).rightJustified(3) + QStringLiteral("\r\n") + valor + QStringLiteral("\r\n");
    };
    auto num = [](double v) { return Formato_Num(v, 6); };
    par(0, QStringLiteral("SECTION"));
    par(2, QStringLiteral("HEADER"));
    par(9, QStringLiteral("$ACADVER"));
    par(1, QStringLiteral("AC1009"));
    par(0, QStringLiteral("ENDSEC"));
    par(0, QStringLiteral("SECTION"));
    par(2, QStringLiteral("TABLES"));
    par(0, QStringLiteral("TABLE"));
    par(2, QStringLiteral("LAYER"));
    par(70, QStringLiteral("1"));
    par(0, QStringLiteral("LAYER"));
    par(2, QStringLiteral("PERFIL"));
    par(70, QStringLiteral("0"));
    par(62, QStringLiteral("3"));
    par(6, QStringLiteral("CONTINUOUS"));
    par(0, QStringLiteral("ENDTAB"));
    par(0, QStringLiteral("ENDSEC"));
    par(0, QStringLiteral("SECTION"));
    par(2, QStringLiteral("ENTITIES"));
    if (n >= 1) {
        par(0, QStringLiteral("POLYLINE"));
        par(8, QStringLiteral("PERFIL"));
        par(66, QStringLiteral("1"));
        par(10, QStringLiteral("0.0"));
        par(20, QStringLiteral("0.0"));
        par(30, QStringLiteral("0.0"));
        par(70, QStringLiteral("0"));
        for (int32_t i = 1; i <= n; ++i) {
            par(0, QStringLiteral("VERTEX"));
            par(8, QStringLiteral("PERFIL"));
            par(10, num(D[i]));
            par(20, num(Z[i]));
            par(30, QStringLiteral("0.0"));
        }
        par(0, QStringLiteral("SEQEND"));
        par(8, QStringLiteral("PERFIL"));
    }
    par(0, QStringLiteral("ENDSEC"));
    par(0, QStringLiteral("EOF"));
    return t;
}

void DXF_Exporta_Perfil() {
    const Perfil_Datos& p = Perfiles.Perfil_Actual;
    if (p.NPerfil == 0) return;
    Peticion_Fichero f;
    f.titulo = QStringLiteral("Exportar perfil a DXF");
    f.filtro = QStringLiteral("DXF|*.dxf");
    f.nombre = QStringLiteral("Perfil.dxf");
    f.guardar = true;
    QString ruta = Dialogo_Fichero(f);
    if (ruta.isEmpty()) return;
    if (!ruta.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)) ruta += QStringLiteral(".dxf");
    QSaveFile s(ruta);
    const QByteArray datos = Dxf_Perfil_Texto(p.NPerfil, p.Perfil_D, p.Perfil_Z).toLatin1();
    if (!s.open(QIODevice::WriteOnly) || s.write(datos) != datos.size() || !s.commit())
        MsgBox(QStringLiteral("No se ha podido escribir el fichero ") + ruta, msg::Critico, QStringLiteral("Exportar a DXF"));
}

} // namespace qlm
