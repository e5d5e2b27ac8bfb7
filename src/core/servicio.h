// One entry of a seam: a routine that lower code calls and higher code carries out. A seam is a
// small struct of entries named for what the lower layer needs ("show the work again", "run a
// command"); the program's one wiring function (Servicios_Conecta, app/servicios.cpp) connects
// every entry of every seam at start-up, for the program, the tests and the benchmarks alike.
//
// Each entry carries its seam's and its own name, so the wiring can be checked:
// Servicios_Sin_Conectar() names every entry left unset. Calling an entry left unset is a fault of
// the wiring; it does nothing and answers a default value (a debug build stops at the first one).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace qlm {

class Entrada_Base {
public:
    Entrada_Base(const char* seam, const char* nombre);
    ~Entrada_Base();
    // A copy keeps a routine aside (a test that puts its own in and the old one back): it is not
    // an entry of the seam and is not checked.
    Entrada_Base(const Entrada_Base& o) : seam_(o.seam_), nombre_(o.nombre_), registrada_(false) {}
    Entrada_Base& operator=(const Entrada_Base&) { return *this; }
    virtual bool Conectada() const = 0;
    QString Nombre() const;                // "Seam.Entry"

protected:
    void Sin_Conectar() const;             // reports a call through an entry left unset

private:
    const char* seam_;
    const char* nombre_;
    bool registrada_ = true;
};

template <class Firma>
class Entrada;

template <class R, class... A>
class Entrada<R(A...)> final : public Entrada_Base {
public:
    using Funcion = std::function<R(A...)>;
    using Entrada_Base::Entrada_Base;

    // Connects the entry (the wiring; a test may put its own routine in and the old one back).
    Entrada& operator=(Funcion f) {
        f_ = std::move(f);
        return *this;
    }
    const Funcion& Rutina() const { return f_; }
    bool Conectada() const override { return bool(f_); }

    R operator()(A... a) const {
        if (!f_) {
            Sin_Conectar();
            if constexpr (!std::is_void_v<R>) return R{};
            else return;
        }
        return f_(std::forward<A>(a)...);
    }

private:
    Funcion f_;
};

// Every entry of every seam that is not connected, by "Seam.Entry", in the order declared.
QStringList Servicios_Sin_Conectar();

} // namespace qlm
