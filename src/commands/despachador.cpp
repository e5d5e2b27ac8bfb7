#include "commands/despachador.h"
#include "view/triangulos_indice.h"

#include "work/seleccion_estado.h"
#include "view/seleccion_muestra.h"
#include "commands/comandos_tabla.h"
#include "commands/info_rapida.h"
#include "commands/lateral_ordenes.h"
#include "commands/filas.h"
#include "commands/ordenes_estado.h"
#include "commands/rastro_ordenes.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "commands/ordenes_servicios.h"
#include "work/autoguardado_reloj.h"
#include "work/deshacer.h"
#include "work/sel_indices.h"
#include "commands/cierre.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

#include <limits>
#include <optional>

namespace qlm {

void Tabla_Filas::Codigos(const QStringList& codigos, Fila_Accion accion) {
    const int i = int(filas_.size());
    filas_.push_back({QString(), QString(), std::move(accion), false, codigos});
    for (const QString& c : codigos) {
        if (exactos_.contains(c)) repetidos_ << c;
        else exactos_.insert(c, i);
    }
}

void Tabla_Filas::Codigos(const QStringList& codigos, std::function<void(const QString&)> accion) {
    const bool vacia = !accion;
    Codigos(codigos, Fila_Accion([a = std::move(accion)](const QString& c) {
        if (a) a(c);
        return Fila_Fin::Cierra;
    }));
    filas_.back().vacia = vacia;
}

QStringList Tabla_Filas::Codigos_Fila(const QString& codigo) const {
    const int i = exactos_.value(codigo, -1);
    return i >= 0 ? filas_[size_t(i)].codigos : QStringList();
}

void Tabla_Filas::Rango(const QString& desde, const QString& hasta, Fila_Accion accion) {
    rangos_.push_back(int(filas_.size()));
    filas_.push_back({desde, hasta, std::move(accion)});
}

void Tabla_Filas::Rango(const QString& desde, const QString& hasta, std::function<void(const QString&)> accion) {
    Rango(desde, hasta, Fila_Accion([a = std::move(accion)](const QString& c) {
        if (a) a(c);
        return Fila_Fin::Cierra;
    }));
}

int Tabla_Filas::indice_(const QString& codigo) const {
    // The chain compares codes as texts; a range takes the texts between its ends.
    int mejor = std::numeric_limits<int>::max();
    if (auto it = exactos_.constFind(codigo); it != exactos_.constEnd()) mejor = *it;
    for (int r : rangos_) {
        if (r >= mejor) break;
        const Fila& f = filas_[size_t(r)];
        if (codigo >= f.desde && codigo <= f.hasta) {
            mejor = r;
            break;
        }
    }
    return mejor == std::numeric_limits<int>::max() ? -1 : mejor;
}

const Fila_Accion* Tabla_Filas::Busca(const QString& codigo) const {
    const int i = indice_(codigo);
    return i < 0 ? nullptr : &filas_[size_t(i)].accion;
}

Tabla_Filas::Clase Tabla_Filas::Clase_De(const QString& codigo, QString* desde, QString* hasta) const {
    const int i = indice_(codigo);
    if (i < 0) return Clase::Ninguna;
    const Fila& f = filas_[size_t(i)];
    if (desde) *desde = f.desde;
    if (hasta) *hasta = f.hasta;
    if (!f.desde.isEmpty()) return Clase::Rango;
    return f.vacia ? Clase::Vacia : Clase::Codigo;
}

Tabla_Filas& Filas_Ordenes() {
    static Tabla_Filas tabla = [] {
        Tabla_Filas t;
        Filas_Construye(t);
        return t;
    }();
    return tabla;
}

bool Orden_Sin_Instantanea(const QString& c) {
    auto entre = [&](const char* a, const char* b) { return c >= QLatin1String(a) && c <= QLatin1String(b); };
    static const QStringList sueltos = {QString(Cod::Panel_lateral),
                                        QString(Cod::Deshacer),
                                        QString(Cod::Rehacer),
                                        QString(Cod::Idioma),
                                        QString(Cod::Barras_de_iconos),
                                        QString(Cod::Fijar_barra_de_usuario),
                                        QString(Cod::Barra_horizontal),
                                        QString(Cod::Barra_vertical),
                                        QString(Cod::Distancia_entre_dos_puntos),
                                        QString(Cod::Zoom_perfiles),
                                        QString(Cod::Grupo_CAD),
                                        QString(Cod::CAD_AutoCAD),
                                        QString(Cod::Ver_puntos),
                                        QString(Cod::Rellenos_como_lineas),
                                        QString(Cod::Desplazar_5)};
    // An example replaces the work and clears the undo stack: a snapshot before it would only
    // count as a change and make the save question ask about the example just opened.
    return entre("1001", "1003") || entre("1101", "1200") || entre("1811", "1812") || entre("8111", "8122") ||
           sueltos.contains(c);
}

namespace {

// The deferred error report: errors that something outside left in the settings.
void informe_diferido() {
    try {
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores");
        const int n = Ajuste_Lee(g, s, QStringLiteral("Numero"), 0).trimmed().toInt();
        if (n <= 0) return;
        QStringList lugares, errores;
        for (int i = 1; i <= n; ++i) {
            lugares << Ajuste_Lee(g, s, QStringLiteral("Lugar ") + QString::number(i), QString());
            errores << Ajuste_Lee(g, s, QStringLiteral("Error ") + QString::number(i), QString());
        }
        Ajuste_Guarda(g, s, QStringLiteral("Numero"), 0);
        // No extra text: it would be shown in place of the joined errors.
        Error_Informe(lugares.join(QStringLiteral("\r\n")), QStringLiteral("# ") + errores.join(QStringLiteral("\r\n")),
                      QString(), 0, 0);
    } catch (...) {
    }
}

} // namespace

void Ejecuta_Orden(const QString& codigo_recibido) {
    const QString codigo = codigo_recibido; // the caller's text is never changed
    // Asked for while a document is being printed: it runs once the document is done.
    if (Pedido_Aplazable()) {
        Pedido_Aplaza([codigo] { Ejecuta_Orden(codigo); });
        return;
    }
    QString paso = QStringLiteral("1");
    // The busy flag is put back on every way out, an error included, so a failed command never
    // leaves the drawing deaf to the mouse.
    std::optional<Bandera_Activa> ocupado;
    try {
        Ordenes.Ordenes_Ejecutadas += 1;
        paso = QStringLiteral("1");
        if (Ordenes.Ordenes_Cuenta == std::numeric_limits<int32_t>::max()) Lanza_Desbordamiento();
        Ordenes.Ordenes_Cuenta += 1;
        if (Ordenes.Puntos_Maximo < W.NPuntos) {
            Ordenes.Puntos_Maximo = W.NPuntos;
            Ajustes_Guarda_Ya({{QStringLiteral("Quiloma"), QStringLiteral("Tiempo"), QStringLiteral("Puntos"),
                                Ordenes.Puntos_Maximo}});
        }
        Ordenes.Orden_Ultima = codigo;
        QString nombre;
        if (codigo == QLatin1String(Cod::Eliminar_seleccion)) nombre = QStringLiteral(" - Eliminar selección");
        else if (codigo == QLatin1String(Cod::Deshacer_graba)) nombre = QStringLiteral(" - Graba");
        else if (codigo == QLatin1String(Cod::Deshacer_revoca)) nombre = QStringLiteral(" - Revoca");
        else if (codigo == QLatin1String(Cod::Deshacer_invoca)) nombre = QStringLiteral(" - Invoca");
        else nombre = QStringLiteral(" - ") + Etiqueta_Nombre(codigo);
        Ordenes.Orden_Ultima_Texto = Ordenes.Ordenes_Ejecutadas == 1 ? QStringLiteral("Inicia") : codigo + nombre;
        Orden_Registra(codigo, Ordenes.Orden_Ultima_Texto);
        Tiempoo();
        Ordenes.Panel_Dato = QStringLiteral("Menú nº= ") + codigo;
        Ventana().Panel_Texto_Pon(QStringLiteral("Dato"), Ordenes.Panel_Dato);
        if (codigo == u"0" || codigo.isEmpty()) return;

        Cede_Ya();
        ocupado.emplace(Sesion.Orden_Ocupado);
        if (!Orden_Sin_Instantanea(codigo)) Orden_Instantanea();
        paso = QStringLiteral("312a");
        Orden_Controles();
        // The snapshot just taken of a work with nothing to save is the work as saved: a command
        // that brings the work back to it leaves nothing to save.
        Deshacer_Marca_Guardado();
        paso = QStringLiteral("312b M= ") + codigo;

        if (const Fila_Accion* fila = Filas_Ordenes().Busca(codigo)) {
            if ((*fila)(codigo) == Fila_Fin::Sale) return;
        }

        if (codigo == QLatin1String(Cod::Abrir)) Orden_Instantanea();
        // A due autosave that cannot be written now stays due for a later command.
        if (Reloj_Autoguardado.Pendiente == -1) Guardadolo();
        Sesion.Documento_Ocupado = 0;
        Sesion.Orden_Ocupado = 0;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Ejecutar en ") + codigo + QStringLiteral(" en ") + paso, e.numero,
                                    e.descripcion),
                      e.fuente, QString(), 0, 0);
        Inter_Puntero_Defecto();
        Sesion.Documento_Ocupado = 0;
        return;
    } catch (const std::exception& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Ejecutar en ") + codigo + QStringLiteral(" en ") + paso, 5,
                                    QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
        Inter_Puntero_Defecto();
        Sesion.Documento_Ocupado = 0;
        return;
    }
    // The screen shows what the command left: no marks of a selection it dropped, and the
    // layer list with new layers and counts at once.
    Seleccion_Al_Dia();
    Capas_Al_Dia();
    if (!Lateral_Al_Dia()) Ventana().Lateral_Actualiza(QString());
    // The hover panel describes what the command left, not what was there before it.
    Info_Al_Dia();
    // The pickers' grids of what it left are built aside while the user looks at the result.
    Indices_Prepara_Aparte();
    informe_diferido();
}

} // namespace qlm

namespace qlm {
void Fuera_De_Orden(const std::function<void()>& f) {
    const int16_t previo = Sesion.Orden_Ocupado;
    Sesion.Orden_Ocupado = 0;
    try {
        f();
    } catch (...) {
        Sesion.Orden_Ocupado = previo;
        throw;
    }
    Sesion.Orden_Ocupado = previo;
}
} // namespace qlm
