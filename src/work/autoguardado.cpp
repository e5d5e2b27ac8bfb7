#include "work/autoguardado.h"

#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "work/ficheros_recientes.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/autoguardado_reloj.h"
#include "work/instancia.h"
#include "work/ventana.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QDateTime>
#include <array>

namespace qlm {

namespace {

QString ruta_ajuste() {
    // "Autoguadado" is the key's own spelling.
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Autoguadado"), QStringLiteral("Ruta"), QString());
}

// The work's path saved in a copy: record 0 (which holds no drawing and which readers ignore),
// so that every drawing, option texts included, is recovered exactly. Copies whose record 0 is
// empty carry it in drawing 1's option text instead.
QString ruta_de_copia(const Documento& d) {
    if (d.Dibujos.Limite_Superior() >= 0) {
        const QString r = d.Dibujos.Datos()[0].Dibujo_Opciones.trimmed();
        if (!r.isEmpty()) return r;
    }
    if (d.Dibujos.Limite_Superior() >= 1) return d.Dibujos.Datos()[1].Dibujo_Opciones.trimmed();
    return QString();
}

constexpr std::array<int32_t, 10> kMinutos = {1, 2, 3, 4, 5, 10, 20, 30, 60, 600};

} // namespace

QString Fichero_Bak() { return Carpeta_Programa() + QStringLiteral("/Bak.top"); }

void Autoguardado() {
    Bandera_Activa ocupado(Sesion.Orden_Ocupado);
    const QString aviso = QStringLiteral("Autoguardado cada ") + QString::number(Autoguardado_Estado.Intervalo) +
                          QStringLiteral(" minutos");
    Ventana().Estado_Texto_Pon(aviso);
    Quiloma_Haz();
    if (Doc.Dibujos.Limite_Superior() < 1) return;
    const QString ruta = Fichero_Estado.Ruta;
    Documento copia = Doc;  // shares every array with the work: nothing is copied
    copia.Dibujos[0] = Dibujo{};
    copia.Dibujos[0].Dibujo_Opciones = ruta;
    if (!ruta.isEmpty())
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Autoguadado"), QStringLiteral("Ruta"), ruta);
    QString error;
    if (Top_Fichero_Guarda(Fichero_Bak(), copia, error)) {
        Autoguardado_Estado.Ultimo_Error.clear();
        Ventana().Estado_Texto_Pon(QString());
    } else {
        Autoguardado_Estado.Ultimo_Error = error;
        Ventana().Estado_Texto_Pon(QStringLiteral("Autoguardado fallido: ") + error);
    }
}

void Autoguardado_Superado() {
    // Another running copy's autosave is not this work's.
    if (!Instancia_Principal()) return;
    QFile::remove(Fichero_Bak());
    Reloj_Autoguardado_Datos& a = Reloj_Autoguardado;
    a.Minutos = 0;
    a.Pendiente = 0;
    a.Cambios_Escritos = -1;
    a.NDibujos_Escritos = -1;
}

namespace {
// Cancel at the recovery offer must not lose the crashed work, and the next autosave would write
// over Bak.top: the copy is moved beside it under a dated name that no autosave uses.
void Bak_Aparta(const QString& bak) {
    const QFileInfo f(bak);
    const QString base = QStringLiteral("Bak ") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    // Two cancels within one second must not meet on one name: the first free one is taken.
    QString aparte = f.dir().filePath(base + QStringLiteral(".top"));
    for (int n = 2; QFile::exists(aparte); ++n)
        aparte = f.dir().filePath(base + QStringLiteral(" (%1).top").arg(n));
    const bool apartada = QFile::rename(bak, aparte) || (QFile::copy(bak, aparte) && (QFile::remove(bak), true));
    if (apartada) {
        MsgBox(QStringLiteral("La copia no guardada se conserva en:\r\n") + aparte, msg::Informacion,
               QStringLiteral("Quiloma"));
        return;
    }
    // The copy could not be moved: say where it is, so it can be saved by hand before the next
    // autosave writes over it.
    MsgBox(QStringLiteral("No se pudo apartar la copia no guardada. Cópiala antes del próximo autoguardado:\r\n") +
               bak,
           msg::Exclamacion, QStringLiteral("Quiloma"));
}
} // namespace

void Leer_Bak() {
    const QString bak = Fichero_Bak();
    QString paso = QStringLiteral("0-") + bak;
    Guarda_Procedimiento([&] { return QStringLiteral("Leer_Bak en ") + paso; }, [&] {
        if (!QFile::exists(bak)) return;
        const int r = MsgBox(QStringLiteral("¿Quieres recuperar el último archivo no guardado?") +
                                 QStringLiteral("\r\n") + ruta_ajuste(),
                             msg::SiNoCancelar + msg::Exclamacion, QStringLiteral("Quiloma no se cerró correctamente"));
        if (r == msg::RespCancelar) {
            Bak_Aparta(bak);
            return;
        }
        if (r != msg::RespSi) {
            QFile::remove(bak);
            return;
        }
        paso = QStringLiteral("1-") + bak;
        const Top_Lectura copia = Top_Fichero_Lee(bak);
        const QString propia = copia.ok ? ruta_de_copia(copia.documento) : QString();
        if (Fichero_Carga(bak, -1) != -1) return;  // the loader has said why; Bak.top stays
        paso = QStringLiteral("2-") + propia;
        Titulo_Pon_Ruta(propia);
        Ficheros_Registra(propia);
        // The recovered work has not been saved to its own file yet.
        Trabajo_Cambiado();
    });
}

void Autoguardado_Intervalo(int32_t& minutos) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Autoguadado de Seguridad:"));
    const int campo = d.Anade_Campo(campo::Lista, QStringLiteral("Tiempo "));
    for (const char* t : {"  1 minuto", "  2 minutos", "  3 minutos", "  4 minutos", "  5 minutos", " 10 minutos",
                          " 20 minutos", " 30 minutos", " 60 minutos", " Desactivar"})
        d.Anade_Elemento(campo, QString::fromUtf8(t));
    for (size_t i = 0; i < kMinutos.size(); ++i)
        if (kMinutos[i] == minutos) d.Selecciona(campo, int(i) + 1);
    d.Seccion(-1);
    d.Mostrar();
    if (d.Cancelado()) return;
    const int pos = d.Lee(campo).toInt();
    minutos = pos >= 1 && pos <= int(kMinutos.size()) ? kMinutos[size_t(pos - 1)] : 0;
}

} // namespace qlm
