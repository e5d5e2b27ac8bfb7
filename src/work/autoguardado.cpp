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
#include <QCoreApplication>
#include <array>
#include <chrono>
#include <future>
#include <optional>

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

namespace {

// The work packed and copied for "Bak.top" (sharing every array with it: nothing is copied), with
// the work's path in record 0; false when there is no drawing to write.
bool prepara_copia(Documento& copia) {
    Quiloma_Haz();
    if (Doc.Dibujos.Limite_Superior() < 1) return false;
    const QString ruta = Fichero_Estado.Ruta;
    copia = Doc;
    copia.Dibujos[0] = Dibujo{};
    copia.Dibujos[0].Dibujo_Opciones = ruta;
    if (!ruta.isEmpty())
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Autoguadado"), QStringLiteral("Ruta"), ruta);
    return true;
}

QString aviso_autoguardado() {
    return QStringLiteral("Autoguardado cada ") + QString::number(Autoguardado_Estado.Intervalo) + QStringLiteral(" minutos");
}

// The outcome of a write shown: the status label cleared, or the reason it failed.
void anota_resultado(const QString& error) {
    Autoguardado_Estado.Ultimo_Error = error;
    Ventana().Estado_Texto_Pon(error.isEmpty() ? QString() : QStringLiteral("Autoguardado fallido: ") + error);
}

// Writes `copia` to `ruta`; the reason it failed, or "" when it was written.
QString escribe_copia(const QString& ruta, const Documento& copia) {
    QString error;
    try {
        if (Top_Fichero_Guarda(ruta, copia, error)) return QString();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return error.isEmpty() ? QStringLiteral("no se pudo escribir ") + ruta : error;
}

// The copy being written on a worker thread: its outcome, and the work's change count and number of
// drawings when it was packed (what the copy holds). Read and written on the window's thread only.
struct Copia_Aparte {
    std::future<QString> error;
    std::future<void> hilo;  // the worker itself, joined when the copy is let go
    int64_t cambios = 0;
    int32_t ndibujos = 0;
};
std::optional<Copia_Aparte> Aparte;

// Takes the outcome of the copy written aside, waiting for it: the copy counts as written with the
// work as it was packed, so edits made meanwhile are still due for the next autosave.
void toma_aparte() {
    if (!Aparte) return;
    Copia_Aparte c = std::move(*Aparte);
    Aparte.reset();
    const QString error = c.error.get();
    anota_resultado(error);
    if (error.isEmpty()) {
        Reloj_Autoguardado.Cambios_Escritos = c.cambios;
        Reloj_Autoguardado.NDibujos_Escritos = c.ndibujos;
    }
    // The bar is the autosave's unless a long process took it meanwhile.
    if (Sesion.Proceso_Ocupado != -1) {
        Ventana().Progreso_Valor(100);
        Ventana().Progreso_Ver(false);
    }
}

// A reset of the state waits for a write under way (it must not outlive the work it copied).
const Reinicio_Registrado Aparte_reinicio{[] {
    if (Aparte && Aparte->error.valid()) Aparte->error.wait();
    Aparte.reset();
}};

} // namespace

void Autoguardado() {
    Autoguardado_Espera();
    Bandera_Activa ocupado(Sesion.Orden_Ocupado);
    Ventana().Estado_Texto_Pon(aviso_autoguardado());
    Documento copia;
    if (!prepara_copia(copia)) return;
    anota_resultado(escribe_copia(Fichero_Bak(), copia));
}

bool Autoguardado_Aparte() {
    if (Aparte) return false;
    Ventana().Estado_Texto_Pon(aviso_autoguardado());
    Documento copia;
    if (!prepara_copia(copia)) return false;
    Copia_Aparte c;
    c.cambios = Fichero_Estado.Cambios;
    c.ndibujos = Doc.NDibujos;
    // The window's thread takes the outcome as soon as the copy is written (the call finds it
    // ready; one that comes after a wait took it finds nothing, or a later copy not yet ready).
    // The outcome is set before the window's thread is told: told first, it could look before the
    // outcome is there and leave the copy unclaimed (the progress shown, the copy still counted
    // as due) until some later command.
    std::promise<QString> escrito;
    c.error = escrito.get_future();
    c.hilo = std::async(std::launch::async,
                        [ruta = Fichero_Bak(), copia = std::move(copia), escrito = std::move(escrito)]() mutable {
                            const QString error = escribe_copia(ruta, copia);
                            copia = Documento{};  // the work's arrays let go here, not on the window's thread
                            escrito.set_value(error);
                            if (QCoreApplication* app = QCoreApplication::instance())
                                QMetaObject::invokeMethod(app, [] { Autoguardado_En_Curso(); }, Qt::QueuedConnection);
                        });
    Aparte = std::move(c);
    return true;
}

bool Autoguardado_En_Curso() {
    if (Aparte && Aparte->error.wait_for(std::chrono::seconds(0)) == std::future_status::ready) toma_aparte();
    return Aparte.has_value();
}

void Autoguardado_Espera() { toma_aparte(); }

void Autoguardado_Superado() {
    // Another running copy's autosave is not this work's.
    if (!Instancia_Principal()) return;
    // A copy still being written would come back after the delete.
    Autoguardado_Espera();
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
