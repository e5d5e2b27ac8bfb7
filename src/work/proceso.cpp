/*
 * Runs the long-process bracket and its pause and abort logic. Inicia locks the window, sets the
 * state to "Activado" and installs an Esc filter on the application; Termina undoes this. Esc only
 * changes the state, and the loop learns of it at its next Proceso_Pausa, which asks the question.
 * The answer is kept both in the state and in the setting "Termina", so a confirmed abort is still
 * seen once the state is empty.
 */
#include "work/proceso.h"
#include "work/orden_servicios.h"

#include "work/mdt_estado.h"
#include "work/mdt_opciones.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <cmath>

namespace qlm {

namespace {

// Watches the whole application for Esc while a process runs.
class Vigilante_Esc : public QObject {
public:
    // Only watches: the base filter returns false, so Esc still reaches the object it was meant
    // for.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            // A terrain computation has an abort prompt of its own.
            if (MDT_Estado.Proceso_Calculo > 0) Triangulacion_Abortar();
            else Proceso_Esc();
        }
        return QObject::eventFilter(o, e);
    }
};

// A whole number as the program writes it in counters: a blank before a non-negative one.
QString con_blanco(int32_t v) { return v >= 0 ? u' ' + QString::number(v) : QString::number(v); }

void guarda_termina(int v) { Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Proceso"), QStringLiteral("Termina"), v); }

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
double redondea_par(double x) { return std::nearbyint(x); } // halves to the even neighbour

} // namespace

void Inicia(const QString& titulo, int16_t fin) {
    Guarda_Procedimiento(QStringLiteral("Inicia en "), [&] {
        if (fin == -1) Orden_Servicios().Orden_Termina(0);
        Menu_Desactiva(0);
        Inicia_Barra_Progreso(-1);
        Sesion.Proceso_Ocupado = -1;
        IVentana& v = Ventana();
        v.Etiqueta_XYZ_Pon(0, titulo);
        for (int i = 1; i <= 3; ++i) v.Etiqueta_XYZ_Pon(i, QString());
        Proceso.Proceso_Estado = QStringLiteral("Activado");
        v.Puntero_Espera(false);
        v.Informacion_Oculta();
        guarda_termina(0);
        v.Puntero_Pantalla_Espera(true);
        // A nested Inicia keeps the filter already installed, and without an application object
        // there is nothing to watch.
        if (!Proceso.Vigilante_Esc && QCoreApplication::instance()) {
            Proceso.Vigilante_Esc = std::make_shared<Vigilante_Esc>();
            QCoreApplication::instance()->installEventFilter(Proceso.Vigilante_Esc.get());
        }
        Cede_Ya();
    });
}

void Termina() {
    Menu_Desactiva(-1);
    Inicia_Barra_Progreso(0);
    IVentana& v = Ventana();
    v.Puntero_Espera(false);
    Sesion.Proceso_Ocupado = 0;
    v.Etiqueta_XYZ_Pon(0, QString());
    v.Etiqueta_XYZ_Pon(1, QString());
    v.Puntero_Pantalla_Espera(false);
    Proceso.Proceso_Estado.clear();
    // Destroying the filter object is enough, since Qt then removes it from the application by
    // itself.
    Proceso.Vigilante_Esc.reset();
}

void Inicia_Barra_Progreso(int16_t ver) {
    Guarda_Procedimiento(QStringLiteral("Inicia Barra Progreso"), [&] {
        IVentana& v = Ventana();
        v.Progreso_Ver(ver != 0);
        v.Progreso_Valor(0);
        v.Puntero_Espera(ver != 0);
        if (ver == 0) v.Puntero_Pantalla_Espera(false);
    });
}

void Barra_Progreso_Valor(int32_t valor) { Ventana().Progreso_Valor(valor); }

void Menu_Desactiva(int16_t activa) {
    Guarda_Procedimiento(QStringLiteral("Menu_Desactiva"), [&] {
        Ventana().Controles_Activa(activa != 0);
        Ventana().Informacion_Oculta();
    });
}

// The step is n / partes rounded, at least 1, and is cut down when it exceeds a fifth of n. With n
// = 1000 and `automatico` -1, partes becomes 201, the step 5 and the bar's range 0 to 201. With n
// = 20 and partes = 4 the step 5 exceeds 20 / 5, as does its replacement 5, so 20 / 10 + 1 = 3 is
// used.
int32_t Progreso_Paso(int32_t n, int16_t& partes, int16_t automatico) {
    if (n < 0) n = 1;
    const double nd = n;
    if (automatico == -1 && n < 10000) partes = int16_t(redondea_par(nd / 5 + 1));
    if (n < partes) partes = int16_t(redondea_par(nd / 5 + 1));
    if (partes < 1) partes = 1;
    double paso = redondea_par(nd / partes);
    if (paso < 1) paso = 1;
    if (nd / 5 < paso) {
        paso = redondea_par(nd / 5 + 1);
        if (nd / 5 < paso) paso = redondea_par(nd / 10 + 1);
    }
    if (paso < 1) paso = n;
    const int32_t p = int32_t(paso);
    Ventana().Progreso_Ver(true);
    Ventana().Progreso_Rango(0, int32_t(n / std::max(p, 1)) + 1);
    return std::max(p, 1);
}

int16_t Proceso_Pausa(const QString& titulo, int32_t i, int32_t n, int16_t preguntar) {
    Ventana().Etiqueta_XYZ_Pon(1, con_blanco(i) + QStringLiteral(" de ") + con_blanco(n));
    if (Proceso.Proceso_Estado == QStringLiteral("Activado")) return 0;
    // An empty state means no bracket or an abort already confirmed; the saved setting tells the
    // two apart.
    if (Proceso.Proceso_Estado.isEmpty()) {
        const QString t = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Proceso"), QStringLiteral("Termina"), 0);
        if (Val_Punto(t) == 0) return 0;
    }
    if (preguntar == 0) return -1;
    Cede_Ya();
    const int r = MsgBox(QStringLiteral("¿Quieres abortar el proceso en curso ") + con_blanco(i) + QStringLiteral(" de ") +
                             con_blanco(n) + QStringLiteral(" ?"),
                         msg::SiNoCancelar | msg::Critico, titulo);
    // A confirmed abort leaves the setting at 1, so a later call, as from an enclosing loop, does
    // not simply go on. The other answers resume the process.
    if (r == msg::RespSi) {
        Proceso.Proceso_Estado.clear();
        guarda_termina(1);
        return -1;
    }
    Proceso.Proceso_Estado = QStringLiteral("Activado");
    guarda_termina(0);
    return 0;
}

void Proceso_Esc() {
    // Acts from "Activado" only, so repeated Esc presses change nothing and one outside a process
    // starts no pause.
    if (Proceso.Proceso_Estado == QStringLiteral("Activado")) Proceso.Proceso_Estado = QStringLiteral("Pausado");
}

void Cede_si_Entrada() { Cede(); }

// Keeps the low 32 bits, so the value turns negative after about 24.8 days; intervals need
// unsigned 32-bit subtraction.
int32_t T_Tiempo() { return int32_t(uint32_t(uint64_t(Reloj_Ms()))); }

} // namespace qlm
