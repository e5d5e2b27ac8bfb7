// The command dispatcher: every command of the program (menu item, icon, key, context menu,
// repeat) arrives here as a code text and runs inside the same frame: counted, remembered,
// written to the crash trail, snapshotted for undo and checked, then handed to the first row of
// the chain that takes the code, then the pending autosave and the deferred error report.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qlm {

// How a row leaves the dispatcher: through the closing steps, or at once without them.
enum class Fila_Fin { Cierra, Sale };

using Fila_Accion = std::function<Fila_Fin(const QString& codigo)>;

// The chain of rows, in chain order. A row takes one or more codes, or a text range of codes
// (both ends included). The first row that takes a code runs, as in one long if-chain.
class Tabla_Filas {
public:
    void Codigos(const QStringList& codigos, Fila_Accion accion);
    void Codigos(const QStringList& codigos, std::function<void(const QString&)> accion);
    void Rango(const QString& desde, const QString& hasta, Fila_Accion accion);
    void Rango(const QString& desde, const QString& hasta, std::function<void(const QString&)> accion);

    // The action of the first row that takes the code, or nullptr.
    const Fila_Accion* Busca(const QString& codigo) const;
    // Codes listed by more than one row (the later rows never run for them).
    QStringList Repetidos() const { return repetidos_; }
    // The codes of the row that lists a code, in the row's order (empty when no row of codes
    // lists it): the other codes that run the same command.
    QStringList Codigos_Fila(const QString& codigo) const;

    // Which kind of row takes a code: none, a row of codes, a row of codes with no action, or a
    // range (its ends in `desde` and `hasta`).
    enum class Clase { Ninguna, Codigo, Vacia, Rango };
    Clase Clase_De(const QString& codigo, QString* desde = nullptr, QString* hasta = nullptr) const;

private:
    struct Fila {
        QString desde, hasta;              // a range row; empty for a row of codes
        Fila_Accion accion;
        bool vacia = false;                // a row that only ends the dispatch
        QStringList codigos;               // the codes a row of codes lists
    };
    int indice_(const QString& codigo) const;
    std::vector<Fila> filas_;
    QHash<QString, int> exactos_;          // code -> first row listing it
    std::vector<int> rangos_;              // range rows in chain order
    QStringList repetidos_;
};

// The chain of the program, built once from the row groups of every subsystem.
Tabla_Filas& Filas_Ordenes();

// Runs one command code through the frame.
void Ejecuta_Orden(const QString& codigo);

// True for the codes that take no undo snapshot before their row (view, file, undo codes).
bool Orden_Sin_Instantanea(const QString& codigo);

} // namespace qlm

namespace qlm {
// Runs `f` with the dispatcher's busy flag down, for the simulated mouse events a row or a
// command start sends to the drawing area while the dispatch is still running.
void Fuera_De_Orden(const std::function<void()>& f);
} // namespace qlm
