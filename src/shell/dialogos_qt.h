// The dialog services as the running program shows them: Qt message boxes, dialogs and windows.
#pragma once

#include "platform/dialogos.h"

#include <memory>

namespace qlm {

class Servicio_Eje;
class Servicio_Kv;
class Servicio_Ventana_Obra;

// Sets the Qt implementations as the dialog services' factories; called once at start-up,
// before the first dialog (the base library, which declares the services, never names them).
void Servicios_Ventana_Conecta();

// The Qt axis editors, vertical-curve assistant and linear-work window of the running program.
std::unique_ptr<Servicio_Eje> Dialogos_Eje_Qt();
std::unique_ptr<Servicio_Kv> Dialogos_Kv_Qt();
std::unique_ptr<Servicio_Ventana_Obra> Ventana_Obra_Qt();

// The Qt properties dialog; returns false when cancelled.
bool Propiedades_Qt_Muestra(Formulario_Propiedades& f);

class Dialogos_Qt : public Servicio_Dialogos {
public:
    int Mensaje(const QString& texto, int estilo, const QString& titulo) override;
    int Mensaje_Botones(const QString& texto, int icono, const QString& titulo, const QStringList& botones) override;
    QString Entrada(const QString& pregunta, const QString& titulo, const QString& defecto,
                    bool* cancelado) override;
    bool Informe_Error(const Informe_Error_Textos& t) override;
    void Abre_Url(const QString& url) override;
    bool Propiedades(Formulario_Propiedades& f) override;
    QString Elige_Obra(const Peticion_Obra& p) override;
    QString Fichero(const Peticion_Fichero& p) override;
    QString Impresora(const QString& actual, const QString& pdf) override;
    int32_t Elige_Color(const QString& titulo, const QString& inicial, int* segundo) override;
    bool Editor_Puntos(Tabla_Puntos& t) override;
    bool Editor_Dibujos(Tabla_Dibujos& t) override;
    bool Editor_Polilineas(Tabla_Polilineas& t) override;
    bool Editor_Capas(Tabla_Capas& t) override;
    bool Editor_Textos(Tabla_Textos& t) override;
    bool Editor_Secciones_PK(Tabla_Secciones_PK& t) override;
    bool Editor_Poligonal(Tabla_Poligonal& t) override;
    void Ventana_Ascii(Ventana_Ascii_Modelo& m) override;
    QString Lista_Ordenes(const Peticion_Ordenes& p) override;
    void Listado(const QString& texto, const QString& titulo) override;
    void Triangulo() override;
};

} // namespace qlm
