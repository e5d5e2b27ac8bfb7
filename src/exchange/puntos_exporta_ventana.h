// The point export window's working: its options, the analysis of the scopes, the generation of
// the list shown, copied or written, and the command that opens it.
#pragma once

#include "exchange/puntos_exporta.h"
#include "platform/ventana_ascii.h"

#include <vector>

namespace qlm {

class Exporta_Ascii final : public Ventana_Ascii_Modelo {
public:
    // Opens on the active drawing: scope "Todos" (or the selected points when there are some),
    // commas, Número X Y Z, the preview made below 5000 points.
    explicit Exporta_Ascii(std::vector<int32_t> seleccion);

    bool Campo(int k) const override { return k >= 0 && k < 8 && o_.Campos[size_t(k)]; }
    void Campo_Pon(int k, bool marcado) override;
    int Separador() const override { return separador_; }
    void Separador_Pon(int k) override;
    int Ambito() const override { return ambito_ - 1; }
    void Ambito_Pon(int k) override;
    QString Cuenta_Ambito(int k) const override;
    bool Ambito_Disponible(int k) const override;
    QString Inicio() const override { return inicio_; }
    void Inicio_Pon(const QString& texto) override { inicio_ = texto; }
    QString Rotulo_Previa() const override { return rotulo_; }
    QString Previa() const override { return Texto_Exportar; }
    void Accion(int n) override;
    bool Oculta() const override { return oculta_; }
    int Arriba() const override;
    void Arriba_Pon(int twips) override;

    // The analysis of scope s (1..4) and the generation of the list.
    void Llena(int s);
    void Genera(int accion);

    QString Texto_Exportar;
    int16_t A_Exportar = 0;
    int16_t Cancelado = 0;
    int32_t Limite_Previsualizacion = 5000;
    const Lista_Puntos_Analisis& Analisis() const { return a_; }

private:
    void vacia() { Texto_Exportar.clear(); }
    void previa_si_cabe() {
        if (a_.Total_Ambito < Limite_Previsualizacion) Genera(2);
    }

    std::vector<int32_t> seleccion_;
    Lista_Puntos_Opciones o_;
    Lista_Puntos_Analisis a_;
    int separador_ = 1;
    int ambito_ = 1;
    QString inicio_ = QStringLiteral("1");
    QString rotulo_ = QStringLiteral("Previsualizar fichero");
    bool oculta_ = false;
    bool generado_ = false;
};

// Command 1414: the window on the active drawing's points (`seleccion`: the selected points in
// selection order), then the file when asked.
void Ascii(const std::vector<int32_t>& seleccion);

} // namespace qlm
