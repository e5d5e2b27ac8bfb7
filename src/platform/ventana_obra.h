// The linear-work window: its panels' fields as plain data, and the service that shows them. The
// window's logic (the road's) answers every event the user makes and says when the window closes;
// the window only shows the fields and writes back what the user changed. In the program it is a
// Qt dialog; in tests a scripted double plays the user.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace qlm {

struct Formulario_Obra {
    QString Titulo = QStringLiteral("Obra Lineal:");
    int Top = 1000, Left = 1000;           // twips, kept between runs
    // 1 - Eje en planta
    QStringList Ejes;
    int Eje = -1;                          // entry chosen (0-based), -1 none
    QString Eje_Texto;                     // what the list's edit part shows
    QStringList Acuerdos;
    int Acuerdo = 0;
    bool Acuerdo_Activo = true;
    bool Rotular = false;                  // "Rotular Eje"
    QString Altura_Planta = QStringLiteral("1.00");
    bool Altura_Planta_Activa = false;
    // 2 - Eje en alzado (Rasante)
    bool Rasante_Ver = false;
    QString Rasante_Estado = QStringLiteral("Existente");
    QStringList Rasantes;
    QString Rasante_Texto;
    // 3 - Secciones Tipo
    QString Secciones_Titulo = QStringLiteral("3 - Secciones Tipo");
    QStringList Secciones;
    int Seccion = -1;
    std::array<QString, 4> Taludes{QStringLiteral("1/2"), QStringLiteral("1/2"), QStringLiteral("2/1"), QStringLiteral("2/1")};
    bool Taludes_Activos = true;
    // 4 - Perfiles Transversales
    QString Perfiles_Titulo = QStringLiteral("4 - Perfiles Transversales");
    std::array<QString, 4> Geo{QStringLiteral("10.00"), QStringLiteral("0.00"), QStringLiteral("15.00"), QStringLiteral("15.00")};
    bool Singulares = false;               // "Añadir en ptos singulares"
    QString Altura_Perfiles = QStringLiteral("0.20");
    bool Guitarra = false, Volumenes = false;
    // 5 - Opciones
    QString Desbroce = QStringLiteral("0.00");
    bool Peraltes = false;                 // "Aplicar Peraltes"
    bool Peraltes_Activo = true;           // the box can be changed
    std::array<QString, 4> Peralte{QStringLiteral("8.00"), QStringLiteral("2.00"), QStringLiteral("1.50"), QStringLiteral("22.00")};
    bool Peralte_Campos = true;            // the four fields and "SobreAncho ambos lados" can be changed
    bool Sobreancho_Ambos = false;
    // The mode: "Cubica" shows the grade-line panel, "Guitarra", "Volúmenes", the topsoil and the
    // volume buttons; the others the create buttons.
    bool Modo_Cubica = false;
    bool Mdt_Modificado = false;           // "Generar MDT Modificado"
    // Buttons 0..11 by their index: caption and whether shown.
    std::array<QString, 12> Botones{};
    std::array<bool, 12> Botones_Ver{};
};

// What the user did. Boton: button `indice` pressed; Eje, Acuerdo, Seccion: an entry of that list
// chosen; Rotular, Peraltes: the box clicked; Peralte_Sale, Talud_Sale: field `indice` left;
// Desbroce: the topsoil field changed.
struct Evento_Obra {
    enum Tipo { Boton, Eje, Acuerdo, Seccion, Rotular, Peraltes, Peralte_Sale, Talud_Sale, Desbroce } tipo = Boton;
    int indice = 0;
};

// Answers an event; true when the window closes.
using Atiende_Obra = std::function<bool(Formulario_Obra&, const Evento_Obra&)>;

class Servicio_Ventana_Obra {
public:
    virtual ~Servicio_Ventana_Obra() = default;
    // Shows the window modally until an event closes it (closing it from its frame is button 10,
    // "Cancelar").
    virtual void Muestra(Formulario_Obra& f, const Atiende_Obra& atiende) = 0;
};

Servicio_Ventana_Obra& Ventana_Obra();
void Ventana_Obra_Pon(std::unique_ptr<Servicio_Ventana_Obra> s);
// The window's own implementation, set at start-up; unset, the scripted double serves.
using Fabrica_Ventana_Obra = std::unique_ptr<Servicio_Ventana_Obra> (*)();
void Ventana_Obra_Fabrica_Pon(Fabrica_Ventana_Obra f);

// The scripted double: each queued user works on the window through the events it sends; none
// queued presses "Cancelar". What was shown is kept.
class Ventana_Obra_Guion : public Servicio_Ventana_Obra {
public:
    std::deque<std::function<void(Formulario_Obra&, const std::function<bool(const Evento_Obra&)>&)>> usuarios;
    std::vector<Formulario_Obra> vistos;
    void Muestra(Formulario_Obra& f, const Atiende_Obra& atiende) override;
};
Ventana_Obra_Guion& Ventana_Obra_Guion_Instala();

} // namespace qlm
